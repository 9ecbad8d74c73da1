// Whole-board runs with views attached, frame by frame as the game loop drives them; a few
// frames are rendered by the software renderer and kept as artefacts (never compared).
#include <gtest/gtest.h>

#include <filesystem>

#include "board_views/game_play_item_manager.hpp"
#include "board_pictures.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

using test::ViewedBoard;
using test::KeepScreenshot;
using test::ViewLevel;

int IndexOf(GamePlay& g, EItemType kind) {
  for (const ElementData& e : g.Elements())
    if (e.alive && e.kind == kind) return e.index;
  return -1;
}

TEST(BoardScenario, TapToSettledTakesTheFallTimeHeadless) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"bbbb", "bbbb", "rrrb", "bbbb", "bbbb", "bbbb"})));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 3}));
  b.views.Update(1.f / 60);
  b.board.Update(1.f / 60);
  EXPECT_TRUE(b.views.Animating());  // the refill is falling
  const int frames = b.RunUntilSettled();
  // Three cells fall from above the board: at least the time of a 3-cell fall plus a bounce.
  EXPECT_GE(frames, 12);
  EXPECT_LT(frames, 300);
  EXPECT_TRUE(b.board.IsBoardStable());
  for (const ElementData& e : b.board.Elements())
    if (e.alive) {
      ASSERT_NE(b.views.ViewAt(e.index), nullptr);
      EXPECT_FLOAT_EQ(b.views.ViewAt(e.index)->mObject.y, e.gridY * 0.76f);
      EXPECT_FALSE(e.busy);
    }
}

TEST(BoardScenario, EachDeviceFixturePlaysToItsEnd) {
  struct Case {
    const char* name;
    EItemType kind;
    bool destroy;  // destroyed (else hit twice)
    EItemType goal;
  };
  const Case cases[] = {
      {"ball_basket", EItemType::ball_basket, true, EItemType::ball},
      {"rocket_box", EItemType::rocketBox, true, EItemType::cube},
      {"bubble_container", EItemType::bubbleContainer, true, EItemType::bubble},
      {"bubble_box", EItemType::bubbleBox_2_2, true, EItemType::bubble},
      {"grass_generator", EItemType::grass_generator, true, EItemType::grass},
      {"bread_machine", EItemType::breadMachine, false, EItemType::bread},
      {"balloon_launcher", EItemType::balloonLauncher_right, false, EItemType::balloon},
      {"bubble_cannon", EItemType::bubbleCannon_left, false, EItemType::bubble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewedBoard b;
    ASSERT_TRUE(b.Start(ViewLevel({"rgbyr", "grbgy", "bgDrb", "ygrbg", "rbgyr"}, {{'D', c.kind}},
                                  {{c.goal, EColorType::none, 0, 0, 3}})));
    b.RunUntilSettled();
    const int device = IndexOf(b.board, c.kind);
    ASSERT_GE(device, 0);
    if (c.destroy) {
      b.board.RemoveElement(device, true);
    } else {
      b.views.OnDeviceHit(device);
      b.board.ElementAt(device)->cooldownFrame = 0;
      b.views.OnDeviceHit(device);
    }
    for (int i = 0; i < 15; ++i) {
      b.views.Update(1.f / 60);
      b.board.Update(1.f / 60);
    }
    EXPECT_TRUE(KeepScreenshot(b.views, std::string("device_") + c.name));
    const int frames = b.RunUntilSettled();
    EXPECT_LT(frames, 2000);
    EXPECT_FALSE(b.views.Devices().AnyPending());
    EXPECT_EQ(b.views.Devices().FlyersInAir(), 0u);
    EXPECT_TRUE(b.board.IsBoardStable());
  }
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(BoardScenario, AGroupThatMakesABoosterGathersIntoItAndItPopsIn) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"bbbbb", "bbbbb", "rrrrr", "bbbbb"}, {}, {})));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 1}));
  int rocket = -1;
  for (const ElementData& e : b.board.Elements())
    if (e.alive && e.kind == EItemType::rocket) rocket = e.index;
  ASSERT_GE(rocket, 0);
  EXPECT_EQ(b.views.LeavingCount(), 5u);  // the group's cubes fly in (the tapped one stays put)
  EXPECT_FLOAT_EQ(b.views.ViewAt(rocket)->mSpriteGroup.sx, 0);
  for (int i = 0; i < 30; ++i) b.views.Update(1.f / 60);
  EXPECT_EQ(b.views.LeavingCount(), 0u);
  EXPECT_FLOAT_EQ(b.views.ViewAt(rocket)->mSpriteGroup.sx, 1);
}

}  // namespace
}  // namespace pf
