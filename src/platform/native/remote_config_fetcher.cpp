/*
 * Feeds remote values from a file or an HTTP answer into the bridge's remote variables. Both
 * routes end in ApplyText. A fetch finishes in a callback that leaves its body in the
 * mutex-guarded shared state, and ApplyFinished later picks it up and applies it.
 */
#include "platform/native/remote_config_fetcher.hpp"
#include "engine/json_text.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"
#include "engine/log.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

// True means the text was a JSON object, even if every value in it was refused.
bool RemoteConfigFetcher::ApplyText(const std::string& text, const std::string& source) {
  std::string why = "not a JSON object";
  auto doc = ParseJson(text, &why);
  if (!doc.is_object()) {
    // The text parsed, as "[1]" does, so the reason is its shape and not a parse error.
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
    // Removed before Apply, which would otherwise log it as an unknown variable.
    doc.erase("online_params");
  }
  bridge_.Remote().Apply(doc);
  return true;
}

bool RemoteConfigFetcher::LoadRemoteConfigFile(const std::string& path, bool setAsideWhenBad) {
  std::error_code ec;
  // A missing file is an ordinary case: no log, and nothing to set aside.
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
  // One fetch runs at a time, so this blocks until an earlier one ends. It must come before
  // running is set, or it would wait for a fetch not yet submitted.
  WaitForFetch();
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->running = true;
  }
  // The callback holds its own reference to the shared state and never touches the fetcher itself.
  queue_.Submit({origin, "GET", path, {}, kMaxAnswerBytes}, [shared = shared_](CloudReply reply) {
    std::lock_guard<std::mutex> lock(shared->mutex);
    // Empty: a failed fetch, reported on the main thread.
    shared->finished = reply.Ok() && reply.status == 200 ? std::move(reply.body) : std::string();
    shared->running = false;
    shared->ended.notify_all();
  });
  return true;
}

bool RemoteConfigFetcher::ApplyFinished() {
  std::optional<std::string> body;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // The swap leaves the slot empty, so each body is applied once, and parsing happens after the
    // lock is released.
    body.swap(shared_->finished);
  }
  if (!body) return false;
  // A 200 answer with an empty body counts as a failed fetch too.
  if (body->empty()) {
    Log::WarnOnce("remote-fetch-failed", "remote config: fetch failed; previous values kept");
    return false;
  }
  return ApplyText(*body, "the remote config server");
}

bool RemoteConfigFetcher::IsFetching() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->running;
}

void RemoteConfigFetcher::WaitForFetch() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->ended.wait(lock, [&] { return !shared_->running; });
}

}  // namespace pf
