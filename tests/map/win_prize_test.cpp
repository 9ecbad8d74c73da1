// The win prize: the wins it asks for, the track that fills as they come, and the prize the
// full track grants once, shown in the reward pop-ups.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "home_fixture.hpp"
#include "map/home_level_panel/home_level_panel.hpp"
#include "map/win_prize/win_prize_manager.hpp"
#include "map/win_prize/win_prize_widget.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

// Home fixture that replaces the reward pop-up with a recorder. The pop-up counts as open until a
// test calls closeShown().
class WinPrize : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    WinPrizeManager::ResetForTest();
    PanelHelper::RegisterWindow(RootWindow::kType, RootWindow::Fill);
    Links().showRewards = [this](std::vector<RewardItem> rewards, FeatureLinks::Done closed) {
      shown.push_back(std::move(rewards));
      closeShown = std::move(closed);
    };
  }
  void TearDown() override {
    WinPrizeManager::ResetForTest();
    HomeTest::TearDown();
  }
  // Acts like a restart with saved counts: the preferences are written first, then the manager is
  // dropped and a new one loads them.
  void SetCounts(int wins, int prizes) {
    Prefs().SetInt(WinPrizeManager::kWinCountKey, wins);
    Prefs().SetInt(WinPrizeManager::kPrizeCountKey, prizes);
    WinPrizeManager::ResetForTest();
    WinPrizeManager::Instance().Load();
  }
  // Opening the window is also what sets off a claim that is due: the tests call nothing else
  // before they check the grant.
  WinPrizeWidget& OpenTrack() {
    PanelHelper::Instance().OpenWindow(RootWindow::kType);
    Frames(2);
    return *HomeLevelPanel::Instance->mWinPrizeWidget;
  }
  float GirlX(const WinPrizeWidget& w) { return w.mGirl->Rect()->AnchoredPosition().x; }
  std::vector<std::vector<RewardItem>> shown;
  FeatureLinks::Done closeShown;
};

TEST_F(WinPrize, FifteenWinsBeforeTheFirstPrizeThenTwentyForEveryLaterOne) {
  struct Case {
    int prizes, required;
  };
  // Only a prize count of exactly zero asks for 15 wins, so a negative count such as -3 gets 20.
  for (const Case c : {Case{0, 15}, Case{1, 20}, Case{2, 20}, Case{40, 20}, Case{-3, 20}}) {
    WinPrizeManager::Instance().prizeCount = c.prizes;
    EXPECT_EQ(WinPrizeManager::Instance().GetRequiredWins(), c.required) << c.prizes;
  }
  // The loop left the prize count at -3, so the counts start afresh before a win is added.
  SetCounts(0, 0);
  WinPrizeManager::Instance().AddWin();
  EXPECT_EQ(Prefs().GetInt(WinPrizeManager::kWinCountKey), 1) << "a win is saved at once";
  EXPECT_FALSE(WinPrizeManager::Instance().TryClaim({}));
  EXPECT_EQ(WinPrizeManager::Instance().winCount, 1) << "too few wins change nothing";
}

TEST_F(WinPrize, FourteenWinsWalkTheGirlMostOfTheWayAndClaimNothing) {
  SetCounts(14, 0);
  const int gold = Gold();
  WinPrizeWidget& track = OpenTrack();
  Seconds(0.5);
  // The track is 590 wide and centred on zero, from -295 to 295. Each of 15 wins moves the girl
  // 39.33, so 14 wins put her at 550.67 - 295 = 255.67.
  EXPECT_NEAR(GirlX(track), 590.f / 15 * 14 - 295, 0.1f);
  EXPECT_NEAR(track.mProgress->FillAmount(), 14.f / 15, 1e-4f);
  EXPECT_EQ(TextOf(RootWindow::kType, "TextWinCount"), "14/15");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Gold(), gold);
  // Marks 0 to 15 stand along the track; the rest wait for a longer requirement.
  int marks = 0;
  for (Node* m : track.mLineList) marks += m->ActiveSelf();
  // Fifteen steps need sixteen marks, because the start has one too; the last stands at the end of
  // the track.
  EXPECT_EQ(marks, 16);
  EXPECT_NEAR(track.mLineList[15]->Rect()->AnchoredPosition().x, 295, 0.01f);
}

