// The top bar: the lives half in each of its states, and the coin number that holds while
// rewards show and counts up as coins land.
#include <gtest/gtest.h>

#include "home_fixture.hpp"
#include "map/top_bar_widget.hpp"

namespace pf {
namespace {

using test::HomeTest;

// Unlimited time takes precedence: with 3 hours of it, 2 lives and 100 seconds to the next one,
// the view shows "~" and the unlimited time. From a day up the minutes are dropped, so the extra
// 600 seconds do not appear. While refilling, 800 seconds reads as 13:20, and a negative wait is
// held at 00:00.
TEST(TopBarLives, EveryStateShowsItsTextsAndMarkers) {
  constexpr long long kDay = 86400;
  struct Case {
    const char* what;
    long long infinite;
    int lives, toNext;
    TopBarWidget::LivesView view;
  };
  const Case cases[] = {
      {"unlimited for days", 2 * kDay + 5 * 3600 + 600, 5, 0, {"~", "2d5h", false, false, false}},
      {"unlimited, last day", 3 * 3600, 2, 100, {"~", "03:00:00", false, false, false}},
      {"unlimited for ten years", 3650 * kDay, 5, 0, {"~", "", true, false, false}},
      {"full", 0, 5, 0, {"5", "", false, true, false}},
      {"refilling", 0, 4, 800, {"4", "13:20", false, false, true}},
      {"refill due but not applied", 0, 0, -30, {"0", "00:00", false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(TopBarWidget::ComputeLives(c.infinite, c.lives, c.toNext), c.view) << c.what;
}

TEST(TopBarGold, EachLandingCoinStepsTowardsTheBalanceAndTheLastShowsIt) {
  // 1,000 shown, 1,300 owned: three coins fly, each landing lowers the count first.
  int shown = 1000;
  // The last argument is the number of coins still in the air after this landing. The gap is
  // shared among them and the coin that just landed: (1300 - 1000) / 3 = 100, then (1300 - 1100) /
  // 2 = 100, and with none left the balance itself shows.
  shown = TopBarWidget::StepGold(shown, 1300, 2);
  EXPECT_EQ(shown, 1100);
  shown = TopBarWidget::StepGold(shown, 1300, 1);
  EXPECT_EQ(shown, 1200);
  shown = TopBarWidget::StepGold(shown, 1300, 0);
  EXPECT_EQ(shown, 1300);
  EXPECT_EQ(TopBarWidget::StepGold(500, 200, 0), 200) << "a balance that fell is never overshot";
  EXPECT_EQ(TopBarWidget::StepGold(-50, 0, 3), 0) << "clamped to 0";
  EXPECT_EQ(TopBarWidget::FormatGold(1300), "1,300");
  EXPECT_EQ(TopBarWidget::FormatGold(999), "999");
  EXPECT_EQ(TopBarWidget::FormatGold(1234567), "1,234,567");
}

class TopBarOnHome : public HomeTest {};

TEST_F(TopBarOnHome, CoinsHoldWhileARewardShowsAndSnapAfterItCloses) {
  RegisterBlank("ItemGetWindow");
  // inv is the test's own copy, so each change of gold has to go back through SetInventory()
  // before the game can see it.
  PlayerInventory inv = PlayerDataManager::Instance().Inventory();
  inv.SetGold(1000);
  PlayerDataManager::Instance().SetInventory(inv);
  OpenHome();
  Seconds(1.1);
  EXPECT_EQ(TextOf(MainWindow::kType, "TextGold"), "1,000");
  PanelHelper::Instance().OpenWindow("ItemGetWindow");
  inv.SetGold(1300);
  PlayerDataManager::Instance().SetInventory(inv);
  Seconds(2.1);
  EXPECT_EQ(TextOf(MainWindow::kType, "TextGold"), "1,000") << "held while the reward shows";
  // Two coins land; the overlay says how many still fly.
  int flying = 1;
  // With one coin still flying the gap of 300 is split in two, so the first refresh shows 1,150.
  // At zero the next refresh shows the full balance.
  Links().coinsInFlight = [&] { return flying; };
  PanelHelper::Instance().HideWindow("ItemGetWindow");
  MainWindow::Instance->RefreshTopBar();
  EXPECT_EQ(TextOf(MainWindow::kType, "TextGold"), "1,150");
  flying = 0;
  MainWindow::Instance->RefreshTopBar();
  EXPECT_EQ(TextOf(MainWindow::kType, "TextGold"), "1,300");
}

TEST_F(TopBarOnHome, LivesAndGoldTapsOpenTheirFeatures) {
  // A counter and not a flag, so a tap that opened the feature twice would fail as well.
  int lives = 0;
  std::string shopPlace;
  Links().openBuyLives = [&] { ++lives; };
  Links().openShop = [&](const std::string& place) { shopPlace = place; };
  OpenHome();
  Tap(MainWindow::kType, "ButtonLive");
  Tap(MainWindow::kType, "ButtonGold");
  EXPECT_EQ(lives, 1);
  EXPECT_EQ(shopPlace, TopBarWidget::kShopPlace);
}

}  // namespace
}  // namespace pf
