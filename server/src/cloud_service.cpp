#include "cloud_service.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "identicon.hpp"
#include "secrets.hpp"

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

ServiceReply Json(const json& j, int status = 200) { return {status, j.dump()}; }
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
    auto v = it->get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) throw BadRequest{std::string(f) + " out of range"};
    record[f] = v;
  }
  for (const char* f : kTextFields) {
    auto it = data.find(f);
    if (it == data.end()) continue;
    if (!it->is_string() || it->get_ref<const std::string&>().size() > CloudService::kMaxTextBytes)
      throw BadRequest{std::string(f) + " is not a text"};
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
  row.record = record.dump();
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

// The device, player and progress of an activity or cup upload.
RankRow Uploader(const FormFields& form) {
  RankRow row;
  row.devicesid = Device(form);
  row.fbid = Field(form, "fbid", 64);
  row.name = Field(form, "FbName", 128);
  row.score = Whole(Field(form, "progress", 16), "progress", 0, 2147483647);
  return row;
}

}  // namespace

bool CloudService::TokenMatches(const std::string& fbid, const FormFields& form) {
  const std::string* token = FormValue(form, "token");
  if (!token || token->empty() || token->size() > 256 || !IsFacebookId(fbid)) return false;
  auto owner = storage_->TokenOwner(Sha256Hex(*token));
  return owner && *owner == fbid;
}

ServiceReply CloudService::Public(const std::string& method, const FormFields& form) {
  try {
    if (method == "Server_Login.login") return Login(form);
    const std::string fbid = Field(form, "fbid", 64);
    // The id alone proves nothing: every post that names an account carries its token.
    if (!fbid.empty() && !TokenMatches(fbid, form)) return Refused(401);
    const bool user = method.rfind("Server_User.", 0) == 0;
    if (user && fbid.empty()) throw BadRequest{"no fbid"};
    if (method == "Server_User.firstUpdateUserInfo") return FirstAdd(fbid, form);
    if (method == "Server_User.updateUserInfo") return Update(fbid, form);
    if (method == "Server_User.getUserInfo") return Read(fbid);
    if (method == "Server_User.getRankList") return RankList(fbid, form);
    if (method == "Server_ActiveRankID.uploadUserInfo") return UploadActivity(form);
    if (method == "Server_ActiveRankID.pullActiveRank") return PullActivity(form);
    if (method == "Server_Cups.uploadUserInfo") return UploadCups(form);
    if (method == "Server_Cups.pullCpusRank") return PullCups(form);
    return Refused(404);
  } catch (const BadRequest& e) {
    return Json({{"status", false}, {"code", 400}, {"error", e.why}}, 400);
  } catch (const StorageError&) {
    return Refused(500);
  } catch (const std::exception&) {
    return Refused(500);
  }
}

ServiceReply CloudService::Login(const FormFields& form) {
  const std::string name = Field(form, "name", 64), password = Field(form, "password", 256);
  if (name.empty() || password.empty()) throw BadRequest{"name and password needed"};
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) throw BadRequest{"bad name"};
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
  if (!SameSecret(PasswordHash(password, account->salt), account->hash)) return Json({{"status", false}});
  const std::string token = RandomHex(32);
  storage_->InsertToken(Sha256Hex(token), account->fbid);
  return Json({{"status", true}, {"fbid", account->fbid}, {"FbName", account->name}, {"token", token}});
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
  // Every account is a friend of every other.
  auto rows = storage_->TopUsers(RankRows(form));
  if (rows.empty()) return NoData();
  json list = json::array();
  for (const auto& r : rows)
    list.push_back({{"fbid", r.fbid}, {"fbname", r.name}, {"score", r.score}, {"starcount", r.stars}});
  return Json({{"code", 0}, {"data", {{"list", list}, {"rank", storage_->UserRank(fbid)}}}});
}

ServiceReply CloudService::UploadActivity(const FormFields& form) {
  RankRow row = Uploader(form);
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
  for (const auto& r : rows) list.push_back({{"fbid", r.fbid}, {"fbname", r.name}, {"score", r.score}, {"starcount", 0}});
  return Json({{"code", 0}, {"data", {{"list", list}, {"rank", storage_->ActivityRank(rank_id, type, device)}}}});
}

ServiceReply CloudService::UploadCups(const FormFields& form) {
  storage_->UpsertCups(Uploader(form));
  return Done();
}

ServiceReply CloudService::PullCups(const FormFields& form) {
  const std::string device = Device(form);
  auto rows = storage_->TopCups(kDefaultRankRows);
  if (rows.empty()) return NoData();
  json list = json::array();
  for (const auto& r : rows)
    list.push_back({{"fbid", r.fbid}, {"devicesid", r.devicesid}, {"cups", r.score}, {"name", r.name}});
  return Json({{"code", 0}, {"data", {{"rank", storage_->CupRank(device)}, {"list", list}}}});
}

ServiceReply CloudService::Picture(const std::string& fbid) {
  try {
    if (!IsFacebookId(fbid) || !storage_->AccountExists(fbid)) return {404, "", "text/plain"};
    return {200, IdenticonSvg(fbid), "image/svg+xml"};
  } catch (const std::exception&) {
    return {500, "", "text/plain"};
  }
}

}  // namespace pf::server
