#include "platform/cloud/cloud_data.hpp"

#include <algorithm>
#include <cstdio>
#include <httplib.h>
#include <thread>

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

// One exchange with the server: the reply body of a 2xx answer, or nothing on a network
// error, a time-out, another status or a body over `cap` bytes.
std::optional<std::string> Exchange(const std::string& origin, const std::string& method, const std::string& path,
                                    const std::string& body, std::size_t cap) {
  httplib::Client client(origin);
  client.set_connection_timeout(CloudData::kTimeoutSeconds, 0);
  client.set_read_timeout(CloudData::kTimeoutSeconds, 0);
  client.set_write_timeout(CloudData::kTimeoutSeconds, 0);
  httplib::Request req;
  req.method = method;
  req.path = path;
  if (method == "POST") {
    req.body = body;
    req.set_header("Content-Type", "application/x-www-form-urlencoded");
  }
  std::string reply;
  bool too_large = false;
  req.content_receiver = [&](const char* data, std::size_t n, uint64_t, uint64_t) {
    if (reply.size() + n > cap) {
      too_large = true;
      return false;
    }
    reply.append(data, n);
    return true;
  };
  httplib::Response res;
  httplib::Error error = httplib::Error::Success;
  if (!client.send(req, res, error) || too_large) return std::nullopt;
  if (res.status < 200 || res.status >= 300) return std::nullopt;
  return reply;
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
  origin_.reset();
  if (url.empty()) return;
  std::string rest;
  for (const char* scheme : {"http://", "https://"})
    if (url.rfind(scheme, 0) == 0) rest = url.substr(std::char_traits<char>::length(scheme));
  if (rest.empty()) {
    Log::Warning("cloud: unusable server address \"" + url + "\"; nothing will be sent");
    return;
  }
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

void CloudData::AddToken(FormFields& form, const std::string& fbid) const {
  if (!fbid.empty()) form.emplace_back("token", Id(identity_.accessToken));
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
  SendPost("s=Server_User.updateUserInfo&project=5", {{"fbid", fbid}, {"ostype", kOsType}, {"data", dataJson}},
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
  if (id != 0) return id;
  CivilTime today = Wall().LocalCivil();
  int band = std::clamp(level, 0, 1000) / 200;
  id = today.year * 1000000 + today.month * 10000 + today.day * 100 + band;
  Prefs().SetInt(key, id);
  return id;
}

void CloudData::UploadActivityData(int progress, int level, ERankingType type) {
  int rank_id = RankId(type, level);
  const char* key = ExpiryKey(type);
  std::string expiry = Prefs().GetString(key);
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
  Prefs().DeleteKey(RankIdKey(type));
  Prefs().DeleteKey(ExpiryKey(type));
  Prefs().Save();
}

void CloudData::SendPost(const std::string& query, FormFields form, CloudRequestType kind, ERankingType type) {
  if (!origin_) return;
  AddToken(form, FormValue(form, "fbid") ? *FormValue(form, "fbid") : std::string());
  std::string origin = origin_->scheme_host_port;
  std::string path = origin_->path_prefix + kPublicPath + "?" + query;
  std::string body = EncodeForm(form);
  RunOffThread([this, origin, path, body, kind, type]() -> std::function<void()> {
    auto reply = Exchange(origin, "POST", path, body, kMaxReplyBytes);
    if (!reply) return nullptr;  // a network error: nothing is reported, saved or retried
    return [this, kind, type, text = std::move(*reply)] { HandleReply(kind, type, text); };
  });
}

void CloudData::HandleReply(CloudRequestType kind, ERankingType type, const std::string& text) {
  const bool no_data = text.find(kCloudNoData) != std::string::npos;
  switch (kind) {
    case CloudRequestType::FirstAddUser:
      if (text.find(kCloudStatusTrue) != std::string::npos) return;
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
      if (replies_.cupsReply) replies_.cupsReply(text);
      return;
    default:
      return;
  }
}

void CloudData::LogIn(const std::string& name, const std::string& password,
                      std::function<void(std::optional<CloudAccount>)> done) {
  if (!origin_) {
    if (done) done(std::nullopt);
    return;
  }
  std::string origin = origin_->scheme_host_port;
  std::string path = origin_->path_prefix + kPublicPath + "?s=Server_Login.login";
  std::string body = EncodeForm({{"name", name}, {"password", password}});
  RunOffThread([origin, path, body, done = std::move(done)]() -> std::function<void()> {
    auto reply = Exchange(origin, "POST", path, body, kMaxReplyBytes);
    std::optional<CloudAccount> account;
    if (reply) account = ParseLoginReply(*reply);
    return [done, account] {
      if (done) done(account);
    };
  });
}

void CloudData::FetchPicture(const std::string& fbid, std::function<void(std::string bytes)> done) {
  if (!origin_ || !IsFacebookId(fbid)) {
    if (done) done(std::string());
    return;
  }
  std::string origin = origin_->scheme_host_port;
  std::string path = origin_->path_prefix + kPicturePath + UrlEncode(fbid);
  RunOffThread([origin, path, done = std::move(done)]() -> std::function<void()> {
    auto reply = Exchange(origin, "GET", path, {}, kMaxPictureBytes);
    return [done, bytes = reply.value_or(std::string())] {
      if (done) done(bytes);
    };
  });
}

void CloudData::RunOffThread(std::function<std::function<void()>()> work) {
  ++pending_;
  std::thread([inbox = inbox_, work = std::move(work)] {
    std::function<void()> finish;
    try {
      finish = work();
    } catch (const std::exception&) {
      finish = nullptr;
    }
    std::lock_guard<std::mutex> lock(inbox->mutex);
    // Even an empty continuation is queued, so the post counts as ended on the main thread.
    inbox->finished.push_back(finish ? std::move(finish) : [] {});
  }).detach();
}

void CloudData::Update() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    ready.swap(inbox_->finished);
  }
  for (auto& finish : ready) {
    --pending_;
    finish();
  }
}

int CloudData::PendingPosts() const { return pending_; }

void CloudData::RetryFirstAdd() {
  if (replies_.addUser) replies_.addUser();
}

}  // namespace pf
