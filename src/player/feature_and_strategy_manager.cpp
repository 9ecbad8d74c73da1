/*
 * Keeps saved counters of a player's activity and uses them to choose which rows of two
 * configurable tables apply. Load reads the counters, counts the open, handles a change of day,
 * loads the tables and then computes the active set. RefreshFeatures matches each row's type
 * against Counter and collects the features, labels, strategies and difficulty that HasFeature and
 * the getters then serve. The counting methods write their own keys at once; CountCoins and
 * AddPlayTime do not recompute the set, so their effect on it waits for the next RefreshFeatures.
 */
#include "player/cash_amount.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "player/user_region.hpp"

namespace pf {
namespace {

// App opens keep the quoted key; calendar days opened live under their own key so the two
// counts never overwrite each other.
constexpr const char* kOpenNum = "zvk_KeyTotalOpenNum_FeatureAndStrategyManager";
constexpr const char* kLoginDays = "zvk_KeyTotalLoginDays_FeatureAndStrategyManager";
constexpr const char* kConsecutiveDays = "zvk_KeyConsecutiveDays_FeatureAndStrategyManager";
constexpr const char* kLastDay = "zvk_KeyLastLoginDay_FeatureAndStrategyManager";
constexpr const char* kLastOpen = "zvk_KeyLastOpenTime_FeatureAndStrategyManager";
constexpr const char* kTotalPlayTime = "zvk_KeyTotal_PlayTime_FeatureAndStrategyManager";
constexpr const char* kTodayPlayTime = "zvk_KeyToday_PlayTime_FeatureAndStrategyManager";
constexpr const char* kPassTotal = "zvk_KeyPassLv_TotalNum_FeatureAndStrategyManager";
constexpr const char* kPassToday = "zvk_KeyPassLv_Today_FeatureAndStrategyManager";
constexpr const char* kInterstitials = "zvk_KeyInterstitialNum_FeatureAndStrategyManager";
constexpr const char* kVideos = "zvk_KeyRewardedNum_FeatureAndStrategyManager";
constexpr const char* kCoinsGot = "zvk_KeyCoinsGot_FeatureAndStrategyManager";
constexpr const char* kCoinsUsed = "zvk_KeyCoinsUsed_FeatureAndStrategyManager";
constexpr const char* kWinStreak = "zvk_KeyWinStreak_FeatureAndStrategyManager";
constexpr const char* kFailStreak = "zvk_KeyFailStreak_FeatureAndStrategyManager";
constexpr const char* kDifficultyOffset = "zvk_KeyDifficultyOffset_FeatureAndStrategyManager";
constexpr const char* kDifficultyInterval = "zvk_KeyDifficultyInterval_FeatureAndStrategyManager";
constexpr const char* kFeatureInfo = "zvk_KeyFeatureInfo_FeatureAndStrategyManager";
constexpr const char* kStrategiesInfo = "zvk_KeyStrategiesInfo_FeatureAndStrategyManager";
constexpr double kSecondsPerDay = 86400;

std::unique_ptr<FeatureAndStrategyManager>& Slot() {
  static std::unique_ptr<FeatureAndStrategyManager> instance;
  return instance;
}

// Zero-padded, so month 3 is written 03. CheckNewDay stores this text and turns it back into a day
// number to compare dates.
std::string DayText(const CivilTime& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

// Reads the part both tables share. A row without an integer id is refused; a missing or
// non-numeric bound becomes 0. With both bounds missing the range is [0, 0), which InRange never
// matches, so such a row is kept but stays inactive.
bool ReadRange(const nlohmann::json& j, int& id, std::string& type, double& min, double& max) {
  if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) return false;
  id = j["id"].get<int>();
  type = j.value("type", std::string());
  min = j.contains("min") && j["min"].is_number() ? j["min"].get<double>() : 0;
  max = j.contains("max") && j["max"].is_number() ? j["max"].get<double>() : 0;
  return true;
}

// None for a missing name or a value that is not an integer; the JSON library treats 2.0 as a
// float, so that is dropped too.
std::optional<int> OptInt(const nlohmann::json& j, const char* name) {
  if (j.contains(name) && j[name].is_number_integer()) return j[name].get<int>();
  return std::nullopt;
}

// None means the text is not an array. An empty array is a valid table without rows, and LoadTable
// accepts it in place of the saved copy. Bad rows are skipped one by one.
std::optional<std::vector<FeatureRecord>> ParseFeatures(const std::string& text) {
  auto j = ParseJson(text);
  if (!j.is_array()) return std::nullopt;
  std::vector<FeatureRecord> out;
  for (const auto& r : j) {
    FeatureRecord f;
    if (ReadRange(r, f.id, f.type, f.min, f.max)) out.push_back(std::move(f));
  }
  return out;
}

// Same contract as ParseFeatures. A bad entry in "features" is dropped alone and the strategy
// survives; label, difficulty and interval stay unset when absent, which RefreshFeatures tells
// apart from 0.
std::optional<std::vector<StrategyRecord>> ParseStrategies(const std::string& text) {
  auto j = ParseJson(text);
  if (!j.is_array()) return std::nullopt;
  std::vector<StrategyRecord> out;
  for (const auto& r : j) {
    StrategyRecord s;
    if (!ReadRange(r, s.id, s.type, s.min, s.max)) continue;
    if (r.contains("features") && r["features"].is_array())
      for (const auto& f : r["features"])
        if (f.is_number_integer()) s.features.push_back(f.get<int>());
    s.label = OptInt(r, "label");
    s.difficulty = OptInt(r, "difficulty");
    s.interval = OptInt(r, "interval");
    out.push_back(std::move(s));
  }
  return out;
}

// The remote value for the player's region, else the copy saved from an earlier run.
template <class Parse>
auto LoadTable(const char* usName, const char* globalName, const char* savedKey, Parse parse)
    -> decltype(parse(std::string())) {
  auto& remote = Services().remoteString;
  std::string text = remote ? remote(UserRegion::IsUS() ? usName : globalName) : std::string();
  if (!text.empty()) {
    if (auto table = parse(text)) {
      // Saved only after it has parsed, so an unreadable remote text never replaces the last good
      // copy. Both regions share this one key.
      Prefs().SetString(savedKey, text);
      return table;
    }
    Log::Warning(std::string("unreadable remote table ") + (UserRegion::IsUS() ? usName : globalName));
  }
  auto saved = Prefs().GetString(savedKey);
  // With none returned, LoadInfo leaves its loaded flag false and a later call tries again.
  if (saved.empty()) return std::nullopt;
  return parse(saved);
}

// Half-open, so rows [2, 5) and [5, 10) never both match: 5 belongs to the second alone. A missing
// value, from an unknown counter name, matches nothing.
bool InRange(const std::optional<double>& v, double min, double max) { return v && *v >= min && *v < max; }

// Totals at which the model's counters report an attribution-and-design event.
constexpr int kInterstitialMarks[] = {1, 2, 3, 5, 10, 15, 20, 25, 30};
constexpr int kVideoMarks[] = {2, 5, 10, 20};
constexpr int kPlayMinuteMarks[] = {5, 10, 20, 30};

// Tests for equality, which suits counters that rise by one per call: the 10th interstitial sends
// "IS_watched_10" and the 11th sends nothing.
template <std::size_t N>
void ReportCount(const char* prefix, const int (&marks)[N], int count) {
  auto& f = Services().designEvent;
  if (!f) return;
  for (int m : marks)
    if (m == count) f(prefix + std::to_string(m));
}

}  // namespace

FeatureAndStrategyManager& FeatureAndStrategyManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<FeatureAndStrategyManager>();
  return *Slot();
}

