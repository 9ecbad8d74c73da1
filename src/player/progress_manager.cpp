/*
 * Keeps one record per level in memory, merges saved, cloud and table data into it, and derives
 * the current level from the stars. Load restores the saved lists, recomputes the current level
 * and reads the difficulty marks; file names, variant fail counts and pet data stay pending until
 * a whole record is asked for. Star changes pass through Recompute, which sets the unlock flags
 * and sends progress events, and are then written to the preferences as one list. Editor changes
 * go to the in-memory record first and then rewrite the whole table file.
 */
#include "player/progress_manager.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/level_text_tables.hpp"
#include "player/player_services.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

constexpr const char* kStarsKey = "zvkland_KeyGameProgress_ProgressManager";
constexpr const char* kScoresKey = "zvkland_KeyGameScore_ProgressManager";
constexpr const char* kFailCountsKey = "zvkland_KeyFailCount_ProgressManager";
constexpr const char* kVariantsKey = "zvkland_KeyLevelVariant_ProgressManager";
constexpr const char* kNewLevelPetKey = "zvk_KeyNewLevelPet_ProgressManager";

// A full path with its extension, because this table bypasses ReadTable; the names below it get
// folder and extension added there.
constexpr const char* kDifficultyResource = "LevelData/difficulty_revise_txt.txt";
constexpr const char* kDifficultyFile = "difficulty_revise_txt.txt";
constexpr const char* kHardFile = "level_hard_txt";
constexpr const char* kPetFile = "level_pet_txt";
constexpr const char* kRecommendFile = "PetRecommendTxt";
constexpr int kMaxDifficultyMark = 2;

// Current level indices that send "Level_achieved_" + (index + 1).
constexpr std::array<int, 4> kAchievedAt = {4, 9, 19, 29};

// A pointer rather than a plain static object, so that the test reset can destroy the manager and
// the next Instance() builds a new one.
std::unique_ptr<ProgressManager>& Slot() {
  static std::unique_ptr<ProgressManager> instance;
  return instance;
}

std::string EditorFolder() {
  auto& f = Services().editorLevelFolder;
  return f ? f() : std::string();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// In the editor the tables come from its level folder, else from the group's data folder with
// the A folder as fallback.
std::string TablesFolder() {
  auto editor = EditorFolder();
  return editor.empty() ? FeatureUnlockConfig::Instance().LevelFolder() : editor + "/";
}

// The folder must end in a slash, since the name is appended directly. An editor table has no
// fallback: if the file is missing, the caller gets nullopt and its fields stay at their cleared
// values.
std::optional<std::string> ReadTable(const std::string& folder, bool fromEditor, const char* name) {
  std::string own = folder + name + ".txt";
  if (fromEditor) return ReadWholeFile(own);
  if (DataFileExists(own)) return ReadDataFile(own);
  return ReadDataFile(std::string("LevelData/") + name + ".txt");
}

void WriteEditorTable(const char* name, const std::string& text) {
  auto editor = EditorFolder();
  if (editor.empty()) {
    Log::Warning(std::string("no level-file folder outside the editor; ") + name + " not written");
    return;
  }
  std::ofstream out(editor + "/" + name + ".txt", std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) Log::Warning(std::string("could not write ") + name);
}

// "%04lld" for the numbers here, none negative; printf cost most of building the level list.
// Appends `digits` zero-padded to four.
void AppendFourDigits(std::string& out, std::string_view digits) {
  // Longer numbers are kept whole: "7" becomes "0007", "3649" is unchanged and "12345" would stay
  // five digits.
  if (digits.size() < 4) out.append(4 - digits.size(), '0');
  out.append(digits);
}

std::string FourDigits(long long n) {
  std::string out;
  AppendFourDigits(out, std::to_string(n));
  return out;
}

template <class Get>
std::vector<int> Column(const std::vector<LevelInfo>& levels, Get get) {
  std::vector<int> out;
  out.reserve(levels.size());
  for (const auto& l : levels) out.push_back(get(l));
  return out;
}

}  // namespace

// Creates the manager with default records only; saved progress appears after Load.
ProgressManager& ProgressManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<ProgressManager>();
  return *Slot();
}

