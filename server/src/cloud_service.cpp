#include "cloud_service.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "identicon.hpp"
#include "secrets.hpp"
#include "text_checks.hpp"

namespace pf::server {
namespace {

using nlohmann::json;

struct BadRequest {
  std::string why;
};

const char* kIntFields[] = {"StarCount",   "UserProgress", "GoldCount",   "HasRate",     "HasRemoveAds",
                            "GameProp1",   "GameProp2",    "GameProp3",   "RandomProp1", "RandomProp2",
                            "RandomProp3", "StarNumber",   "PetPower"};
const char* kTextFields[] = {"FbName", "LifeTime", "PetFashion_HasGet", "PetFashion_IsUsing"};
constexpr int kDefaultRankRows = 50;
constexpr const char* kStar = "collectstar";
constexpr const char* kBell = "collectbell";

// A stored text that is not UTF-8 (kept before the door checked) is answered as U+FFFD, never
// as a failed answer.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }
ServiceReply Json(const json& j, int status = 200) { return {status, Dump(j)}; }
ServiceReply NoData() { return {200, "{\"code\":0,\"data\":[]}"}; }
ServiceReply Refused(int code) { return Json({{"status", false}, {"code", code}}, code); }
ServiceReply Done() { return Json({{"status", true}, {"code", 0}}); }

std::string Field(const FormFields& form, const char* name, std::size_t max = CloudService::kMaxTextBytes) {
  const std::string* v = FormValue(form, name);
  if (!v) return {};
  if (v->size() > max) throw BadRequest{std::string(name) + " too long"};
  return *v;
}

long long Whole(const std::string& text, const char* name, long long lo, long long hi) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
    throw BadRequest{std::string("bad ") + name};
  return v;
}

json DefaultRecord(const std::string& fbid, const std::string& name) {
  json r = json::object();
  r["fbid"] = fbid;
  for (const char* f : kIntFields) r[f] = 0;
  for (const char* f : kTextFields) r[f] = "";
  r["FbName"] = name;
  r["Level_StarCount"] = json::array();
  r["Redeemed_Orders"] = json::array();
  return r;
}

// The redeemed order ids of an upload join the record's: each id once, in the order first
// seen, only the newest kept. Ids are never removed, so no device redeems an order twice.
void MergeRedeemedOrders(json& record, const json& ids) {
  if (!ids.is_array() || ids.size() > CloudService::kMaxRedeemedOrders) throw BadRequest{"Redeemed_Orders is not a list"};
  for (const auto& id : ids)
    if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
        id.get_ref<const std::string&>().size() > CloudService::kMaxOrderIdBytes)
      throw BadRequest{"a redeemed order id is not a text"};
  json merged = json::array();
  auto add = [&](const json& id) {
    if (id.is_string() && std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
  };
  if (auto it = record.find("Redeemed_Orders"); it != record.end() && it->is_array())
    for (const auto& id : *it) add(id);
  for (const auto& id : ids) add(id);
  if (merged.size() > CloudService::kMaxRedeemedOrders)
    merged.erase(merged.begin(), merged.end() - static_cast<long>(CloudService::kMaxRedeemedOrders));
  record["Redeemed_Orders"] = std::move(merged);
}

// "index,stars,score" of one level; nothing when unreadable.
struct LevelResult {
  long long index = 0, stars = 0, score = 0;
};
std::optional<LevelResult> ParseLevel(const std::string& text) {
  LevelResult l;
  std::size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos) return std::nullopt;
  try {
    l.index = Whole(text.substr(0, a), "level", 0, 99999);
    l.stars = Whole(text.substr(a + 1, b - a - 1), "stars", 0, 100);
    l.score = Whole(text.substr(b + 1), "score", 0, 2147483647);
  } catch (const BadRequest&) {
    return std::nullopt;
  }
  return l;
}

