/*
 * Checks the win streak count of PushLevelManager: how it maps to stages, how the level reached
 * locks it, and what survives a reload. Progress supplies the unlock, since the cap follows the
 * current level, and the preferences hold the count and the flags between instances.
 */
#include <gtest/gtest.h>

#include "player/player_fixture.hpp"
#include "player/push_level_manager.hpp"

namespace pf::test {
namespace {

class WinStreak : public PlayerFixture {
 protected:
  // Stars on every index below the given one make it the current level, so ReachLevel(15) stars
  // records 0 to 14.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Renews this one manager; the fixture's Restart would renew the others too and does not load
  // this one.
  void Reload() {
    PushLevelManager::ResetInstanceForTest();
    Streak().Load();
  }
  PushLevelManager& Streak() { return PushLevelManager::Instance(); }
};

TEST(WinStreakStages, CountsMapToThreeStagesAndUpToThreeBombs) {
  struct Case {
    int count, stage;
  };
  for (const Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
    EXPECT_EQ(PushLevelManager::Stage(c.count), c.stage) << c.count;
    EXPECT_EQ(PushLevelManager::StartBombs(c.count), c.stage) << c.count;
  }
}

TEST_F(WinStreak, BelowTheUnlockTheCountIsHeldAtZero) {
  ReachLevel(14);
  Prefs().SetInt(PushLevelManager::kWinCountKey, 4);
  Reload();
  EXPECT_EQ(Streak().GetStreakCap(), PushLevelManager::kLockedCap);
  EXPECT_EQ(Streak().WinCount(), 0);
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kWinCountKey), 0) << "the load stores the drop";
  Streak().AddWin();
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kWinCountKey), 0) << "a win while locked stores 0, not 1";
  EXPECT_FALSE(Streak().AtStake());

  // The cap opens without a reload once the current level goes from 14 to 15.
  ReachLevel(15);
  EXPECT_EQ(Streak().GetStreakCap(), PushLevelManager::kOpenCap);
  Streak().AddWin();
  Streak().AddWin();
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kWinCountKey), 2);
  EXPECT_TRUE(Streak().AtStake());
  Reload();
  EXPECT_EQ(Streak().WinCount(), 2) << "a closed game keeps the streak";
  Streak().ResetWinCount();
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kWinCountKey), 0);
}

TEST_F(WinStreak, TheTipAndIntroFlagsGoUpOnceAndStay) {
  ReachLevel(15);
  Reload();
  EXPECT_FALSE(Streak().HasShownTip());
  Streak().MarkTipShown();
  Streak().MarkIntroSeen();
  Reload();
  EXPECT_TRUE(Streak().HasShownTip());
  EXPECT_TRUE(Streak().IntroSeen());
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kHasTipKey), 1);
  EXPECT_EQ(Prefs().GetInt(PushLevelManager::kIntroSeenKey), 1);
}

}  // namespace
}  // namespace pf::test