// Level pointers and references obtained earlier dangle after this.
void ProgressManager::ResetInstanceForTest() { Slot().reset(); }

ProgressManager::ProgressManager() {
  BuildLevels();
  untouched_ = true;
}

void ProgressManager::BuildLevels() {
  // A level's names follow from its index alone, so a second build (the load after the first
  // Instance()) keeps them and resets the rest. The file names are made on the first ask for a
  // whole record: each is one allocation, and the map start never reads them.
  const bool built = levels_.size() == static_cast<std::size_t>(kLevelCount);
  levels_.resize(kLevelCount);
  for (int i = 0; i < kLevelCount; ++i) {
    auto& l = levels_[i];
    if (built) {
      LevelInfo fresh;
      fresh.levelText = std::move(l.levelText);
      fresh.fileName = std::move(l.fileName);
      l = std::move(fresh);
    } else {
      char digits[8];
      // to_chars writes no terminator, so the returned end pointer bounds the text. Eight
      // characters are ample for numbers up to 3649.
      l.levelText.assign(digits, std::to_chars(digits, digits + sizeof digits, i + 1).ptr);
    }
    l.levelIndex = i;
    l.continueBasePrice = kContinueBasePrice;
    // Index 29 still costs 1 and index 30 costs 5.
    l.petHappinessCost = i < kCheapHappinessBelow ? 1 : 5;
    l.hasChest = i >= kChestFirstIndex && (i - kChestFirstIndex) % kChestEvery == 0;
  }
  // Set only on the first build, as NameFiles appends to the names and a second run would double
  // them. A rebuild before the names are made keeps the flag still set from the first.
  if (!built) namesPending_.store(true, std::memory_order_release);
  currentLevel_ = 0;
}

void ProgressManager::NameFiles() {
  constexpr std::string_view kPrefix = "zvkland_level_";
  for (auto& l : levels_) {
    l.fileName.reserve(kPrefix.size() + std::max<std::size_t>(l.levelText.size(), 4));
    l.fileName.append(kPrefix);
    AppendFourDigits(l.fileName, l.levelText);
  }
}

void ProgressManager::Load() {
  // The first Instance() built the records just before; a rebuild would change nothing then.
  if (!untouched_) BuildLevels();
  untouched_ = false;
  // Position in each saved list is the level index. The loops below run to the list's size, so a
  // list must never be longer than levels_.
  auto stars = ReadSavedIntList(kStarsKey, levels_.size(), 0, kMaxStars);
  auto scores = ReadSavedIntList(kScoresKey, levels_.size(), 0, INT_MAX);
  auto fails = ReadSavedIntList(kFailCountsKey, levels_.size(), 0, INT_MAX);
  auto variants = ReadSavedIntList(kVariantsKey, levels_.size(), 0, INT_MAX);
  for (std::size_t i = 0; i < stars.size(); ++i) levels_[i].stars = stars[i];
  for (std::size_t i = 0; i < scores.size(); ++i) levels_[i].bestScore = scores[i];
  for (std::size_t i = 0; i < fails.size(); ++i) levels_[i].failCount = fails[i];
  for (std::size_t i = 0; i < variants.size(); ++i) levels_[i].variant = variants[i];
  // Silent, because these stars were earned earlier and loading must not send their progress
  // events again.
  Recompute(false);
  ReloadLevelTables();
}

const LevelInfo* ProgressManager::GetLevel(int index) const {
  FillPendingFields();
  return GetLevelWithoutPets(index);
}

// Hands out a writable record, so going through Record also clears untouched_ and a later Load
// rebuilds.
LevelInfo* ProgressManager::GetLevel(int index) {
  FillPendingFields();
  return Record(index);
}

// Leaves pending fields alone. The table readers depend on this: they run while FillPendingFields
// holds its non-recursive mutex, and calling GetLevel there would lock it a second time.
LevelInfo* ProgressManager::Record(int index) {
  untouched_ = false;
  return index >= 0 && index < LevelCount() ? &levels_[index] : nullptr;
}

