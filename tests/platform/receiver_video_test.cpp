/*
 * Takes rewarded video offers from the placement and PlayVideoAds, through the device's answer, to
 * the payout, the funnel events and the pending offer. An answer reaches the receiver when
 * bridge->Pump() runs or when a test delivers the completion itself, so checks made before that
 * see an unpaid offer. A test that wants a given outcome sets it with AdsNext before making the
 * offer. The last two tests use no fixture and check the dispatch table and the placement names
 * instead.
 */
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

using P = RewardedVideoPlacement;

class RewardedVideoTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    bridge->Tracking().Enable();
    // Counts the calls instead of granting anything, so a second payout for one video would show
    // as 2.
    bridge->Dispatch().Register(P::watchAdsToAddLive, [this] { ++lives; });
  }
  void Offer(P p, const std::string& name = "addlife") {
    bridge->Receiver().SetCurrentPlacement(p);
    bridge->Receiver().PlayVideoAds(name);
  }
  // Joins name and view_reason of each tracking event in log order, for example
  // "ad_start:watchAdsToAddLive". Both have to be strings, or get<std::string>() throws.
  std::vector<std::string> Funnel() const {
    std::vector<std::string> out;
    for (const auto& e : bridge->Log().Events())
      if (e["channel"] == "tracking") out.push_back(e["name"].get<std::string>() + ":" +
                                                    e["properties"]["view_reason"].get<std::string>());
    return out;
  }
  int lives = 0;
};

TEST_F(RewardedVideoTest, WatchedVideoPaysItsPlacementOnceAndReportsTheFunnelInOrder) {
  Offer(P::watchAdsToAddLive);
  EXPECT_EQ(lives, 0) << "nothing is paid before the device answers";
  bridge->Pump();
  EXPECT_EQ(lives, 1);
  EXPECT_EQ(Funnel(), (std::vector<std::string>{"ad_click_button:watchAdsToAddLive", "ad_start:watchAdsToAddLive",
                                                "ad_end:watchAdsToAddLive"}));
  // Paying puts the placement back to autoMax, for which Dispatch() returns false.
  EXPECT_EQ(bridge->Receiver().CurrentPlacement(), P::autoMax);
  EXPECT_EQ(CountEvent("t_" + bridge->Analytics().UnlistedToken("video_completed")), 1);
}

TEST_F(RewardedVideoTest, RepeatedOrLateCompletionPaysNothingButStillEndsTheFunnel) {
  Offer(P::watchAdsToAddLive);
  bridge->Pump();
  ClearEvents();
  // The glue and the native side both deliver; a re-delivery comes later still.
  ASSERT_TRUE(PlatformCommands::Callback(*bridge, {"PlayVideoComplete", "true"}).ok);
  // Each repeat logs an ad_end of its own, hence the 2 below, while lives stays at the 1 paid
  // during the pump: that completion used up the offer.
  ASSERT_TRUE(PlatformCommands::Callback(*bridge, {"PlayVideoComplete", "true"}).ok);
  EXPECT_EQ(lives, 1);
  EXPECT_EQ(CountEvent("ad_end"), 2);
  EXPECT_EQ(CountEvent("t_" + bridge->Analytics().UnlistedToken("video_completed")), 0);
}

TEST_F(RewardedVideoTest, OnlyTheExactTrueTextPays) {
  for (const char* text : {"True", " true", "", "TRUE", "1"}) {
    Offer(P::watchAdsToAddLive);
    bridge->Receiver().PlayVideoComplete(text);
    EXPECT_EQ(lives, 0) << text;
    EXPECT_TRUE(bridge->Receiver().PendingVideo().has_value()) << "offer untouched by \"" << text << "\"";
    // Text other than "true" leaves the offer open, so it is dropped by hand, together with the
    // device's queued messages, and the next round starts with neither.
    bridge->Receiver().CancelPendingVideo();
    device->TakeMessages();
  }
}

TEST_F(RewardedVideoTest, ClosedEarlyEndsTheFunnelUnpaidAndConsumesTheOffer) {
  ASSERT_TRUE(PlatformCommands::AdsNext(*bridge, {"next", "closed"}).ok);
  Offer(P::watchAdsToAddLive);
  bridge->Pump();
  EXPECT_EQ(lives, 0);
  const auto& last = bridge->Log().Events().back();
  EXPECT_EQ(last["name"], "ad_end");
  EXPECT_EQ(last["properties"]["view_complete"], false);
  bridge->Receiver().PlayVideoComplete("true");  // a late reward after the close
  EXPECT_EQ(lives, 0);
}

