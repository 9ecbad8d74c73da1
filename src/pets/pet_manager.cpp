/*
 * Owns the pets, their skins, the player's skin choices and the power that charges the skill.
 * LoadSaved builds the tables from JSON, then lays the saved state over them; lookups afterwards
 * hand out pointers into those lists. Skin changes come as a change in memory, a save and, where
 * needed, an upload, so batches can be applied without reporting or saving each id. Power changes
 * end by refreshing the bar and the pet's actor.
 */
#include "pets/pet_manager.hpp"

#include <algorithm>
#include <charconv>

#include "engine/data_dir.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "frame/services/pet_links.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {

// A missing key, a value of another type or an entry that is not an object gives an empty string;
// Int and Flag fall back in the same way.
std::string Str(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Int(const nlohmann::json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Flag(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// Entries whose key is not a pet type, or whose value is not text, are left out.
std::map<PetType, std::string> Tokens(const nlohmann::json& j) {
  std::map<PetType, std::string> out;
  if (!j.is_object()) return out;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (auto type = PetTypeFromName(it.key()); type && it->is_string()) out[*type] = it->get<std::string>();
  return out;
}

}  // namespace

bool PetManager::LoadTables(const std::string& tablePath) {
  // Cleared before reading, so a failed load leaves no pets or skins. Pointers handed out by the
  // lookups are invalid after this.
  mPetList.clear();
  mFashionList.clear();
  powerFullTokens_.clear();
  skillCastTokens_.clear();
  workTokens_.clear();
  const auto text = ReadDataFile(tablePath);
  const nlohmann::json doc = text ? ParseJson(*text) : nlohmann::json();
  if (!doc.is_object()) {
    Log::Error("pets: the pet table " + tablePath + " is missing or not a JSON object; no pets");
    return false;
  }
  if (auto pets = doc.find("pets"); pets != doc.end() && pets->is_array())
    for (const auto& p : *pets) {
      auto type = PetTypeFromName(Str(p, "type"));
      if (!type || *type == PetType::none) continue;
      // The constructor reads the pet's saved happiness and dirt here. A pet without "unlockLevel"
      // gets the highest int, which keeps it from opening by level.
      PetInfo& info = mPetList.emplace_back(*type, Str(p, "name"), Str(p, "desc"),
                                            Int(p, "unlockLevel", PetInfo::kNeverByLevel), Str(p, "icon"));
      info.mNotAvailable = Flag(p, "notAvailable");
    }
  if (auto fashions = doc.find("fashions"); fashions != doc.end() && fashions->is_array())
    for (const auto& f : *fashions) {
      auto type = PetTypeFromName(Str(f, "pet"));
      // An entry without an id is skipped, but one whose id is not an integer is kept with -1.
      if (!type || *type == PetType::none || !f.contains("id")) continue;
      PetFashionInfo& info = mFashionList.emplace_back();
      info.mId = Int(f, "id", -1);
      info.mPetType = *type;
      info.mHasGet = Flag(f, "owned");
      info.mPrice = Int(f, "price", 0);
      info.mIsUsing = Flag(f, "worn");
      info.mIconKey = Str(f, "icon");
      info.mNameKey = Str(f, "name");
      info.mAtlasName = Str(f, "atlas");
      info.mSkeletonName = Str(f, "skeleton");
      info.mTextureName = Str(f, "texture");
      info.mTrackToken = Str(f, "token");
    }
  if (auto tokens = doc.find("tokens"); tokens != doc.end() && tokens->is_object()) {
    // An absent group arrives as null, for which Tokens returns an empty map.
    powerFullTokens_ = Tokens(tokens->value("powerFull", nlohmann::json()));
    skillCastTokens_ = Tokens(tokens->value("skillCast", nlohmann::json()));
    if (auto work = tokens->find("work"); work != tokens->end() && work->is_object())
      for (const auto& [event, token] : work->items())
        if (token.is_string()) workTokens_[event] = token.get<std::string>();
  }
  return true;
}

// The order matters: the restore time and the pets must be read before the daily restore, and the
// owned skins before the worn ones, because SetFashionWorn refuses a skin that is not owned.
void PetManager::LoadSaved(const std::string& tablePath) {
  mHasUsePetSkill = Prefs().GetInt(kHasUsePetSkillKey, 0) == 1 ? 1 : 0;
  mHasGuidePower = Prefs().GetInt(kHasGuidePowerKey, 0) == 1 ? 1 : 0;
  mLastHappyRestoreTime = SavedDate::Read(kLastHappyRestoreTimeKey);
  // The skins are built after the pets so the restore reads every pet's saved happiness.
  LoadTables(tablePath);
  RestoreDailyHappiness();
  // Not reported, since these skins were earned in an earlier session.
  for (int id : ParseIdList(Prefs().GetString(kOwnedFashionKey))) SetFashionOwned(id, false);
  for (int id : ParseIdList(Prefs().GetString(kWornFashionKey))) SetFashionWorn(id);
  // Putting the saved skins back on set the flag, though the player changed nothing; cleared, it
  // causes no upload.
  mWornChanged = false;
}

PetInfo* PetManager::FindPetByType(PetType type) {
  for (PetInfo& p : mPetList)
    if (p.mType == type) return &p;
  return nullptr;
}

PetFashionInfo* PetManager::FindFashionById(int id) {
  for (PetFashionInfo& f : mFashionList)
    if (f.mId == id) return &f;
  return nullptr;
}

std::vector<PetFashionInfo*> PetManager::GetFashionsOfPet(PetType type) {
  std::vector<PetFashionInfo*> out;
  for (PetFashionInfo& f : mFashionList)
    if (f.mPetType == type) out.push_back(&f);
  return out;
}

// Null when the pet has no skin on.
PetFashionInfo* PetManager::GetWornFashionOfPet(PetType type) {
  for (PetFashionInfo& f : mFashionList)
    if (f.mPetType == type && f.mIsUsing) return &f;
  return nullptr;
}

PetInfo* PetManager::GetNextLockedPet() {
  // The first in table order, not the one with the lowest level. The flamingo is passed over
  // because no level opens it.
  for (PetInfo& p : mPetList)
    if (p.mType != PetType::flamingo && !p.IsUnlocked()) return &p;
  return nullptr;
}

PetType PetManager::GetPetTypeUnlockedAtLevel(int levelNumber) const {
  for (const PetInfo& p : mPetList)
    if (p.mUnlockLevel == levelNumber) return p.mType;
  return PetType::none;
}

// ---- skins ----

std::vector<int> PetManager::ParseIdList(std::string_view text) {
  // "3,7," gives 3 and 7: the empty part after the last comma is dropped. So are parts such as
  // "4x", " 5" or a number too large for int, while the rest of the list still counts.
  std::vector<int> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size()) out.push_back(value);
    // After the last part start is one past the size, which ends the loop.
    start = end + 1;
  }
  return out;
}

