/*
 * Keeps the progress of a prize track counted in levels passed since the run opened, plus a notice
 * that precedes it. EventWindowState handles the time window, and the track adds two saved
 * numbers: the claims made and the level at which the run began. OnOpen resets both,
 * HasPrizeToClaim compares the current level with the next step's threshold, and ClaimPrize moves
 * on by one step. LoadState must run first, since it fills the prize and threshold lists the other
 * methods read.
 */
#include "events/push_level/mother_day_push_lv_manager.hpp"

#include "engine/preferences.hpp"
#include "events/common/event_prize.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// The track opens at a level no player reaches: the seasonal gate stands for it.
bool LevelGate() { return IsGateOpen(FeatureGate::Seasonal); }

int CurrentLevel() { return ProgressManager::Instance().CurrentLevel(); }

}  // namespace

MotherDayPushLvManager::MotherDayPushLvManager()
    : EventWindowState({"zvk_KeyIsValid_MotherDayPushLvManager", "zvk_KeyEndTime_MotherDayPushLvManager",
                        "zvk_KeyOpenStatus_MotherDayPushLvManager", "zvk_KeyPopCount_MotherDayPushLvManager",
                        "zvk_KeyPopCountResetTime_MotherDayPushLvManager", nullptr},
                       Rules{{{{2020, 8, 1, 0, 0, 0}, {2020, 8, 16, 23, 59, 59}, "zvk_MotherDayPushLv_2020_8_1_to_8_16"}},
                             LevelGate,
                             {},
                             LevelGate,
                             OpenOrder::recordThenPopCount,
                             false,
                             [this] { OnOpen(); }}) {}

// After the leading Index the columns are gold, the three random-position boosters, hammer, cross
// rocket, ferris wheel, minutes of infinite life and lives. The first row is thus 60 minutes of
// infinite life and nothing else. Index is 0 in the table and set by the loop.
std::vector<PushLvStepPrize> MotherDayPushLvManager::BuiltPrizes() {
  std::vector<PushLvStepPrize> prizes = {
      {0, 0, 0, 0, 0, 0, 0, 0, 60, 0},   {0, 0, 1, 0, 0, 1, 0, 0, 0, 0},   {0, 0, 1, 0, 0, 1, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 1, 1, 0, 0, 5},    {0, 0, 2, 2, 0, 1, 1, 0, 0, 5},   {0, 0, 2, 2, 0, 2, 2, 2, 0, 0},
      {0, 0, 2, 2, 0, 2, 2, 2, 0, 5},    {0, 0, 2, 2, 2, 2, 2, 2, 0, 5},   {0, 500, 2, 2, 2, 2, 2, 2, 0, 5},
  };
  for (std::size_t i = 0; i < prizes.size(); ++i) prizes[i].Index = int(i);
  return prizes;
}

// Two levels move the flag by one mark: 3 levels give mark 1, 9 give mark 4 and 51 give mark 25.
// From there it stays on the last mark, and a current level below the start counts as mark 0.
int MotherDayPushLvManager::TrackPosition(int n) {
  if (n < 0) return 0;
  if (n >= 52) return 25;
  return (n - 1) / 2;  // toward zero: 0, 1 and 2 levels all stand on the first mark
}

// The thresholds come out as 3, 9, 15 and so on up to 51. Saved progress is read before Load, so
// an OnOpen run from there would have the last word.
void MotherDayPushLvManager::LoadState() {
  Prizes = BuiltPrizes();
  StepLevels.clear();
  for (int k = 0; k < 9; ++k) StepLevels.push_back(3 + 6 * k);
  PrizeCount = Prefs().GetInt(kKeyGetPrizeCount, 0);
  StartLv = Prefs().GetInt(kKeyStartLv, CurrentLevel());
  Load();
}

void MotherDayPushLvManager::OnOpen() {
  PrizeCount = 0;
  Prefs().SetInt(kKeyGetPrizeCount, 0);
  StartLv = CurrentLevel();
  Prefs().SetInt(kKeyStartLv, StartLv);
}

const PushLvStepPrize* MotherDayPushLvManager::GetPrize(int index) const {
  return index >= 0 && index < int(Prizes.size()) ? &Prizes[std::size_t(index)] : nullptr;
}

// The next step is the one whose index equals the number of claims. With a start at level 40 and
// two claims made, the threshold is 15, so level 55 is needed. A count outside the list falls back
// to the last threshold.
bool MotherDayPushLvManager::HasPrizeToClaim() const {
  if (!LevelGate() || isValid != 1 || StepLevels.empty()) return false;
  const int steps = int(StepLevels.size());
  const int levels = PrizeCount >= 0 && PrizeCount < steps ? StepLevels[std::size_t(PrizeCount)] : StepLevels.back();
  return CurrentLevel() >= StartLv + levels;
}

PushLvStepPrize MotherDayPushLvManager::ClaimPrize() {
  PushLvStepPrize prize;
  if (!HasPrizeToClaim()) return prize;
  // Copied before the count goes up, since PrizeCount is also the index of the step being claimed.
  if (const PushLvStepPrize* p = GetPrize(PrizeCount)) prize = *p;
  // The claim is written before the grant and flushed with it: a crash never offers it again.
  PreferencesStore& prefs = Prefs();
  PrizeCount += 1;
  prefs.SetInt(kKeyGetPrizeCount, PrizeCount);
  // The ninth claim takes the count from 8 to 9 and ends the run both in memory and in the stored
  // flag, after which HasPrizeToClaim answers no.
  if (PrizeCount > 8) {
    isValid = 0;
    prefs.SetInt(GetKeys().isValid, 0);
  }
  event_prize::Grant({prize.Gold, prize.RandomPosRocket, prize.RandomPosBomb, prize.RandomPosBall, prize.Hammer,
                      prize.CrossRocket, prize.FerrisWheel, prize.InfiniteLifeMinutes, prize.Lives});
  prefs.Save();
  return prize;
}

// The notice period ends one second before the track's own period begins. It has no opening
// callback, as there is no progress to reset.
MotherDayPushLvNoticeManager::MotherDayPushLvNoticeManager()
    : EventWindowState({"zvk_KeyIsValid_MotherDayPushLvNoticeManager", "zvk_KeyEndTime_MotherDayPushLvNoticeManager",
                        "zvk_KeyOpenRecord_MotherDayPushLvNoticeManager", "zvk_KeyPopCount_MotherDayPushLvNoticeManager",
                        nullptr, "zvk_KeyActivityID_MotherDayPushLvNoticeManager"},
                       Rules{{{{2020, 7, 30, 0, 0, 0}, {2020, 7, 31, 23, 59, 59},
                               "zvk_MotherDayPushLv_Notice_ID_2020_7_30_to_7_31"}},
                             LevelGate,
                             {},
                             LevelGate,
                             OpenOrder::popCountThenRecord,
                             true,
                             {}}) {}

}  // namespace pf