TEST_F(RewardedVideoTest, NoVideoReadyOpensTheNoAdsTipAndStopsTheFunnel) {
  PlatformCommands::AdsNext(*bridge, {"next", "unavailable"});
  Offer(P::watchAdsToAddLive);
  bridge->Pump();
  EXPECT_EQ(game.Opened("NoAdsTipWindow"), 1);
  // With no video to play the funnel stops at the click: neither ad_start nor ad_end follows.
  EXPECT_EQ(Funnel(), (std::vector<std::string>{"ad_click_button:watchAdsToAddLive"}));
  EXPECT_FALSE(bridge->Receiver().PendingVideo().has_value());
}

TEST_F(RewardedVideoTest, CompletionAfterTheSceneEndedPaysNothing) {
  Offer(P::watchAdsToAddLive);
  bridge->Receiver().CancelPendingVideo();  // the level ended while the video ran
  // The device's answer is delivered here, but finds no pending offer to pay.
  bridge->Pump();
  EXPECT_EQ(lives, 0);
}

TEST_F(RewardedVideoTest, SecondOfferBeforeTheFirstEndsIsTheOnePaid) {
  int moves = 0;
  // The handler refers to the local moves, so this placement must not be dispatched once the test
  // has returned.
  bridge->Dispatch().Register(P::watchAdsToAddMoves, [&] { ++moves; });
  PlatformCommands::AdsNext(*bridge, {"next", "paid"});
  Offer(P::watchAdsToAddLive);
  device->TakeMessages();  // the first answer never arrives
  Offer(P::watchAdsToAddMoves, "revive");
  bridge->Pump();
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(moves, 1);
}

TEST_F(RewardedVideoTest, ShopFreeCoinVideosPay250EachAndCountPerDay) {
  bridge->ShopAds().Load();
  bridge->ShopAds().ResetDaily();  // first start: stores today as the reset day
  game.shown["ShopWindow"] = false;
  for (int i = 0; i < 2; ++i) {
    Offer(P::freeCoin_ShopUI, "");
    bridge->Pump();
  }
  EXPECT_EQ(game.gold, 2 * kFreeCoinVideoReward);
  EXPECT_EQ(bridge->ShopAds().Count(), 2);
  EXPECT_EQ(Prefs().GetInt("zvk_KeyCount_ShopAds"), 2);
  EXPECT_EQ(game.Opened("ItemGetWindow"), 2);
  EXPECT_EQ(game.opened.back().second["rewards"][0]["icon"], "qox_shopItem_Coin");
  bridge->ShopAds().ResetDaily();
  EXPECT_EQ(bridge->ShopAds().Count(), 2) << "same day";
  // Call the stored reset day D. Three days back gives D-3, which is earlier and keeps the count;
  // four days on gives D+1, a later day, and the count drops to 0.
  clock->Advance(-3 * 86400);
  bridge->ShopAds().ResetDaily();
  EXPECT_EQ(bridge->ShopAds().Count(), 2) << "clock set back before the last reset";
  clock->Advance(4 * 86400);
  bridge->ShopAds().ResetDaily();
  EXPECT_EQ(Prefs().GetInt("zvk_KeyCount_ShopAds"), 0);
}

TEST(RewardedVideoDispatchTable, EveryPlacementHasAHandlerOrIsListedAsAFeatureOrAsNotYetBuilt) {
  SetPrefs(MakeMemoryPreferences());
  PlatformBridge bridge(nullptr);
  const auto& pending = RewardedVideoDispatch::NotYetBuilt();
  for (int i = 0; i < kPlacementCount; ++i) {
    auto p = static_cast<P>(i);
    int listed = 0;
    for (const auto& row : pending) listed += row.placement == p;
    for (const auto& row : RewardedVideoDispatch::RegisteredByFeatures()) listed += row.placement == p;
    bool handled = bridge.Dispatch().HasHandler(p);
    // A placement belongs in exactly one of the three places: a sum of 0 means it was forgotten, 2
    // that it has a handler as well as a row, or two rows.
    EXPECT_EQ(listed + (handled ? 1 : 0), 1) << PlacementName(p) << ": handled " << handled << ", listed " << listed;
  }
  EXPECT_FALSE(bridge.Dispatch().Dispatch(P::autoMax));
}

TEST(RewardedVideoPlacementNames, RoundTripAndOutOfRange) {
  EXPECT_STREQ(PlacementName(P::petWork_cat), "petWork_cat");
  EXPECT_EQ(static_cast<int>(P::petWork_cat), 2 + kPetWorkPlacementOffset);
  EXPECT_EQ(PlacementFromName("snowman_2021_ads_double"), P::snowman_2021_ads_double);
  // A number outside the enum gets the name autoMax, while an unknown name gives no value; the
  // next check shows that case matters.
  EXPECT_STREQ(PlacementName(static_cast<P>(99)), "autoMax");
  EXPECT_FALSE(PlacementFromName("freecoin_shopui").has_value());
}

}  // namespace
}  // namespace pf::test
