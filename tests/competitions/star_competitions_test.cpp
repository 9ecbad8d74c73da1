/*
 * Plays the novice star competition and the recurring tournament through their whole course:
 * opening, collecting stars, ranking on a board, claiming prizes and expiring. The fixture
 * replaces clock, preferences, identity, level and uploads, so a test steers a run by assigning
 * members and reads back what was sent. Both managers are shared instances that keep their state
 * in preferences, which is why they are reset and loaded again before each test. A run usually
 * goes through TryOpen, AddProgress, Board, a clock set past the end, and then a claim or
 * CheckExpire.
 */
#include <gtest/gtest.h>

#include <vector>

#include "competitions/competition_claim.hpp"
#include "competitions/competition_identity.hpp"
#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"
#include "save_folder.hpp"

namespace pf::test {
namespace {

// Local time is UTC here (offset 0). 2026-12-28 is a Monday.
UnixSeconds At(int day, int hour, int minute, int second, int month = 12) {
  CivilTime c;
  // Any month other than December falls in 2027: At(1, 10, 0, 30, 1) is Friday, 1 January 2027.
  c.year = month == 12 ? 2026 : 2027;
  c.month = month;
  c.day = day;
  c.hour = hour;
  c.minute = minute;
  c.second = second;
  return FromCivil(c);
}

// An id the competitions accept, unlike "null" or the five-letter one used in the opening cases.
const std::string kDevice(36, 'd');

struct Upload {
  int progress, level;
};

// A player on a steered level, clock and identity, with both competitions and the star board.
class StarCompetitionsTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    // Preferences and clock come before the resets and LoadSaved, so the managers start from empty
    // settings and a known Monday morning.
    SetPrefs(MakeMemoryPreferences());
    clock_ = std::make_shared<ManualWallClock>(At(28, 10, 0, 30));
    SetWall(clock_);
    StarRankingDataManager::ResetForTest();
    NoviceStarCompetitionManager::ResetForTest();
    StarCollectActivityManager::ResetForTest();
    PlayerDataManager::ResetInstanceForTest();
    RandomNameManager::ResetForTest();
    LeaderboardSources& s = Leaderboards();
    s = {};
    // The sources read the fixture's members at each call, so a test changes level or identity in
    // mid-run by plain assignment.
    s.facebookId = [this] { return facebookId_; };
    s.deviceId = [this] { return device_; };
    s.currentLevel = [this] { return level_; };
    // The board's own score follows the novice run while that is open, and the tournament
    // otherwise.
    s.starProgress = [] {
      const auto& n = NoviceStarCompetitionManager::Instance();
      return n.IsValid == 1 ? n.Progress : StarCollectActivityManager::Instance().Progress;
    };
    s.randomBelow = [](int) { return 0; };
    Links().noviceStarCompetitionValid = [] { return NoviceStarCompetitionManager::Instance().IsValid == 1; };
    EntryLinks().collectActivityValid = [this] { return collectValid_; };
    CompetitionServices& out = CompetitionOut();
    out = {};
    out.uploadActivity = [this](int p, int l, ERankingType) { uploads_.push_back({p, l}); };
    out.uploadCups = [this](int cups) {
      cupUploads_.push_back(cups);
      // Reads the saved cup count at the moment of sending, which lets a test prove that the save
      // came first. A count not yet saved would show as -1.
      savedCupsAtUpload_ = Prefs().GetInt(StarCollectActivityManager::kKeyCupNum, -1);
    };
    out.milestone = [this](const std::string& name) { milestones_.push_back(name); };
    out.unlistedMilestone = [this](const std::string& key, int i) { milestones_.push_back(key + std::to_string(i)); };
    Novice().LoadSaved();
    Tournament().LoadSaved();
  }
  void TearDown() override {
    // These callbacks capture the fixture, so they must be dropped before it is destroyed.
    Leaderboards() = {};
    CompetitionOut() = {};
    Links().noviceStarCompetitionValid = nullptr;
    EntryLinks().collectActivityValid = nullptr;
    SetWall(nullptr);
    SaveFolderTest::TearDown();
  }