void FeatureAndStrategyManager::ResetInstanceForTest() { Slot().reset(); }

// Call once per app open, since each call raises the open count. The pay figures and current level
// come from PlayerDataManager and ProgressManager, so what they hold at this moment decides the
// first active set.
void FeatureAndStrategyManager::Load() {
  openNum_ = ReadSavedCount(kOpenNum);
  loginDays_ = ReadSavedCount(kLoginDays);
  consecutiveDays_ = ReadSavedCount(kConsecutiveDays);
  lastDay_ = Prefs().GetString(kLastDay);
  // With 0 as the first argument, std::max turns a negative saved value into 0, and a NaN as well.
  totalPlayMinutes_ = std::max(0.f, Prefs().GetFloat(kTotalPlayTime, 0.f));
  todayPlayMinutes_ = std::max(0.f, Prefs().GetFloat(kTodayPlayTime, 0.f));
  passTotal_ = ReadSavedCount(kPassTotal);
  passToday_ = ReadSavedCount(kPassToday);
  interstitials_ = ReadSavedCount(kInterstitials);
  videos_ = ReadSavedCount(kVideos);
  coinsGot_ = ReadSavedCount(kCoinsGot);
  coinsUsed_ = ReadSavedCount(kCoinsUsed);
  winStreak_ = ReadSavedCount(kWinStreak);
  failStreak_ = ReadSavedCount(kFailStreak);
  // Signed, because AddFailStreak lowers it past zero.
  difficultyOffset_ = Prefs().GetInt(kDifficultyOffset, 0);
  difficultyInterval_ = ReadSavedCount(kDifficultyInterval);

  // Raised before the refresh, so a row on open_num already counts this open: with 4 saved, it
  // sees 5.
  ++openNum_;
  lastOpen_ = Wall().NowUtc();
  Prefs().SetInt(kOpenNum, openNum_);
  WriteSavedDate(kLastOpen, lastOpen_);
  // Must come after all the reads above: on a new day it saves every counter, and one not yet read
  // would be overwritten with 0.
  CheckNewDay();
  LoadInfo();
  RefreshFeatures();
  // Last, so that a listener finds the tables and the active set ready.
  if (auto& f = Services().onStrategyLoaded) f();
}

