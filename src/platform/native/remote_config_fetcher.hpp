#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/cloud_request_queue.hpp"

namespace pf {

class PlatformBridge;

// Remote-configuration overrides from outside: a JSON file, or an HTTP answer fetched in the
// background and applied on the main thread at the next pump. The JSON is an object of
// remote names (or facade keys) to values, with an optional "online_params" object of texts
// for the device's online parameters. A malformed file or answer changes nothing. A fetch has
// an overall deadline, so a server that drips its answer never holds the game.
class RemoteConfigFetcher {
 public:
  // The overall deadline of a fetch.
  static constexpr int kTimeoutSeconds = 10;
  static constexpr std::size_t kMaxAnswerBytes = 1u << 20;

  explicit RemoteConfigFetcher(PlatformBridge& bridge) : bridge_(bridge) {}

  // True when the file was read and was a JSON object. A file that is there but unusable (not
  // JSON, nested too deep, too large) changes nothing; with `setAsideWhenBad` it is renamed to
  // "<path>.bad-<time>" so the next start does not trip over it again.
  bool LoadRemoteConfigFile(const std::string& path, bool setAsideWhenBad = false);
  // Applies one JSON text; false (logged once) when it is not a JSON object.
  bool ApplyText(const std::string& text, const std::string& source);
  // Starts a GET of an "http://host[:port]/path" address; false when the address is unusable.
  bool StartFetch(const std::string& url);
  // Applies a finished fetch; true when one was applied. Called by the bridge's pump.
  bool ApplyFinished();
  bool IsFetching() const;
  // For tests and start-up: waits for a running fetch to end (the deadline at most).
  void WaitForFetch();
  void SetDeadline(std::chrono::milliseconds deadline) { queue_.SetDeadline(deadline); }

 private:
  // Shared with the worker, which may end its fetch after the fetcher has gone.
  struct Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = false;
    std::optional<std::string> finished;  // body of a successful answer, empty on a failure
  };
  PlatformBridge& bridge_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  CloudRequestQueue queue_{std::chrono::seconds(kTimeoutSeconds)};
};

}  // namespace pf