  static NoviceStarCompetitionManager& Novice() { return NoviceStarCompetitionManager::Instance(); }
  static StarCollectActivityManager& Tournament() { return StarCollectActivityManager::Instance(); }

  // A star board of `others` rows scoring 1000, 999, ... above `below` rows scoring 0; the
  // player then stands at place `others` (0-based) once the own row merges.
  void Board(int others, int below = 0) {
    // The own row takes its expected place only if its score lies between the two groups: above 0
    // and, with 11 others, below 990.
    std::vector<RankField> rows;
    for (int i = 0; i < others; ++i) rows.push_back({std::to_string(5000 + i), "P", 1000 - i, 0});
    for (int i = 0; i < below; ++i) rows.push_back({std::to_string(7000 + i), "Q", 0, 0});
    StarRankingDataManager::Instance().OnRankingReceived(rows, 0);
  }

  std::shared_ptr<ManualWallClock> clock_;
  int level_ = 20;
  std::string facebookId_, device_ = kDevice;
  bool collectValid_ = false;
  std::vector<Upload> uploads_;
  std::vector<int> cupUploads_;
  std::vector<std::string> milestones_;
  // Starts at -2 to tell "nothing was uploaded" from the -1 of an unsaved count.
  int savedCupsAtUpload_ = -2;
};

TEST_F(StarCompetitionsTest, RunsEndInTheLastMinuteOfTheirDay) {
  // Durations are whole minutes up to 23:59, plus 1440 per extra day. At 10:00:30 that is 1439 -
  // 600 = 839, and the novice run always adds one day. The seconds of the opening carry over, so
  // such a run ends at 23:59:30.
  struct Case {
    UnixSeconds now;
    int novice, tournament;
  };
  // Mon 28 .. Sun 3 Jan: Mon/Wed/Sat +1 day, Fri +2, Sun/Tue/Thu the same day.
  const Case cases[] = {
      {At(28, 10, 0, 30), 839 + 1440, 839 + 1440},  // Monday
      {At(29, 23, 59, 30), 1440, 0},                 // Tuesday, the last minute
      {At(30, 0, 0, 0), 1439 + 1440, 1439 + 1440},   // Wednesday
      {At(31, 12, 0, 0), 719 + 1440, 719},            // Thursday
      {At(1, 10, 0, 30, 1), 839 + 1440, 839 + 2880},  // Friday
  };
  for (const Case& c : cases) {
    clock_->Set(c.now);
    EXPECT_EQ(Novice().GetDurationMinutes(), c.novice) << FormatIso8601(c.now);
    EXPECT_EQ(Tournament().GetDurationMinutes(), c.tournament) << FormatIso8601(c.now);
  }
  // Opened on a Friday at 10:00:30, the tournament ends on Sunday at 23:59:30.
  level_ = 60;
  clock_->Set(At(1, 10, 0, 30, 1));
  Tournament().TryOpen();
  EXPECT_EQ(FormatIso8601(Tournament().EndTime), "2027-01-03T23:59:30Z");
}

