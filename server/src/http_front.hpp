#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace pf::server {

struct HttpRequest {
  std::string method;
  std::string target;  // path and query, as sent
  std::string body;
  std::string peer;  // the client's address, without the port
};

struct HttpReply {
  int status = 200;
  std::string type = "application/json";
  std::string body;
};

// What one connection may cost the server. Every wait has an end, so a client that sends
// nothing, or drips a byte at a time, loses its connection instead of holding the server.
struct HttpLimits {
  std::size_t maxHeadBytes = 8 * 1024;
  std::size_t maxBodyBytes = 256 * 1024;
  double headSeconds = 5;   // from a request's first byte to the end of its head
  double bodySeconds = 10;  // from the end of the head to the last byte of the body
  double idleSeconds = 10;  // a kept-alive connection waiting for its next request
  double writeSeconds = 10;
  std::size_t maxConnections = 16000;
  std::size_t maxPerAddress = 256;
  int workers = 8;
};

// A small HTTP/1.1 server: one thread waits on every socket (so idle connections cost a
// buffer, not a thread) and hands whole requests to a pool of workers, which run the handler.
class HttpFront {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpFront(Handler handler, HttpLimits limits = {});
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // The bound port (a free one for port 0), or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); false when it was not bound.
  bool Serve();
  void Stop();
  bool IsRunning() const { return running_; }
  const HttpLimits& Limits() const { return limits_; }

 private:
  struct Loop;
  Handler handler_;
  HttpLimits limits_;
  int listen_fd_ = -1;
  int wake_fd_ = -1;
  std::atomic<bool> running_{false}, stopping_{false};
  std::unique_ptr<Loop> loop_;
};

}  // namespace pf::server
