/*
 * Turns HTTP requests into calls on the service and its replies back into HTTP. Handle splits the
 * target at the first '?' and chooses the call by method and path. Bind has to come before Listen,
 * which blocks until another thread calls Stop.
 */
#include "cloud_server.hpp"

namespace pf::server {
namespace {

constexpr std::string_view kPublic = "/driftwell/public/", kPicture = "/driftwell/picture/";

HttpReply From(ServiceReply r) { return {r.status, std::move(r.type), std::move(r.body)}; }

}  // namespace

// The handler keeps this pointer, so the object must stay in place while it serves.
CloudServer::CloudServer(std::shared_ptr<Storage> storage, HttpLimits limits, ServiceSettings settings)
    : service_(std::move(storage), std::move(settings)),
      http_([this](const HttpRequest& r) { return Handle(r); }, limits) {}

HttpReply CloudServer::Handle(const HttpRequest& request) {
  std::string_view target = request.target, path = target, query;
  if (auto q = target.find('?'); q != std::string_view::npos) {
    path = target.substr(0, q);
    query = target.substr(q + 1);
  }
  if (request.method == "POST" && path == kPublic) {
    auto q = DecodeForm(query);
    auto form = DecodeForm(request.body);
    if (!q || !form) return {400, "application/json", "{\"status\":false,\"code\":400}"};
    // Without an "s" the method is empty, which Public does not accept.
    const std::string* method = FormValue(*q, "s");
    return From(service_.Public(method ? *method : std::string(), *form, request.peer));
  }
  // On a shorter path substr stops at its end, so the comparison simply fails.
  if (request.method == "GET" && path.substr(0, kPicture.size()) == kPicture) {
    auto id = UrlDecode(path.substr(kPicture.size()));
    return From(service_.Picture(id ? *id : std::string()));
  }
  return {404, "application/json", "{\"status\":false,\"code\":404}"};
}

int CloudServer::Bind(const std::string& host, int port) { return http_.Bind(host, port); }
bool CloudServer::Listen() { return http_.Serve(); }
void CloudServer::Stop() { http_.Stop(); }
bool CloudServer::IsRunning() const { return http_.IsRunning(); }

}  // namespace pf::server
