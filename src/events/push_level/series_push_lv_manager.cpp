/*
 * Keeps the state of the series runs: wins in a row are counted and stored, and kTarget of them
 * make one prize claimable. SeriesPushLvRun holds the logic and hands its rules to
 * EventWindowState as callbacks; the two run managers differ only in their stored keys and date
 * windows. LoadState fills the fields from preferences, AddWinProgress and ResetIfUnfinished move
 * the count, and ClaimPrize grants the prize. ShownProgress trails Progress until
 * SyncShownProgress, which is how HasNewProgress spots wins not yet shown.
 */
#include "events/push_level/series_push_lv_manager.hpp"

#include "engine/preferences.hpp"
#include "events/common/event_prize.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

// The series runs open at a level no player reaches: the seasonal gate stands for it.
bool LevelGate() { return IsGateOpen(FeatureGate::Seasonal); }

// An empty token means there is no milestone to send, and the call does nothing.
void Track(const char* key, std::size_t index = 0) {
  const std::string& token = Platform().Analytics().UnlistedToken(key, index);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// One window a day, each ending at 23:59:59.
std::vector<EventWindowState::DateWindow> DayWindows(int year, int month, int firstDay, int lastDay) {
  // Month and day enter the ID without padding: DayWindows(2024, 1, 1, 2) gives two windows, the
  // first named vkt_SeriesPushLv_2024_1_1. The days must lie in one month, as only the day counts
  // up.
  std::vector<EventWindowState::DateWindow> out;
  for (int d = firstDay; d <= lastDay; ++d)
    out.push_back({{year, month, d, 0, 0, 0},
                   {year, month, d, 23, 59, 59},
                   "vkt_SeriesPushLv_" + std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(d)});
  return out;
}

}  // namespace

// A count added to the prize must be tested here too, or a prize of that count alone would pass
// for empty.
bool SeriesPushLvPrize::IsEmpty() const {
  return Gold == 0 && RandomPosRocket == 0 && RandomPosBomb == 0 && RandomPosBall == 0 && Hammer == 0 &&
         CrossRocket == 0 && FerrisWheel == 0 && InfiniteLifeMinutes == 0;
}

// The base is built first and copies the keys and windows, so config can still be moved into
// config_ afterwards. The lambdas hold this pointer: they are tied to this one object and must not
// run before it is constructed.
SeriesPushLvRun::SeriesPushLvRun(Config config)
    : EventWindowState(config.keys, Rules{config.windows,
                                          LevelGate,
                                          [] { return NoviceStarCompetitionValid(); },
                                          LevelGate,
                                          OpenOrder::recordThenPopCount,
                                          true,
                                          [this] { OnOpen(); },
                                          true,
                                          [this] { return HasPrizeToClaim(); },
                                          [this] { OnOpen(); }}),
      config_(std::move(config)) {}

void SeriesPushLvRun::LoadState() {
  Prize = {1000, 1, 1, 1, 1, 0, 0, 30};
  PreferencesStore& prefs = Prefs();
  Progress = prefs.GetInt(config_.progressKey, 0);
  // ShownProgress is not stored, so wins loaded from an earlier session count as already shown.
  ShownProgress = Progress;
  HasGetPrizeCount = prefs.GetInt(config_.hasGetPrizeCountKey, 0);
  CompleteTimes = prefs.GetInt(config_.completeTimesKey, 0);
  Load();
}

// A run opens, and ends, with no wins and no prize.
void SeriesPushLvRun::OnOpen() {
  Progress = ShownProgress = 0;
  Prefs().SetInt(config_.progressKey, 0);
  HasGetPrizeCount = 0;
  Prefs().SetInt(config_.hasGetPrizeCountKey, 0);
}

void SeriesPushLvRun::AddWinProgress() {
  if (isValid == 0) return;
  // Counting comes first, so the milestone index is Progress - 1: the third win sends index 2, the
  // sixth sends nothing.
  AddProgress();
  // The first five wins of a run each have their milestone, sent again by a run begun anew.
  if (Progress >= 1 && Progress <= 5) Track("series_push_win", std::size_t(Progress - 1));
}

void SeriesPushLvRun::AddProgress() {
  ++Progress;
  Prefs().SetInt(config_.progressKey, Progress);
  Prefs().Save();
}

void SeriesPushLvRun::ResetIfUnfinished() {
  // A finished run keeps its count while the prize waits: 24 wins fall back to 0, 25 stay.
  if (Progress >= kTarget) return;
  Progress = ShownProgress = 0;
  Prefs().SetInt(config_.progressKey, 0);
  Prefs().Save();
}

