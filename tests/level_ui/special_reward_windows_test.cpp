// The reward pop-ups and the coin flight to the counter, on a headless engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/item_get_window.hpp"
#include "level_ui/multi_item_get_window.hpp"
#include "level_ui/prop_collect_window.hpp"
#include "level_ui/special_windows.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// Drives the reward pop-ups and the coin flight frame by frame on an engine with a null renderer.
// Coins builds the reward, a Show call opens a pop-up with a continuation, and Close_Click either
// runs that continuation at once or hands it to the overlay, which runs it when the last coin has
// landed. The fixture registers the windows, loads a level scene and opens the overlay there, in
// that order. Which path a close takes depends on the windows open at that moment.
RewardItem Coins(int n) {
  RewardItem r;
  r.Kind = ItemKind::gold;
  r.Count = n;
  r.IconName = "qox_shopItem_Coin";
  r.Text = std::to_string(n);
  return r;
}

class RewardFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(nullptr);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterSpecialWindows();
    // The home screen and the level preview, as far as the pop-ups look for them.
    for (const char* type : {"MainWindow", "LevelPreviewWindow", "TurnTableWindow"})
      PanelHelper::RegisterWindow(type, [](Node&) {});
    Scenes().LoadBuilt("level", 4, [](Node&) {}, false);
    PropCollectWindow::OpenForScene();
  }
  // The links go first because a test's coinLanded hook refers to that test's local variables,
  // which no longer exist here.
  void TearDown() override {
    Links() = FeatureLinks{};
    // Scenes().Reset frees the windows without ending their tweens and tasks.
    Tasks().StopAll();
    Tweens().KillAll();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    PlayerFixture::TearDown();
  }
  // Fixed steps of 1/60 second, so 60 frames are one second of tweens and tasks whatever the
  // machine's speed.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Valid only while the overlay exists: Instance() is null once the window has been destroyed.
  PropCollectWindow& Overlay() { return *PropCollectWindow::Instance(); }

  // Declared before engine, which takes its address: members are built in this order and destroyed
  // in reverse.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
};

TEST_F(RewardFixture, RequestsAreClampedToTenToTwentyCoins) {
  // The first pair names the type, which lets the others be bare braces.
  for (auto [asked, flown] : {std::pair{0, 10}, {3, 10}, {9, 10}, {15, 15}, {21, 20}, {200, 20}})
    EXPECT_EQ(PropCollectWindow::ClampIcons(asked), flown) << asked;
}

// Requests of 3 and 40 become 10 and 20 coins, and both flights share one pending count of 30.
// Neither caller is told until that count is back to 0, so the first also waits for the second's
// coins.
TEST_F(RewardFixture, OverlappingFlightsRunEveryCallerOnceWhenTheLastCoinLands) {
  int first = 0, second = 0, landed = 0;
  Links().coinLanded = [&] { ++landed; };
  Overlay().ShowCollect({100, 900}, 3, [&] { ++first; });
  Frames(20);
  Overlay().ShowCollect({100, 900}, 40, [&] { ++second; });
  EXPECT_EQ(Overlay().PendingCount(), 30);
  EXPECT_EQ(CoinsInFlight(), 30) << "what the coin counters read";
  EXPECT_TRUE(Overlay().Blocking()) << "taps below wait";
  Frames(60);
  EXPECT_EQ(first + second, 0) << "coins still in the air";
  Frames(180);
  EXPECT_EQ(Overlay().PendingCount(), 0);
  EXPECT_EQ(landed, 30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Overlay().Blocking());
  Frames(120);
  EXPECT_EQ(first + second, 2) << "never again";
}

