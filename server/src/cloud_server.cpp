#include "cloud_server.hpp"

#include <httplib.h>
#include <sys/socket.h>

namespace pf::server {

CloudServer::CloudServer(std::shared_ptr<Storage> storage)
    : service_(std::move(storage)), http_(std::make_unique<httplib::Server>()) {
  http_->set_payload_max_length(kMaxBodyBytes);
  http_->set_read_timeout(20, 0);
  http_->set_write_timeout(20, 0);
  http_->Post("/driftwell/public/", [this](const httplib::Request& req, httplib::Response& res) {
    std::string query;
    if (auto q = req.target.find('?'); q != std::string::npos) query = req.target.substr(q + 1);
    auto q = DecodeForm(query);
    auto form = DecodeForm(req.body);
    ServiceReply reply;
    if (!q || !form) {
      reply = {400, "{\"status\":false,\"code\":400}"};
    } else {
      const std::string* method = FormValue(*q, "s");
      reply = service_.Public(method ? *method : std::string(), *form);
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.type.c_str());
  });
  http_->Get(R"(/driftwell/picture/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
    ServiceReply reply = service_.Picture(req.matches[1].str());
    res.status = reply.status;
    res.set_content(reply.body, reply.type.c_str());
  });
}

CloudServer::~CloudServer() { Stop(); }

int CloudServer::Bind(const std::string& host, int port) {
  // The library listens with a backlog of 5, which drops connections when many players
  // connect at once; the socket is caught here and listened on again with the system's cap.
  int listening = -1;
  http_->set_socket_options([&listening](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = sock;
  });
  int bound = port == 0 ? http_->bind_to_any_port(host.c_str()) : (http_->bind_to_port(host.c_str(), port) ? port : -1);
  if (bound >= 0 && listening >= 0) ::listen(listening, SOMAXCONN);
  return bound;
}

bool CloudServer::Listen() { return http_->listen_after_bind(); }
void CloudServer::Stop() { http_->stop(); }
bool CloudServer::IsRunning() const { return http_->is_running(); }

}  // namespace pf::server
