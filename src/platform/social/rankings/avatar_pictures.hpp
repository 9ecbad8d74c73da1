#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"
#include "frame/singleton.hpp"

namespace pf {

// Players' avatar pictures from our server's picture host, kept in memory by player id for the
// process. A picture loads once; a failed fetch is tried again at most once a minute.
class AvatarPictures : public Singleton<AvatarPictures> {
 public:
  using Fetch = std::function<void(const std::string& fbid, std::function<void(std::string bytes)> done)>;
  static constexpr int kRetrySeconds = 60;
  static constexpr std::size_t kMaxBytes = 64 * 1024;
  static constexpr std::size_t kMaxIdDigits = 20;
  // Players remembered at most (pictures and failed fetches); the least recently shown goes.
  static constexpr std::size_t kMaxPlayers = 256;

  // 1 to 20 digits: the only ids that are ever asked for.
  static bool ValidId(const std::string& fbid);

  // The picture's resource path, or empty while there is none.
  std::string PathFor(const std::string& fbid) const;
  // Starts a fetch unless the picture is there, one is running or the last one failed less than
  // a minute ago. Nothing for an invalid id.
  void Request(const std::string& fbid);
  // The picture's path; while there is none, asks for it and gives `fallback`.
  std::string PathOrRequest(const std::string& fbid, const std::string& fallback);
  // Where pictures come from: the server client unless replaced.
  void SetFetch(Fetch fetch) { fetch_ = std::move(fetch); }
  int FetchesStarted() const { return fetches_started_; }
  std::size_t Remembered() const { return pictures_.size(); }

  // Runs with the id once its picture is there.
  Signal<const std::string&> Loaded;

  ~AvatarPictures();

 private:
  friend class Singleton<AvatarPictures>;
  AvatarPictures() = default;
  void OnFetched(const std::string& fbid, std::string bytes);

  struct Picture {
    std::string path;
    bool fetching = false;
    UnixSeconds lastFailure = 0;
    bool failed = false;
    mutable unsigned long long lastUse = 0;
  };
  void ForgetLeastUsed();
  std::map<std::string, Picture> pictures_;
  Fetch fetch_;
  int fetches_started_ = 0;
  mutable unsigned long long uses_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pf
