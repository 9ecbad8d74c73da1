/*
 * Opens the device overlays as real windows through the panel helper and checks how they share
 * work with a board's views. Flights run in the overlays' own instances until an open window is
 * given the board's host; from then on new launches go to that window. The screens object built on
 * open windows reports a wait only while such a window is open. Scenes and panels are global, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "frame/windows/panel_helper.hpp"
#include "board_views/device_overlay_screens.hpp"
#include "engine/loop/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_tree.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

using test::ViewedBoard;
using test::ViewLevel;

// A level scene to open windows in, over a null renderer.
class DeviceWindowsTest : public ::testing::Test {
 protected:
  // Leftovers of an earlier test go first. The window types must be registered before a test opens
  // one, and the level scene gives the windows somewhere to live.
  void SetUp() override {
    Scenes().Reset();
    PanelHelper::ResetForTest();
    DeviceOverlays::RegisterWindows();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
  }
  void TearDown() override {
    Scenes().Reset();
    PanelHelper::ResetForTest();
  }
  // Steps the engine one frame between the request and the lookup. Returns null when the window or
  // its component is not there, so callers assert on the result.
  template <class W>
  W* Open() {
    PanelHelper::Instance().OpenWindow(W::kType, [](Node*) {});
    engine.Step(1.0 / 60);
    Node* node = PanelHelper::Instance().GetWindow(W::kType);
    return node ? node->GetComponent<W>() : nullptr;
  }
  // Declared before the engine, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
};

// The level below has two baskets. Once the first is destroyed it is no longer alive, so the next
// call finds the second.
int BasketIndex(GamePlay& g) {
  for (const ElementData& e : g.Elements())
    if (e.alive && e.kind == EItemType::ball_basket) return e.index;
  return -1;
}

TEST_F(DeviceWindowsTest, HandedWindowFliesTheBallsAndTheBoardWaitsOnlyWhileItIsOpen) {
  ViewedBoard b;
  DeviceOverlayScreens screens(b.views.Devices(), nullptr, DeviceOverlayScreens::Source::openWindows);
  ASSERT_TRUE(b.Start(ViewLevel({"rrrr", "rKrK", "rrrr"}, {{'K', EItemType::ball_basket}},
                                {{EItemType::ball, EColorType::none, 0, 0, 4}})));
  b.RunUntilSettled();

  // No window yet: the balls fly in the overlays' own instance and nothing is waited for.
  b.DestroyForOverlays(BasketIndex(b.board));
  EXPECT_EQ(b.views.Devices().balls.PendingCount(), 2);
  EXPECT_FALSE(screens.BallLauncherPending());

  BallLauncherWindow* window = Open<BallLauncherWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(BallLauncherWindow::Instance(), window);
  window->SetHost(&b.views.Devices().Host());
  // Setting the host is what turns Balls() from the overlays' own instance to the window. The two
  // balls already in the air stay with the old instance.
  ASSERT_EQ(&b.views.Devices().Balls(), window);
  b.DestroyForOverlays(BasketIndex(b.board));
  EXPECT_EQ(window->PendingCount(), 2);
  EXPECT_TRUE(screens.BallLauncherPending());
  EXPECT_FALSE(screens.RocketBoxPending());

  PanelHelper::Instance().HideWindow(BallLauncherWindow::kType);
  EXPECT_FALSE(screens.BallLauncherPending());
  EXPECT_TRUE(window->HasPending());  // still in the air, landing as before

  b.RunUntilSettled();
  EXPECT_FALSE(window->HasPending());
  EXPECT_FALSE(b.views.Devices().balls.HasPending());
}

TEST_F(DeviceWindowsTest, WindowsWithoutABoardOpenAndLaunchNothing) {
  BallLauncherWindow* balls = Open<BallLauncherWindow>();
  BreadDropWindow* bread = Open<BreadDropWindow>();
  RocketBoxWindow* rockets = Open<RocketBoxWindow>();
  ASSERT_TRUE(balls && bread && rockets && Open<BalloonLauncherWindow>() && Open<BubbleCannonWindow>());
  // No host was set, so each launch must be dropped at once and the second of flight steps below
  // must find nothing to move.
  balls->LaunchBall(0, 0);
  rockets->LaunchRockets({{0, 0}});
  bread->AddBreadDrop(0, 0, 3);
  for (int i = 0; i < 60; ++i) {
    balls->StepFlights(1.f / 60);
    rockets->StepFlights(1.f / 60);
    bread->StepFlights(1.f / 60);
  }
  EXPECT_FALSE(balls->HasPending());
  EXPECT_FALSE(rockets->HasPending());
  EXPECT_FALSE(bread->HasPending());
  EXPECT_FALSE(balls->mAc_ESC);
}

TEST_F(DeviceWindowsTest, BoardViewsGoneLeaveTheWindowWithoutTheirHost) {
  BallLauncherWindow* window = Open<BallLauncherWindow>();
  ASSERT_NE(window, nullptr);
  // Outlives the board on purpose, to ask about the host by address after the inner scope has
  // destroyed it. It must not be dereferenced there.
  const DeviceHost* host = nullptr;
  {
    ViewedBoard b;
    host = &b.views.Devices().Host();
    window->SetHost(host);
  }
  EXPECT_FALSE(window->HasHost(host));
  window->LaunchBall(0, 0);  // must not reach the destroyed board
  EXPECT_FALSE(window->HasPending());
}

}  // namespace
}  // namespace pf