// The list asks for one coin per five of its total: 40 + 60 + 100 = 200 gives 40, which is clamped
// to 20. Without a flight the continuation runs inside the click, so closed is already 1 before
// another frame passes.
TEST_F(RewardFixture, ListPopUpFliesItsCoinsOnlyOverTheHomeScreenAndNotOverThePreview) {
  struct Case {
    std::vector<const char*> open;
    bool flies;
  };
  const Case cases[] = {{{}, false}, {{"MainWindow"}, true}, {{"MainWindow", "LevelPreviewWindow"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open.size());
    for (const char* w : c.open) PanelHelper::Instance().OpenWindow(w);
    int closed = 0;
    ShowRewards({Coins(40), Coins(60), Coins(100)}, [&] { ++closed; });
    Frames(2);
    ASSERT_NE(MultiItemGetWindow::Instance(), nullptr);
    MultiItemGetWindow::Instance()->Close_Click();
    MultiItemGetWindow::Instance()->Close_Click();  // a second tap on the way out
    EXPECT_EQ(Overlay().PendingCount(), c.flies ? 20 : 0) << "200 coins ask for 40, twenty fly";
    EXPECT_EQ(closed, c.flies ? 0 : 1);
    Frames(240);
    EXPECT_EQ(closed, 1);
    // Puts the windows away again, so that the next row starts with only its own open.
    for (const char* w : c.open) PanelHelper::Instance().HideWindow(w);
  }
}

// 30 coins ask for 30 / 5 = 6 and the minimum raises that to 10. The home screen stays open in the
// second half, so the prize wheel alone stops the flight.
TEST_F(RewardFixture, SinglePopUpFliesAnyCoinRewardUnlessThePrizeWheelShows) {
  PanelHelper::Instance().OpenWindow("MainWindow");
  int closed = 0;
  ShowItemGet(Coins(30), [&] { ++closed; });
  Frames(2);
  ItemGetWindow::Instance()->Close_Click();
  EXPECT_EQ(Overlay().PendingCount(), 10) << "6 asked, 10 fly";
  Frames(240);
  EXPECT_EQ(closed, 1);
  PanelHelper::Instance().OpenWindow("TurnTableWindow");
  ShowItemGet(Coins(30), [&] { ++closed; });
  Frames(2);
  ItemGetWindow::Instance()->Close_Click();
  EXPECT_EQ(closed, 2) << "no flight: closed at once";
}

TEST_F(RewardFixture, WithoutTheOverlayAndWithNothingShownTheCallbackRunsAtOnce) {
  PanelHelper::Instance().OpenWindow("MainWindow");
  // With the overlay gone nothing could report a landing, so the pop-up has to run the
  // continuation itself or the caller would wait forever.
  PanelHelper::Instance().DestroyWindow(PropCollectWindow::kType);
  Frames(1);
  EXPECT_EQ(PropCollectWindow::Instance(), nullptr);
  int closed = 0;
  ShowRewards({Coins(500)}, [&] { ++closed; });
  Frames(2);
  MultiItemGetWindow::Instance()->Close_Click();
  EXPECT_EQ(closed, 1);
  ShowRewards({}, [&] { ++closed; });
  Frames(2);
  MultiItemGetWindow::Instance()->Close_Click();
  EXPECT_EQ(closed, 2) << "an empty list closes at once";
}

// One click must run both continuations, oldest first. The order is read straight after the click
// with no frame between, so neither may be put off.
TEST_F(RewardFixture, ASecondShowBeforeTheCloseKeepsTheFirstCallersContinuation) {
  std::vector<int> order;
  ShowItemGet(Coins(5), [&] { order.push_back(1); });
  ShowItemGet(Coins(7), [&] { order.push_back(2); });
  Frames(2);
  ItemGetWindow::Instance()->Close_Click();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RewardFixture, FashionShowsItsTextBareInTheListAndWithTheSignAlone) {
  RewardItem fashion;
  fashion.Kind = ItemKind::fashion;
  fashion.IconName = "qox_shopItem_Coin";
  fashion.Text = "3d";
  ShowRewards({fashion, Coins(250)});
  Frames(40);
  auto text = [](Node* n) { return n->FindDeep("TextNum")->GetComponent<Text>()->GetText(); };
  MultiItemGetWindow* list = MultiItemGetWindow::Instance();
  EXPECT_EQ(text(list->mElementList[0]), "3d");
  // The literal is split because a hex escape takes in all hex digits that follow: joined, the
  // digits of 250 would become part of \x97. The same goes for the 3d below.
  EXPECT_EQ(text(list->mElementList[1]), "\xC3\x97" "250");
  // Two rewards fill the first two elements, and the spare third must be switched off.
  EXPECT_FALSE(list->mElementList[2]->ActiveSelf());
  ShowItemGet(fashion);
  Frames(2);
  EXPECT_EQ(ItemGetWindow::Instance()->mTextNum->GetText(), "\xC3\x97" "3d");
}

}  // namespace
}  // namespace pf