bool SeriesPushLvRun::HasPrizeToClaim() const {
  return LevelGate() && isValid == 1 && HasGetPrizeCount < 1 && Progress > kTarget - 1;
}

SeriesPushLvPrize SeriesPushLvRun::ClaimPrize() {
  if (!HasPrizeToClaim()) return {};
  // The claim is written before the grant and flushed with it: a crash never offers it again.
  HasGetPrizeCount += 1;
  Prefs().SetInt(config_.hasGetPrizeCountKey, HasGetPrizeCount);
  const SeriesPushLvPrize& p = Prize;
  event_prize::Grant({p.Gold, p.RandomPosRocket, p.RandomPosBomb, p.RandomPosBall, p.Hammer, p.CrossRocket,
                      p.FerrisWheel, p.InfiniteLifeMinutes, 0});
  Prefs().Save();
  SetCompleteTimes(CompleteTimes + 1);
  // A run whose day is over ends with its claim.
  CheckExpire();
  // OnOpen clears the counters but leaves Prize alone, so the granted contents can be returned
  // even if the run has just ended.
  return Prize;
}

void SeriesPushLvRun::SetCompleteTimes(int count) {
  CompleteTimes = count;
  Prefs().SetInt(config_.completeTimesKey, CompleteTimes);
  Prefs().Save();
  Platform().Tracking().TrackEvent("without_fail_act_finish",
                                   {{"ui_show_time_today", popCount}, {"act_finish_count", CompleteTimes}});
}

void SeriesPushLvRun::IncPopCount() {
  // The base call goes first, because the milestone depends on the popCount it leaves.
  EventWindowState::IncPopCount();
  if (popCount == 1) Track("series_push_first_pop");
}

// The key strings name stored values: after a rename the progress and claim counts would read as 0
// again for a player in the middle of a run.
SeriesPushLvManager::SeriesPushLvManager()
    : SeriesPushLvRun({{"qmr_KeyIsValid_SeriesPushLvManager", "qmr_KeyEndTime_SeriesPushLvManager",
                        "qmr_KeyOpenStatus_SeriesPushLvManager_20231128", "qmr_KeyPopCount_SeriesPushLvManager",
                        "qmr_KeyPopCountResetTime_SeriesPushLvManager", nullptr},
                       "qmr_KeyProgress_SeriesPushLvManager",
                       "qmr_KeyHasGetPrizeCount_SeriesPushLvManager",
                       "qmr_KeyCompleteTimes_SeriesPushLvManager_20231128",
                       DayWindows(2023, 12, 11, 26)}) {}

namespace {
std::vector<EventWindowState::DateWindow> NewYearWindows() {
  // DayWindows stays within one month, so the turn of the year takes two calls: five days of
  // December and two of January, seven windows in date order.
  std::vector<EventWindowState::DateWindow> w = DayWindows(2023, 12, 27, 31);
  for (const auto& day : DayWindows(2024, 1, 1, 2)) w.push_back(day);
  return w;
}
}  // namespace

SeriesPushLvManager_NewYear_2023::SeriesPushLvManager_NewYear_2023()
    : SeriesPushLvRun({{"wispMap_KeyIsValid_SeriesPushLv_NewYear_2023", "wispMap_KeyEndTime_SeriesPushLv_NewYear_2023",
                        "vkt_KeyOpenStatus_SeriesPushLv_NewYear_2023_1128",
                        "wispMap_KeyPopCount_SeriesPushLv_NewYear_2023",
                        "vkt_KeyPopCountResetTime_SeriesPushLv_NewYear_2023", nullptr},
                       "wispMap_KeyProgress_SeriesPushLv_NewYear_2023",
                       "wispMap_KeyHasGetPrizeCount_SeriesPushLv_NewYear_2023",
                       "vkt_KeyCompleteTimes_SeriesPushLv_NewYear_2023_1128",
                       NewYearWindows()}) {}

// One four-day window instead of one per day, and an empty open callback: the notice has no win
// count to reset.
SeriesPushLvNoticeManager::SeriesPushLvNoticeManager()
    : EventWindowState({"zvk_KeyIsValid_SeriesPushLvNoticeManager", "zvk_KeyEndTime_SeriesPushLvNoticeManager",
                        "zvk_KeyOpenRecord_SeriesPushLvNoticeManager", "zvk_KeyPopCount_SeriesPushLvNoticeManager",
                        nullptr, nullptr},
                       Rules{{{{2021, 12, 13, 0, 0, 0}, {2021, 12, 16, 23, 59, 59},
                               "zvk_SeriesPushLvNotice_ID_2021_12_13_to_12_16"}},
                             LevelGate,
                             {},
                             LevelGate,
                             OpenOrder::popCountThenRecord,
                             true,
                             {}}) {}

}  // namespace pf
