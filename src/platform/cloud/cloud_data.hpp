#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_records.hpp"
#include "platform/cloud/cloud_request_queue.hpp"
#include "platform/cloud/url_form.hpp"

namespace pf {

// The game's one client of the ranking and user server. Each operation is one URL-encoded form
// post to `<base>/driftwell/public/?<query>`, run by a small worker pool with an overall 20 s
// deadline and a cap on requests waiting; the replies are handled on the main thread, from
// Update(), in the order they finish.
// Every post made with a Facebook id also carries the field "token" (the account's access
// token), which the server checks against "fbid"; a ranking post without one carries the
// device's own token, which the server hands out with the device's first answer (the device's
// posts made before that answer wait for it). A refused token (401) has the player log in
// again, and the post goes once more with the new token.
// User-record changes go one post at a time: changes made meanwhile, and those of a post that
// failed, are merged and sent with the next post.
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
    // Asked when the server refused the account's token: logs the player in again and calls
    // `done(true)` once a new token is in place, `done(false)` when that failed.
    std::function<void(std::function<void(bool renewed)> done)> renewToken;
  };

  // The overall deadline of one exchange, from its start to its last byte.
  static constexpr int kTimeoutSeconds = 20;
  // A user record of every level (about 90 KiB at 3,649 levels) fits with room to spare.
  static constexpr std::size_t kMaxReplyBytes = 256u * 1024;
  static constexpr std::size_t kMaxTokenBytes = 256;
  static constexpr std::size_t kMaxPictureBytes = 64u * 1024;
  // Re-posts of a refused first add in one process (three posts in all).
  static constexpr int kFirstAddRetries = 2;
  // The saved setting that holds the base address when no --server is given.
  static constexpr const char* kServerAddressKey = "CloudServerAddress";
  // The device's own token for the ranking posts it makes without an account.
  static constexpr const char* kDeviceTokenKey = "CloudDeviceToken";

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
  // Posts not yet answered and handled, counting those that wait to be sent.
  int PendingPosts() const;
  void SetDeadline(std::chrono::milliseconds deadline) { queue_.SetDeadline(deadline); }
  // Uploads the server refused (a status outside 2xx) in this run, and the last one said.
  int RefusedUploads() const { return refused_uploads_; }
  const std::string& LastRefusal() const { return last_refusal_; }
  // User-record changes not yet accepted by the server.
  bool HasKeptUserChanges() const { return !kept_.empty(); }

  // The loading scene's retry of a refused first add: the receiver rebuilds and posts it.
  void RetryFirstAdd();
  int FirstAddRetryCount() const { return first_add_retry_count_; }

 private:
  struct Origin {
    std::string scheme_host_port;  // "http://host:port"
    std::string path_prefix;       // "" or "/prefix"
  };
  // One post as built by its operation; the token is added each time it is sent.
  struct Post {
    std::string query;
    FormFields form;
    CloudRequestType kind = CloudRequestType::None;
    ERankingType type = ERankingType::none;
    std::string token;     // what it was sent with
    bool renewed = false;  // already sent again after a refused token
    bool asks_device_token = false;  // the device's post its token comes with
  };
  void SendPost(const std::string& query, FormFields form, CloudRequestType kind, ERankingType type);
  void Send(Post post);
  void OnReply(Post post, const CloudReply& reply);
  void HandleReply(CloudRequestType kind, ERankingType type, const std::string& text);
  // Runs `exchange` on the pool; `finish` runs on the main thread in Update().
  void Start(CloudExchange exchange, std::function<void(const CloudReply&)> finish);
  std::string Id(const std::function<std::string()>& f) const { return f ? f() : std::string(); }
  // The token of the account the post names, else the device's own.
  std::string TokenFor(const FormFields& form) const;
  void KeepDeviceToken(const std::string& text);
  // A 401 on an account's post: true when the post waits for a new login.
  bool RenewAndRetry(Post& post);
  void NoteRefusal(const Post& post, const CloudReply& reply);
  void SendKeptUserChanges();
  int RankId(ERankingType type, int level);

  std::optional<Origin> origin_;
  std::string base_;
  Replies replies_;
  Identity identity_;
  int first_add_retry_count_ = 0;
  int pending_ = 0;  // started, reply not yet handled (main thread)
  int refused_uploads_ = 0;
  std::string last_refusal_;
  // User-record changes: the one post in flight, and what waits for the next (merged).
  bool user_post_in_flight_ = false;
  nlohmann::ordered_json kept_ = nlohmann::ordered_json::object();
  std::string kept_fbid_;
  // Posts waiting for a new login, and the token that login gave (not renewed again).
  std::vector<Post> awaiting_login_;
  bool renewing_ = false;
  std::string renewed_token_;
  std::string unrenewed_token_;
  // The device's post sent without a token, and the device's posts made before its answer.
  bool device_token_asked_ = false;
  std::vector<Post> awaiting_device_token_;
  // Where workers leave what the main thread is to run; shared so a worker may outlive us.
  struct Inbox {
    std::mutex mutex;
    std::deque<std::function<void()>> finished;
  };
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  CloudRequestQueue queue_{std::chrono::seconds(kTimeoutSeconds)};
};

}  // namespace pf