// Merges the members of an upload into the record: counters and texts replace, per-level
// results keep the larger stars and the larger score of each level.
void Apply(json& record, const json& data) {
  if (!data.is_object()) throw BadRequest{"data is not an object"};
  for (const char* f : kIntFields) {
    auto it = data.find(f);
    if (it == data.end()) continue;
    if (!it->is_number_integer()) throw BadRequest{std::string(f) + " is not a whole number"};
    // 2^63 and above would wrap to a negative number.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > 2147483647ULL)
      throw BadRequest{std::string(f) + " out of range"};
    auto v = it->get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) throw BadRequest{std::string(f) + " out of range"};
    record[f] = v;
  }
  for (const char* f : kTextFields) {
    auto it = data.find(f);
    if (it == data.end()) continue;
    if (!it->is_string() || it->get_ref<const std::string&>().size() > CloudService::kMaxTextBytes)
      throw BadRequest{std::string(f) + " is not a text"};
    if (it->get_ref<const std::string&>().find('\0') != std::string::npos)
      throw BadRequest{std::string(f) + " holds a NUL"};
    record[f] = *it;
  }
  if (auto orders = data.find("Redeemed_Orders"); orders != data.end()) MergeRedeemedOrders(record, *orders);
  auto levels = data.find("Level_StarCount");
  if (levels == data.end()) return;
  std::map<long long, LevelResult> merged;
  for (const auto& t : record["Level_StarCount"])
    if (auto l = ParseLevel(t.get<std::string>())) merged[l->index] = *l;
  auto take = [&](const json& v) {
    if (!v.is_string()) throw BadRequest{"a level result is not a text"};
    auto l = ParseLevel(v.get<std::string>());
    if (!l) throw BadRequest{"unreadable level result"};
    auto& m = merged[l->index];
    m.index = l->index;
    m.stars = std::max(m.stars, l->stars);
    m.score = std::max(m.score, l->score);
  };
  if (levels->is_object()) {
    for (const auto& [key, v] : levels->items()) take(v);
  } else if (levels->is_array()) {
    for (const auto& v : *levels) take(v);
  } else {
    throw BadRequest{"Level_StarCount is not an object"};
  }
  if (merged.size() > CloudService::kMaxLevels) throw BadRequest{"too many levels"};
  json list = json::array();
  for (const auto& [i, l] : merged)
    list.push_back(std::to_string(l.index) + "," + std::to_string(l.stars) + "," + std::to_string(l.score));
  record["Level_StarCount"] = std::move(list);
}

json ParseData(const FormFields& form) {
  json data = json::parse(Field(form, "data", 256 * 1024), nullptr, false);
  if (data.is_discarded() || !data.is_object()) throw BadRequest{"data is not a JSON object"};
  return data;
}

void ToRow(UserRow& row, const json& record) {
  row.name = record["FbName"].get<std::string>();
  row.progress = record["UserProgress"].get<long long>();
  row.stars = record["StarCount"].get<long long>();
  row.record = Dump(record);
}

int RankRows(const FormFields& form) {
  std::string count = Field(form, "count", 16);
  return count.empty() ? kDefaultRankRows : static_cast<int>(Whole(count, "count", 1, CloudService::kMaxRankRows));
}

std::string ActiveType(const FormFields& form) {
  std::string t = Field(form, "activeType", 32);
  if (t != kStar && t != kBell) throw BadRequest{"bad activeType"};
  return t;
}

std::string Device(const FormFields& form) {
  std::string d = Field(form, "devicesid", 128);
  if (d.empty()) throw BadRequest{"no devicesid"};
  return d;
}

// The device, player and progress of an activity or cup upload; the account is only named
// once its token has been checked.
RankRow Uploader(const std::string& fbid, const FormFields& form) {
  RankRow row;
  row.devicesid = Device(form);
  row.fbid = fbid;
  row.name = Field(form, "FbName", 128);
  row.score = Whole(Field(form, "progress", 16), "progress", 0, 2147483647);
  return row;
}

// Every text of a post is UTF-8 without NUL, or the post is refused before anything reads it.
void CheckTexts(const FormFields& form) {
  for (const auto& [name, value] : form) {
    if (!IsUtf8(name) || !IsUtf8(value)) throw BadRequest{"a text is not UTF-8"};
    if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
      throw BadRequest{"a text holds a NUL"};
  }
}

std::vector<std::string> Tokens(const FormFields& form) {
  std::vector<std::string> out;
  for (const auto& [name, value] : form)
    if (name == "token" && !value.empty() && value.size() <= 256) out.push_back(value);
  return out;
}

