#pragma once
#include <memory>
#include <string>

#include "cloud_service.hpp"
#include "http_front.hpp"

namespace pf::server {

// The HTTP face of the service: POST /driftwell/public/?s=<method> with a URL-encoded form, and
// GET /driftwell/picture/<avatar>. The limits say what one connection may cost.
class CloudServer {
 public:
  explicit CloudServer(std::shared_ptr<Storage> storage, HttpLimits limits = {}, ServiceSettings settings = {});
  // The bound port (a free one for port 0), or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); false when it could not.
  bool Listen();
  void Stop();
  bool IsRunning() const;
  CloudService& Service() { return service_; }

 private:
  HttpReply Handle(const HttpRequest& request);
  CloudService service_;
  HttpFront http_;
};

}  // namespace pf::server