TEST_F(StarCompetitionsTest, TheNoviceRunOpensOncePerInstallInsideItsLevelsWithAnIdentity) {
  struct Case {
    int level;
    std::string facebook, device;
    bool collect;
    bool opens;
  };
  // The levels 20 to 49 are open, both ends included. A usable device id or a Facebook id is
  // enough as identity, and a running collect activity blocks the opening.
  const Case cases[] = {
      {19, "", kDevice, false, false}, {50, "", kDevice, false, false}, {20, "", kDevice, false, true},
      {49, "", kDevice, false, true},  {30, "", "null", false, false},  {30, "", "abcde", false, false},
      {30, "", kDevice, true, false},  {30, "1001", "", false, true},
  };
  for (const Case& c : cases) {
    NoviceStarCompetitionManager::ResetForTest();
    // The open status is saved and outlives a reset of the manager, so without clearing it the
    // first case that opens would block all later ones.
    Prefs().SetString(NoviceStarCompetitionManager::kKeyOpenStatus, "");
    Prefs().SetInt(NoviceStarCompetitionManager::kKeyIsValid, 0);
    Novice().LoadSaved();
    level_ = c.level;
    facebookId_ = c.facebook;
    device_ = c.device;
    collectValid_ = c.collect;
    Novice().TryOpen();
    EXPECT_EQ(Novice().IsValid, c.opens ? 1 : 0) << c.level << " '" << c.device << "'";
  }
  // The last case opened, so its saved state is still there: opened on Monday at 10:00:30, ending
  // on Tuesday.
  EXPECT_EQ(Prefs().GetString(NoviceStarCompetitionManager::kKeyOpenStatus), "NoviceStarCompetition_ID_2021_7_19,");
  EXPECT_EQ(Prefs().GetString(NoviceStarCompetitionManager::kKeyEndTime), "2026-12-29T23:59:30Z");
  // Settled, it never opens again, at any level of its range.
  collectValid_ = false;
  // Identity, level and collect activity would all permit an opening now, which leaves the saved
  // open status as the only reason to refuse.
  device_ = kDevice;
  clock_->Set(At(30, 1, 0, 0));
  Novice().CheckExpire();
  ASSERT_EQ(Novice().IsValid, 0);
  Novice().TryOpen();
  EXPECT_EQ(Novice().IsValid, 0);
}

TEST_F(StarCompetitionsTest, TheTournamentWaitsForTheNoviceRunAndTheCollectActivity) {
  level_ = 60;
  // Each step lifts one obstacle and meets the next: the novice run, then the collect activity,
  // then level 49. Only with level 50 does the tournament open.
  Novice().IsValid = 1;
  Tournament().TryOpen();
  EXPECT_EQ(Tournament().IsValid, 0);
  Novice().IsValid = 0;
  collectValid_ = true;
  Tournament().TryOpen();
  EXPECT_EQ(Tournament().IsValid, 0);
  collectValid_ = false;
  level_ = 49;
  Tournament().TryOpen();
  EXPECT_EQ(Tournament().IsValid, 0);
  level_ = 50;
  Tournament().TryOpen();
  EXPECT_EQ(Tournament().IsValid, 1);
}