namespace {
// Writes ids in table order with a comma after each, such as "3,7,", a form ParseIdList reads
// back.
template <class Pred>
std::string IdList(const std::vector<PetFashionInfo>& list, Pred pred) {
  std::string out;
  for (const PetFashionInfo& f : list)
    if (pred(f)) out += std::to_string(f.mId) + ",";
  return out;
}
}  // namespace

std::string PetManager::GetOwnedFashionList() const {
  return IdList(mFashionList, [](const PetFashionInfo& f) { return f.mHasGet; });
}

std::string PetManager::GetWornFashionList() const {
  return IdList(mFashionList, [](const PetFashionInfo& f) { return f.mIsUsing; });
}

void PetManager::SaveOwned() {
  Prefs().SetString(kOwnedFashionKey, GetOwnedFashionList());
  Prefs().Save();
}

void PetManager::SaveWorn() {
  Prefs().SetString(kWornFashionKey, GetWornFashionList());
  Prefs().Save();
}

void PetManager::SetFashionOwned(int id, bool report) {
  for (PetFashionInfo& f : mFashionList) {
    if (f.mId != id) continue;
    // Tested before the flag is set below, so a skin is reported only when it goes from not owned
    // to owned.
    if (report && !f.mHasGet && !f.mTrackToken.empty()) Platform().Native().TrackMilestone(f.mTrackToken);
    f.mHasGet = true;
  }
}

// For a skin newly gained: marks and reports it, saves, then uploads the whole owned list rather
// than the one id.
void PetManager::UnlockFashion(int id) {
  SetFashionOwned(id, true);
  SaveOwned();
  Platform().Native().UploadPetFashion(GetOwnedFashionList());
}

void PetManager::SetFashionWorn(int id) {
  const PetFashionInfo* chosen = FindFashionById(id);
  // A skin the player does not own is never put on, whatever a saved or cloud list says.
  if (!chosen || !chosen->mHasGet) return;
  const PetType pet = chosen->mPetType;
  // Sets the flag for each of the pet's skins, so the chosen one goes on and the others come off.
  // Other pets' skins are untouched.
  for (PetFashionInfo& f : mFashionList)
    if (f.mPetType == pet) f.mIsUsing = f.mId == id;
  mWornChanged = true;
}

void PetManager::WearFashion(int id) {
  SetFashionWorn(id);
  SaveWorn();
}

