/*
 * Runs the revive offer, the purchase result window and the advert button on an engine without a
 * display. The fixture registers the shop's windows and builds an empty level scene; a test then
 * opens a window, steps frames and looks at its nodes, texts and callbacks. Two kinds of time are
 * moved separately: Frames drives tweens and tasks, while clock->Advance moves the time that
 * limits how often the offer comes.
 */
#include "shop_fixture.hpp"

#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "platform/native/remote_config.hpp"
#include "shop/ads_button_effect.hpp"
#include "shop/purchase_result_window.hpp"
#include "shop/relive_pack_window.hpp"
#include "shop/shop_windows.hpp"

namespace pf::test {
namespace {

// The shop's windows on a headless engine, in a level.
class ReviveWindow : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterShopWindows();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
    // The level in play is 0, the same level the offer test counts its failures on.
    Services().levelInPlay = [] { return 0; };
  }
  void TearDown() override {
    // Scenes().Reset frees the windows without ending their tweens and tasks.
    Tasks().StopAll();
    Tweens().KillAll();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    ShopFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Null when the window was never made and also when it is merely hidden, so a closed window is
  // not taken for an open offer.
  RelivePackWindow* Shown() {
    auto* w = RelivePackWindow::Instance();
    return w && w->GetNode().ActiveInHierarchy() ? w : nullptr;
  }
  // Declared before engine, which is given its address. Members are destroyed in reverse order, so
  // the renderer outlives the engine.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
};

TEST_F(ReviveWindow, ThirdFailureOffersThePackOnceInTenMinutesAndOnlyItsOwnPurchaseMovesOn) {
  int closed = 0, reshown = 0;
  // The first callback runs when the offer is closed, the second after its pack is bought, so the
  // two counters tell which way the window ended.
  auto offer = [&] { return RelivePackWindow::Offer([&] { ++closed; }, [&] { ++reshown; }); };
  Progress().AddFailCount(0);
  EXPECT_FALSE(offer()) << "one failure wants no offer";
  Progress().AddFailCount(0);
  Progress().AddFailCount(0);
  ASSERT_TRUE(offer());
  Frames(2);
  ASSERT_NE(Shown(), nullptr);
  // The first Shown is the fixture's lookup of the window, the second is the window's own pack on
  // display.
  EXPECT_EQ(Shown()->Shown()->mCommodityId, 22);
  EXPECT_FALSE(offer()) << "within ten minutes";

  Shown()->OnPackBought(3);  // a late grant of something else
  Frames(2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(RelivePackManager::Instance().GetPackId(), 22);
  EXPECT_EQ(reshown, 0);

  Shown()->OnPackBought(22);
  Frames(2);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(reshown, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(RelivePackManager::Instance().GetPackId(), 23);

  // No further failure is added: the third one still asks for an offer, and the wait alone held it
  // back.
  clock->Advance(601);
  ASSERT_TRUE(offer());
  Frames(2);
  EXPECT_EQ(Shown()->Shown()->mCommodityId, 23);
  Shown()->Close();
  // Half a second of frames gives the window time to finish closing before the callback is
  // counted.
  Frames(30);
  EXPECT_EQ(closed, 1) << "closing runs the fail flow";
  EXPECT_EQ(RelivePackManager::Instance().GetPackId(), 23) << "an unbought offer comes again";
}

TEST_F(ReviveWindow, PurchaseErrorShowsTheStoresMessageOrTheGamesOwnAndKeepsIt) {
  auto desc = [] {
    Node* w = PanelHelper::Instance().GetWindow(PurchaseResultWindow::kType);
    return w ? w->GetComponent<PurchaseResultWindow>()->mTextDesc->GetText() : std::string("<none>");
  };
  // An empty message counts as no message, so the window shows its own text.
  PurchaseResultWindow::Open(PurchaseResult::error, "");
  EXPECT_EQ(desc(), "The store could not be reached. Please try again later.");
  PurchaseResultWindow::Open(PurchaseResult::error, "card declined");
  EXPECT_EQ(desc(), "card declined");
  // SetResult gets no message here, and unlike Open with an empty one it leaves the text as it is.
  PanelHelper::Instance().GetWindow(PurchaseResultWindow::kType)->GetComponent<PurchaseResultWindow>()->SetResult(
      PurchaseResult::error);
  EXPECT_EQ(desc(), "card declined") << "an error without a new message keeps the last one";
  PurchaseResultWindow::Open(PurchaseResult::cancel);
  EXPECT_EQ(desc(), "Nothing was charged and nothing was bought.");
}

TEST_F(ReviveWindow, AdvertButtonFlipsItsPicturesAndShakesOnlyWithTheNewDesign) {
  Node* root = &Scenes().ActiveScene()->Root();
  auto active = [](const AdsButtonEffect& e) {
    for (std::size_t i = 0; i < e.mPicList.size(); ++i)
      if (e.mPicList[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
  };
  for (const char* design : {"true", "false"}) {
    SCOPED_TRACE(design);
    // Set before the button is decorated, so the effect finds this design from the start.
    ASSERT_TRUE(Platform().Remote().SetText("B_PLACEMENT_NEW_DESIGN", design));
    Node* button = root->AddChild(std::string("Button_") + design);
    button->AddComponent<RectTransform>();
    AdsButtonEffectWidget& w = AdsButtonEffectWidget::Decorate(*button);
    Frames(2);
    EXPECT_EQ(w.mEffectObj->ActiveSelf(), std::string(design) == "true");
    if (std::string(design) != "true") continue;
    auto& flip = *w.mEffectObj->GetComponent<AdsButtonEffect>();
    ASSERT_EQ(flip.mPicList.size(), 4u);
    std::vector<int> seen;
    for (int step = 0; step < 60; ++step) {
      const int now = active(flip);
      // A picture is recorded when it changes, so 60 frames shrink to the order of the flips. A
      // later frame with no picture would enter as -1 and fail the order check.
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      Frames(1);
    }
    // Six entries mean at least five flips within a second, enough to pass from 3 back to 0
    // wherever the round began.
    ASSERT_GE(seen.size(), 6u);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 4) << "in order, round";
  }
}

}  // namespace
}  // namespace pf::test
