// Booster effects as the player sees them, read from the frames the views draw: what an effect
// removes stays on screen until the effect gets there, and the board refills only after.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/effects/end_level_bonus.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

using test::ViewedBoard;
using test::ViewLevel;

constexpr float kFrame = 1.f / 60;

// A frame's draw commands of a sprite (by part of its path) centred on a cell.
int DrawnAt(const ViewedBoard& b, GridPos cell, const std::string& sprite) {
  DrawList list;
  b.views.BuildDrawList(list);
  const Vec2 centre = b.views.frame.ToCanvas(cell.x * BoardFrame::kCell + BoardFrame::kHalfCell,
                                             cell.y * BoardFrame::kCell + BoardFrame::kHalfCell);
  const float tolerance = BoardFrame::kCell * b.views.frame.pixelsPerUnit * 0.3f;
  int n = 0;
  for (const DrawCommand& c : list.commands) {
    if (c.sprite.sprite.find(sprite) == std::string::npos || c.alpha <= 0) continue;
    const Affine& a = c.transform;
    const float x = a.tx + (a.a + a.c) * 0.5f, y = a.ty + (a.b + a.d) * 0.5f;
    n += std::hypot(x - centre.x, y - centre.y) < tolerance;
  }
  return n;
}

void Step(ViewedBoard& b) {
  b.views.Update(kFrame);
  b.board.Update(kFrame);
}

TEST(EffectTiming, ARocketClearsEachCellAsItPassesAndTheBoardRefillsAfterIt) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybybyby", "bybybybyb", "Rybybybyb"}, {{'R', EItemType::rocket}})));
  b.RunUntilSettled();
  b.board.ElementOnCell({0, 0})->rocketDir = ERocketType::horizontal;
  for (int x = 1; x <= 8; ++x) ASSERT_EQ(DrawnAt(b, {x, 0}, "cubes/"), 1) << x;
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  // The rules took the row at once; the picture follows the rocket.
  EXPECT_EQ(b.board.ElementOnCell({8, 0}), nullptr);
  int goneAt[9] = {};
  int rocketSeen = 0;
  float lastHeadX = -1;
  bool headMovesRight = true;
  for (int frame = 1; frame <= 30; ++frame) {
    Step(b);
    for (int x = 1; x <= 8; ++x)
      if (!goneAt[x] && DrawnAt(b, {x, 0}, "cubes/") == 0) goneAt[x] = frame;
    for (int x = 0; x <= 8; ++x)
      if (DrawnAt(b, {x, 0}, "rocket_h.svg") > 0) {
        ++rocketSeen;
        headMovesRight = headMovesRight && float(x) >= lastHeadX;
        lastHeadX = std::max(lastHeadX, float(x));
      }
    // Nothing falls into the row while the rocket is still on its way.
    if (frame < 18) {
      EXPECT_FALSE(b.board.IsBoardStable() && b.board.Status().effectCount == 0) << frame;
    }
  }
  EXPECT_LE(goneAt[1], 4) << "the first cell goes as the rocket leaves";
  for (int x = 2; x <= 8; ++x) EXPECT_GE(goneAt[x], goneAt[x - 1]) << "cell " << x << " went before the one nearer";
  EXPECT_GE(goneAt[8], 12) << "the far cell went long before the rocket got there";
  EXPECT_LE(goneAt[8], 21) << "a rocket crosses the board in about a third of a second";
  EXPECT_GT(rocketSeen, 5);
  EXPECT_TRUE(headMovesRight);
  EXPECT_GE(b.Count("sound_rocket"), 1);
  EXPECT_LT(b.RunUntilSettled(), 2000);
  for (int x = 0; x <= 8; ++x) EXPECT_NE(b.board.ElementOnCell({x, 0}), nullptr) << "refilled " << x;
}

