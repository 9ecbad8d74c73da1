#include "platform/native/remote_config_fetcher.hpp"
#include "engine/json_text.hpp"

#include <filesystem>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"
#include "engine/log.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

RemoteConfigFetcher::~RemoteConfigFetcher() { WaitForFetch(); }

bool RemoteConfigFetcher::ApplyText(const std::string& text, const std::string& source) {
  std::string why = "not a JSON object";
  auto doc = ParseJson(text, &why);
  if (!doc.is_object()) {
    if (!doc.is_discarded()) why = "not a JSON object";
    Log::WarnOnce("remote-source:" + source, "remote config from " + source + " is " + why + "; nothing changed");
    return false;
  }
  if (doc.contains("online_params")) {
    const auto& params = doc["online_params"];
    StandInDevice* device = bridge_.StandIn();
    if (params.is_object() && device) {
      for (const auto& [key, value] : params.items())
        device->SetOnlineParam(key, value.is_string() ? value.get<std::string>() : DumpJson(value));
    } else if (!params.is_object()) {
      Log::WarnOnce("remote-online:" + source, "remote config from " + source + ": online_params is not an object");
    }
    doc.erase("online_params");
  }
  bridge_.Remote().Apply(doc);
  return true;
}

bool RemoteConfigFetcher::LoadRemoteConfigFile(const std::string& path, bool setAsideWhenBad) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::string text, why;
  bool applied = false;
  if (ReadFileAtMost(path, kMaxAnswerBytes, text, &why)) {
    applied = ApplyText(text, path);
  } else {
    Log::WarnOnce("remote-source:" + path, "remote config file " + path + " " + why + "; nothing changed");
  }
  if (applied || !setAsideWhenBad) return applied;
  std::string failure;
  std::string target = SetFileAside(path, "bad", &failure);
  if (target.empty()) Log::Warning("remote config file " + path + " could not be set aside: " + failure);
  else Log::Info("remote config file set aside as " + target);
  return false;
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
