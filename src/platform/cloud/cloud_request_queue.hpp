#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace pf {

// One HTTP exchange with the ranking and user server.
struct CloudExchange {
  std::string origin;  // "http://host:port"
  std::string method;  // "POST" or "GET"
  std::string path;
  std::string body;  // a URL-encoded form, for a post
  std::size_t cap = 0;  // the most reply bytes taken
};

// How an exchange ended. Every failure is a value here, never an exception.
struct CloudReply {
  enum class Failure { None, Network, Deadline, Status, TooLarge, Busy };
  Failure failure = Failure::None;
  int status = 0;  // the answered HTTP status, 0 when none came
  std::string body;
  bool Ok() const { return failure == Failure::None; }
  // The server answered with a refusal (a status outside 2xx).
  bool Refused() const { return failure == Failure::Status; }
  std::string Describe() const;
};

// A small pool of workers that run the exchanges in the order they were queued. Each one has
// an overall deadline (a server that drips its answer is cut off), and at most kMaxInFlight are
// queued or running: one more is refused as Busy at once, so a flood of calls never makes a
// thread or a socket each.
class CloudRequestQueue {
 public:
  static constexpr int kWorkers = 2;
  static constexpr std::size_t kMaxInFlight = 64;

  explicit CloudRequestQueue(std::chrono::milliseconds deadline);
  // Exchanges still running are cut off and their replies dropped; nothing waits for them.
  ~CloudRequestQueue();
  CloudRequestQueue(const CloudRequestQueue&) = delete;
  CloudRequestQueue& operator=(const CloudRequestQueue&) = delete;

  void SetDeadline(std::chrono::milliseconds deadline);
  std::chrono::milliseconds Deadline() const;
  // `done` runs on a worker thread with the reply, or at once (on the caller's thread) with
  // Busy when the queue is full or no worker could be started.
  void Submit(CloudExchange exchange, std::function<void(CloudReply)> done);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace pf
