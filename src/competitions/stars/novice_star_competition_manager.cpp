/*
 * Runs the life of the novice star competition: TryOpen starts a run, AddProgress counts its
 * stars, the claim methods pay, and Settle ends it. IsValid tells whether a run is open, and stays
 * 1 past the end time until Settle. What changes is written to the preferences at once. LoadSaved
 * has to come first, as it also fills the prize tables. An ended run is settled when
 * ClaimRankPrize pays the place or CheckExpire finds nothing left to claim.
 */
#include "competitions/stars/novice_star_competition_manager.hpp"

#include <algorithm>

#include "competitions/competition_claim.hpp"
#include "competitions/competition_identity.hpp"
#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_run.hpp"
#include "engine/preferences.hpp"
#include "frame/services/home_entry_links.hpp"
#include "platform/saved_date.hpp"

namespace pf {

namespace {

StarCompetitionReward Hammers(int n) {
  StarCompetitionReward r;
  r.Hammer = n;
  return r;
}

}  // namespace

NoviceStarCompetitionManager::NoviceStarCompetitionManager() : EndTime(SavedDate::kEarliest) {}

int NoviceStarCompetitionManager::Level() const { return LeaderboardSources::Ask(Leaderboards().currentLevel); }

void NoviceStarCompetitionManager::LoadSaved() {
  StarCompetitionReward lives;
  lives.InfiniteLifeMinutes = 30;
  StarCompetitionReward boosters;
  boosters.Hammer = boosters.CrossRocket = boosters.FerrisWheel = 1;
  personal_ = {lives, boosters, StarCompetitionReward(100)};
  // Ten places, counted from zero: three of coins, then 3 hammers, 2 hammers and five times 1.
  // Assigning before appending keeps a second load from doubling the list.
  rank_ = {StarCompetitionReward(10000), StarCompetitionReward(5000), StarCompetitionReward(2500), Hammers(3), Hammers(2)};
  for (int i = 0; i < 5; ++i) rank_.push_back(Hammers(1));

  PreferencesStore& p = Prefs();
  IsValid = p.GetInt(kKeyIsValid, 0);
  EndTime = SavedDate::Read(kKeyEndTime);
  OpenStatus = p.GetString(kKeyOpenStatus);
  PopCount = p.GetInt(kKeyPopCount, 0);
  Progress = p.GetInt(kKeyProgress, 0);
  GetPersonalPrizeCount = p.GetInt(kKeyGetPersonalPrizeCount, 0);
  // Only a run without stars is tested here; one with stars waits for a later CheckExpire, such as
  // the window's on leaving.
  if (Progress <= 0) CheckExpire();
}

void NoviceStarCompetitionManager::Save() const {
  PreferencesStore& p = Prefs();
  p.SetInt(kKeyIsValid, IsValid);
  SavedDate::Write(kKeyEndTime, EndTime);
  p.SetString(kKeyOpenStatus, OpenStatus);
  p.SetInt(kKeyPopCount, PopCount);
  p.SetInt(kKeyProgress, Progress);
  p.SetInt(kKeyGetPersonalPrizeCount, GetPersonalPrizeCount);
  p.Save();
}

void NoviceStarCompetitionManager::TryOpen() {
  const int level = Level();
  if (level < kFromLevel || level > kToLevel) return;
  const HomeEntryLinks& l = EntryLinks();
  if (entry_links::Flag(l.collectActivityValid) || entry_links::Flag(l.collectNewYear2023Valid)) return;
  if (!HasIdentity()) return;
  // Settle saves OpenStatus unchanged, so an id once listed keeps the competition from opening
  // again.
  if (OpenStatus.find(kId) != std::string::npos) return;
  if (IsValid != 0) return;
  IsValid = 1;
  EndTime = Wall().NowUtc() + static_cast<UnixSeconds>(GetDurationMinutes()) * 60;
  OpenStatus += std::string(kId) + ",";
  PopCount = Progress = GetPersonalPrizeCount = 0;
  Save();
}

int NoviceStarCompetitionManager::GetDurationMinutes() const {
  // With 360 minutes of the day left this gives 1800, or 30 hours, which TryOpen turns into
  // seconds.
  return star_run::MinutesToEndOfDay(Wall().NowUtc()) + 1440;
}

void NoviceStarCompetitionManager::AddProgress(int stars, int level) {
  if (IsValid == 0) return;
  // A negative count adds nothing. The upload below carries the running total, not the gain.
  Progress += std::max(0, stars);
  Prefs().SetInt(kKeyProgress, Progress);
  Prefs().Save();
  const CompetitionServices& out = CompetitionOut();
  if (Progress > 0 && HasIdentity() && out.uploadActivity) out.uploadActivity(Progress, level, ERankingType::star);
}

int NoviceStarCompetitionManager::GetCurrentThreshold() const {
  if (GetPersonalPrizeCount == 0) return thresholds_[0];
  if (GetPersonalPrizeCount == 1) return thresholds_[1];
  return thresholds_[2];
}

bool NoviceStarCompetitionManager::CanClaimPersonalPrize() const {
  // After the third claim the count is 3 and falls outside this range, though GetCurrentThreshold
  // would still answer 90.
  return Level() >= kFromLevel && IsValid != 0 && GetPersonalPrizeCount >= 0 && GetPersonalPrizeCount <= 2 &&
         Progress >= GetCurrentThreshold();
}

StarCompetitionReward NoviceStarCompetitionManager::GetPersonalPrize() const {
  if (GetPersonalPrizeCount < 0 || GetPersonalPrizeCount >= static_cast<int>(personal_.size())) return {};
  return personal_[static_cast<std::size_t>(GetPersonalPrizeCount)];
}

StarCompetitionReward NoviceStarCompetitionManager::ClaimPersonalPrize() {
  if (!CanClaimPersonalPrize()) return {};
  const StarCompetitionReward r = GetPersonalPrize();
  GrantStarReward(r);
  // Raising the count moves on to the next threshold, so the same prize is not paid again.
  ++GetPersonalPrizeCount;
  Prefs().SetInt(kKeyGetPersonalPrizeCount, GetPersonalPrizeCount);
  Prefs().Save();
  return r;
}

StarCompetitionReward NoviceStarCompetitionManager::ClaimAllPersonalPrizes() {
  StarCompetitionReward sum;
  // One try for each prize, against the next threshold in turn. With 50 stars and nothing claimed,
  // 15 and 45 pass, and the third try fails at 90 and adds an empty reward.
  for (int i = 0; i < 3; ++i) sum = sum + ClaimPersonalPrize();
  return sum;
}

std::vector<StarCompetitionReward> NoviceStarCompetitionManager::GetRankPrizes(int boardSize) const {
  return PrizesForBoard(rank_, boardSize);
}

StarCompetitionReward NoviceStarCompetitionManager::GetMyRankPrize(int boardSize, int& place) const {
  place = StarRankingDataManager::Instance().GetMyRank();
  const auto prizes = GetRankPrizes(boardSize);
  // A place below zero or past the list earns nothing; the caller still gets the place itself.
  if (place < 0 || place >= static_cast<int>(prizes.size())) return {};
  return prizes[static_cast<std::size_t>(place)];
}

void NoviceStarCompetitionManager::GetRankPrizeDisplay(int boardSize, int place, std::string& icon, int& count) const {
  const auto prizes = GetRankPrizes(boardSize);
  icon.clear();
  count = 0;
  if (place < 0 || place >= static_cast<int>(prizes.size())) return;
  const PrizeDisplay d = DisplayOf(prizes[static_cast<std::size_t>(place)]);
  icon = d.icon;
  count = d.count;
}

bool NoviceStarCompetitionManager::CanClaimRankPrize() const {
  if (Level() < kFromLevel || IsValid == 0 || !IsEnded()) return false;
  int place = 0;
  return !GetMyRankPrize(static_cast<int>(StarRankingDataManager::Instance().Entries().size()), place).IsEmpty();
}

StarCompetitionReward NoviceStarCompetitionManager::ClaimRankPrize() {
  if (!CanClaimRankPrize()) return {};
  int place = 0;
  const StarCompetitionReward r =
      GetMyRankPrize(static_cast<int>(StarRankingDataManager::Instance().Entries().size()), place);
  GrantStarReward(r);
  // The reward and the place are read before this, because Settle resets the board they come from.
  // Passing false keeps the count of personal prizes.
  Settle(false);
  const CompetitionServices& out = CompetitionOut();
  if (out.unlistedMilestone) out.unlistedMilestone("novice_star_rank", PlaceMilestoneGroup(place));
  TryOpen();
  return r;
}

void NoviceStarCompetitionManager::Settle(bool zeroPersonal) {
  IsValid = 0;
  Progress = 0;
  if (zeroPersonal) GetPersonalPrizeCount = 0;
  Save();
  const CompetitionServices& out = CompetitionOut();
  if (out.clearActivityRank) out.clearActivityRank(ERankingType::star);
  StarRankingDataManager::Instance().Reset();
}

void NoviceStarCompetitionManager::CheckExpire() {
  // An unpaid prize of either kind holds an ended run open, with its stars intact.
  if (IsValid == 0 || !IsEnded() || CanClaimPersonalPrize() || CanClaimRankPrize()) return;
  Settle(true);
}

// The windows raise PopCount as they show, so this holds until the first showing of a run.
bool NoviceStarCompetitionManager::ShouldPop() const { return Level() >= kFromLevel && IsValid == 1 && PopCount < 1; }

void NoviceStarCompetitionManager::AddPopCount() {
  ++PopCount;
  Prefs().SetInt(kKeyPopCount, PopCount);
  Prefs().Save();
}

bool NoviceStarCompetitionManager::IsEnded() const { return star_run::Ended(EndTime, Wall().NowUtc(), kMaxRunSeconds); }

int NoviceStarCompetitionManager::GetSecondsLeft() const {
  if (Level() < kFromLevel || IsValid == 0) return -1;
  return star_run::SecondsLeft(EndTime, Wall().NowUtc(), kMaxRunSeconds);
}

}  // namespace pf