const LevelInfo* ProgressManager::GetLevelWithoutPets(int index) const {
  return index >= 0 && index < LevelCount() ? &levels_[index] : nullptr;
}

const std::vector<LevelInfo>& ProgressManager::Levels() const {
  FillPendingFields();
  return levels_;
}

void ProgressManager::FillPendingFields() const {
  auto pending = [](const std::atomic<bool>& flag) { return flag.load(std::memory_order_acquire); };
  // Once nothing is pending, callers skip the mutex. Each flag is cleared with release after its
  // data is written, so a thread that reads false with acquire also sees the data.
  if (!pending(namesPending_) && !pending(revisePending_) && !pending(petsPending_)) return;
  std::lock_guard lock(pendingMutex_);
  // Only these fields change, and no caller holds a whole record before this returns.
  auto* self = const_cast<ProgressManager*>(this);
  // Checked again under the lock, as another thread may have done the work while this one waited.
  if (namesPending_.load(std::memory_order_relaxed)) {
    self->NameFiles();
    namesPending_.store(false, std::memory_order_release);
  }
  if (revisePending_.load(std::memory_order_relaxed)) {
    // Uses the folder remembered at the last reload, not the editor's current one, so all the
    // tables of one reload share a source.
    self->ReadReviseFrom(tablesFromEditor_ ? tablesFolder_ + kDifficultyFile : std::string());
    revisePending_.store(false, std::memory_order_release);
  }
  if (petsPending_.load(std::memory_order_relaxed)) {
    self->ReadPetTables();
    petsPending_.store(false, std::memory_order_release);
  }
}

// The highest starred index decides, and gaps below it do not matter: stars on 0 and 7 alone give
// current level 8, with indices 0 to 8 unlocked.
void ProgressManager::Recompute(bool report) {
  int old = currentLevel_;
  int next = 0;
  for (int i = LevelCount() - 1; i >= 0; --i)
    if (levels_[i].stars > 0) {
      next = i + 1;
      break;
    }
  currentLevel_ = next;
  untouched_ = false;
  for (auto& l : levels_) l.isUnlocked = l.levelIndex <= currentLevel_;
  if (!report || next <= old) return;
  auto& s = Services();
  if (s.userSet) s.userSet(nlohmann::json{{"current_dungeon", next}});
  // One jump can pass several marks. Going from 3 to 10 sends Level_achieved_5 and
  // Level_achieved_10, while 19 and 29 stay unreached.
  for (int at : kAchievedAt)
    if (old < at && next >= at && s.designEvent) s.designEvent("Level_achieved_" + std::to_string(at + 1));
}

void ProgressManager::SaveStars() const {
  Prefs().SetString(kStarsKey, JoinIntList(Column(levels_, [](const LevelInfo& l) { return l.stars; }), ','));
}
void ProgressManager::SaveScores() const {
  Prefs().SetString(kScoresKey, JoinIntList(Column(levels_, [](const LevelInfo& l) { return l.bestScore; }), ','));
}
void ProgressManager::SaveFailCounts() const {
  Prefs().SetString(kFailCountsKey, JoinIntList(Column(levels_, [](const LevelInfo& l) { return l.failCount; }), ','));
}
void ProgressManager::SaveVariants() const {
  Prefs().SetString(kVariantsKey, JoinIntList(Column(levels_, [](const LevelInfo& l) { return l.variant; }), ','));
}

void ProgressManager::SetStars(int index, int stars) {
  // Stars only rise: replaying a three-star level for one star keeps three. An index out of range
  // changes no record.
  if (auto* l = Record(index)) l->stars = std::max(l->stars, std::clamp(stars, 0, kMaxStars));
  Recompute(true);
  SaveStars();
}

void ProgressManager::RaiseBestScore(int index, int score) {
  auto* l = Record(index);
  // An equal score returns as well, which avoids rewriting the whole list for nothing.
  if (!l || score <= l->bestScore) return;
  l->bestScore = score;
  SaveScores();
}

void ProgressManager::AddFailCount(int index) {
  auto* l = Record(index);
  if (!l) return;
  ++l->failCount;
  SaveFailCounts();
}

