/*
 * Turns the server's JSON replies into typed records, and a user record into the text the game
 * restores from. Each public parser reads the text into a JSON object, then takes checked fields
 * from it, and gives nothing when a needed part fails its check, so a caller never gets a
 * half-filled record. User and ranking replies pass through the same "code" and "data" gate, while
 * the login reply keeps its fields at the top level. No state is kept between calls.
 */
#include "platform/cloud/cloud_record_parsing.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/cloud/url_form.hpp"
#include "platform/native/json_fields.hpp"

namespace pf {
namespace {

using nlohmann::json;

// The `false` turns exceptions off, so malformed text comes back as a discarded value. Valid JSON
// that is an array or a bare number is refused too, since the callers look fields up by name.
std::optional<json> ParseObject(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

// Missing and null count alike: a failure when required, otherwise a success that leaves `out` as
// it was, so the record's default stands. A value that JsonInt turns down fails even when the
// field is optional.
bool ReadInt(const json& o, const char* name, int& out, bool required = true) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return !required;
  auto v = JsonInt(*it);
  if (!v) return false;
  out = *v;
  return true;
}

// A text over `cap` bytes makes the reply unreadable: nothing that large is kept.
bool ReadText(const json& o, const char* name, std::string& out, bool required = true,
              std::size_t cap = kMaxCloudTextBytes) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return !required;
  if (!it->is_string()) return false;
  const auto& text = it->get_ref<const std::string&>();
  // Counted in bytes, and a text of exactly `cap` bytes still passes.
  if (text.size() > cap) return false;
  out = text;
  return true;
}

// The reply's "data" object when "code" is 0.
const json* DataOf(const json& doc) {
  int code = -1;
  if (!ReadInt(doc, "code", code) || code != 0) return nullptr;
  // The "no rows" answer carries "data" as an empty array, so it ends here too.
  auto it = doc.find("data");
  if (it == doc.end() || !it->is_object()) return nullptr;
  // Points into `doc`, so the caller must keep its document alive while reading from it.
  return &*it;
}

}  // namespace

std::optional<UserField> ParseUserReply(const std::string& text) {
  auto doc = ParseObject(text);
  if (!doc) return std::nullopt;
  const json* d = DataOf(*doc);
  if (!d) return std::nullopt;
  UserField u;
  // The chain stops at the first failure. Only the two identity texts may be absent; any other
  // field missing here refuses the whole record, so a default 0 is never restored as real
  // progress.
  bool ok = ReadText(*d, "fbid", u.fbid, false) && ReadText(*d, "FbName", u.FbName, false) &&
            ReadInt(*d, "StarCount", u.StarCount) && ReadInt(*d, "UserProgress", u.UserProgress) &&
            ReadInt(*d, "GoldCount", u.GoldCount) && ReadInt(*d, "HasRate", u.HasRate) &&
            ReadInt(*d, "HasRemoveAds", u.HasRemoveAds) && ReadInt(*d, "GameProp1", u.GameProp1) &&
            ReadInt(*d, "GameProp2", u.GameProp2) && ReadInt(*d, "GameProp3", u.GameProp3) &&
            ReadInt(*d, "RandomProp1", u.RandomProp1) && ReadInt(*d, "RandomProp2", u.RandomProp2) &&
            ReadInt(*d, "RandomProp3", u.RandomProp3) && ReadInt(*d, "StarNumber", u.StarNumber) &&
            ReadText(*d, "LifeTime", u.LifeTime) && ReadInt(*d, "PetPower", u.PetPower) &&
            ReadText(*d, "PetFashion_HasGet", u.PetFashion_HasGet) &&
            ReadText(*d, "PetFashion_IsUsing", u.PetFashion_IsUsing);
  if (!ok) return std::nullopt;
  auto levels = d->find("Level_StarCount");
  // An empty list passes; a record with too many levels is refused whole, not cut short.
  if (levels == d->end() || !levels->is_array() || levels->size() > kMaxCloudLevelRecords) return std::nullopt;
  for (const auto& entry : *levels) {
    if (!entry.is_string() || entry.get_ref<const std::string&>().size() > kMaxCloudLevelEntryBytes)
      return std::nullopt;
    u.Level_StarCount.push_back(entry.get<std::string>());
  }
  // A damaged list of order ids costs only that list, never the restore.
  if (auto orders = d->find("Redeemed_Orders"); orders != d->end() && orders->is_array()) {
    for (const auto& id : *orders)
      if (id.is_string() && !id.get_ref<const std::string&>().empty()) u.Redeemed_Orders.push_back(id.get<std::string>());
  }
  return u;
}

