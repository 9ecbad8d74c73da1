// The lives window and the limits of its free-life video.
#include "map/buy_live_window.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/saved_date.hpp"
#include "preview_fixture.hpp"

namespace pf {
namespace {

using LivesOffer = PreviewFixture;
using LivesWindow = PreviewFixture;

// Each case stamps an offer, moves the clock on and asks again. The cap is exclusive: with a
// maximum of 3, a count of 2 still offers and a count of 3 does not. The pause is exclusive too:
// with 600 seconds, exactly 600 is too early and 601 is enough.
TEST_F(LivesOffer, DailyCapAndPauseFollowTheRemoteValues) {
  struct Case {
    const char* maxTime;
    const char* frequency;
    int shownToday;
    int secondsSinceLast;
    bool offered;
  };
  const Case cases[] = {
      {"999", "0", 0, 1, true},     {"3", "0", 2, 1, true},      {"3", "0", 3, 1, false},
      {"0", "0", 0, 1, false},      {"999", "600", 0, 300, false}, {"999", "600", 0, 600, false},
      {"999", "600", 0, 601, true},
      {"999", "0", 0, -3600, false},  // the clock went back before the last offer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxTime) + "/" + c.frequency + " shown " + std::to_string(c.shownToday));
    Remote(BuyLiveAdsManager::kMaxTimeName, c.maxTime);
    Remote(BuyLiveAdsManager::kFrequencyName, c.frequency);
    auto& m = BuyLiveAdsManager::Instance();
    m.SetAdsShowCount(c.shownToday);
    m.MarkAdShown();
    clock->Advance(c.secondsSinceLast);
    EXPECT_EQ(m.CanShowAd(), c.offered);
  }
}

// The daily count may only be reset by a later day. If a clock set back also reset it, a player
// could win new offers by changing the date.
TEST_F(LivesOffer, ANewDayResetsTheCountAClockSetBackDoesNot) {
  auto& m = BuyLiveAdsManager::Instance();
  m.CheckDailyReset();
  m.SetAdsShowCount(3);
  clock->Advance(-86400);
  m.CheckDailyReset();
  EXPECT_EQ(m.AdsShowCount(), 3) << "the clock went back a day";
  // One day back and two forward ends one day after the first check, which is the new day that
  // clears the count.
  clock->Advance(2 * 86400);
  // A new instance has only the stored values to go by, so this also shows that the count and the
  // reset time survive a restart.
  BuyLiveAdsManager::ResetForTest();
  BuyLiveAdsManager::Instance().Load();
  BuyLiveAdsManager::Instance().CheckDailyReset();
  EXPECT_EQ(BuyLiveAdsManager::Instance().AdsShowCount(), 0);
  EXPECT_EQ(store->GetInt(BuyLiveAdsManager::kShowCountKey), 0);
  EXPECT_EQ(BuyLiveAdsManager::Instance().LastResetTime(), Wall().NowUtc());
}

TEST_F(LivesOffer, LifetimeVideoMilestones) {
  // Empties the log first, so the later read holds only what the loop below sends.
  Events("attribution");
  auto& m = BuyLiveAdsManager::Instance();
  // Walks through every total from 1 to 10. Only 1, 3, 5 and 10 send an event, and the last total
  // is the one left in the store.
  for (int n = 1; n <= 10; ++n) m.SetAdsTotalCount(n);
  EXPECT_EQ(Events("attribution"), (std::vector<std::string>{"AddLive_RV_1", "AddLive_RV_3", "AddLive_RV_5", "AddLive_RV_10"}));
  EXPECT_EQ(store->GetInt(BuyLiveAdsManager::kTotalCountKey), 10);
}

// The free offer needs missing lives, an available video and a count below the cap, while the
// refill needs only missing lives. The panel height follows the number of offers left, and the
// continue button shows just when there is no refill.
TEST_F(LivesWindow, OffersAndPanelHeightByLivesVideoAndLimits) {
  struct Case {
    int lives;
    bool video;
    int shownToday;
    bool adsOffer, refillOffer;
    float height;
  };
  const Case cases[] = {
      {5, true, 0, false, false, BuyLiveWindow::kHeightNoOffer},
      {2, true, 0, true, true, BuyLiveWindow::kHeightTwoOffers},
      {2, false, 0, false, true, BuyLiveWindow::kHeightOneOffer},
      {2, true, 3, false, true, BuyLiveWindow::kHeightOneOffer},  // today's three offers are used up
  };
  Remote(BuyLiveAdsManager::kMaxTimeName, "3");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lives) + (c.video ? " video" : " no video"));
    SetInventory(0, c.lives);
    device->SetNextVideo(c.video ? ScriptedVideo::paid : ScriptedVideo::unavailable);
    BuyLiveAdsManager::Instance().SetAdsShowCount(c.shownToday);
    // Offers are timed from the one before, so time passes between the cases to keep the pause
    // from deciding the result.
    clock->Advance(60);
    BuyLiveWindow* w = OpenLives();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mItem_0->ActiveSelf(), c.adsOffer);
    EXPECT_EQ(w->mItem_1->ActiveSelf(), c.refillOffer);
    EXPECT_FALSE(w->mItem_2->ActiveSelf());
    EXPECT_EQ(w->mButtonContinue->GetNode().ActiveSelf(), !c.refillOffer);
    EXPECT_EQ(w->PanelHeight(), c.height);
    EXPECT_EQ(w->mLiveIsFull->ActiveSelf(), c.lives > 4);
    EXPECT_EQ(w->mTextLive->GetText(), std::to_string(c.lives));
    // Opening the window is what uses up an offer, not watching the video: the second case goes
    // from 0 to 1, while the one already at the cap stays at 3.
    EXPECT_EQ(BuyLiveAdsManager::Instance().AdsShowCount(), c.shownToday + (c.adsOffer ? 1 : 0))
        << "an offer shown counts at opening";
    PanelHelper::Instance().HideWindow(BuyLiveWindow::kType);
    Frames(1);
  }
}