TEST_F(StarCompetitionsTest, SmallBoardsStartFurtherDownThePrizeTable) {
  level_ = 60;
  struct Case {
    int board, place;
    int coins, hammers, cups;
  };
  // Places count from 0. First of 8 rows earns the same 2500 coins and one cup as third of 12, and
  // first of 4 rows earns only a hammer.
  const Case cases[] = {{50, 0, 10000, 0, 3}, {12, 2, 2500, 0, 1}, {12, 10, 0, 0, 0}, {8, 0, 2500, 0, 1},
                        {4, 0, 0, 1, 0},      {10, 5, 0, 1, 0},    {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    const auto prizes = Tournament().GetRankPrizes(c.board);
    // The prize list can be shorter than the board, so a place beyond its end counts as no prize.
    const StarCompetitionReward r =
        c.place < static_cast<int>(prizes.size()) ? prizes[static_cast<std::size_t>(c.place)] : StarCompetitionReward{};
    EXPECT_EQ(r.Coins, c.coins) << c.board << "/" << c.place;
    EXPECT_EQ(r.Hammer, c.hammers) << c.board << "/" << c.place;
    EXPECT_EQ(r.Cups, c.cups) << c.board << "/" << c.place;
    std::string icon;
    int count = 0, cups = 0;
    Tournament().GetRankPrizeDisplay(c.board, c.place, icon, count, cups);
    // The display shows a single prize: coins if there are some, otherwise hammers, otherwise a
    // count of 0 without an icon.
    EXPECT_EQ(count, c.coins > 0 ? c.coins : c.hammers);
    EXPECT_EQ(icon, c.coins > 0 ? "qox_shopItem_Coin" : (c.hammers > 0 ? "qox_shopItem_Hammer" : ""));
  }
  // The novice table is the same shift without cups: a 4-row board's first place earns a hammer.
  EXPECT_EQ(Novice().GetRankPrizes(4).front().Hammer, 1);
  EXPECT_EQ(Novice().GetRankPrizes(50).front().Coins, 10000);
}

TEST_F(StarCompetitionsTest, EveryWinUploadsTheCountEvenWithoutNewStarsAndLateStarsStillCount) {
  Novice().TryOpen();
  Novice().AddProgress(3, 21);
  // A win without new stars still sends the running total of 3, together with the newly reached
  // level.
  Novice().AddProgress(0, 22);
  ASSERT_EQ(uploads_.size(), 2u);
  EXPECT_EQ(uploads_[1].progress, 3);
  EXPECT_EQ(uploads_[1].level, 22);
  clock_->Set(At(30, 12, 0, 0));  // past the end, not yet settled
  Novice().AddProgress(2, 23);
  EXPECT_EQ(Prefs().GetInt(NoviceStarCompetitionManager::kKeyProgress), 5);
  // A device that cannot be told apart from others sends nothing.
  device_ = "null";
  // There is no Facebook id here either, so the upload count stays at 3: two wins in time and the
  // late one.
  Novice().AddProgress(1, 24);
  EXPECT_EQ(uploads_.size(), 3u);
}

TEST_F(StarCompetitionsTest, AClaimAtOneHundredStarsPaysEveryPersonalPrizeAndThePlace) {
  Novice().TryOpen();
  // 100 stars pass all three personal thresholds and also beat the twenty rows that score 0.
  Novice().AddProgress(100, 25);
  Board(0, 20);  // first of 21 rows
  clock_->Set(At(30, 0, 0, 0));
  ASSERT_TRUE(Novice().CanClaimPersonalPrize());
  ASSERT_TRUE(Novice().CanClaimRankPrize());
  // The gold is compared with the amount held before the claims, so the test does not depend on
  // what a new player starts with.
  const int gold = PlayerDataManager::Instance().Inventory().gold;
  // Personal prizes first: the place claim settles the run.
  const StarCompetitionReward personal = Novice().ClaimAllPersonalPrizes();
  const StarCompetitionReward all = personal + Novice().ClaimRankPrize();
  EXPECT_EQ(all.Coins, 10100);
  EXPECT_EQ(all.InfiniteLifeMinutes, 30);
  EXPECT_EQ(all.Hammer, 1);
  EXPECT_EQ(Prefs().GetInt(NoviceStarCompetitionManager::kKeyGetPersonalPrizeCount), 3);
  EXPECT_EQ(Prefs().GetInt(NoviceStarCompetitionManager::kKeyIsValid), 0);
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, gold + 10100);
  EXPECT_TRUE(PlayerDataManager::Instance().IsInfiniteLifeRunning());
  EXPECT_EQ(milestones_, std::vector<std::string>{"novice_star_rank0"});
  // Coins lead the list and the infinite life closes it, shown as a time instead of a count.
  const std::vector<RewardItem> items = RewardItemsOf(all);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items.front().IconName, "qox_shopItem_Coin");
  EXPECT_EQ(items.back().Text, "30m");
  // A second claim pays nothing.
  EXPECT_TRUE(Novice().ClaimRankPrize().IsEmpty());
  EXPECT_TRUE(Novice().ClaimAllPersonalPrizes().IsEmpty());
}

TEST_F(StarCompetitionsTest, PersonalPrizesFollowTheirThresholds) {
  Novice().TryOpen();
  struct Case {
    int progress, claimed;
    bool due;
  };
  // The number of prizes already claimed selects the next threshold: 15, 45, then 90 stars. At 3
  // none is left, and a count beyond the table is treated the same way.
  const Case cases[] = {{14, 0, false}, {15, 0, true}, {44, 1, false}, {45, 1, true}, {90, 2, true}, {500, 3, false}, {500, 7, false}};
  for (const Case& c : cases) {
    Novice().Progress = c.progress;
    Novice().GetPersonalPrizeCount = c.claimed;
    EXPECT_EQ(Novice().CanClaimPersonalPrize(), c.due) << c.progress << "/" << c.claimed;
  }
  EXPECT_TRUE(Novice().GetPersonalPrize().IsEmpty()) << "a damaged count of 7 gives no prize";
}