// Merges and never takes a skin away. With 1 and 3 owned here and "1,2," coming in, the result is
// "1,2,3,", which differs from the text and is uploaded.
void PetManager::RestoreOwnedFashions(std::string_view text) {
  if (!text.empty())
    for (int id : ParseIdList(text)) SetFashionOwned(id, false);
  SaveOwned();
  const std::string local = GetOwnedFashionList();
  // The cloud learns the skins it lacked.
  if (!text.empty() && text != local) Platform().Native().UploadPetFashion(local);
}

// Call after RestoreOwnedFashions, or skins just gained from the cloud are refused. If two ids
// belong to one pet, the later wins.
void PetManager::RestoreWornFashions(std::string_view text) {
  if (!text.empty())
    for (int id : ParseIdList(text)) SetFashionWorn(id);
  SaveWorn();
}

void PetManager::UploadWornIfChanged() {
  // The flag gathers any number of changes into one upload of the final list.
  if (!mWornChanged) return;
  mWornChanged = false;
  Platform().Native().UploadPetFashionInUse(GetWornFashionList());
}

// ---- happiness ----

void PetManager::RestoreDailyHappiness() {
  // Days are compared, not hours: a restore at 23:50 allows the next at 00:10. Pets below 50 are
  // raised to 50, happier ones keep their value, and dirty pets stay dirty.
  const UnixSeconds now = Wall().NowUtc();
  // Only a later calendar day restores: a stored day in the future (a clock set back) waits.
  if (SavedDate::LocalDayNumber(now) <= SavedDate::LocalDayNumber(mLastHappyRestoreTime)) return;
  for (PetInfo& p : mPetList)
    if (p.mHappyNum < PetInfo::kStartHappy) p.SetHappyNum(PetInfo::kStartHappy);
  mLastHappyRestoreTime = now;
  SavedDate::Write(kLastHappyRestoreTimeKey, now);
  Prefs().Save();
}

// ---- power ----

int PetManager::GetPowerCap() const { return mMaxPower + (mCurPetType == PetType::pig ? 1 : 0); }

// Sets the value as given, with no cap, guide or milestone; those belong to PetPowerAdd.
void PetManager::SetPower(int value) {
  mCurPower = value;
  pet_links::RefreshPowerBar();
  UpdatePetActorPower();
}

void PetManager::PetPowerAdd(int amount) {
  const int cap = GetPowerCap();
  // Compares the old power with the new, so this runs only on the step that fills the bar. With a
  // cap of 10, going from 9 to 10 enters; adding at 10 does not.
  if (mCurPower < cap && mCurPower + amount >= cap) {
    if (!pet_links::StartBoostersShown()) OfferSkillGuide();
    const std::string token = PowerFullToken(mCurPetType);
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  // Surplus is lost: 9 plus 3 with a cap of 10 gives 10.
  mCurPower = std::min(cap, mCurPower + amount);
  pet_links::RefreshPowerBar();
  UpdatePetActorPower();
}

bool PetManager::OfferSkillGuide() {
  // The guide is opened last in the chain, only for a player who has neither cast nor seen it. If
  // it does not open, nothing is saved and a later full bar can offer it again.
  if (mHasUsePetSkill != 0 || Prefs().GetInt(kHasGuideSkillKey, 0) != 0 || !pet_links::OpenSkillGuide()) return false;
  Prefs().SetInt(kHasGuideSkillKey, 1);
  Prefs().Save();
  return true;
}

void PetManager::SetHasUsePetSkill(int value) {
  mHasUsePetSkill = value;
  // Only 1 is written to the preferences; another value changes this session alone.
  if (value != 1) return;
  Prefs().SetInt(kHasUsePetSkillKey, 1);
  Prefs().Save();
}

void PetManager::SetHasGuidePower(int value) {
  mHasGuidePower = value;
  if (value != 1) return;
  Prefs().SetInt(kHasGuidePowerKey, 1);
  Prefs().Save();
}

// An event without a token gives an empty string, as do the two pet lookups below; PetPowerAdd
// tests for that before it reports.
std::string PetManager::WorkToken(const std::string& event) const {
  auto it = workTokens_.find(event);
  return it != workTokens_.end() ? it->second : std::string();
}

std::string PetManager::PowerFullToken(PetType type) const {
  auto it = powerFullTokens_.find(type);
  return it != powerFullTokens_.end() ? it->second : std::string();
}

std::string PetManager::SkillCastToken(PetType type) const {
  auto it = skillCastTokens_.find(type);
  return it != skillCastTokens_.end() ? it->second : std::string();
}

BoardTarget PetManager::CellToWorld(int column, int row, int size) {
  // Half the side of the area, which moves the point from the cell's corner to the area's centre.
  // Column 2 with size 1 lands at 2.5 cells, with size 2 at 3 cells.
  const float half = size * kCell * 0.5f;
  return BoardTarget(column, row, column * kCell + half, row * kCell + half, 0);
}

}  // namespace pf