// One video must pay one life, however often its result arrives. Three payments are tried here,
// and lives go from 2 to 3, not to 5.
TEST_F(LivesWindow, AVideoPaysOneLifeOnceAndTheOfferGoes) {
  SetInventory(0, 2);
  BuyLiveWindow* w = OpenLives();
  ASSERT_TRUE(w->mItem_0->ActiveSelf());
  Events("attribution");
  // A pending video gives no result by itself, which leaves room for the second tap before the
  // receiver is told of the end.
  device->SetNextVideo(ScriptedVideo::pending);
  w->mButtonAds->Click();
  w->mButtonAds->Click();  // a second tap while the video plays starts none
  EXPECT_EQ(Platform().Receiver().CurrentPlacement(), RewardedVideoPlacement::watchAdsToAddLive);
  Platform().Receiver().PlayVideoComplete("true");
  Platform().Receiver().PlayVideoComplete("true");  // delivered twice
  w->OnWatchAdsSuccess();                            // or paid again by hand: the offer is gone
  Frames(1);
  EXPECT_EQ(Data().Inventory().lives, 3);
  EXPECT_EQ(Data().Inventory().gold, 0);
  EXPECT_FALSE(w->mItem_0->ActiveSelf());
  EXPECT_EQ(w->PanelHeight(), BuyLiveWindow::kHeightOneOffer);
  // The lifetime total moves together with the life, so the repeated results must not raise it
  // either.
  EXPECT_EQ(BuyLiveAdsManager::Instance().AdsTotalCount(), 1);
  EXPECT_EQ(Events("attribution"), std::vector<std::string>{"AddLive_RV_1"});
}

// With 1000 coins and 1 life the refill leaves 0 coins and 6 lives: it adds five and does not stop
// at the full five. With 999 coins nothing is spent and the shop is asked for instead.
TEST_F(LivesWindow, RefillSpendsAThousandCoinsOnlyWhenThereAreAThousand) {
  struct Case {
    int gold;
    int goldAfter, livesAfter;
    bool shop;
  };
  for (const Case& c : {Case{1000, 0, 6, false}, Case{999, 999, 1, true}}) {
    SCOPED_TRACE(c.gold);
    shopPlaces.clear();
    SetInventory(c.gold, 1);
    BuyLiveWindow* w = OpenLives();
    w->mButtonReFill->Click();
    w->mButtonReFill->Click();  // the second tap finds lives full, the offer gone, or the shop open
    Frames(1);
    EXPECT_EQ(Data().Inventory().gold, c.goldAfter);
    EXPECT_EQ(Data().Inventory().lives, c.livesAfter);
    // The recorded shop link opens no window over this one, so both taps reach the button and the
    // place is noted twice.
    EXPECT_EQ(shopPlaces, (c.shop ? std::vector<std::string>{"L0", "L0"} : std::vector<std::string>{}));
    if (!c.shop) { EXPECT_TRUE(w->mButtonContinue->GetNode().ActiveSelf()) << "lives are full now"; }
    PanelHelper::Instance().HideWindow(BuyLiveWindow::kType);
    Frames(1);
  }
}

TEST_F(LivesWindow, ClockTextsForTheNextLifeAndUnlimitedLives) {
  SetInventory(0, 3);
  BuyLiveWindow* w = OpenLives();
  // Nothing has been waited for yet, so the clock shows a whole life's wait of 15 minutes.
  EXPECT_EQ(w->mTextTime->GetText(), "15:00");
  Data().BuyLives(0, 1);  // a purchase granted while the window is open
  // Changing the inventory is not enough for the open window; this refresh call is what makes it
  // redraw the count.
  Data().RunRefresh();
  EXPECT_EQ(w->mTextLive->GetText(), "4");
  Data().Inventory().lives = 3;
  // 1000 s on, the window has the restored life counted before it shows the clock.
  clock->Advance(1000);
  w->Refresh();
  EXPECT_TRUE(w->mNextLive->ActiveSelf());
  EXPECT_EQ(w->mTextLive->GetText(), "4");
  // A life takes 900 seconds. Of the 1000 that passed, 900 restored the fourth life and 100 count
  // towards the fifth, which leaves 800 seconds, or 13:20.
  EXPECT_EQ(w->mTextTime->GetText(), "13:20");
  struct Case {
    long long seconds;
    const char* text;
  };
  // From 86400 seconds up the text gives days and hours, so 26 hours reads 1d2h. One second less
  // gives 23:59:59, below an hour the hour part is dropped, and a span of ten years gives no text
  // at all.
  for (const Case& c : {Case{26 * 3600, "1d2h"}, Case{50 * 60, "50:00"}, Case{86400, "1d0h"}, Case{86399, "23:59:59"},
                        Case{3650LL * 86400, ""}})
    EXPECT_EQ(BuyLiveWindow::FormatInfiniteLeft(c.seconds), c.text) << c.seconds;
  Data().AddInfiniteLife(26);
  w->Refresh();
  EXPECT_EQ(w->mTextLive->GetText(), "~");
  EXPECT_EQ(w->mTextTime_2->GetText(), "1d2h");
  // Unlimited lives remove the refill offer even though the counted lives are still below five.
  EXPECT_FALSE(w->mItem_1->ActiveSelf());
  EXPECT_TRUE(w->mButtonContinue->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pf
