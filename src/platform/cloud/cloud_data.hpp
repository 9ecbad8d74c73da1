#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/cloud_records.hpp"

namespace pf {

// The game's one client of the ranking and user server. Each operation is one URL-encoded form
// post to `<base>/driftwell/public/?<query>`, run off the main thread with a 20 s time-out; the
// replies are handled on the main thread, from Update(), in the order they finish.
// Every post made with a Facebook id also carries the field "token" (the account's access
// token), which the server checks against "fbid".
class CloudData {
 public:
  // Where replies go (the callback receiver fills these when it is wired).
  struct Replies {
    std::function<void()> addUser;                                   // no record: create one
    std::function<void(const std::string& record)> refreshProgress;  // the 17-field restore record
    std::function<void(const RankList&)> updateFBRankScore;
    std::function<void(const std::vector<RankField>&, int rank)> forwardStarRanking;
    std::function<void(const std::vector<RankField>&, int rank)> forwardBellRanking;
    std::function<void(const std::string& text)> cupsReply;
  };
  // Who the player is, read at each post.
  struct Identity {
    std::function<std::string()> facebookId;
    std::function<std::string()> facebookName;
    std::function<std::string()> accessToken;
    std::function<std::string()> deviceId;
  };

  static CloudData* Instance();

  // Base address, e.g. "http://127.0.0.1:8787"; empty: no server, nothing is sent.
  void SetBaseAddress(const std::string& url);
  const std::string& BaseAddress() const;
  void SetReplies(Replies r);
  void SetIdentity(Identity id);

  void FirstAddUser(const std::string& dataJson);
  void UpdateUser(const std::string& dataJson);
  void ReadUser();
  void ReadRank();
  void UploadActivityData(int progress, int level, ERankingType type);
  void PullActivityData(int level, ERankingType type);
  void UploadCupsData(int progress);
  void PullCupsData();
  void ClearActivityRank(ERankingType type);

  // The login stand-in: logs a test account in by name and password ("s=Server_Login.login",
  // fields name, password); a new name creates the account. `done` runs on the main thread with
  // the account, or with nothing on a refusal or a network error.
  void LogIn(const std::string& name, const std::string& password,
             std::function<void(std::optional<CloudAccount>)> done);

  // An avatar picture (`<base>/driftwell/picture/<fbid>`, SVG, at most 64 KiB); `done` runs on
  // the main thread with the bytes, or empty. Ids that are not 1–20 digits are never sent.
  void FetchPicture(const std::string& fbid, std::function<void(std::string bytes)> done);

  // Hands finished replies to their handlers; called every frame.
  void Update();
  // Posts still in flight.
  int PendingPosts() const;
};

}  // namespace pf