// Leaves out the last open time, which Load writes itself, and the table texts, which LoadTable
// writes.
void FeatureAndStrategyManager::Save() const {
  auto& p = Prefs();
  p.SetInt(kOpenNum, openNum_);
  p.SetInt(kLoginDays, loginDays_);
  p.SetInt(kConsecutiveDays, consecutiveDays_);
  p.SetString(kLastDay, lastDay_);
  p.SetFloat(kTotalPlayTime, totalPlayMinutes_);
  p.SetFloat(kTodayPlayTime, todayPlayMinutes_);
  p.SetInt(kPassTotal, passTotal_);
  p.SetInt(kPassToday, passToday_);
  p.SetInt(kInterstitials, interstitials_);
  p.SetInt(kVideos, videos_);
  p.SetInt(kCoinsGot, coinsGot_);
  p.SetInt(kCoinsUsed, coinsUsed_);
  p.SetInt(kWinStreak, winStreak_);
  p.SetInt(kFailStreak, failStreak_);
  p.SetInt(kDifficultyOffset, difficultyOffset_);
  p.SetInt(kDifficultyInterval, difficultyInterval_);
}

void FeatureAndStrategyManager::CheckNewDay() {
  auto todayText = DayText(Wall().LocalCivil());
  auto today = ParseDayNumber(todayText);
  auto last = ParseDayNumber(lastDay_);
  // Only a later date counts: a clock moved back never adds a day.
  if (last && today && *today <= *last) return;
  // If the last day was number 100, then 101 extends the run and 103 restarts it at 1. A saved
  // date that cannot be parsed also restarts it and still counts as a login day.
  consecutiveDays_ = last && today && *today == *last + 1 ? consecutiveDays_ + 1 : 1;
  ++loginDays_;
  todayPlayMinutes_ = 0;
  passToday_ = 0;
  lastDay_ = todayText;
  // The day text is stored together with the counters reset for it. The active set is not
  // recomputed here; in Load that follows.
  Save();
  auto& s = Services();
  if (s.reportLoginDays) s.reportLoginDays(loginDays_);
  if (s.userSet) s.userSet(nlohmann::json{{"total_login", loginDays_}});
}

void FeatureAndStrategyManager::LoadInfo() {
  // Each table is loaded once per instance. A table taken from the saved copy counts as loaded, so
  // the remote value is not asked for again in this run.
  if (featuresLoaded_ && strategiesLoaded_) return;
  if (!featuresLoaded_)
    if (auto t = LoadTable("us_featureInfo", "global_featureInfo", kFeatureInfo, ParseFeatures)) {
      mFeatureData = std::move(*t);
      featuresLoaded_ = true;
    }
  if (!strategiesLoaded_)
    if (auto t = LoadTable("us_strategiesInfo", "global_strategiesInfo", kStrategiesInfo, ParseStrategies)) {
      mStrategiesData = std::move(*t);
      strategiesLoaded_ = true;
    }
}

// Maps a row's type to a number. Play minutes and days since the first run keep their fractions,
// so a minimum of 5 minutes is not met at 4.9.
std::optional<double> FeatureAndStrategyManager::Counter(std::string_view name) const {
  const auto& inv = PlayerDataManager::Instance().Inventory();
  if (name == "open_num") return openNum_;
  if (name == "login_days") return loginDays_;
  if (name == "consecutive_days") return consecutiveDays_;
  if (name == "play_minutes") return totalPlayMinutes_;
  if (name == "today_play_minutes") return todayPlayMinutes_;
  if (name == "pass_levels") return passTotal_;
  if (name == "today_pass_levels") return passToday_;
  if (name == "interstitials") return interstitials_;
  if (name == "videos") return videos_;
  if (name == "pay_count") return inv.PayCount;
  if (name == "pay_total") return inv.UserTotalCash;
  if (name == "coins_got") return coinsGot_;
  if (name == "coins_used") return coinsUsed_;
  if (name == "win_streak") return winStreak_;
  if (name == "fail_streak") return failStreak_;
  if (name == "current_level") return ProgressManager::Instance().CurrentLevel();
  if (name == "days_since_first_run") return DaysSinceFirstRun();
  return std::nullopt;
}

