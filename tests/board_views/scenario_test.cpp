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

// What stands on the board or in the goals after a device did its part.
enum class Outcome { balls, balloons, bread, bubbleCovers, grassCovers, goalCount };

int Observed(ViewedBoard& b, Outcome what) {
  int n = 0;
  const BoardBounds& bounds = b.board.mBorder();
  auto kind = [&](EItemType k) {
    for (const ElementData& e : b.board.Elements()) n += e.alive && e.kind == k;
  };
  auto cells = [&](auto has) {
    for (int x = bounds.minX; x <= bounds.maxX; ++x)
      for (int y = bounds.minY; y <= bounds.maxY; ++y)
        if (const CellData* c = b.board.GetCell({x, y}); c && c->exists && has(*c)) ++n;
  };
  switch (what) {
    case Outcome::balls: kind(EItemType::ball); break;
    case Outcome::balloons: kind(EItemType::balloon); break;
    case Outcome::bread: kind(EItemType::bread); break;
    case Outcome::bubbleCovers: cells([](const CellData& c) { return c.bubble > 0; }); break;
    case Outcome::grassCovers: cells([](const CellData& c) { return c.grass > 0; }); break;
    case Outcome::goalCount: n = b.board.Goals().mTargetList().front().collected; break;
  }
  return n;
}

TEST(BoardScenario, EachDeviceFixturePlaysToItsEndWithWhatItsDeviceDid) {
  struct Case {
    const char* name;
    EItemType kind;
    bool destroy;  // destroyed (else hit twice)
    EItemType goal;
    Outcome what;
    int least, most;  // how many of `what` the device left
  };
  const Case cases[] = {
      {"ball_basket", EItemType::ball_basket, true, EItemType::ball, Outcome::balls, 1, 3},
      // Its three rockets each hit a cell of the open goal.
      {"rocket_box", EItemType::rocketBox, true, EItemType::cube, Outcome::goalCount, 3, 3},
      {"bubble_container", EItemType::bubbleContainer, true, EItemType::bubble, Outcome::bubbleCovers, 1, 25},
      {"bubble_box", EItemType::bubbleBox_2_2, true, EItemType::bubble, Outcome::bubbleCovers, 1, 25},
      {"grass_generator", EItemType::grass_generator, true, EItemType::grass, Outcome::grassCovers, 1, 25},
      // Two hits bake one bread; each launcher hit sends one balloon, each cannon hit one bubble.
      {"bread_machine", EItemType::breadMachine, false, EItemType::bread, Outcome::bread, 1, 1},
      {"balloon_launcher", EItemType::balloonLauncher_right, false, EItemType::balloon, Outcome::balloons, 2, 2},
      {"bubble_cannon", EItemType::bubbleCannon_left, false, EItemType::bubble, Outcome::bubbleCovers, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewedBoard b;
    ASSERT_TRUE(b.Start(ViewLevel({"rgbyr", "grbgy", "bgDrb", "ygrbg", "rbgyr"}, {{'D', c.kind}},
                                  {{c.goal, EColorType::none, 0, 0, 3}})));
    b.RunUntilSettled();
    const int device = IndexOf(b.board, c.kind);
    ASSERT_GE(device, 0);
    const int before = Observed(b, c.what);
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
    EXPECT_EQ(before, 0);
    const int after = Observed(b, c.what);
    EXPECT_GE(after, c.least);
    EXPECT_LE(after, c.most);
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
