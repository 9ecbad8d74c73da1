// The HTTP client module (popfall_http.so): the one place that includes the client library.
// Built on its own, outside pf_platform, and loaded by cloud_http_module.cpp.
#include <httplib.h>

#include "platform/cloud/cloud_http_module.hpp"

namespace {

// The same seconds and microseconds bound the connect, the reads and the writes separately, so
// they do not cap the exchange as a whole. The returned client belongs to the caller until Close
// deletes it.
void* Open(const char* origin, long seconds, long micros) noexcept {
  try {
    auto* client = new httplib::Client(origin);
    client->set_connection_timeout(seconds, micros);
    client->set_read_timeout(seconds, micros);
    client->set_write_timeout(seconds, micros);
    return client;
  } catch (...) {
    // An unsupported scheme throws; no exception crosses into the game.
    return nullptr;
  }
}

void Send(void* handle, const PfHttpExchange* ex, PfHttpResult* result) noexcept {
  *result = {};
  try {
    auto& client = *static_cast<httplib::Client*>(handle);
    httplib::Request req;
    req.method = ex->method;
    req.path = ex->path;
    if (req.method == "POST") {
      req.body.assign(ex->body, ex->body_size);
      req.set_header("Content-Type", "application/x-www-form-urlencoded");
    }
    std::size_t taken = 0;
    // The cap is tested before a chunk is passed on: with a cap of 10 and 8 bytes taken, a chunk
    // of 4 is refused whole and the sink keeps the 8. Returning false makes send fail, so sent
    // stays 0 and too_large tells this end from a network failure.
    req.content_receiver = [&](const char* data, std::size_t n, uint64_t, uint64_t) {
      if (taken + n > ex->cap) {
        result->too_large = 1;
        return false;
      }
      taken += n;
      ex->take(ex->sink, data, n);
      return true;
    };
    httplib::Response res;
    httplib::Error error = httplib::Error::Success;
    if (client.send(req, res, error)) {
      result->sent = 1;
      result->status = res.status;
    }
  } catch (...) {
    result->sent = 0;
  }
}

// Closes the client's socket, so a Send blocked on another thread comes back. The handle must not
// have been closed yet.
void Stop(void* handle) noexcept { static_cast<httplib::Client*>(handle)->stop(); }

void Close(void* handle) noexcept { delete static_cast<httplib::Client*>(handle); }

constexpr PfHttpApi kApi{PF_HTTP_VERSION, Open, Send, Stop, Close};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PfHttpApi* popfall_http_api(void) { return &kApi; }