void ProgressManager::ReportLevelResult(int index) const {
  const auto* l = GetLevelWithoutPets(index);
  if (l && Services().reportLevelResult) Services().reportLevelResult(index, l->stars, l->bestScore);
}

int ProgressManager::GetTotalStars() const {
  int total = 0;
  for (const auto& l : levels_) total += l.stars;
  return total;
}

// A saved value outside the known pet types reads as 0.
int ProgressManager::GetNewLevelPet() const {
  int pet = Prefs().GetInt(kNewLevelPetKey, 0);
  return pet >= 0 && pet < level_tables::kPetTypeCount ? pet : 0;
}

void ProgressManager::ClearNewLevelPet() { Prefs().SetInt(kNewLevelPetKey, 0); }

// Only adds chests. A Load that rebuilds the records returns to the regular pattern, so marks have
// to be set after it.
void ProgressManager::MarkChestLevels(const std::vector<int>& indices) {
  for (int i : indices)
    if (auto* l = Record(i)) l->hasChest = true;
}

void ProgressManager::FromString(std::string_view text) {
  std::map<int, std::pair<int, int>> server;  // index -> stars, score
  while (!text.empty()) {
    auto end = text.find(';');
    auto entry = text.substr(0, end);
    auto f = ParseIntList(entry, ',', 3);
    // Entries without three numbers or with an unknown index are skipped, and the rest of the text
    // is still merged.
    if (f.size() == 3 && f[0] >= 0 && f[0] < LevelCount()) {
      int stars = std::clamp(f[1], 0, kMaxStars), score = std::max(f[2], 0);
      auto& l = levels_[f[0]];
      // Holds the server's own values apart from the merged record, so the upload pass can tell
      // what the server lacks. If an index repeats, the last entry counts here, while the local
      // record keeps the best of all.
      server[f[0]] = {stars, score};
      l.stars = std::max(l.stars, stars);
      l.bestScore = std::max(l.bestScore, score);
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Local records the server lacks or holds worse go back up.
  if (auto& up = Services().uploadLevelRecord)
    for (const auto& l : levels_) {
      if (l.stars <= 0) continue;
      auto it = server.find(l.levelIndex);
      // Uploading follows the full merge, so the best of both sides is sent. Server "7,2,9000"
      // against local 3 stars and 8000 points uploads 3 and 9000. Empty text uploads every level
      // with stars.
      if (it == server.end() || it->second.first < l.stars || it->second.second < l.bestScore)
        up(l.levelIndex, l.stars, l.bestScore);
    }
  Recompute(true);
  SaveStars();
  SaveScores();
}

std::string ProgressManager::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& l : levels_)
    if (l.stars > 0)
      out["Level_" + FourDigits(l.levelIndex)] =
          std::to_string(l.levelIndex) + "," + std::to_string(l.stars) + "," + std::to_string(l.bestScore);
  return DumpJson(out);
}

void ProgressManager::RestoreStars(int lastIndex, int starTotal) {
  int last = std::min(lastIndex, LevelCount() - 1);
  if (last >= 0) {
    // Every level up to the last gets at least one star, since reaching it implies the earlier
    // ones were won.
    std::vector<int> target(last + 1, 1);
    int rest = starTotal - (last + 1);
    // The remaining stars add one per level from the first, in at most two rounds.
    for (int round = 0; round < kMaxStars - 1 && rest > 0; ++round)
      for (int i = 0; i <= last && rest > 0; ++i, --rest) ++target[i];
    // The spread is an estimate, so it never lowers stars a level already has.
    for (int i = 0; i <= last; ++i) levels_[i].stars = std::max(levels_[i].stars, target[i]);
  }
  Recompute(true);
  SaveStars();
}

void ProgressManager::OpenAllLevels() {
  for (auto& l : levels_) l.stars = kMaxStars;
  Recompute(true);
  for (auto& l : levels_) l.isUnlocked = true;
  SaveStars();
  // The other setters only hand their lists to Prefs; this one also calls its Save.
  Prefs().Save();
}

void ProgressManager::SetLevelVariant(int index, int variant) {
  if (auto* l = Record(index)) l->variant = variant;
  SaveVariants();
}