std::string RestoreRecord(const UserField& u) {
  std::string levels;
  for (std::size_t i = 0; i < u.Level_StarCount.size(); ++i) {
    if (i > 0) levels += ';';
    levels += u.Level_StarCount[i];
  }
  // A value is known only by its place, so this order is the format: gold is at index 0, the
  // joined levels at 13, and StarNumber comes before StarCount.
  const std::string pieces[] = {std::to_string(u.GoldCount),    std::to_string(u.RandomProp1),
                                std::to_string(u.RandomProp2),  std::to_string(u.RandomProp3),
                                std::to_string(u.GameProp1),    std::to_string(u.GameProp2),
                                std::to_string(u.GameProp3),    std::to_string(u.HasRate),
                                std::to_string(u.HasRemoveAds), std::to_string(u.UserProgress),
                                std::to_string(u.StarNumber),   std::to_string(u.StarCount),
                                u.LifeTime,                     levels,
                                std::to_string(u.PetPower),     u.PetFashion_HasGet,
                                u.PetFashion_IsUsing};
  // An empty piece still gets its separator, so 17 pieces give 16 joining bars and later fields
  // keep their places.
  std::string record;
  for (std::size_t i = 0; i < std::size(pieces); ++i) {
    if (i > 0) record += '|';
    record += pieces[i];
  }
  return record;
}

// {"code":0,"data":{"rank":n,"list":[rows]}} with `readRow` reading each row; nothing when any
// part is missing or of the wrong kind.
template <typename List, typename ReadRow>
std::optional<List> ParseRankedRows(const std::string& text, ReadRow readRow) {
  auto doc = ParseObject(text);
  if (!doc) return std::nullopt;
  const json* d = DataOf(*doc);
  if (!d) return std::nullopt;
  List out;
  // A reply without a rank is accepted and leaves it at 0.
  if (!ReadInt(*d, "rank", out.rank, false)) return std::nullopt;
  auto list = d->find("list");
  if (list == d->end() || !list->is_array()) return std::nullopt;
  for (const auto& row : *list) {
    // Tested before the row is read: a malformed row among the first 200 refuses the reply, one
    // after them is never looked at.
    if (out.list.size() == kMaxCloudRankRows) break;  // the boards show far fewer
    if (!row.is_object()) return std::nullopt;
    auto r = readRow(row);
    if (!r) return std::nullopt;
    out.list.push_back(std::move(*r));
  }
  return out;
}

std::optional<RankList> ParseRankReply(const std::string& text) {
  return ParseRankedRows<RankList>(text, [](const json& row) -> std::optional<RankField> {
    RankField f;
    // Every field is optional, so `{}` gives a row of empty texts and zeros, but an "fbid" sent as
    // a number refuses the whole list.
    if (!ReadText(row, "fbid", f.fbid, false) || !ReadText(row, "fbname", f.fbname, false) ||
        !ReadInt(row, "score", f.score, false) || !ReadInt(row, "starcount", f.starcount, false))
      return std::nullopt;
    return f;
  });
}

std::optional<CupRankingList> ParseCupRankingReply(const std::string& text) {
  return ParseRankedRows<CupRankingList>(text, [](const json& row) -> std::optional<CupRankingRow> {
    CupRankingRow r;
    if (!ReadText(row, "fbid", r.fbid, false) || !ReadText(row, "devicesid", r.devicesid, false) ||
        !ReadInt(row, "cups", r.cups, false) || !ReadText(row, "name", r.name, false))
      return std::nullopt;
    return r;
  });
}

std::optional<CloudAccount> ParseLoginReply(const std::string& text) {
  auto doc = ParseObject(text);
  if (!doc) return std::nullopt;
  auto status = doc->find("status");
  // The kind is checked first because `get<bool>()` throws on any other kind.
  if (status == doc->end() || !status->is_boolean() || !status->get<bool>()) return std::nullopt;
  CloudAccount a;
  if (!ReadText(*doc, "fbid", a.fbid) || !ReadText(*doc, "FbName", a.FbName) ||
      !ReadText(*doc, "token", a.token, true, kMaxCloudTokenBytes))
    return std::nullopt;
  // ReadText accepts an empty text, so an empty token has to be turned down here.
  if (!IsFacebookId(a.fbid) || a.token.empty()) return std::nullopt;
  return a;
}

}  // namespace pf
