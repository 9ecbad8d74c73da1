/*
 * Runs a timed collecting contest whose whole setup, from storage keys to dates and prizes, comes
 * from a Variant; two such variants are built at the end and share all the logic. TryOpen starts a
 * run inside a dated window, level wins pass through AddLevelCollected and CommitLevelCollected
 * into Progress, and Progress earns personal prizes and feeds the ranking board. Once the end time
 * has passed, ClaimRankReward pays the place and closes the run, or CheckExpire closes it when
 * nothing is left to claim. Changes are written to preferences as they happen. Both activities use
 * the same BellRankingDataManager, so they must not run together.
 */
#include "competitions/collect_activity/collect_activity_manager.hpp"

#include <algorithm>
#include <climits>

#include "board/core/game_play.hpp"
#include "competitions/competition_claim.hpp"
#include "competitions/competition_identity.hpp"
#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/saved_date.hpp"
#include "player/player_services.hpp"

namespace pf {

namespace {

// Milestones of the places reached: 1, 2, 3, 4-5, 6-10 (both copies share them).
constexpr const char* kPlaceMilestones[5] = {"1_get_bellranking1_act", "1_get_bellranking2_act",
                                             "1_get_bellranking3_act", "1_get_bellranking4to5_act",
                                             "1_get_bellranking6to10_act"};
constexpr const char* kRulesMilestone = "1_read_bellrules_act";

// With last set, the time is the final second of the day, which makes an end date inclusive.
CivilTime Day(int year, int month, int day, bool last) {
  CivilTime c;
  c.year = year;
  c.month = month;
  c.day = day;
  if (last) {
    c.hour = 23;
    c.minute = 59;
    c.second = 59;
  }
  return c;
}

CollectActivityBase::Window Span(const char* id, int y0, int m0, int d0, int y1, int m1, int d1) {
  return {id, Day(y0, m0, d0, false), Day(y1, m1, d1, true)};
}

CollectActivityReward Reward(int coin, int rocket, int hammer, int cross, int lifeMinutes) {
  CollectActivityReward r(coin);
  r.Rocket = rocket;
  r.Hammer = hammer;
  r.CrossRocket = cross;
  r.InfiniteLifeMinutes = lifeMinutes;
  return r;
}

CollectActivityReward Hammers(int n) { return Reward(0, 0, n, 0, 0); }

int BoardSize() { return static_cast<int>(BellRankingDataManager::Instance().Entries().size()); }

int Clamped(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

bool CollectActivityReward::IsEmpty() const {
  return Coin < 1 && Rocket < 1 && Bomb < 1 && ColorBall < 1 && Hammer < 1 && CrossRocket < 1 && FerrisWheel < 1 &&
         InfiniteLifeMinutes < 1 && FreeRocketMinutes < 1 && FreeBombMinutes < 1 && FreeColorBallMinutes < 1;
}

// The free-minute fields have no place in this conversion; Grant starts those separately.
StarCompetitionReward CollectActivityReward::AsStarReward() const {
  StarCompetitionReward s(Coin);
  s.Rocket = Rocket;
  s.Bomb = Bomb;
  s.ColorBall = ColorBall;
  s.Hammer = Hammer;
  s.CrossRocket = CrossRocket;
  s.FerrisWheel = FerrisWheel;
  s.InfiniteLifeMinutes = InfiniteLifeMinutes;
  return s;
}

CollectActivityReward operator+(const CollectActivityReward& a, const CollectActivityReward& b) {
  CollectActivityReward s;
  s.Coin = a.Coin + b.Coin;
  s.Rocket = a.Rocket + b.Rocket;
  s.Bomb = a.Bomb + b.Bomb;
  s.ColorBall = a.ColorBall + b.ColorBall;
  s.Hammer = a.Hammer + b.Hammer;
  s.CrossRocket = a.CrossRocket + b.CrossRocket;
  s.FerrisWheel = a.FerrisWheel + b.FerrisWheel;
  s.InfiniteLifeMinutes = a.InfiniteLifeMinutes + b.InfiniteLifeMinutes;
  s.FreeRocketMinutes = a.FreeRocketMinutes + b.FreeRocketMinutes;
  s.FreeBombMinutes = a.FreeBombMinutes + b.FreeBombMinutes;
  s.FreeColorBallMinutes = a.FreeColorBallMinutes + b.FreeColorBallMinutes;
  return s;
}

// The earliest date as EndTime makes an activity that was never opened count as ended.
CollectActivityBase::CollectActivityBase(Variant v)
    : EndTime(SavedDate::kEarliest), PopCountResetTime(SavedDate::kEarliest), variant_(std::move(v)) {}

int CollectActivityBase::Level() const { return LeaderboardSources::Ask(Leaderboards().currentLevel); }

void CollectActivityBase::SaveInt(const char* key, int value) const {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

// The fields are read before CheckExpire, which judges by validity, end time, progress and prize
// count together. The board is loaded last, after a possible Close has reset it.
void CollectActivityBase::LoadSaved() {
  PrizeThresholds = variant_.thresholds;
  PersonalPrizes = variant_.personalPrizes;
  RankRewards = variant_.rankRewards;
  const Keys& k = variant_.keys;
  const PreferencesStore& p = Prefs();
  // Values out of range read as a closed, fresh activity rather than as nonsense counts.
  IsValid = p.GetInt(k.isValid, 0) == 1 ? 1 : 0;
  EndTime = SavedDate::Read(k.endTime);
  PopCountResetTime = SavedDate::Read(k.popCountResetTime);
  OpenStatus = p.GetString(k.openStatus, "");
  PopCount = std::max(0, p.GetInt(k.popCount, 0));
  RuleContinue = std::max(0, p.GetInt(k.ruleContinue, 0));
  ShowRuleCount = std::max(0, p.GetInt(k.showRuleCount, 0));
  Progress = std::max(0, p.GetInt(k.progress, 0));
  GetPersonalPrizeCount = Clamped(p.GetInt(k.personalPrizeCount, 0), 0, 3);
  CashNum = std::max(0.f, p.GetFloat(k.cashNum, 0.f));
  // Progress restored from storage counts as already shown, so HasUnshownProgress reports only
  // what is gained after loading.
  ShownProgress = Progress;
  // A run with progress is left as it is here, even when its end time has passed.
  if (Progress <= 0) CheckExpire();
  BellRankingDataManager::Instance().LoadSaved();
}

// Finds the window around the current time, reading its dates as local time. Both bounds are
// exclusive, so the exact first and last seconds belong to no window. On failure end is set to now
// and id is emptied.
bool CollectActivityBase::FindOpenWindow(UnixSeconds& end, std::string& id) const {
  const UnixSeconds now = Wall().NowUtc();
  for (const Window& w : variant_.windows) {
    const UnixSeconds start = SavedDate::FromLocalCivil(w.start);
    const UnixSeconds last = SavedDate::FromLocalCivil(w.end);
    if (start < now && now < last) {
      end = last;
      id = w.id;
      return true;
    }
  }
  end = now;
  id.clear();
  return false;
}

// Starts a run only when each guard passes: level reached, no novice star competition, the other
// activity not running, an identity present, a current window not used before, and no run of its
// own in progress. It can be called repeatedly, since a failed guard changes nothing.
void CollectActivityBase::TryOpen() {
  if (Level() < kFromLevel) return;
  if (NoviceStarCompetitionValid()) return;
  if (Other().IsValid == 1) return;
  if (!HasIdentity()) return;
  UnixSeconds end = 0;
  std::string id;
  if (!FindOpenWindow(end, id)) return;
  // OpenStatus lists the ids of windows already opened, each followed by a comma. Finding the id
  // there stops a window from being entered a second time after its run was closed. The search is
  // for a substring, so no id may be contained in another.
  if (OpenStatus.find(id) != std::string::npos) return;
  if (IsValid != 0) return;
  IsValid = 1;
  EndTime = end;
  OpenStatus += id + ",";
  // Counters are zeroed here as well as in Close, because closing after a rank reward leaves the
  // progress and prize count standing.
  PopCount = RuleContinue = ShowRuleCount = Progress = ShownProgress = GetPersonalPrizeCount = 0;
  CashNum = 0;
  const Keys& k = variant_.keys;
  PreferencesStore& p = Prefs();
  p.SetInt(k.isValid, 1);
  SavedDate::Write(k.endTime, EndTime);
  p.SetString(k.openStatus, OpenStatus);
  for (const char* key : {k.popCount, k.ruleContinue, k.showRuleCount, k.progress, k.personalPrizeCount})
    p.SetInt(key, 0);
  p.SetFloat(k.cashNum, 0.f);
  p.Save();
  if (const auto& m = CompetitionOut().milestone) m(variant_.openMilestone);
}

void CollectActivityBase::ResetDailyPopCount() {
  if (Level() <= 49 || IsValid != 1) return;
  const UnixSeconds now = Wall().NowUtc();
  // The stored time changes only when a new local day is seen, so PopCount returns to zero at most
  // once a day and ShouldPop can then be true again.
  if (SavedDate::SameLocalDay(now, PopCountResetTime)) return;
  PopCountResetTime = now;
  PopCount = 0;
  SavedDate::Write(variant_.keys.popCountResetTime, now);
  SaveInt(variant_.keys.popCount, 0);
}

// Ends the run and resets the ranking board, so anything that depends on the player's rank must be
// read first. With clearProgress false, the progress and prize count remain, in memory and in
// storage, until TryOpen zeroes them.
void CollectActivityBase::Close(bool clearProgress) {
  IsValid = 0;
  PreferencesStore& p = Prefs();
  p.SetInt(variant_.keys.isValid, 0);
  if (clearProgress) {
    Progress = ShownProgress = GetPersonalPrizeCount = 0;
    p.SetInt(variant_.keys.progress, 0);
    p.SetInt(variant_.keys.personalPrizeCount, 0);
  }
  p.Save();
  if (const auto& clear = CompetitionOut().clearActivityRank) clear(ERankingType::collect_activity);
  BellRankingDataManager::Instance().Reset();
}

// An ended run stays open while a personal prize or a rank reward can still be claimed; closing it
// would make both claims fail, since they require IsValid to be 1.
void CollectActivityBase::CheckExpire() {
  if (IsValid != 1 || !IsEnded() || CanClaimPersonalPrize() || CanClaimRankReward()) return;
  Close(true);
}

bool CollectActivityBase::ShouldPop() const { return Level() > 49 && IsValid == 1 && PopCount < 1; }

void CollectActivityBase::IncPopCount() { SaveInt(variant_.keys.popCount, ++PopCount); }

bool CollectActivityBase::IsEnded() const { return Wall().NowUtc() >= EndTime; }

// Returns -1 when there is no running activity or the level is below 50. The remaining time is
// computed in 64 bits and capped before it is narrowed to int.
int CollectActivityBase::GetSecondsLeft() const {
  if (Level() <= 49 || IsValid != 1 || IsEnded()) return -1;
  const long long left = EndTime - Wall().NowUtc();
  return static_cast<int>(std::min<long long>(left, INT_MAX));
}

// difference is written even when the result is false, and may then be zero or belong to a closed
// run.
bool CollectActivityBase::HasUnshownProgress(int& difference) const {
  difference = Progress - ShownProgress;
  return IsValid == 1 && difference > 0;
}

// Collected items gather in LevelCollected during the level and reach Progress only through
// CommitLevelCollected. Replays of levels below the current one add nothing.
void CollectActivityBase::AddLevelCollected(int count, int x, int y) {
  if (IsValid != 1) return;
  if (GamePlay::mLevelInfo && GamePlay::mLevelInfo->levelIndex < Level()) return;  // a replay
  LevelCollected.Count += std::max(0, count);
  collect_tips::ShowAtCell(variant_.tipKind, count, x, y);
}

bool CollectActivityBase::TryGetLevelCollected(int& count) const {
  count = LevelCollected.Count;
  return count > 0;
}

void CollectActivityBase::Upload(int level) const {
  const auto& up = CompetitionOut().uploadActivity;
  if (Progress > 0 && up && HasIdentity()) up(Progress, level, ERankingType::collect_activity);
}

// ShownProgress is left behind on purpose of display: with Progress 40 and 7 bells, Progress
// becomes 47, ShownProgress stays 40 and HasUnshownProgress reports 7.
void CollectActivityBase::CommitLevelCollected(int levelInPlay) {
  if (IsValid != 1) return;
  const int bells = LevelCollected.Count;
  // Counted once: a second call for the same win adds nothing.
  LevelCollected.Count = 0;
  if (bells <= 0) return;
  // Comparing against the room left avoids signed overflow; a sum that would not fit stops at
  // INT_MAX.
  Progress = bells > INT_MAX - Progress ? INT_MAX : Progress + bells;
  Upload(levelInPlay);
  SaveInt(variant_.keys.progress, Progress);
  BellRankingDataManager& board = BellRankingDataManager::Instance();
  board.MergeMyEntry(true);
}

// Adds to Progress directly, without LevelCollected, and moves ShownProgress along so that no
// difference is reported.
void CollectActivityBase::AddProgress(int count) {
  if (IsValid != 1 || count <= 0) return;
  Progress = count > INT_MAX - Progress ? INT_MAX : Progress + count;
  ShownProgress = Progress;  // bought bells do not fly
  Upload(Level() - 1);
  SaveInt(variant_.keys.progress, Progress);
  BellRankingDataManager& board = BellRankingDataManager::Instance();
  board.MergeMyEntry(true);
  board.Grow(0, true);
}

void CollectActivityBase::SetCashNum(float cash) {
  CashNum = std::max(0.f, cash);
  Prefs().SetFloat(variant_.keys.cashNum, CashNum);
  Prefs().Save();
}

// The index stops at the last threshold: with 50, 180 and 600, a count of 3 still gives 600.
// CanClaimPersonalPrize therefore needs its own check on the count. An empty list gives INT_MAX.
int CollectActivityBase::GetNextPrizeThreshold() const {
  if (PrizeThresholds.empty()) return INT_MAX;
  const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, GetPersonalPrizeCount)),
                                              PrizeThresholds.size() - 1);
  return PrizeThresholds[i];
}

CollectActivityReward CollectActivityBase::GetCurrentPersonalPrize() const {
  if (GetPersonalPrizeCount < 0 || GetPersonalPrizeCount >= static_cast<int>(PersonalPrizes.size())) return {};
  return PersonalPrizes[static_cast<std::size_t>(GetPersonalPrizeCount)];
}

// Prizes are claimed in order against total progress, which is not spent: with 200 collected and
// one prize taken, 200 >= 180 allows the second.
bool CollectActivityBase::CanClaimPersonalPrize() const {
  return Level() >= kFromLevel && IsValid == 1 && GetPersonalPrizeCount <= 2 && Progress >= GetNextPrizeThreshold();
}

// The star reward path covers items, coins and infinite life. Free minutes are started only on
// request and only if the service is set.
void CollectActivityBase::Grant(const CollectActivityReward& r, bool withFreeMinutes) const {
  GrantStarReward(r.AsStarReward());
  if (!withFreeMinutes) return;
  const auto& start = Services().startFreeMinutes;
  if (!start) return;
  if (r.FreeRocketMinutes > 0) start(ItemKind::prop_RandomPosRocket, r.FreeRocketMinutes);
  if (r.FreeBombMinutes > 0) start(ItemKind::prop_RandomPosBomb, r.FreeBombMinutes);
  if (r.FreeColorBallMinutes > 0) start(ItemKind::prop_RandomPosBall, r.FreeColorBallMinutes);
}

// The prize must be read before the count goes up, because the count is its index. After the first
// claim the count is 1, so the milestone uses index 0. A claim that is not allowed returns an
// empty reward and changes nothing.
CollectActivityReward CollectActivityBase::ClaimPersonalPrize() {
  if (!CanClaimPersonalPrize()) return {};
  const CollectActivityReward r = GetCurrentPersonalPrize();
  Grant(r, true);
  SaveInt(variant_.keys.personalPrizeCount, ++GetPersonalPrizeCount);
  if (const auto& m = CompetitionOut().milestone) m(variant_.prizeMilestones[GetPersonalPrizeCount - 1]);
  return r;
}

CollectActivityReward CollectActivityBase::ClaimAllPersonalPrizes() {
  CollectActivityReward sum;
  // Attempts beyond what has been reached add an empty reward: from a fresh run with 200 progress,
  // thresholds 50 and 180 pay and the third attempt, at 600, does not.
  for (int i = 0; i < 3; ++i) sum = sum + ClaimPersonalPrize();
  return sum;
}

// Takes the last n rewards, so a smaller board loses the top ones. With the six rewards 10000,
// 5000, 3000 coins and 3, 2, 1 hammers, two participants get 3 - 1 = 2 hammers for first place and
// 1 for second.
std::vector<CollectActivityReward> CollectActivityBase::GetRankRewards(int participants) const {
  const int n = std::clamp(participants, 0, static_cast<int>(RankRewards.size()));
  return {RankRewards.end() - n, RankRewards.end()};
}

// index receives the zero-based rank even when it earns nothing; a negative rank or one past the
// rewards gives an empty reward.
CollectActivityReward CollectActivityBase::GetMyRankReward(int participants, int& index) const {
  index = BellRankingDataManager::Instance().GetMyRank();
  const auto rewards = GetRankRewards(participants);
  if (index < 0 || index >= static_cast<int>(rewards.size())) return {};
  return rewards[static_cast<std::size_t>(index)];
}

bool CollectActivityBase::CanClaimRankReward() const {
  if (Level() <= 49 || IsValid != 1 || !IsEnded()) return false;
  int index = 0;
  return !GetMyRankReward(BoardSize(), index).IsEmpty();
}

// Reward and index are taken before Close, which resets the board they come from. The closed state
// then makes a second claim return an empty reward.
CollectActivityReward CollectActivityBase::ClaimRankReward() {
  if (!CanClaimRankReward()) return {};
  int index = 0;
  const CollectActivityReward r = GetMyRankReward(BoardSize(), index);
  Grant(r, false);
  Close(false);
  // The place milestones cover the first ten ranks; the reported event uses a rank counted from 1.
  if (const auto& m = CompetitionOut().milestone; m && index < 10) m(kPlaceMilestones[PlaceMilestoneGroup(index)]);
  if (const auto& track = Services().trackEvent)
    track("marathon_reward", {{"marathon_rank", index + 1}, {"marathon_cost_amount", CashNum}});
  // This comes last because a new run zeroes CashNum, which the event above still reports. The
  // closed run has freed the activity, so a window that is current now can open at once.
  TryOpen();
  return r;
}

// Gives one icon for a reward: the first positive field in the order below, so a reward of coins
// and a rocket shows the coins. Minutes are not considered, and a reward made of them alone leaves
// key empty and count at 0.
void CollectActivityBase::GetRankRewardItem(int participants, int index, std::string& key, int& count) const {
  key.clear();
  count = 0;
  const auto rewards = GetRankRewards(participants);
  if (index < 0 || index >= static_cast<int>(rewards.size())) return;
  const CollectActivityReward& r = rewards[static_cast<std::size_t>(index)];
  const std::pair<int, const char*> fields[] = {
      {r.Coin, "qox_shopItem_Coin"},   {r.Rocket, "qox_shopItem_Rocket"},
      {r.Bomb, "qox_shopItem_Bomb"},   {r.ColorBall, "qox_shopItem_ColorBall"},
      {r.Hammer, "qox_shopItem_Hammer"}, {r.CrossRocket, "qox_shopItem_CrossRocket"},
      {r.FerrisWheel, "qox_shopItem_FerrisWheel"}};
  for (const auto& [n, icon] : fields)
    if (n > 0) {
      key = icon;
      count = n;
      return;
    }
}

void CollectActivityBase::IncRuleContinue() {
  SaveInt(variant_.keys.ruleContinue, ++RuleContinue);
  // The milestone goes out on the first increment of a run, since TryOpen sets the counter back to
  // zero.
  if (RuleContinue == 1)
    if (const auto& m = CompetitionOut().milestone) m(kRulesMilestone);
}

namespace {

CollectActivityBase::Variant February() {
  CollectActivityBase::Variant v;
  // The keys are assigned by position, so their order must match the fields of Keys. Changing a
  // string makes values saved under the old one read as their defaults.
  v.keys = {"qmr_KeyIsValid_CollectActivityManager",
            "qmr_KeyEndTime_CollectActivityManager",
            "qmr_KeyPopCountResetTime_CollectActivityManager",
            "qmr_KeyOpenStatus_CollectActivityManager_20201013",
            "qmr_KeyPopCount_CollectActivityManager",
            "qmr_KeyRuleContinue_CollectActivityManager",
            "qmr_KeyShowRuleCount_CollectActivityManager",
            "qmr_KeyProgress_CollectActivityManager",
            "qmr_KeyGetPersonalPrizeCount_CollectActivityManager",
            "qmr_KeyCashNum_CollectActivityManager"};
  v.windows = {Span("vkt_CollectActivity_2024_2_5_to_2_6", 2024, 2, 5, 2024, 2, 6),
               Span("vkt_CollectActivity_2024_2_7_to_2_8", 2024, 2, 7, 2024, 2, 8),
               Span("vkt_CollectActivity_2024_2_9_to_2_11", 2024, 2, 9, 2024, 2, 11),
               Span("vkt_CollectActivity_2024_2_12_to_2_13", 2024, 2, 12, 2024, 2, 13),
               Span("vkt_CollectActivity_2024_2_14_to_2_15", 2024, 2, 14, 2024, 2, 15),
               Span("vkt_CollectActivity_2024_2_16_to_2_18", 2024, 2, 16, 2024, 2, 18),
               Span("vkt_CollectActivity_2024_2_19_to_2_20", 2024, 2, 19, 2024, 2, 20),
               Span("vkt_CollectActivity_2024_2_21_to_2_22", 2024, 2, 21, 2024, 2, 22),
               Span("vkt_CollectActivity_2024_2_23_to_2_25", 2024, 2, 23, 2024, 2, 25)};
  // Totals for the three personal prizes, counted from the start of the run. Thresholds, prizes
  // and prize milestones are matched by index, and the claiming code works with exactly three.
  v.thresholds = {50, 180, 600};
  CollectActivityReward second;
  second.InfiniteLifeMinutes = second.FreeRocketMinutes = second.FreeBombMinutes = second.FreeColorBallMinutes = 30;
  v.personalPrizes = {Reward(0, 0, 1, 0, 30), second, Reward(1000, 0, 1, 1, 30)};
  // Best place first. The length sets how many places can be rewarded, here six.
  v.rankRewards = {CollectActivityReward(10000), CollectActivityReward(5000), CollectActivityReward(3000),
                   Hammers(3), Hammers(2), Hammers(1)};
  v.tipKind = CollectTipKind::bell;
  v.openMilestone = "1_open_bellcollect_act";
  v.prizeMilestones[0] = "1_get_bellprize1_act";
  v.prizeMilestones[1] = "1_get_bellprize2_act";
  v.prizeMilestones[2] = "1_get_bellprize3_act";
  return v;
}

CollectActivityBase::Variant NewYear() {
  CollectActivityBase::Variant v;
  v.keys = {"wispMap_KeyIsValid_CollectActivity_NewYear2023",
            "wispMap_KeyEndTime_CollectActivity_NewYear2023",
            "vkt_KeyPopCountResetTime_CollectActivity_NewYear2023",
            "vkt_KeyOpenStatus_CollectActivity_NewYear2023_20201013",
            "wispMap_KeyPopCount_CollectActivity_NewYear2023",
            "wispMap_KeyRuleContinue_CollectActivity_NewYear2023",
            "wispMap_KeyShowRuleCount_CollectActivity_NewYear2023",
            "wispMap_KeyProgress_CollectActivity_NewYear2023",
            "wispMap_KeyGetPersonalPrizeCount_CollectActivity_NewYear2023",
            "vkt_KeyCashNum_CollectActivity_NewYear2023"};
  v.windows = {Span("vkt_CollectActivity_2023_12_27_to_12_28", 2023, 12, 27, 2023, 12, 28),
               Span("vkt_CollectActivity_2023_12_29_to_12_31", 2023, 12, 29, 2023, 12, 31),
               Span("vkt_CollectActivity_2024_1_1_to_1_2", 2024, 1, 1, 2024, 1, 2)};
  // Out of reach in play, as the copy was set up.
  v.thresholds = {999999, 999999, 999999};
  v.personalPrizes = {Reward(25, 1, 0, 0, 0), Reward(50, 1, 1, 0, 0), Reward(100, 1, 1, 1, 0)};
  v.rankRewards = {CollectActivityReward(10000), CollectActivityReward(5000), CollectActivityReward(2500),
                   Hammers(3), Hammers(3)};
  // Five single hammers follow the three coin rewards and two triple hammers, which makes ten
  // rewarded places.
  for (int i = 0; i < 5; ++i) v.rankRewards.push_back(Hammers(1));
  v.tipKind = CollectTipKind::new_year_2023;
  v.openMilestone = "1_open_fireworkscollect_act";
  v.prizeMilestones[0] = "1_get_fireworksprize1_act";
  v.prizeMilestones[1] = "1_get_fireworksprize2_act";
  v.prizeMilestones[2] = "1_get_fireworksprize3_act";
  return v;
}

}  // namespace

CollectActivityManager::CollectActivityManager() : CollectActivityBase(February()) {}
// Each activity names the other here, and TryOpen uses it to refuse a start while the other is
// running.
const CollectActivityBase& CollectActivityManager::Other() const { return CollectActivity_NewYear2023::Instance(); }

CollectActivity_NewYear2023::CollectActivity_NewYear2023() : CollectActivityBase(NewYear()) {}
const CollectActivityBase& CollectActivity_NewYear2023::Other() const { return CollectActivityManager::Instance(); }

}  // namespace pf
