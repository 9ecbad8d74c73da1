#include "platform/native/remote_config_fetcher.hpp"

#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

RemoteConfigFetcher::~RemoteConfigFetcher() { WaitForFetch(); }

bool RemoteConfigFetcher::ApplyText(const std::string& text, const std::string& source) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    Log::WarnOnce("remote-source:" + source, "remote config from " + source + " is not a JSON object; nothing changed");
    return false;
  }
  if (doc.contains("online_params")) {
    const auto& params = doc["online_params"];
    StandInDevice* device = bridge_.StandIn();
    if (params.is_object() && device) {
      for (const auto& [key, value] : params.items())
        device->SetOnlineParam(key, value.is_string() ? value.get<std::string>() : value.dump());
    } else if (!params.is_object()) {
      Log::WarnOnce("remote-online:" + source, "remote config from " + source + ": online_params is not an object");
    }
    doc.erase("online_params");
  }
  bridge_.Remote().Apply(doc);
  return true;
}

bool RemoteConfigFetcher::LoadRemoteConfigFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return ApplyText(text.str(), path);
}

bool RemoteConfigFetcher::StartFetch(const std::string& url) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size()) {
    Log::Warning("remote config: unusable address \"" + url + "\"");
    return false;
  }
  std::size_t slash = url.find('/', scheme.size());
  std::string origin = url.substr(0, slash);
  std::string path = slash == std::string::npos ? "/" : url.substr(slash);
  WaitForFetch();
  running_ = true;
  worker_ = std::thread([this, origin, path] {
    httplib::Client client(origin);
    client.set_connection_timeout(kTimeoutSeconds, 0);
    client.set_read_timeout(kTimeoutSeconds, 0);
    client.set_write_timeout(kTimeoutSeconds, 0);
    auto res = client.Get(path.c_str());
    std::optional<std::string> body;
    if (res && res->status == 200 && res->body.size() <= kMaxAnswerBytes) body = res->body;
    std::lock_guard<std::mutex> lock(mutex_);
    if (body)
      finished_ = std::move(body);
    else
      finished_ = std::string();  // empty: a failed fetch, reported on the main thread
    running_ = false;
  });
  return true;
}

bool RemoteConfigFetcher::ApplyFinished() {
  std::optional<std::string> body;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    body.swap(finished_);
  }
  if (!body) return false;
  if (body->empty()) {
    Log::WarnOnce("remote-fetch-failed", "remote config: fetch failed; previous values kept");
    return false;
  }
  return ApplyText(*body, "the remote config server");
}

void RemoteConfigFetcher::WaitForFetch() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace pf
