#include "engine/ui/text.hpp"
#include "overlay_fixture.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/standin/stand_in_video_window.hpp"

namespace pf::test {
namespace {

using P = RewardedVideoPlacement;
constexpr const char* kVideo = StandInVideoWindow::kType;

class VideoOverlayTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    bridge->Dispatch().Register(P::watchAdsToAddLive, [this] { ++lives_paid; });
  }
  // The placement goes in first because PlayVideoAds is given only the sdk name, which does not
  // say what to pay. The frame afterwards is when the panel comes up, so callers can check IsOpen
  // at once.
  void Offer(P placement, const char* sdk_name) {
    bridge->Receiver().SetCurrentPlacement(placement);
    bridge->Receiver().PlayVideoAds(sdk_name);
    Frames(1);
  }
  std::string Countdown() { return Find(kVideo, "TextCountdown")->GetComponent<Text>()->GetText(); }
  int lives_paid = 0;
};

TEST_F(VideoOverlayTest, WatchedToTheEndPaysItsPlacementOnceThroughTheReceiver) {
  int gold = Gold();
  Offer(P::freeCoin_ShopUI, "freecoin");
  ASSERT_TRUE(IsOpen(kVideo)) << "the panel opens for the pending video";
  EXPECT_EQ(Find(kVideo, "TextPlacement")->GetComponent<Text>()->GetText(), "Free coins")
      << "what the video pays, not the store's unit name";

  // About 1.5 s remain at this point, and the label reads 2 rather than 1.
  Seconds(kStandInVideoSeconds - 1.5);
  EXPECT_EQ(Countdown(), "Reward in 2 s");
  EXPECT_EQ(Gold(), gold) << "nothing is paid before the end";

  Seconds(2);
  EXPECT_FALSE(IsOpen(kVideo));
  EXPECT_EQ(Gold(), gold + kFreeCoinVideoReward);
  EXPECT_EQ(PlayerInventory::Load().gold, gold + kFreeCoinVideoReward) << "saved at once";
  EXPECT_EQ(lives_paid, 0) << "only the offered placement is paid";
  EXPECT_FALSE(device->PendingVideo());
  EXPECT_FALSE(bridge->Receiver().PendingVideo());

  // Long enough for a whole second showing: a video still pending would reopen the panel or pay
  // again within this time.
  Seconds(kStandInVideoSeconds + 1);
  EXPECT_FALSE(IsOpen(kVideo)) << "an answered video does not come back";
  EXPECT_EQ(Gold(), gold + kFreeCoinVideoReward);

  // The next offer pays its own placement.
  Offer(P::watchAdsToAddLive, "addlife");
  Seconds(kStandInVideoSeconds + 0.5);
  EXPECT_EQ(lives_paid, 1);
  EXPECT_EQ(Gold(), gold + kFreeCoinVideoReward);
}

TEST_F(VideoOverlayTest, EndedEarlyAnyWayPaysNothingAndEndsTheOffer) {
  struct Case {
    const char* how;
    std::function<void(VideoOverlayTest&)> end;
  };
  // The first two ways are the player's own input, the last two take the window away without any.
  // A panel that told the receiver only from its button would leave the offer pending in those.
  const Case cases[] = {
      {"close button", [](VideoOverlayTest& t) { t.Tap(kVideo, "ButtonClose"); }},
      {"back key", [](VideoOverlayTest& t) { t.BackKey(); }},
      {"hidden by the window manager", [](VideoOverlayTest& t) { PanelHelper::Instance().HideWindow(kVideo); }},
      {"destroyed with its scene", [](VideoOverlayTest& t) { PanelHelper::Instance().DestroyWindow(kVideo); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    int gold = Gold();
    Offer(P::freeCoin_ShopUI, "freecoin");
    ASSERT_TRUE(IsOpen(kVideo));
    Seconds(1);
    c.end(*this);
    Frames(2);
    EXPECT_FALSE(IsOpen(kVideo));
    EXPECT_FALSE(device->PendingVideo());
    EXPECT_FALSE(bridge->Receiver().PendingVideo()) << "the receiver heard the close";
    Seconds(kStandInVideoSeconds + 1);
    EXPECT_FALSE(IsOpen(kVideo));
    EXPECT_EQ(Gold(), gold);
    // The close has already ended the offer, so this completion has nothing left to pay.
    bridge->Receiver().PlayVideoComplete("true");  // a late reward after the close
    EXPECT_EQ(Gold(), gold);
  }
}

// Each purpose reads in the player's language, and one the panel has no words for still tells
// the player what to do rather than showing a unit name.
TEST_F(VideoOverlayTest, ThePanelNamesWhatTheVideoPaysInThePlayersLanguage) {
  const struct {
    P placement;
    LanguageType language;
    const char* text;
  } cases[] = {
      {P::watchAdsToAddLive, LanguageType::English, "A free life"},
      {P::petWork_dog, LanguageType::English, "Your pet's work done sooner"},
      {P::luckDraw_Ads, LanguageType::German, "Eine Gratis-Drehung"},
      {P::missionTarget_ads, LanguageType::French, "Regarde jusqu'au bout pour ta récompense"},
  };
  for (const auto& c : cases) {
    LocalizationManager::Instance().SetLanguage(c.language);
    // The sdk name is the same for each row, so the expected texts can only come from the
    // placement and the language.
    Offer(c.placement, "tryagain");
    ASSERT_TRUE(IsOpen(kVideo));
    EXPECT_EQ(Find(kVideo, "TextPlacement")->GetComponent<Text>()->GetText(), c.text);
    // Closing ends this offer, so the next row gets a new panel built in its own language.
    Tap(kVideo, "ButtonClose");
    Frames(2);
  }
}

}  // namespace
}  // namespace pf::test
