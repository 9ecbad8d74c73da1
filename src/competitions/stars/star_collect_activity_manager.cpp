/*
 * Keeps the state of one tournament run in fields mirrored to the preferences, and moves it from
 * open through counting to closed. LoadSaved must come first, since it also fills the prize table.
 * TryOpen starts a run, AddProgress adds stars, and after the end either ClaimRankPrize pays and
 * closes it or CheckExpire closes one without a prize. The player's place and the board size come
 * from StarRankingDataManager, which Close resets. Calls to the outside go through CompetitionOut,
 * whose functions may be unset and are checked before use.
 */
#include "competitions/stars/star_collect_activity_manager.hpp"

#include <algorithm>

#include "competitions/competition_claim.hpp"
#include "competitions/competition_identity.hpp"
#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_run.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "platform/saved_date.hpp"

namespace pf {

namespace {

StarCompetitionReward Prize(int coins, int hammers, int cups) {
  StarCompetitionReward r(coins);
  r.Hammer = hammers;
  r.Cups = cups;
  return r;
}

}  // namespace

StarCollectActivityManager::StarCollectActivityManager() : EndTime(SavedDate::kEarliest) {}

int StarCollectActivityManager::Level() const { return LeaderboardSources::Ask(Leaderboards().currentLevel); }

void StarCollectActivityManager::SaveInt(const char* key, int value) const {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

void StarCollectActivityManager::LoadSaved() {
  // The index is the place counted from 0. Assigning the list afresh keeps it at ten entries if
  // this runs again.
  rank_ = {Prize(10000, 0, 3), Prize(5000, 0, 2), Prize(2500, 0, 1), Prize(0, 3, 0), Prize(0, 2, 0)};
  for (int i = 0; i < 5; ++i) rank_.push_back(Prize(0, 1, 0));
  const PreferencesStore& p = Prefs();
  IsValid = p.GetInt(kKeyIsValid, 0);
  CupNum = std::max(0, p.GetInt(kKeyCupNum, 0));
  // Must be read before CheckExpire below, which judges the end by it.
  EndTime = SavedDate::Read(kKeyEndTime);
  PopCount = p.GetInt(kKeyPopCount, 0);
  RuleContinue = p.GetInt(kKeyRuleContinue, 0);
  ShowRuleCount = p.GetInt(kKeyShowRuleCount, 0);
  Progress = p.GetInt(kKeyProgress, 0);
  // An ended run with stars waits for its window, which may pay a prize.
  if (Progress <= 0) CheckExpire();
}

void StarCollectActivityManager::TryOpen() {
  if (Level() < kFromLevel) return;
  const HomeEntryLinks& l = EntryLinks();
  if (entry_links::Flag(l.collectActivityValid) || entry_links::Flag(l.collectNewYear2023Valid) ||
      NoviceStarCompetitionValid())
    return;
  if (!HasIdentity()) return;
  // A run that is open, or ended but not yet closed, blocks a new one, so repeated calls do not
  // restart it.
  if (IsValid != 0) return;
  IsValid = 1;
  EndTime = Wall().NowUtc() + static_cast<UnixSeconds>(GetDurationMinutes()) * 60;
  // Clears what belongs to a single run; CupNum is left out because cups add up across runs.
  PopCount = RuleContinue = ShowRuleCount = Progress = 0;
  PreferencesStore& p = Prefs();
  p.SetInt(kKeyIsValid, IsValid);
  SavedDate::Write(kKeyEndTime, EndTime);
  p.SetInt(kKeyPopCount, 0);
  p.SetInt(kKeyRuleContinue, 0);
  p.SetInt(kKeyShowRuleCount, 0);
  p.SetInt(kKeyProgress, 0);
  p.Save();
}

// Adds whole days to what is left of today. A Friday start (5) gets 2880 minutes more and ends on
// Sunday night; Monday, Wednesday and Saturday get 1440; Sunday (0), Tuesday and Thursday end the
// same night.
int StarCollectActivityManager::GetDurationMinutes() const {
  const UnixSeconds now = Wall().NowUtc();
  int minutes = star_run::MinutesToEndOfDay(now);
  // Runs end on Tuesday, Thursday and Sunday nights.
  switch (star_run::Weekday(now)) {
    case 1:
    case 3:
    case 6: minutes += 1440; break;
    case 5: minutes += 2880; break;
    default: break;
  }
  return minutes;
}

void StarCollectActivityManager::AddProgress(int stars, int level) {
  if (IsValid == 0) return;
  // Negative stars count as 0, so the total does not fall.
  Progress += std::max(0, stars);
  SaveInt(kKeyProgress, Progress);
  const CompetitionServices& out = CompetitionOut();
  // Sends the run's total, not the stars just won, and only after it has been saved.
  if (Progress > 0 && HasIdentity() && out.uploadActivity) out.uploadActivity(Progress, level, ERankingType::star);
}

std::vector<StarCompetitionReward> StarCollectActivityManager::GetRankPrizes(int boardSize) const {
  return PrizesForBoard(rank_, boardSize);
}

// Sets place even when no prize comes back; it is negative or past the table then, and the
// returned reward is empty.
StarCompetitionReward StarCollectActivityManager::GetMyRankPrize(int boardSize, int& place) const {
  place = StarRankingDataManager::Instance().GetMyRank();
  const auto prizes = GetRankPrizes(boardSize);
  if (place < 0 || place >= static_cast<int>(prizes.size())) return {};
  return prizes[static_cast<std::size_t>(place)];
}

void StarCollectActivityManager::GetRankPrizeDisplay(int boardSize, int place, std::string& icon, int& count,
                                                     int& cups) const {
  const auto prizes = GetRankPrizes(boardSize);
  // Cleared before the range check, so a place without a prize gives an empty icon and zeros
  // instead of the caller's old values.
  icon.clear();
  count = cups = 0;
  if (place < 0 || place >= static_cast<int>(prizes.size())) return;
  const PrizeDisplay d = DisplayOf(prizes[static_cast<std::size_t>(place)]);
  icon = d.icon;
  count = d.count;
  cups = d.cups;
}

// The board size is the number of entries loaded now, so the answer can change when the board is
// refreshed or reset.
bool StarCollectActivityManager::CanClaimRankPrize() const {
  if (Level() < kFromLevel || IsValid == 0 || !IsEnded()) return false;
  int place = 0;
  return !GetMyRankPrize(static_cast<int>(StarRankingDataManager::Instance().Entries().size()), place).IsEmpty();
}

StarCompetitionReward StarCollectActivityManager::ClaimRankPrize() {
  if (!CanClaimRankPrize()) return {};
  int place = 0;
  // Reward and place are taken into locals before Close resets the ranking data; the milestone
  // below still needs the place.
  const StarCompetitionReward r =
      GetMyRankPrize(static_cast<int>(StarRankingDataManager::Instance().Entries().size()), place);
  GrantStarReward(r);
  // The cups are saved with the prize, before the run closes and before anything is sent, so
  // a crash between the steps cannot lose them.
  CupNum += std::max(0, r.Cups);
  SaveInt(kKeyCupNum, CupNum);
  Close();
  const CompetitionServices& out = CompetitionOut();
  // The place is within the table here, because CanClaimRankPrize has already required a prize for
  // it.
  if (out.milestone) out.milestone(kPlaceMilestones[PlaceMilestoneGroup(place)]);
  if (out.uploadCups && HasIdentity()) out.uploadCups(CupNum);
  // Works only after Close has set IsValid to 0. The new run's later end also keeps a second claim
  // from paying again.
  TryOpen();
  return r;
}

// The pop and rule counters keep their old values until TryOpen resets them.
void StarCollectActivityManager::Close() {
  IsValid = 0;
  Progress = 0;
  PreferencesStore& p = Prefs();
  p.SetInt(kKeyIsValid, 0);
  p.SetInt(kKeyProgress, 0);
  p.Save();
  const CompetitionServices& out = CompetitionOut();
  if (out.clearActivityRank) out.clearActivityRank(ERankingType::star);
  // Drops the finished run's entries so that its places are not read as those of the next run.
  StarRankingDataManager::Instance().Reset();
}

void StarCollectActivityManager::CheckExpire() {
  // A run whose prize can still be claimed stays open and is left to ClaimRankPrize.
  if (IsValid == 0 || !IsEnded() || CanClaimRankPrize()) return;
  Close();
}

// True until AddPopCount is first called in a run; TryOpen sets the count back to 0 for the next.
bool StarCollectActivityManager::ShouldPop() const { return Level() >= kFromLevel && IsValid == 1 && PopCount < 1; }

// The increment comes before the save, so the stored value equals the one in memory.
void StarCollectActivityManager::AddPopCount() { SaveInt(kKeyPopCount, ++PopCount); }

void StarCollectActivityManager::AddRuleContinue() { SaveInt(kKeyRuleContinue, ++RuleContinue); }

bool StarCollectActivityManager::IsEnded() const { return star_run::Ended(EndTime, Wall().NowUtc(), kMaxRunSeconds); }

int StarCollectActivityManager::GetSecondsLeft() const {
  // -1 means there is no run to count down.
  if (Level() < kFromLevel || IsValid == 0) return -1;
  return star_run::SecondsLeft(EndTime, Wall().NowUtc(), kMaxRunSeconds);
}

// Replaces the total, where a claim adds to it; a negative number is stored as 0.
void StarCollectActivityManager::SetCupNum(int cups) {
  CupNum = std::max(0, cups);
  SaveInt(kKeyCupNum, CupNum);
}

}  // namespace pf