void ProgressManager::ReadDifficultyRevise() {
  // Cleared first, so that the next whole-record request does not read the table again from the
  // remembered folder.
  revisePending_.store(false, std::memory_order_release);
  auto editor = EditorFolder();
  ReadReviseFrom(editor.empty() ? std::string() : editor + "/" + kDifficultyFile);
}

void ProgressManager::ReadReviseFrom(const std::string& editorFile) {
  untouched_ = false;
  // Clearing comes before the read, so a missing table leaves no counts from the previous one.
  // Table numbers start at 1, hence number - 1; a level listed several times collects several
  // values.
  for (auto& l : levels_) l.variantFailCounts.clear();
  auto text = editorFile.empty() ? ReadDataFile(kDifficultyResource) : ReadWholeFile(editorFile);
  if (!text) return;
  for (auto [number, variant] : level_tables::ParsePairs(*text))
    if (auto* l = Record(number - 1)) l->variantFailCounts.push_back(variant);
}

void ProgressManager::ReadHardTable() {
  untouched_ = false;
  for (auto& l : levels_) l.difficulty = 0;
  auto text = ReadTable(tablesFolder_, tablesFromEditor_, kHardFile);
  if (!text) return;
  // A mark outside 0 to 2 is ignored and the level keeps 0, or an earlier valid mark for the same
  // level.
  for (auto [number, mark] : level_tables::ParsePairs(*text))
    if (auto* l = Record(number - 1); l && mark >= 0 && mark <= kMaxDifficultyMark) l->difficulty = mark;
}

void ProgressManager::ReadPetTables() {
  untouched_ = false;
  for (auto& l : levels_) {
    l.petList.clear();
    l.suggestedPet = 0;
  }
  if (auto text = ReadTable(tablesFolder_, tablesFromEditor_, kPetFile))
    for (auto& [number, pets] : level_tables::ParsePetLists(*text))
      if (auto* l = Record(number - 1)) l->petList = std::move(pets);
  if (auto text = ReadTable(tablesFolder_, tablesFromEditor_, kRecommendFile))
    for (auto [number, pet] : level_tables::ParsePairs(*text))
      if (auto* l = Record(number - 1)) l->suggestedPet = pet >= 0 && pet < level_tables::kPetTypeCount ? pet : 0;
}

// The folder is stored first because ReadHardTable uses it. Difficulty is read at once, since
// GetLevelWithoutPets returns records without filling anything; the other tables only become
// pending and keep their old values until the next whole-record request.
void ProgressManager::ReloadLevelTables() {
  tablesFolder_ = TablesFolder();
  tablesFromEditor_ = !EditorFolder().empty();
  ReadHardTable();
  revisePending_.store(true, std::memory_order_release);
  petsPending_.store(true, std::memory_order_release);
}

void ProgressManager::LevelFolderChanged() {
  if (tablesFolder_.empty() || tablesFolder_ != TablesFolder()) ReloadLevelTables();
}

void ProgressManager::CycleDifficultyMark(int index) {
  // Steps 0, 1, 2 and back to 0. Outside the editor the mark still changes in memory, but no file
  // is written.
  if (auto* l = Record(index)) l->difficulty = l->difficulty >= kMaxDifficultyMark ? 0 : l->difficulty + 1;
  WriteEditorTable(kHardFile, level_tables::FormatHardTable(levels_));
}

void ProgressManager::SetLevelPets(int index, const std::vector<int>& pets) {
  // GetLevel rather than Record, so pending pet tables are read before the edit. Otherwise the
  // file would be written without the other levels' lists, and a later fill would overwrite this
  // change.
  if (auto* l = GetLevel(index)) l->petList = pets;
  WriteEditorTable(kPetFile, level_tables::FormatPetTable(levels_));
}

void ProgressManager::SetRecommendPet(int index, int pet) {
  // Needs the filled record for the same reason as SetLevelPets.
  if (auto* l = GetLevel(index)) l->suggestedPet = pet;
  WriteEditorTable(kRecommendFile, level_tables::FormatRecommendTable(levels_));
}

}  // namespace pf
