#pragma once
#include <deque>
#include <mutex>
#include <vector>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/cloud_records.hpp"
#include "platform/cloud/url_form.hpp"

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
    std::function<void(const std::vector<std::string>& ids)> redeemedOrders;  // from the user record
  };
  // Who the player is, read at each post.
  struct Identity {
    std::function<std::string()> facebookId;
    std::function<std::string()> facebookName;
    std::function<std::string()> accessToken;
    std::function<std::string()> deviceId;
  };

  static constexpr int kTimeoutSeconds = 20;
  static constexpr std::size_t kMaxReplyBytes = 1u << 20;
  static constexpr std::size_t kMaxPictureBytes = 64u * 1024;
  // Re-posts of a refused first add in one process (three posts in all).
  static constexpr int kFirstAddRetries = 2;
  // The saved setting that holds the base address when no --server is given.
  static constexpr const char* kServerAddressKey = "CloudServerAddress";

  CloudData();
  // Posts still running are let go: their replies are dropped, nothing waits for them.
  ~CloudData();
  CloudData(const CloudData&) = delete;
  CloudData& operator=(const CloudData&) = delete;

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

  // The loading scene's retry of a refused first add: the receiver rebuilds and posts it.
  void RetryFirstAdd();
  int FirstAddRetryCount() const { return first_add_retry_count_; }

 private:
  struct Origin {
    std::string scheme_host_port;  // "http://host:port"
    std::string path_prefix;       // "" or "/prefix"
  };
  void SendPost(const std::string& query, FormFields form, CloudRequestType kind, ERankingType type);
  void HandleReply(CloudRequestType kind, ERankingType type, const std::string& text);
  // Runs `work` on a worker thread; what it returns runs on the main thread in Update().
  void RunOffThread(std::function<std::function<void()>()> work);
  std::string Id(const std::function<std::string()>& f) const { return f ? f() : std::string(); }
  // The form's last field on every post with a Facebook id.
  void AddToken(FormFields& form, const std::string& fbid) const;
  int RankId(ERankingType type, int level);

  std::optional<Origin> origin_;
  std::string base_;
  Replies replies_;
  Identity identity_;
  int first_add_retry_count_ = 0;
  int pending_ = 0;  // started, reply not yet handled (main thread)
  // Where workers leave what the main thread is to run; shared so a worker may outlive us.
  struct Inbox {
    std::mutex mutex;
    std::deque<std::function<void()>> finished;
  };
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

}  // namespace pf
