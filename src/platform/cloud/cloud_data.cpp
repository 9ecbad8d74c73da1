/*
 * Turns game calls into HTTP posts and routes the answers to the callbacks in replies_. A call
 * builds a form, SendPost drops it when there is no usable address, Send attaches the token of the
 * account or device, and Start queues the exchange. A completion only places a continuation in the
 * mutex-guarded inbox; Update has to be called regularly to run it, through OnReply and then
 * HandleReply. User-record changes made while such a post is unanswered are merged in kept_.
 * Address, identity and replies have to be set before the first call.
 */
#include "platform/cloud/cloud_data.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/cloud/cloud_record_parsing.hpp"

namespace pf {
namespace {

constexpr const char* kPublicPath = "/driftwell/public/";
constexpr const char* kPicturePath = "/driftwell/picture/";
constexpr const char* kOsType = "android";
constexpr const char* kProject = "5";
constexpr int kExpiryDays = 15;

const char* RankIdKey(ERankingType t) { return t == ERankingType::star ? "StarRankId" : "ActivityRankId"; }
const char* ExpiryKey(ERankingType t) { return t == ERankingType::star ? "StarActivityExpiry" : "ActivityExpiry"; }
const char* ActiveType(ERankingType t) { return t == ERankingType::star ? "collectstar" : "collectbell"; }

using nlohmann::ordered_json;

// Later changes win; the per-level results merge level by level, as the server keeps them.
void MergeUserChange(ordered_json& into, const ordered_json& change) {
  for (const auto& [name, value] : change.items()) {
    auto it = into.find(name);
    // Level_StarCount {"2":3} merged into {"1":1} leaves both levels. A value under another name,
    // or a Level_StarCount with no object to merge into, replaces the old one whole.
    if (name == "Level_StarCount" && value.is_object() && it != into.end() && it->is_object()) {
      for (const auto& [level, result] : value.items()) (*it)[level] = result;
    } else {
      into[name] = value;
    }
  }
}

bool IsUpload(CloudRequestType kind) {
  return kind == CloudRequestType::FirstAddUser || kind == CloudRequestType::UpdateUser ||
         kind == CloudRequestType::UploadActivityData || kind == CloudRequestType::UploadCupsData;
}

// A post that names no account speaks for the device, with the device's own token.
bool SpeaksForDevice(const FormFields& form) {
  // The account comes first: a form that carries both ids speaks for the account and does not wait
  // for a device token.
  const std::string* fbid = FormValue(form, "fbid");
  const std::string* device = FormValue(form, "devicesid");
  return (!fbid || fbid->empty()) && device && !device->empty();
}

// A token as the server hands it out: printable ASCII, bounded.
bool UsableToken(const std::string& t) {
  if (t.empty() || t.size() > CloudData::kMaxTokenBytes) return false;
  return std::all_of(t.begin(), t.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

CloudData::CloudData() = default;

CloudData::~CloudData() {
  // A continuation that has not run yet must not run on a dead client.
  std::lock_guard<std::mutex> lock(inbox_->mutex);
  inbox_->finished.clear();
}

CloudData* CloudData::Instance() {
  static CloudData instance;
  return &instance;
}

void CloudData::SetBaseAddress(const std::string& url) {
  base_ = url;
  // Cleared first, so an empty or unusable address leaves the client switched off rather than on
  // the former server.
  origin_.reset();
  if (url.empty()) return;
  std::string rest;
  for (const char* scheme : {"http://", "https://"})
    if (url.rfind(scheme, 0) == 0) rest = url.substr(std::char_traits<char>::length(scheme));
  if (rest.empty()) {
    Log::Warning("cloud: unusable server address \"" + url + "\"; nothing will be sent");
    return;
  }
  // The search starts behind the scheme, whose own slashes must not end the host. A path of /api//
  // is kept as /api, because the paths added later begin with a slash.
  std::size_t slash = url.find('/', url.size() - rest.size());
  Origin o;
  o.scheme_host_port = url.substr(0, slash);
  if (slash != std::string::npos) {
    o.path_prefix = url.substr(slash);
    while (!o.path_prefix.empty() && o.path_prefix.back() == '/') o.path_prefix.pop_back();
  }
  origin_ = o;
}

const std::string& CloudData::BaseAddress() const { return base_; }
void CloudData::SetReplies(Replies r) { replies_ = std::move(r); }
void CloudData::SetIdentity(Identity id) { identity_ = std::move(id); }

std::string CloudData::TokenFor(const FormFields& form) const {
  const std::string* fbid = FormValue(form, "fbid");
  // Read at each send, so a post repeated after a new login carries the new token. An account
  // without a token still posts; only device posts wait for one.
  if (fbid && !fbid->empty()) return Id(identity_.accessToken);
  if (SpeaksForDevice(form)) return Prefs().GetString(kDeviceTokenKey);
  return {};
}

void CloudData::FirstAddUser(const std::string& dataJson) {
  std::string fbid = Id(identity_.facebookId);
  if (fbid.empty()) return;
  SendPost("s=Server_User.firstUpdateUserInfo&project=5", {{"fbid", fbid}, {"ostype", kOsType}, {"data", dataJson}},
           CloudRequestType::FirstAddUser, ERankingType::none);
}

void CloudData::UpdateUser(const std::string& dataJson) {
  std::string fbid = Id(identity_.facebookId);
  if (fbid.empty()) return;
  // Changes gathered under one account must not reach another's record, so a switch of account
  // empties them before the new change is looked at.
  if (!kept_.empty() && kept_fbid_ != fbid) {
    Log::Warning("cloud: user-record changes of another account dropped");
    kept_ = ordered_json::object();
  }
  // With nothing in flight and nothing kept, the text goes out as it came. Otherwise the change
  // joins kept_ and goes out with the older ones, at once unless a post is still unanswered.
  if (!user_post_in_flight_ && kept_.empty()) {
    user_post_in_flight_ = true;
    SendPost("s=Server_User.updateUserInfo&project=5", {{"fbid", fbid}, {"ostype", kOsType}, {"data", dataJson}},
             CloudRequestType::UpdateUser, ERankingType::none);
    return;
  }
  auto change = ordered_json::parse(dataJson, nullptr, false);
  if (change.is_discarded() || !change.is_object()) {
    Log::Warning("cloud: a user-record change that is not an object was dropped");
    return;
  }
  MergeUserChange(kept_, change);
  kept_fbid_ = fbid;
  if (!user_post_in_flight_) SendKeptUserChanges();
}

// One post of every kept change; the changes stay kept until it is answered.
void CloudData::SendKeptUserChanges() {
  if (user_post_in_flight_ || kept_.empty() || !origin_) return;
  std::string fbid = Id(identity_.facebookId);
  if (fbid.empty() || fbid != kept_fbid_) return;
  user_post_in_flight_ = true;
  // The replace handler puts a substitute character for invalid UTF-8, where the default one would
  // throw.
  std::string data = kept_.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  // From here the changes live in the post's form, which leaves kept_ free for what changes during
  // the flight; OnReply puts them back if the post fails.
  kept_ = ordered_json::object();
  SendPost("s=Server_User.updateUserInfo&project=5", {{"fbid", fbid}, {"ostype", kOsType}, {"data", data}},
           CloudRequestType::UpdateUser, ERankingType::none);
}

void CloudData::ReadUser() {
  std::string fbid = Id(identity_.facebookId);
  if (fbid.empty()) return;
  SendPost("s=Server_User.getUserInfo&project=5", {{"fbid", fbid}, {"ostype", kOsType}}, CloudRequestType::ReadUser,
           ERankingType::none);
}

void CloudData::ReadRank() {
  std::string fbid = Id(identity_.facebookId);
  if (fbid.empty()) return;
  SendPost("s=Server_User.getRankList&project=5", {{"fbid", fbid}, {"ostype", kOsType}, {"count", "50"}},
           CloudRequestType::ReadRank, ERankingType::none);
}

// The group of the day and level band in which the activity period started.
int CloudData::RankId(ERankingType type, int level) {
  const char* key = RankIdKey(type);
  int id = Prefs().GetInt(key, 0);
  // A stored id holds until ClearActivityRank, even when the player has since moved up a band, so
  // the group stays the same through the period.
  if (id != 0) return id;
  CivilTime today = Wall().LocalCivil();
  // Bands are 200 levels wide: level 450 gives 2, and 1000 or more gives 5. The band fills the
  // last two digits of the id, after year, month and day.
  int band = std::clamp(level, 0, 1000) / 200;
  id = today.year * 1000000 + today.month * 10000 + today.day * 100 + band;
  Prefs().SetInt(key, id);
  return id;
}

void CloudData::UploadActivityData(int progress, int level, ERankingType type) {
  int rank_id = RankId(type, level);
  const char* key = ExpiryKey(type);
  std::string expiry = Prefs().GetString(key);
  // Set once per period, 15 days from the first upload, and repeated unchanged by later uploads.
  if (expiry.empty()) {
    // 24-hour and locale-free, so the server reads the same time on every device.
    CivilTime t = ToCivil(Wall().NowLocal() + static_cast<UnixSeconds>(kExpiryDays) * 86400);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    expiry = text;
    Prefs().SetString(key, expiry);
  }
  std::string fbid = Id(identity_.facebookId);
  FormFields form{{"fbid", fbid},
                  {"devicesid", Id(identity_.deviceId)},
                  {"ostype", kOsType},
                  {"activeType", ActiveType(type)},
                  {"expiry", expiry},
                  {"FbName", Id(identity_.facebookName)},
                  {"progress", std::to_string(progress)},
                  {"rankId", std::to_string(rank_id)},
                  {"project", kProject}};
  SendPost("s=Server_ActiveRankID.uploadUserInfo", std::move(form), CloudRequestType::UploadActivityData,
           ERankingType::none);
  Prefs().Save();
}

void CloudData::PullActivityData(int level, ERankingType type) {
  int rank_id = RankId(type, level);
  FormFields form{{"fbid", Id(identity_.facebookId)},
                  {"devicesid", Id(identity_.deviceId)},
                  {"ostype", kOsType},
                  {"activeType", ActiveType(type)},
                  {"rankId", std::to_string(rank_id)},
                  {"project", kProject}};
  // The type travels with the post so that HandleReply can pick the star or the bell callback;
  // uploads pass none, as HandleReply does nothing with their answers.
  SendPost("s=Server_ActiveRankID.pullActiveRank", std::move(form), CloudRequestType::PullActivityData, type);
  Prefs().Save();
}

void CloudData::UploadCupsData(int progress) {
  std::string device = Id(identity_.deviceId);
  if (device.empty()) return;
  FormFields form{{"fbid", Id(identity_.facebookId)}, {"devicesid", device},
                  {"ostype", kOsType},                {"FbName", Id(identity_.facebookName)},
                  {"progress", std::to_string(progress)}, {"project", kProject}};
  SendPost("s=Server_Cups.uploadUserInfo", std::move(form), CloudRequestType::UploadCupsData, ERankingType::none);
}

void CloudData::PullCupsData() {
  FormFields form{{"fbid", Id(identity_.facebookId)},
                  {"devicesid", Id(identity_.deviceId)},
                  {"ostype", kOsType},
                  {"project", kProject}};
  SendPost("s=Server_Cups.pullCpusRank", std::move(form), CloudRequestType::PullCupsData, ERankingType::none);
}

void CloudData::ClearActivityRank(ERankingType type) {
  // Both go together: the next upload or pull opens a new group, and the next upload counts its 15
  // days afresh.
  Prefs().DeleteKey(RankIdKey(type));
  Prefs().DeleteKey(ExpiryKey(type));
  Prefs().Save();
}

void CloudData::SendPost(const std::string& query, FormFields form, CloudRequestType kind, ERankingType type) {
  if (!origin_) {
    // The flag was set before this call, and without a post there is no answer to clear it; left
    // set, it would hold back every later change.
    if (kind == CloudRequestType::UpdateUser) user_post_in_flight_ = false;
    return;
  }
  Post post;
  post.query = query;
  post.form = std::move(form);
  post.kind = kind;
  post.type = type;
  Send(std::move(post));
}

void CloudData::Send(Post post) {
  post.token = TokenFor(post.form);
  // The server hands the device its token with the answer to its first post and refuses any
  // later one without it, so until that answer is in, the device's other posts wait for it.
  if (post.token.empty() && SpeaksForDevice(post.form)) {
    if (device_token_asked_) {
      awaiting_device_token_.push_back(std::move(post));
      return;
    }
    device_token_asked_ = true;
    post.asks_device_token = true;
  }
  // The token goes into a copy, so post.form stays without one and a repeated post gets only the
  // token current at that time.
  FormFields form = post.form;
  if (!post.token.empty()) form.emplace_back("token", post.token);
  CloudExchange ex{origin_->scheme_host_port, "POST", origin_->path_prefix + kPublicPath + "?" + post.query,
                   EncodeForm(form), kMaxReplyBytes};
  Start(std::move(ex), [this, post = std::move(post)](const CloudReply& reply) mutable { OnReply(std::move(post), reply); });
}

void CloudData::OnReply(Post post, const CloudReply& reply) {
  const bool user_post = post.kind == CloudRequestType::UpdateUser;
  if (post.asks_device_token) {
    // Cleared before the waiting posts go out again, or Send would put them all straight back into
    // the queue when no token came.
    device_token_asked_ = false;
    if (reply.Ok()) KeepDeviceToken(reply.body);
    // With the token when it came; else the first of them asks for it again.
    std::vector<Post> waiting;
    waiting.swap(awaiting_device_token_);
    for (Post& p : waiting)
      if (origin_) Send(std::move(p));
  }
  // On true the post has been moved into awaiting_login_ and must not be used again. For a
  // user-record post the in-flight flag stays set, so new changes gather in kept_ during the
  // login.
  if (reply.status == 401 && RenewAndRetry(post)) return;
  if (user_post) {
    user_post_in_flight_ = false;
    if (!reply.Ok()) {
      // Kept under what changed since, and sent with the next post.
      auto sent = ordered_json::parse(*FormValue(post.form, "data"), nullptr, false);
      const std::string& fbid = *FormValue(post.form, "fbid");
      if (!kept_.empty() && kept_fbid_ != fbid) {
        Log::Warning("cloud: user-record changes of another account dropped");
      } else if (sent.is_object()) {
        // The newer changes are laid over the failed ones: a name sent with 5 and kept with 7 ends
        // as 7, and star results of different levels all survive.
        MergeUserChange(sent, kept_);
        kept_ = std::move(sent);
        kept_fbid_ = fbid;
      }
    }
  }
  // Nothing is resent from here: failed user changes wait for the next UpdateUser or the next post
  // that succeeds, so a dead connection causes no loop of posts.
  if (!reply.Ok()) {
    if (reply.Refused() && IsUpload(post.kind)) NoteRefusal(post, reply);
    // A refused first add is a refusal like an answer without "status":true, so the record is
    // posted again (or at the next start) instead of never being made.
    if (reply.Refused() && post.kind == CloudRequestType::FirstAddUser) HandleReply(post.kind, post.type, {});
    return;  // a network error: nothing is reported
  }
  HandleReply(post.kind, post.type, reply.body);
  SendKeptUserChanges();
}

void CloudData::NoteRefusal(const Post& post, const CloudReply& reply) {
  ++refused_uploads_;
  const std::string what = post.query.substr(2, post.query.find('&') - 2);
  last_refusal_ = what + ": " + reply.Describe();
  Log::Warning("cloud: the server refused " + last_refusal_ +
               (post.kind == CloudRequestType::UpdateUser ? "; the changes are kept and sent with the next post" : ""));
}

bool CloudData::RenewAndRetry(Post& post) {
  const std::string* fbid = FormValue(post.form, "fbid");
  // Only account posts can renew, and post.renewed limits each to one repeat.
  if (!fbid || fbid->empty() || post.renewed || !identity_.renewToken) return false;
  // A token the last login just gave is not renewed again (the server refuses the account),
  // nor one whose renewal failed: the player is asked once, not at every coin change.
  if (!post.token.empty() && (post.token == renewed_token_ || post.token == unrenewed_token_)) return false;
  post.renewed = true;
  const std::string refused = post.token;
  // Queued before the login starts, so a callback that runs at once finds the post. Further
  // refusals meanwhile join the queue and share this one login.
  awaiting_login_.push_back(std::move(post));
  if (renewing_) return true;
  renewing_ = true;
  Log::Info("cloud: the server refused the account's token; logging in again");
  identity_.renewToken([this, refused](bool renewed) {
    renewing_ = false;
    if (!renewed) unrenewed_token_ = refused;
    std::vector<Post> waiting;
    waiting.swap(awaiting_login_);
    const std::string fbid_now = Id(identity_.facebookId);
    if (renewed) renewed_token_ = Id(identity_.accessToken);
    for (Post& p : waiting) {
      // Sent again only for the same account, once.
      if (renewed && origin_ && *FormValue(p.form, "fbid") == fbid_now) {
        Send(std::move(p));
        continue;
      }
      // A made-up 401 sends the post down the ordinary failure path. Since post.renewed is set it
      // is not queued for a login again, and OnReply can put user changes back in kept_.
      OnReply(std::move(p), CloudReply{CloudReply::Failure::Status, 401, {}});
    }
  });
  return true;
}

void CloudData::KeepDeviceToken(const std::string& text) {
  if (Prefs().HasKey(kDeviceTokenKey)) return;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return;
  auto it = doc.find("token");
  if (it == doc.end() || !it->is_string()) return;
  const std::string token = it->get<std::string>();
  if (!UsableToken(token)) {
    Log::Warning("cloud: the device token the server answered is unusable; not kept");
    return;
  }
  Prefs().SetString(kDeviceTokenKey, token);
  Prefs().Save();
}

void CloudData::HandleReply(CloudRequestType kind, ERankingType type, const std::string& text) {
  const bool no_data = text.find(kCloudNoData) != std::string::npos;
  switch (kind) {
    case CloudRequestType::FirstAddUser:
      if (text.find(kCloudStatusTrue) != std::string::npos) return;
      // Each try asks for the record again through addUser; once kFirstAddRetries are used up, the
      // state is stored as 0 instead.
      if (first_add_retry_count_ < kFirstAddRetries) {
        ++first_add_retry_count_;
        if (replies_.addUser) replies_.addUser();
      } else {
        Prefs().SetInt("FirstAddUserState", 0);
        Prefs().Save();
      }
      return;
    case CloudRequestType::ReadUser: {
      // Only the server's explicit "no record" creates one: an unreadable answer (an error page,
      // a cut-off body) must not overwrite a real record with this device's state.
      if (no_data) {
        if (replies_.addUser) replies_.addUser();
        return;
      }
      auto user = ParseUserReply(text);
      if (!user) {
        Log::Warning("cloud: unreadable user record reply; nothing changed");
        return;
      }
      if (replies_.redeemedOrders) replies_.redeemedOrders(user->Redeemed_Orders);
      if (replies_.refreshProgress) replies_.refreshProgress(RestoreRecord(*user));
      return;
    }
    case CloudRequestType::ReadRank: {
      if (no_data) return;
      auto ranks = ParseRankReply(text);
      if (ranks && replies_.updateFBRankScore) replies_.updateFBRankScore(*ranks);
      return;
    }
    case CloudRequestType::PullActivityData: {
      if (no_data) return;
      auto ranks = ParseRankReply(text);
      if (!ranks) return;
      auto& forward = type == ERankingType::star ? replies_.forwardStarRanking : replies_.forwardBellRanking;
      if (forward) forward(ranks->list, ranks->rank);
      return;
    }
    case CloudRequestType::PullCupsData:
      // Handed over as raw text, a no-data answer included, so the callback has to tell the two
      // apart.
      if (replies_.cupsReply) replies_.cupsReply(text);
      return;
    default:
      return;
  }
}

void CloudData::LogIn(const std::string& name, const std::string& password,
                      std::function<void(std::optional<CloudAccount>)> done) {
  // Without an address done runs inside this call, otherwise later from Update; a failed exchange
  // gives nullopt.
  if (!origin_) {
    if (done) done(std::nullopt);
    return;
  }
  CloudExchange ex{origin_->scheme_host_port, "POST", origin_->path_prefix + kPublicPath + "?s=Server_Login.login",
                   EncodeForm({{"name", name}, {"password", password}}), kMaxReplyBytes};
  Start(std::move(ex), [done = std::move(done)](const CloudReply& reply) {
    std::optional<CloudAccount> account;
    if (reply.Ok()) account = ParseLoginReply(reply.body);
    if (done) done(account);
  });
}

void CloudData::FetchPicture(const std::string& fbid, std::function<void(std::string bytes)> done) {
  // An id of the wrong form is turned away before it becomes part of a path. The caller gets empty
  // bytes for this as for a failed download.
  if (!origin_ || !IsFacebookId(fbid)) {
    if (done) done(std::string());
    return;
  }
  CloudExchange ex{origin_->scheme_host_port, "GET", origin_->path_prefix + kPicturePath + UrlEncode(fbid), {},
                   kMaxPictureBytes};
  Start(std::move(ex), [done = std::move(done)](const CloudReply& reply) {
    if (done) done(reply.Ok() ? reply.body : std::string());
  });
}

void CloudData::Start(CloudExchange exchange, std::function<void(const CloudReply&)> finish) {
  ++pending_;
  // The completion captures inbox_ and not this, so it touches no other member of the client; a
  // reply that comes after the destructor is stored but not run.
  queue_.Submit(std::move(exchange), [inbox = inbox_, finish = std::move(finish)](CloudReply reply) mutable {
    std::lock_guard<std::mutex> lock(inbox->mutex);
    inbox->finished.push_back(
        [finish = std::move(finish), reply = std::move(reply)] { if (finish) finish(reply); });
  });
}

void CloudData::Update() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    // Taken out under the lock and run without it, since a continuation may start new posts whose
    // completions need the same mutex. Their answers wait for the next Update.
    ready.swap(inbox_->finished);
  }
  for (auto& finish : ready) {
    --pending_;
    finish();
  }
}

// Logins and pictures count too, since they go through Start; posts held for the device token have
// not been started and are added.
int CloudData::PendingPosts() const { return pending_ + static_cast<int>(awaiting_device_token_.size()); }

void CloudData::RetryFirstAdd() {
  // Leaves first_add_retry_count_ alone, so asking this way uses up none of the counted tries.
  if (replies_.addUser) replies_.addUser();
}

}  // namespace pf