TEST_F(WinPrize, AFullTrackGrantsTheFirstPrizeOnceShowsItAndStartsAgain) {
  SetCounts(15, 0);
  const int gold = Gold();
  WinPrizeWidget& track = OpenTrack();
  Seconds(0.5);
  EXPECT_NEAR(GirlX(track), 295, 0.01f) << "the girl reaches the box";
  EXPECT_EQ(Gold(), gold + 50);
  // Both counts are saved with the grant, before the pop-up closes, so leaving the game at this
  // point cannot bring the prize back.
  EXPECT_EQ(Prefs().GetInt(WinPrizeManager::kWinCountKey), 0);
  EXPECT_EQ(Prefs().GetInt(WinPrizeManager::kPrizeCountKey), 1);
  const long long life = PlayerDataManager::Instance().InfiniteLifeSecondsLeft();
  // Thirty minutes are 1800 seconds; the lower bound allows for time that passes during the test.
  EXPECT_GT(life, 1790);
  EXPECT_LE(life, 1800);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_EQ(shown[0][0].Kind, ItemKind::gold);
  EXPECT_EQ(shown[0][0].Text, "50");
  EXPECT_EQ(shown[0][1].IconName, "qox_heart_Infinite");
  EXPECT_EQ(shown[0][1].Text, "30m");
  // Refreshing again before the pop-up closes grants nothing more.
  HomeLevelPanel::Instance->RefreshLevelState();
  Seconds(0.5);
  EXPECT_EQ(Gold(), gold + 50);
  EXPECT_EQ(shown.size(), 1u);
  // Closing the pop-up redraws the track for the next prize, from empty.
  ASSERT_TRUE(closeShown);
  closeShown();
  Seconds(0.2);
  EXPECT_NEAR(GirlX(track), WinPrizeWidget::kStartX, 0.01f);
  EXPECT_FLOAT_EQ(track.mProgress->FillAmount(), 0);
  // One prize has now been granted, so the requirement is 20 and the track shows 21 marks.
  EXPECT_EQ(TextOf(RootWindow::kType, "TextWinCount"), "0/20");
  int marks = 0;
  for (Node* m : track.mLineList) marks += m->ActiveSelf();
  EXPECT_EQ(marks, 21);
}

TEST_F(WinPrize, ManyWinsUnseenStillGrantOnePrizeOfCoinsABoosterAndMinutesOfLives) {
  // After one prize the requirement is 20, so 47 wins would cover it twice. Even so, one prize is
  // granted and the count goes to 0, with no 27 wins carried over.
  SetCounts(47, 1);
  auto& inv = PlayerDataManager::Instance().Inventory();
  // The booster's kind is random, so the sum of all three is compared; it is taken before the
  // track opens, because opening grants the prize.
  const int boosters = inv.randomPosRocket + inv.randomPosBomb + inv.randomPosBall;
  const int gold = Gold();
  OpenTrack();
  Seconds(0.5);
  EXPECT_EQ(WinPrizeManager::Instance().winCount, 0);
  EXPECT_EQ(WinPrizeManager::Instance().prizeCount, 2);
  ASSERT_EQ(shown.size(), 1u);
  const int coins = Gold() - gold;
  EXPECT_TRUE(coins == 10 || coins == 20 || coins == 30) << coins;
  const auto& after = PlayerDataManager::Instance().Inventory();
  EXPECT_EQ(after.randomPosRocket + after.randomPosBomb + after.randomPosBall, boosters + 1);
  // Every later prize is coins, one start booster and 10, 20 or 30 minutes of lives.
  for (int i = 0; i < 30; ++i) {
    // The draw is random, so it is repeated and every result has to fit the allowed shapes.
    const auto items = WinPrizeManager::GetRandomPrizes();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, ItemKind::gold);
    EXPECT_EQ(items[1].count, 1);
    EXPECT_TRUE(items[1].kind == ItemKind::prop_RandomPosRocket || items[1].kind == ItemKind::prop_RandomPosBomb ||
                items[1].kind == ItemKind::prop_RandomPosBall);
    const std::string minutes = WinPrizeManager::CountText(items[2]);
    EXPECT_TRUE(minutes == "10m" || minutes == "20m" || minutes == "30m") << minutes;
  }
  // For endless lives the text comes from the last field, so 1.5 gives "1.5h" although the count
  // is 0; coins use the count.
  EXPECT_EQ(WinPrizeManager::CountText({ItemKind::live_Infinite, 0, "", "", 1.5f}), "1.5h");
  EXPECT_EQ(WinPrizeManager::CountText({ItemKind::gold, 30, "", ""}), "30");
}

}  // namespace
}  // namespace pf
