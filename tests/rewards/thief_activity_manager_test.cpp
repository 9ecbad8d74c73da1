/*
 * Tests the thief chase from its opening conditions to the catch reward. A chase starts at the
 * player's current level, runs to the end of the day and moves through copy statuses; a success
 * can be turned into boosters and a piece once. Position, status, copy index and fail counts must
 * survive a reload, so several tests plant odd values in the preferences and load the manager
 * again. The last test follows the link functions that swap a map level for the thief's copy
 * level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/preferences.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/services/thief_links.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_fixture.hpp"
#include "rewards/thief/thief_activity_manager.hpp"
#include "rewards/thief/thief_entry.hpp"

namespace pf::test {
namespace {

constexpr UnixSeconds kDay = 86400;

// The chase on a hand-set clock (local time = UTC): the first run on the fixture's start day,
// the tests a day later with 25 minutes played today, at level index 40.
class Thief : public PlayerFixture {
 public:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    // Loaded before the clock moves, so the first run's day is the start day. A chase is refused
    // on that day, so the tests stand on the next one.
    Platform().AppOpen().Load();
    clock->Advance(static_cast<double>(kDay) + 10 * 3600);  // the next day, 10:00
    ReachLevel(40);
    PlayMinutes(25);
    Reload();
  }
  void TearDown() override {
    ThiefActivityManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  ProgressManager& Levels() { return Progress(); }
  ManualWallClock& Clock() { return *clock; }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Today's minutes as saved: the first start of the day has reset them already.
  void PlayMinutes(float minutes) {
    FeatureAndStrategyManager::Instance().Load();
    // The first load takes care of the daily reset. The second falls on the same day and keeps the
    // planted minutes; planted before the first, they would be wiped.
    Prefs().SetFloat("zvk_KeyToday_PlayTime_FeatureAndStrategyManager", minutes);
    FeatureAndStrategyManager::Instance().Load();
  }
  void Reload() {
    ThiefActivityManager::ResetInstanceForTest();
    M().Load();
  }
  ThiefActivityManager& M() { return ThiefActivityManager::Instance(); }
};

TEST(ThiefDifficulty, OnlyTwoWholeNumbersForACopyLevelCountAndCarriageReturnsAreTrimmed) {
  // A line is a copy level counted from 1 and a number added to that level's list in file order:
  // "1,2" and "1,4" give list 0 the values 2 and 4. Lines with letters, one or three fields, or a
  // level of 0 or 51 are dropped whole, so "2, x" leaves list 1 empty.
  const auto lists = ThiefActivityManager::ParseDifficulty("1,2\r\n1,4\r\na,b\n1\n1,2,3\n0,5\n51,3\n\n50,7\r\n2, x\n");
  ASSERT_EQ(lists.size(), 50u);
  EXPECT_EQ(lists[0], (std::vector<int>{2, 4}));
  EXPECT_EQ(lists[49], (std::vector<int>{7}));
  for (std::size_t i = 1; i < 49; ++i) EXPECT_TRUE(lists[i].empty()) << i;
}

TEST_F(Thief, ANewChaseStartsOnTheCurrentLevelAndEndsAtTheDaysEnd) {
  ASSERT_TRUE(M().CanStart());
  M().Start();
  EXPECT_TRUE(M().IsValid());
  EXPECT_EQ(M().ThiefPos(), 40);
  EXPECT_EQ(M().GetCopyStatus(), ThiefCopyStatus::new_activity);
  // The last second of the second day. From 10:00 that is 14 hours less one second.
  EXPECT_EQ(M().EndTime(), static_cast<UnixSeconds>(kStart) + 2 * kDay - 1);
  EXPECT_EQ(M().GetRemainingSeconds(), 14 * 3600 - 1);
  EXPECT_FALSE(M().CanStart()) << "one chase at a time";
  // The chase is over at the end second itself, not one later.
  clock->Advance(14 * 3600 - 1);
  M().CheckExpire();
  EXPECT_FALSE(M().IsValid());
}

TEST_F(Thief, NoChaseStartsBeforeItsGatesOpen) {
  struct Case {
    const char* what;
    std::function<void(Thief&)> set;
  };
  const Case cases[] = {
      {"below level 34",
       [](Thief& t) {
         Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", "3,3");
         t.Levels().Load();
       }},
      {"on the first run's day", [](Thief& t) { t.Clock().Advance(-12 * 3600); }},
      {"before 20 minutes of play today", [](Thief& t) { t.PlayMinutes(19.5f); }},
      {"within 20 minutes of a catch",
       [](Thief& t) { SavedDate::Write(ThiefActivityManager::kCatchTimeKey, t.Clock().NowUtc() - 19 * 60), t.Reload(); }},
      {"once all 50 are caught", [](Thief& t) { t.M().SetCopyIndex(50); }},
      {"within the map's last 10 levels",
       [](Thief& t) {
         // Finishes all but the last ten levels, which puts the player on the first of those ten.
         for (int i = 0; i < t.Levels().LevelCount() - 10; ++i) t.Levels().SetStars(i, 3);
       }},
  };
  // Every case starts from a fresh fixture, because the changes would pile up. The CanStart check
  // before the change shows that this one change closes the gate. The last case is torn down by
  // the framework.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    ASSERT_TRUE(M().CanStart());
    c.set(*this);
    EXPECT_FALSE(M().CanStart()) << c.what;
  }
}

TEST_F(Thief, ACatchPaysTwoOfEachStartBoosterAndOnePieceOnce) {
  M().Start();
  // The reward is paid for the success status alone and ends the chase, which is why the second
  // call returns zeros and adds nothing.
  M().SetCopyStatus(ThiefCopyStatus::success);
  ASSERT_TRUE(M().IsCaught());
  const ThiefCatchReward r = M().GrantCatchReward();
  EXPECT_EQ(r.startRocket, 2);
  EXPECT_EQ(r.startBomb, 2);
  EXPECT_EQ(r.startColorBall, 2);
  EXPECT_EQ(Data().Inventory().randomPosRocket, 2);
  EXPECT_EQ(Data().Inventory().randomPosBall, 2);
  // The copy index moves on to the next copy level, so the following chase does not repeat this
  // one.
  EXPECT_EQ(M().CopyIndex(), 1);
  EXPECT_EQ(M().PiggyPieces(), 1);
  EXPECT_FALSE(M().IsValid());
  EXPECT_EQ(M().GrantCatchReward().startRocket, 0) << "the catch is over";
  EXPECT_EQ(Data().Inventory().randomPosRocket, 2);
  EXPECT_FALSE(M().CanStart()) << "20 minutes after a catch";
  // Exactly 20 minutes are enough; the gate test shows that 19 are not.
  clock->Advance(20 * 60);
  EXPECT_TRUE(M().CanStart());
}

TEST_F(Thief, ACopyLevelLeftByClosingTheGameCountsAsLostWithoutAFailCount) {
  M().Start();
  M().SetCopyStatus(ThiefCopyStatus::playing);
  // A saved status of playing can be met at load only if the game was closed during the level. It
  // is read as fail, while the fail count moves just through AddCopyFailCount.
  Reload();
  EXPECT_EQ(M().GetCopyStatus(), ThiefCopyStatus::fail);
  EXPECT_EQ(M().GetCopyLevel(0)->failCount, 0);
  M().AddCopyFailCount(0);
  M().AddCopyFailCount(99);  // out of range: no count changes, the list is saved all the same
  const std::string saved = Prefs().GetString(ThiefActivityManager::kFailCountKey);
  EXPECT_EQ(saved.substr(0, 4), "1,0,");
  EXPECT_EQ(saved.back(), ',');
  // Unreadable and empty pieces become 0 without shifting the rest, so the 3 stays with copy level
  // 1.
  Prefs().SetString(ThiefActivityManager::kFailCountKey, "x,3,,");
  Reload();
  EXPECT_EQ(M().GetCopyLevel(0)->failCount, 0);
  EXPECT_EQ(M().GetCopyLevel(1)->failCount, 3);
  EXPECT_EQ(M().GetCopyLevel(2)->failCount, 0);
}

TEST_F(Thief, PositionsAndIndicesStayInsideTheMapAndTheSet) {
  // The thief can stand no further than the last level but one, index LevelCount() - 2, and no
  // lower than 0.
  M().SetThiefPos(1000000);
  EXPECT_EQ(M().ThiefPos(), Progress().LevelCount() - 2);
  M().SetThiefPos(-5);
  EXPECT_EQ(M().ThiefPos(), 0);
  // 50 is one past the last copy index and means that none is left, so 77 is cut to 50 and there
  // is no current copy level.
  Prefs().SetInt(ThiefActivityManager::kCopyIndexKey, 77);
  Reload();
  EXPECT_EQ(M().CopyIndex(), 50);
  EXPECT_EQ(M().GetCurrentCopyLevel(), nullptr);
  Prefs().SetInt(ThiefActivityManager::kCopyIndexKey, -3);
  Reload();
  EXPECT_EQ(M().CopyIndex(), 0);
  const LevelInfo* first = M().GetCopyLevel(0);
  ASSERT_NE(first, nullptr);
  // Copy indices count from 0 but file names from 1.
  EXPECT_EQ(first->fileName, "thief_level_0001");
  EXPECT_EQ(first->kind, LevelKind::thief_copy_level);
  EXPECT_EQ(first->difficulty, 2);
}

TEST_F(Thief, TheThiefsLevelPlaysItsCopyAndAMissingCopyFileLeavesTheMapLevel) {
  // Fills the link table that PlayLevelInfo goes through. The swap applies to the thief's level
  // alone, so level 41 stays normal.
  RegisterThief();
  M().Start();
  ASSERT_TRUE(M().IsThiefAtLevel(40));
  EXPECT_EQ(thief_links::PlayLevelInfo(40).fileName, "thief_level_0001");
  EXPECT_EQ(thief_links::PlayLevelInfo(41).kind, LevelKind::normal);
  // A data folder without the copy files: the level the thief stands on plays as itself.
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "popfall_thief_no_copies";
  std::filesystem::create_directories(empty / "LevelData");
  SetDataDir(empty.string());
  // Taken by value while the empty folder is in place. The data folder is a process-wide setting,
  // so it is put back before anything else is read.
  const LevelInfo played = thief_links::PlayLevelInfo(40);
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  std::filesystem::remove_all(empty);
  EXPECT_EQ(played.kind, LevelKind::normal);
  EXPECT_EQ(played.levelIndex, 40);
  // The links are process-wide too; left filled, they would reach into later tests.
  ThiefEntry() = ThiefLinks{};
  PiggyEntry() = PiggyLinks{};
}

}  // namespace
}  // namespace pf::test