TEST(EffectTiming, TwoRocketsGatherIntoTheTappedOneBeforeTheirCrossGoesOff) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybyb", "bybyby", "ybybyb", "RRybyb"}, {{'R', EItemType::rocket}})));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  int partnerSeen = 0, farGoneAt = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    Step(b);
    // The partner flies from its cell into the tapped one.
    if (frame <= 20 && (DrawnAt(b, {1, 0}, "rocket_") || DrawnAt(b, {0, 0}, "rocket_"))) ++partnerSeen;
    if (!farGoneAt && DrawnAt(b, {0, 3}, "cubes/") == 0) farGoneAt = frame;
  }
  EXPECT_GE(partnerSeen, 15);
  EXPECT_GE(farGoneAt, 24) << "the cross went off before the rockets had gathered";
  EXPECT_LE(farGoneAt, 40);
}

TEST(EffectTiming, TheSparkleOfANewBoosterGoesWithItWhenItIsFiredAtOnce) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybyb", "bybyby", "rrrrrb"})));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  ASSERT_EQ(b.board.ElementOnCell({0, 0})->kind, EItemType::rocket);
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  for (int frame = 1; frame <= 30; ++frame) Step(b);
  // The cell holds a plain cube again, or soon will: no sparkle of the booster left on it.
  for (int y = 0; y < 3; ++y) EXPECT_EQ(DrawnAt(b, {0, y}, "synthesise.svg"), 0) << y;
}

TEST(EffectTiming, AColourBallsTargetsStayUntilTheirFlyerArrivesAndNothingFallsThroughThem) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybyb", "byybby", "Bbybyb"}, {{'B', EItemType::colorBall}})));
  b.RunUntilSettled();
  b.board.ElementOnCell({0, 0})->colour = EColorType::yellow;
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  int flyersSeen = 0, lastTargetGone = 0;
  bool fellEarly = false;
  for (int frame = 1; frame <= 90; ++frame) {
    Step(b);
    DrawList list;
    b.views.BuildDrawList(list);
    for (const DrawCommand& c : list.commands) flyersSeen += c.sprite.sprite.find("ball_flyer.svg") != std::string::npos;
    if (b.views.DoomedCount() > 0) {
      lastTargetGone = frame + 1;
      for (const ElementData& e : b.board.Elements())
        if (ElementView* v = b.views.ViewAt(e.index); e.alive && v && v->mFallState == FallState::falling) fellEarly = true;
    }
  }
  EXPECT_GT(flyersSeen, 0);
  EXPECT_GE(lastTargetGone, 20) << "the targets went before their flyers could reach them";
  EXPECT_FALSE(fellEarly) << "a cube fell while cleared cubes were still on screen";
  EXPECT_GE(b.Count("sound_colorball"), 1);
  EXPECT_LT(b.RunUntilSettled(), 2000);
}

TEST(EffectTiming, ABoxBreaksApartInStagesAndALayerLostChipsIt) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybyb", "byXbXy", "ybrryb"}, {{'X', EItemType::box}})));
  b.RunUntilSettled();
  ElementData* tough = b.board.ElementOnCell({4, 1});
  ASSERT_NE(tough, nullptr);
  tough->layers = 2;
  ASSERT_EQ(b.board.ElementOnCell({2, 1})->layers, 1);
  // The red pair below the left box breaks it.
  ASSERT_TRUE(b.board.HandleBoardTap({2, 0}));
  EXPECT_EQ(b.board.ElementOnCell({2, 1}), nullptr);
  int crackFrame = 0, shardFrame = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    Step(b);
    if (!crackFrame && DrawnAt(b, {2, 1}, "effects/crack.svg")) crackFrame = frame;
    if (!shardFrame) {
      DrawList list;
      b.views.BuildDrawList(list);
      for (const DrawCommand& c : list.commands)
        if (c.sprite.sprite.find("shard.svg") != std::string::npos) shardFrame = frame;
    }
  }
  EXPECT_GT(crackFrame, 0) << "the box never showed its cracked stage";
  EXPECT_GT(shardFrame, crackFrame) << "the shards fly after the crack";
  EXPECT_EQ(b.Count("sound_obstacle_break"), 1);
  b.RunUntilSettled();

  // A rocket through the two-layer box takes one layer: it chips and stays.
  const int row = 1;
  GridPos rocketCell{0, row};
  ElementData* left = b.board.ElementOnCell(rocketCell);
  ASSERT_NE(left, nullptr);
  b.board.RemoveElement(left->index, false);
  const int r = b.board.CreateElement(EItemType::rocket, EColorType::none, rocketCell);
  b.views.OnElementCreated(*b.board.ElementAt(r));
  b.board.ElementAt(r)->rocketDir = ERocketType::horizontal;
  b.views.OnElementRefreshed(*b.board.ElementOnCell({4, 1}));
  ASSERT_EQ(DrawnAt(b, {4, 1}, "box_2.svg"), 1) << "a box shows the layers it has left";
  ASSERT_TRUE(b.board.HandleBoardTap(rocketCell));
  bool chipped = false;
  int nextStageAt = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    Step(b);
    DrawList list;
    b.views.BuildDrawList(list);
    for (const DrawCommand& c : list.commands) chipped = chipped || c.sprite.sprite.find("shard.svg") != std::string::npos;
    EXPECT_GE(DrawnAt(b, {4, 1}, "box"), 1) << "the box with a layer left vanished at frame " << frame;
    if (!nextStageAt && DrawnAt(b, {4, 1}, "box_1.svg")) nextStageAt = frame;
  }
  EXPECT_TRUE(chipped);
  EXPECT_GE(nextStageAt, 6) << "the box lost its layer before the rocket got there";
  EXPECT_LE(nextStageAt, 14);
  ASSERT_NE(b.board.ElementOnCell({4, 1}), nullptr);
  EXPECT_EQ(b.board.ElementOnCell({4, 1})->layers, 1);
}