// 20 digits: read as an id by the game's picture cache, never the same as an account id (15).
std::string NewAvatarKey() {
  std::random_device device;
  std::string key(1, static_cast<char>('1' + device() % 9));
  while (key.size() < 20) key += static_cast<char>('0' + device() % 10);
  return key;
}

// One board row as the boards show it: no other player's account or device id.
json BoardRow(const RankRow& r, int place, const char* nameKey) {
  json row = {{nameKey, r.name}, {"avatar", r.avatar}, {"place", place}};
  return row;
}

}  // namespace

CloudService::CloudService(std::shared_ptr<Storage> storage, ServiceSettings settings)
    : storage_(std::move(storage)),
      settings_(std::move(settings)),
      account_throttle_(settings_.accountThrottle),
      address_throttle_(settings_.addressThrottle) {}

long long CloudService::Now() const {
  if (settings_.now) return static_cast<long long>(std::floor(settings_.now()));
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool CloudService::DeviceAllowed(const std::string& fbid, const FormFields& form, std::string& newToken) {
  const std::string device = Device(form);
  auto known = storage_->Device(device);
  if (!known) {
    std::string token = RandomHex(32);
    if (storage_->InsertDevice(device, {Sha256Hex(token), fbid})) {
      newToken = token;
      return true;
    }
    known = storage_->Device(device);  // another post made it first
    if (!known) return false;
  }
  // The account that first posted for the device speaks for it with its own token.
  if (!fbid.empty() && known->owner == fbid) return true;
  for (const auto& t : Tokens(form))
    if (SameSecret(Sha256Hex(t), known->tokenHash)) return true;
  return false;
}

bool CloudService::TokenMatches(const std::string& fbid, const FormFields& form) {
  if (!IsFacebookId(fbid)) return false;
  const long long now = Now();
  for (const auto& t : Tokens(form))
    if (auto owner = storage_->TokenOwner(Sha256Hex(t), now); owner && *owner == fbid) return true;
  return false;
}

ServiceReply CloudService::Public(const std::string& method, const FormFields& form, const std::string& peer) {
  try {
    CheckTexts(form);
    if (method == "Server_Login.login") return Login(form, peer);
    const std::string fbid = Field(form, "fbid", 64);
    // The id alone proves nothing: every post that names an account carries its token.
    if (!fbid.empty() && !TokenMatches(fbid, form)) return Refused(401);
    const bool user = method.rfind("Server_User.", 0) == 0;
    if (user && fbid.empty()) throw BadRequest{"no fbid"};
    if (method == "Server_User.firstUpdateUserInfo") return FirstAdd(fbid, form);
    if (method == "Server_User.updateUserInfo") return Update(fbid, form);
    if (method == "Server_User.getUserInfo") return Read(fbid);
    if (method == "Server_User.getRankList") return RankList(fbid, form);
    if (method == "Server_Login.logout") return Logout(fbid, form);
    const bool board = method == "Server_ActiveRankID.uploadUserInfo" || method == "Server_ActiveRankID.pullActiveRank" ||
                       method == "Server_Cups.uploadUserInfo" || method == "Server_Cups.pullCpusRank";
    if (!board) return Refused(404);
    // Read the whole post first: a refused one registers no device.
    const bool upload = method.find(".uploadUserInfo") != std::string::npos;
    const bool activity = method.rfind("Server_ActiveRankID.", 0) == 0;
    if (upload) Uploader(fbid, form);
    else Device(form);
    if (activity) {
      ActiveType(form);
      Whole(Field(form, "rankId", 16), "rankId", 0, 2147483647);
      if (upload) Field(form, "expiry", 32);
    }
    // A board post names a device: it carries that device's token, handed out on its first post.
    std::string new_token;
    if (!DeviceAllowed(fbid, form, new_token)) return Refused(401);
    ServiceReply reply = method == "Server_ActiveRankID.uploadUserInfo" ? UploadActivity(fbid, form)
                         : method == "Server_ActiveRankID.pullActiveRank" ? PullActivity(form)
                         : method == "Server_Cups.uploadUserInfo"         ? UploadCups(fbid, form)
                                                                          : PullCups(form);
    if (!new_token.empty() && reply.status == 200) {
      json j = json::parse(reply.body, nullptr, false);
      if (j.is_object()) {
        j["token"] = new_token;
        reply.body = Dump(j);
      }
    }
    return reply;
  } catch (const BadRequest& e) {
    return Json({{"status", false}, {"code", 400}, {"error", e.why}}, 400);
  } catch (const StorageError&) {
    return Refused(500);
  } catch (const std::exception&) {
    return Refused(500);
  }
}

ServiceReply CloudService::Login(const FormFields& form, const std::string& peer) {
  const std::string raw = Field(form, "name", 64), password = Field(form, "password", 256);
  std::optional<std::string> clean = AccountName(raw);
  if (!clean || password.empty()) throw BadRequest{"a name without control characters and a password needed"};
  const std::string& name = *clean;
  const double now = static_cast<double>(Now());
  // Each failure past the first few makes the next try on that name, or from that address,
  // wait twice as long; the wait is answered at once, without a guess being checked.
  double wait = account_throttle_.WaitFor(name, now);
  if (!peer.empty()) wait = std::max(wait, address_throttle_.WaitFor(peer, now));
  if (wait > 0) return Json({{"status", false}, {"code", 429}, {"retry_after", std::ceil(wait)}}, 429);
  std::optional<AccountRow> account = storage_->AccountByName(name);
  for (int attempt = 0; !account && attempt < 5; ++attempt) {
    AccountRow a;
    a.name = name;
    // 15 digits, never starting with 0, so the id reads the same as a number.
    std::string digits = std::to_string(std::stoull(RandomHex(8), nullptr, 16) % 900000000000000ULL +
                                        100000000000000ULL);
    a.fbid = digits;
    a.salt = RandomHex(16);
    a.hash = PasswordHash(password, a.salt);
    if (storage_->InsertAccount(a)) account = a;
    else account = storage_->AccountByName(name);  // another process made it first
  }
  if (!account) return Refused(500);
  if (!SameSecret(PasswordHash(password, account->salt), account->hash)) {
    account_throttle_.Failed(name, now);
    if (!peer.empty()) address_throttle_.Failed(peer, now);
    return Json({{"status", false}});
  }
  account_throttle_.Succeeded(name);
  const std::string token = RandomHex(32);
  storage_->InsertToken(Sha256Hex(token), account->fbid, Now() + settings_.tokenSeconds, settings_.tokensPerAccount);
  storage_->EnsureAvatar(account->fbid, NewAvatarKey());
  return Json({{"status", true}, {"fbid", account->fbid}, {"FbName", account->name}, {"token", token}});
}

ServiceReply CloudService::Logout(const std::string& fbid, const FormFields& form) {
  if (fbid.empty()) throw BadRequest{"no fbid"};
  const long long now = Now();
  for (const auto& t : Tokens(form))
    if (storage_->TokenOwner(Sha256Hex(t), now) == fbid) storage_->RevokeToken(Sha256Hex(t));
  return Done();
}

ServiceReply CloudService::FirstAdd(const std::string& fbid, const FormFields& form) {
  json data = ParseData(form);
  std::string name;
  if (auto it = data.find("FbName"); it != data.end() && it->is_string()) name = it->get<std::string>();
  json record = DefaultRecord(fbid, name);
  Apply(record, data);
  UserRow row;
  row.fbid = fbid;
  ToRow(row, record);
  // A record that is there already stays as it is: a first add from a fresh device must not
  // replace progress made elsewhere.
  storage_->InsertUser(row);
  return Done();
}

ServiceReply CloudService::Update(const std::string& fbid, const FormFields& form) {
  json data = ParseData(form);
  json scratch = DefaultRecord(fbid, "");
  Apply(scratch, data);  // refuses a bad upload before anything is written
  bool found = storage_->UpdateUser(fbid, [&](UserRow& row) {
    json record = json::parse(row.record, nullptr, false);
    if (!record.is_object()) record = DefaultRecord(fbid, row.name);
    Apply(record, data);
    ToRow(row, record);
  });
  return found ? Done() : Refused(404);
}

ServiceReply CloudService::Read(const std::string& fbid) {
  auto row = storage_->User(fbid);
  if (!row) return NoData();
  json record = json::parse(row->record, nullptr, false);
  if (!record.is_object()) return Refused(500);
  return Json({{"code", 0}, {"data", record}});
}

ServiceReply CloudService::RankList(const std::string& fbid, const FormFields& form) {
  // Every account is a friend of every other. Every row, the player's own too, scores the
  // progress of its record, so the own row is answered beside the others (marked "me"). Unlike
  // the open boards, this list is for logged-in friends and keeps their account ids: the game
  // keys their pictures by them (an id opens nothing without its token).
  auto rows = storage_->TopUsers(RankRows(form));
  if (rows.empty()) return NoData();
  const int rank = storage_->UserRank(fbid);
  json list = json::array();
  bool own_listed = false;
  int place = 0;
  for (const auto& r : rows) {
    json row = BoardRow(r, ++place, "fbname");
    row["score"] = r.score;
    row["starcount"] = r.stars;
    row["fbid"] = r.fbid;
    if (r.fbid == fbid) {
      row["me"] = true;
      own_listed = true;
    }
    list.push_back(std::move(row));
  }
  if (!own_listed && rank > 0) {
    if (auto me = storage_->User(fbid)) {
      RankRow r{fbid, me->name, "", me->progress, me->stars, ""};
      json row = BoardRow(r, rank, "fbname");
      row["score"] = r.score;
      row["starcount"] = r.stars;
      row["me"] = true;
      row["fbid"] = fbid;
      list.push_back(std::move(row));
    }
  }
  return Json({{"code", 0}, {"data", {{"list", list}, {"rank", rank}}}});
}

ServiceReply CloudService::UploadActivity(const std::string& fbid, const FormFields& form) {
  RankRow row = Uploader(fbid, form);
  long long rank_id = Whole(Field(form, "rankId", 16), "rankId", 0, 2147483647);
  storage_->UpsertActivity(rank_id, ActiveType(form), row, Field(form, "expiry", 32));
  return Done();
}

ServiceReply CloudService::PullActivity(const FormFields& form) {
  const std::string device = Device(form), type = ActiveType(form);
  long long rank_id = Whole(Field(form, "rankId", 16), "rankId", 0, 2147483647);
  auto rows = storage_->TopActivity(rank_id, type, kDefaultRankRows);
  if (rows.empty()) return NoData();
  json list = json::array();
  int place = 0;
  for (const auto& r : rows) {
    json row = BoardRow(r, ++place, "fbname");
    row["score"] = r.score;
    row["starcount"] = 0;
    if (r.devicesid == device) row["me"] = true;
    list.push_back(std::move(row));
  }
  return Json({{"code", 0}, {"data", {{"list", list}, {"rank", storage_->ActivityRank(rank_id, type, device)}}}});
}

ServiceReply CloudService::UploadCups(const std::string& fbid, const FormFields& form) {
  storage_->UpsertCups(Uploader(fbid, form));
  return Done();
}

ServiceReply CloudService::PullCups(const FormFields& form) {
  const std::string device = Device(form);
  auto rows = storage_->TopCups(kDefaultRankRows);
  if (rows.empty()) return NoData();
  json list = json::array();
  int place = 0;
  for (const auto& r : rows) {
    json row = BoardRow(r, ++place, "name");
    row["cups"] = r.score;
    if (r.devicesid == device) {
      row["me"] = true;
      row["devicesid"] = device;
    }
    list.push_back(std::move(row));
  }
  return Json({{"code", 0}, {"data", {{"rank", storage_->CupRank(device)}, {"list", list}}}});
}

ServiceReply CloudService::Picture(const std::string& id) {
  try {
    if (!IsFacebookId(id)) return {404, "", "text/plain"};
    // A board's avatar key, or the player's own account id.
    std::optional<std::string> owner = id.size() == 20 ? storage_->AvatarOwner(id) : std::nullopt;
    if (!owner && storage_->AccountExists(id)) owner = id;
    if (!owner) return {404, "", "text/plain"};
    return {200, IdenticonSvg(*owner), "image/svg+xml"};
  } catch (const std::exception&) {
    return {500, "", "text/plain"};
  }
}

}  // namespace pf::server