TEST_F(StarCompetitionsTest, TheTournamentClaimSavesTheCupsBeforeAnythingIsSentAndOpensTheNextRun) {
  level_ = 60;
  Tournament().TryOpen();
  // 40 stars against twelve rows of 0 give first place of 13.
  Tournament().AddProgress(40, 60);
  Board(0, 12);
  // One second past 23:59:59 is Wednesday at 00:00:00. The run opened in this claim therefore
  // lasts 1439 + 1440 minutes and ends on Thursday at 23:59:00.
  clock_->Set(At(29, 23, 59, 59) + 1);  // Tuesday's run is over
  ASSERT_TRUE(Tournament().CanClaimRankPrize());
  const StarCompetitionReward r = Tournament().ClaimRankPrize();
  EXPECT_EQ(r.Coins, 10000);
  EXPECT_EQ(Tournament().CupNum, 3);
  EXPECT_EQ(cupUploads_, std::vector<int>{3});
  // The callback already found 3 in the preferences, so a crash during the upload could not lose
  // the cups.
  EXPECT_EQ(savedCupsAtUpload_, 3);
  EXPECT_EQ(milestones_, std::vector<std::string>{"1_get_starranking1_act"});
  // Back to back: the next run is open at once with a fresh end, cups kept.
  EXPECT_EQ(Tournament().IsValid, 1);
  EXPECT_EQ(Tournament().Progress, 0);
  EXPECT_EQ(FormatIso8601(Tournament().EndTime), "2026-12-31T23:59:00Z");
  EXPECT_TRUE(StarRankingDataManager::Instance().Entries().empty());
}

TEST_F(StarCompetitionsTest, AnEndedRunWithNothingToClaimClosesOnExpiry) {
  level_ = 60;
  Tournament().TryOpen();
  Tournament().AddProgress(1, 60);
  // The others score 1000 down to 990, so a single star comes last.
  Board(11);  // place 11 of 12: no prize
  clock_->Set(At(30, 0, 0, 1));
  EXPECT_FALSE(Tournament().CanClaimRankPrize());
  // With no prize due, expiry closes the run and clears the saved stars; unlike a claim, it does
  // not open the next run here.
  Tournament().CheckExpire();
  EXPECT_EQ(Tournament().IsValid, 0);
  EXPECT_EQ(Prefs().GetInt(StarCollectActivityManager::kKeyProgress), 0);
}

TEST_F(StarCompetitionsTest, DamagedOrFarEndDatesReadAsEnded) {
  // The last date is well formed but lies about five weeks ahead, far longer than a run lasts, so
  // it is refused like text that is no date.
  const char* dates[] = {"", "garbage", "2027-02-01T00:00:00Z"};
  for (const char* date : dates) {
    // The values are stored before the reset because LoadSaved takes the run from the preferences.
    Prefs().SetInt(NoviceStarCompetitionManager::kKeyIsValid, 1);
    Prefs().SetInt(NoviceStarCompetitionManager::kKeyProgress, 3);
    Prefs().SetString(NoviceStarCompetitionManager::kKeyEndTime, date);
    NoviceStarCompetitionManager::ResetForTest();
    Novice().LoadSaved();
    EXPECT_TRUE(Novice().IsEnded()) << date;
    EXPECT_EQ(Novice().GetSecondsLeft(), -1) << date;
  }
  // A clock set back a few hours only lengthens the run.
  Prefs().SetString(NoviceStarCompetitionManager::kKeyEndTime, "2026-12-29T23:59:30Z");
  NoviceStarCompetitionManager::ResetForTest();
  Novice().LoadSaved();
  // Monday 06:00:00 is earlier than the usual opening moment of these tests. The time left to
  // Tuesday 23:59:30 simply grows to 41 hours, 59 minutes and 30 seconds.
  clock_->Set(At(28, 6, 0, 0));
  EXPECT_EQ(Novice().GetSecondsLeft(), 41 * 3600 + 59 * 60 + 30);
}

}  // namespace
}  // namespace pf::test