// Covers the feature table alone; RefreshFeatures adds the features that matching strategies
// bring.
std::vector<int> FeatureAndStrategyManager::GetActiveFeatureIds() const {
  std::vector<int> out;
  for (const auto& f : mFeatureData)
    if (InRange(Counter(f.type), f.min, f.max)) out.push_back(f.id);
  return out;
}

// Rebuilds the results from scratch, so a row whose counter has left its range drops out. A
// feature can be listed twice, from both tables, which makes no difference to HasFeature.
void FeatureAndStrategyManager::RefreshFeatures() {
  activeFeatures_ = GetActiveFeatureIds();
  labelIds_.clear();
  strategyIds_.clear();
  dynamicDifficultyId_ = 0;
  for (const auto& s : mStrategiesData) {
    if (!InRange(Counter(s.type), s.min, s.max)) continue;
    strategyIds_.push_back(s.id);
    activeFeatures_.insert(activeFeatures_.end(), s.features.begin(), s.features.end());
    if (s.label) labelIds_.push_back(*s.label);
    // The first matching row with a non-zero difficulty wins, so table order is priority: 6
    // followed by 3 gives 6.
    if (s.difficulty && dynamicDifficultyId_ == 0) {
      dynamicDifficultyId_ = *s.difficulty;
      // Written only on a change, since refreshes are frequent. The interval is not cleared when
      // no strategy matches; the last one stays in force, also across runs.
      if (s.interval && *s.interval >= 0 && *s.interval != difficultyInterval_) {
        difficultyInterval_ = *s.interval;
        Prefs().SetInt(kDifficultyInterval, difficultyInterval_);
      }
    }
  }
}

bool FeatureAndStrategyManager::HasFeature(StrategyFeature id) const {
  return std::find(activeFeatures_.begin(), activeFeatures_.end(), static_cast<int>(id)) != activeFeatures_.end();
}

// Refreshes after counting, so a row on interstitials sees the new total.
void FeatureAndStrategyManager::AddInterstitialCount() {
  Prefs().SetInt(kInterstitials, ++interstitials_);
  ReportCount("IS_watched_", kInterstitialMarks, interstitials_);
  RefreshFeatures();
}

void FeatureAndStrategyManager::AddRewardedCount() {
  Prefs().SetInt(kVideos, ++videos_);
  ReportCount("RV_watched_", kVideoMarks, videos_);
  RefreshFeatures();
}

// The two values move in opposite directions: a streak of 2 with offset -2 becomes 3 and -3. A row
// on fail_streak with minimum 3 then turns active within this call.
void FeatureAndStrategyManager::AddFailStreak() {
  Prefs().SetInt(kFailStreak, ++failStreak_);
  Prefs().SetInt(kDifficultyOffset, --difficultyOffset_);
  RefreshFeatures();
}

void FeatureAndStrategyManager::ResetWinStreak() {
  winStreak_ = 0;
  Prefs().SetInt(kWinStreak, 0);
  RefreshFeatures();
}

void FeatureAndStrategyManager::CountLevelPassed() {
  Prefs().SetInt(kPassTotal, ++passTotal_);
  Prefs().SetInt(kPassToday, ++passToday_);
  RefreshFeatures();
}

// Both totals grow: a delta of -30 takes 100 used coins to 130. Zero changes nothing.
void FeatureAndStrategyManager::CountCoins(int delta) {
  if (delta > 0) Prefs().SetInt(kCoinsGot, coinsGot_ += delta);
  if (delta < 0) Prefs().SetInt(kCoinsUsed, coinsUsed_ -= delta);
}