TEST(EffectTiming, BonusMissilesLandBeforeTheirRocketsShowAndTheRocketsGoOneAfterAnother) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"ybybyb", "bybyby", "ybybyb", "bybyby"})));
  b.RunUntilSettled();
  damage::EndLevelBonus bonus(b.board);
  // The missiles leave the moves counter a few frames apart, as the bonus sends them.
  bonus.MissileHit({1, 0});
  for (int frame = 1; frame <= 7; ++frame) Step(b);
  bonus.MissileHit({4, 3});
  ASSERT_EQ(b.board.ElementOnCell({1, 0})->kind, EItemType::rocket);
  for (int frame = 8; frame <= 30; ++frame) Step(b);
  // Half a second on, the missile is still on its way: the cube is there, the rocket is not.
  EXPECT_EQ(DrawnAt(b, {1, 0}, "cubes/"), 1);
  EXPECT_EQ(DrawnAt(b, {1, 0}, "rocket_"), 0);
  for (int frame = 1; frame <= 40; ++frame) Step(b);
  EXPECT_EQ(DrawnAt(b, {1, 0}, "cubes/"), 0);
  EXPECT_EQ(DrawnAt(b, {1, 0}, "rocket_"), 1);
  EXPECT_EQ(DrawnAt(b, {1, 0}, "synthesise.svg"), 0) << "a missile's rocket is not made from a group";
  EXPECT_EQ(b.Count("qox_sound_MoveNumToMissile"), 2);
  EXPECT_EQ(b.Count("qox_sound_jichuxiaochu"), 2);
  b.RunUntilSettled();

  // Both rockets are set off at once by the rules; the second waits its turn on screen.
  b.board.ElementOnCell({1, 0})->rocketDir = ERocketType::vertical;
  b.board.ElementOnCell({4, 3})->rocketDir = ERocketType::vertical;
  bonus.FireAllBoosters();
  int firstGone = 0, secondGone = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    Step(b);
    if (!firstGone && DrawnAt(b, {1, 3}, "cubes/") == 0) firstGone = frame;
    if (!secondGone && DrawnAt(b, {4, 0}, "cubes/") == 0) secondGone = frame;
  }
  ASSERT_GT(firstGone, 0);
  ASSERT_GT(secondGone, 0);
  EXPECT_GE(secondGone - firstGone, 15) << "the rockets went off together";
  b.RunUntilSettled();
  // Nothing of the bonus is left on the plain cubes.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(DrawnAt(b, {x, y}, "synthesise.svg"), 0) << x << "," << y;
}

}  // namespace
}  // namespace pf
