// The continue offer's rules: bundles by offer, the buttons beside the coin button, the loss
// warning, and payouts that find no offer waiting.
#include <gtest/gtest.h>

#include <string>

#include "level_ui/moves_use_out_window.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

using Extra = MovesUseOutWindow::Extra;

TEST(ContinueBundle, EachOfferAddsMoreBoostersUpToTheFourth) {
  struct Case {
    // The number of the offer, counted from 1. Zero gives an empty bundle, and numbers past 4
    // repeat the fourth: 9 yields the same as 4.
    int count;
    std::string key;
    // Picture 0 stands for both no offer and the plain first one, so the text key is what tells
    // them apart.
    int picture, rockets, bombs, balls;
  };
  const Case cases[] = {
      {0, "", 0, 0, 0, 0},
      {1, "Add5", 0, 0, 0, 0},
      {2, "Add5AndRocket", 1, 1, 0, 0},
      {3, "Add5AndRocketBomb", 2, 1, 1, 0},
      {4, "Add5AndBoosters", 3, 1, 1, 1},
      {9, "Add5AndBoosters", 3, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto b = MovesUseOutWindow::BundleFor(c.count);
    EXPECT_EQ(b.textKey, c.key);
    EXPECT_EQ(b.picture, c.picture);
    EXPECT_EQ(b.rockets, c.rockets);
    EXPECT_EQ(b.bombs, c.bombs);
    EXPECT_EQ(b.colourBalls, c.balls);
  }
}

// Coins that cover the price settle it first, which includes a price of 0. From the second offer
// on there is no extra button either. Otherwise the video needs both a ready ad and the feature,
// and cash takes its place if one is missing.
TEST(ContinueButtons, VideoOnlyOnTheFirstOfferWhenCoinsAreShortAndTheStoreWhenNoVideoCanPlay) {
  struct Case {
    int coins, price, count;
    bool videoReady, feature;
    Extra extra;
  };
  const Case cases[] = {
      {1000, 1000, 1, true, true, Extra::none},    // enough coins: the coin button alone
      {999, 1000, 1, true, true, Extra::video},    // short, a video and the feature
      {999, 1000, 1, false, true, Extra::cash},    // no video ready
      {999, 1000, 1, true, false, Extra::cash},    // the feature is off
      {0, 2000, 2, true, true, Extra::none},       // from the second offer: coins only (the shop)
      {0, 0, 1, true, true, Extra::none},          // a free continue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.price) + " offer " + std::to_string(c.count));
    EXPECT_EQ(MovesUseOutWindow::ChooseExtra(c.coins, c.price, c.count, c.videoReady, c.feature), c.extra);
  }
  EXPECT_STREQ(MovesUseOutWindow::LossTextKey(false), "YouWillLoseOneLife");
  EXPECT_STREQ(MovesUseOutWindow::LossTextKey(true), "loseCrown");
}

class LateContinuePayout : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // The bridge is global, so TearDown removes it again before the player state goes.
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    MovesUseOutWindow::RegisterWindows();
  }
  void TearDown() override {
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
};

TEST_F(LateContinuePayout, AStorePurchaseWithNoOfferWaitingIsCreditedAsCoinsAndALateVideoPaysNothing) {
  // The test rests on no offer window existing; with one, the purchase could continue the level
  // instead.
  ASSERT_EQ(MovesUseOutWindow::Instance(), nullptr);
  // Compared with the starting amount, so the test does not depend on how much gold a new player
  // has.
  const int before = Data().Inventory().gold;
  Data().BuyShopItem(MovesUseOutWindow::kContinueCommodity);
  EXPECT_EQ(Data().Inventory().gold, before + MovesUseOutWindow::kLateContinueCoins);
  EXPECT_EQ(Data().Inventory().PayCount, 1) << "the purchase itself is still recorded";
  MovesUseOutWindow::OnAdRewarded();
  // The same total as before: the video adds nothing to the coins already credited.
  EXPECT_EQ(Data().Inventory().gold, before + MovesUseOutWindow::kLateContinueCoins);
  EXPECT_FALSE(MovesUseOutWindow::AwaitingPlayer());
}

}  // namespace
}  // namespace pf