void FeatureAndStrategyManager::AddPlayTime(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0)) return;
  auto minutes = static_cast<float>(seconds / 60.0);
  // Time grows in fractions, so marks are found by crossing: 90 seconds on top of 4.5 minutes
  // gives 6.0 and reports mark 5. One long step can report several marks.
  const float before = totalPlayMinutes_;
  totalPlayMinutes_ += minutes;
  todayPlayMinutes_ += minutes;
  Prefs().SetFloat(kTotalPlayTime, totalPlayMinutes_);
  Prefs().SetFloat(kTodayPlayTime, todayPlayMinutes_);
  // The total only grows, so each mark is passed once in a profile's life.
  if (auto& f = Services().designEvent)
    for (int m : kPlayMinuteMarks)
      if (before < m && totalPlayMinutes_ >= m) f("Session_time_" + std::to_string(m));
}

// Replaces the count instead of adding to it; a negative value becomes 0.
void FeatureAndStrategyManager::SetTotalOpenCount(int count) {
  openNum_ = std::max(0, count);
  Prefs().SetInt(kOpenNum, openNum_);
  RefreshFeatures();
}

// Fractional: 129600 seconds give 1.5. It is 0 while the first run time is unknown or lies ahead
// of the clock.
double FeatureAndStrategyManager::DaysSinceFirstRun() const {
  auto& f = Services().firstRunTime;
  auto first = f ? f() : std::nullopt;
  if (!first) return 0;
  return std::max(0.0, static_cast<double>(Wall().NowUtc() - *first) / kSecondsPerDay);
}

nlohmann::json FeatureAndStrategyManager::FeatureDataJson() const {
  auto out = nlohmann::json::array();
  for (const auto& f : mFeatureData) out.push_back({{"id", f.id}, {"type", f.type}, {"min", f.min}, {"max", f.max}});
  return out;
}

// Unset optional fields are left out, not written as null, so ParseStrategies reads the result
// back to the same rows.
nlohmann::json FeatureAndStrategyManager::StrategiesDataJson() const {
  auto out = nlohmann::json::array();
  for (const auto& s : mStrategiesData) {
    nlohmann::json j = {{"id", s.id}, {"type", s.type}, {"min", s.min}, {"max", s.max}, {"features", s.features}};
    if (s.label) j["label"] = *s.label;
    if (s.difficulty) j["difficulty"] = *s.difficulty;
    if (s.interval) j["interval"] = *s.interval;
    out.push_back(std::move(j));
  }
  return out;
}

std::string FeatureAndStrategyManager::GetUserInfoText() const {
  const auto& inv = PlayerDataManager::Instance().Inventory();
  // A win streak of 3 gives 300 and a fail streak of 2 gives -200; if both are above zero, the win
  // streak decides.
  int flow = winStreak_ > 0 ? 100 * winStreak_ : failStreak_ > 0 ? -100 * failStreak_ : 0;
  struct Line {
    const char* zh;
    const char* en;
    std::string value;
  };
  const std::string cash = CashText(inv.UserTotalCash);
  // One set of values serves both the Chinese and the English block, so the two cannot differ.
  // Minutes are cut to whole numbers: 12.9 shows as 12.
  const Line lines[] = {
      {"上次打开时间", "Last app open", FormatIso8601(lastOpen_)},
      {"连续打开天数", "Consecutive days", std::to_string(consecutiveDays_)},
      {"累计打开次数", "Total opens", std::to_string(openNum_)},
      {"登录天数", "Login days", std::to_string(loginDays_)},
      {"累计通关数", "Levels cleared", std::to_string(passTotal_)},
      {"今日通关数", "Levels cleared today", std::to_string(passToday_)},
      {"累计游戏分钟", "Minutes played", std::to_string(static_cast<int>(totalPlayMinutes_))},
      {"今日游戏分钟", "Minutes played today", std::to_string(static_cast<int>(todayPlayMinutes_))},
      {"插屏次数", "Interstitials", std::to_string(interstitials_)},
      {"视频次数", "Videos", std::to_string(videos_)},
      {"付费次数", "Purchases", std::to_string(inv.PayCount)},
      {"付费金额", "Purchase total", cash},
      {"获得金币", "Coins got", std::to_string(coinsGot_)},
      {"消耗金币", "Coins used", std::to_string(coinsUsed_)},
      {"连胜", "Win streak", std::to_string(winStreak_)},
      {"连败", "Fail streak", std::to_string(failStreak_)},
      {"当前关卡", "Current level", std::to_string(ProgressManager::Instance().CurrentLevelNumber())},
      {"心流", "Flow", std::to_string(flow)},
  };
  std::string out;
  for (const auto& l : lines) out += std::string(l.zh) + ": " + l.value + "\r\n";
  out += "\r\n";
  for (const auto& l : lines) out += std::string(l.en) + ": " + l.value + "\r\n";
  return out;
}

}  // namespace pf
