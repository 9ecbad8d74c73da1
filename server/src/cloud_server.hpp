#pragma once
#include <memory>
#include <string>

#include "cloud_service.hpp"

namespace httplib {
class Server;
}

namespace pf::server {

// The HTTP face of the service: POST /driftwell/public/?s=<method> with a URL-encoded form, and
// GET /driftwell/picture/<fbid>. Bodies over kMaxBodyBytes are refused.
class CloudServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 256 * 1024;

  explicit CloudServer(std::shared_ptr<Storage> storage);
  ~CloudServer();
  // The bound port (a free one for port 0), or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); false when it could not.
  bool Listen();
  void Stop();
  bool IsRunning() const;

 private:
  CloudService service_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace pf::server
