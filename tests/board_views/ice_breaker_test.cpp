/*
 * Follows an ice breaker as its track melts, first as a lone view and then on a board. Hit takes a
 * layer off the record and Refresh lets the view notice; Update then slides the machine, which
 * gives back its held cells through releaseHold and, after the last layer, is counted once and
 * destroyed. The board test damages cells instead and checks that cells and goal change when the
 * slide gets there, not when the hit lands.
 */
#include <gtest/gtest.h>

#include "board_views/element_templates.hpp"
#include "board_views/ice_breaker_element.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

struct IceFixture {
  std::vector<ElementData> elements{1};
  ElementViewServices services;
  ElementView view;
  std::vector<GridPos> released;
  int counted = 0;
  std::vector<std::string> sounds;

  // The layers are the track's length in cells. The track lies opposite to the facing: from (4,4),
  // a left machine with 2 layers holds (5,4) and (6,4), and an up machine with 3 holds (4,3) down
  // to (4,1).
  IceFixture(EItemType kind, int track) {
    ElementData& e = elements[0];
    e.alive = true;
    e.index = 0;
    e.kind = kind;
    e.gridX = 4;
    e.gridY = 4;
    e.layers = track;
    services.releaseHold = [this](GridPos p) { released.push_back(p); };
    services.countIceBreaker = [this](const ElementView&) { ++counted; };
    services.playSound = [this](const std::string& s) { sounds.push_back(s); };
    services.playThrottled = [this](const std::string& s, float) { sounds.push_back(s); };
    view.SetServices(&services);
    view.SetData(&elements, 0);
    ElementTemplates::Build(view);
  }
  void Hit() {
    --elements[0].layers;
    view.Refresh();
  }
  // Returns the simulated seconds, cap included, so callers check Destroyed to tell an ending from
  // a timeout.
  float RunUntilGone(float cap = 5) {
    float t = 0;
    while (!view.Destroyed() && t < cap) {
      view.Update(1.f / 120);
      t += 1.f / 120;
    }
    return t;
  }
};

TEST(IceBreaker, LastHitEndsItAboutPointEightFiveSecondsLaterAndCountsOnce) {
  IceFixture f(EItemType::ice_breaker_left, 2);
  f.Hit();
  // One cell takes 0.5 s, so after 0.6 s the first slide is over and the last hit is timed from
  // rest.
  f.RunUntilGone(0.6f);
  EXPECT_FALSE(f.view.Destroyed());
  f.Hit();
  const float t = f.RunUntilGone();
  EXPECT_TRUE(f.view.Destroyed());
  // The last step covers its cell plus 0.7 of another at two cells a second: 1.7 / 2 = 0.85.
  EXPECT_NEAR(t, 0.85f, 0.02f);
  EXPECT_EQ(f.counted, 1);
  // Released from the farthest track cell in: (6,4), (5,4), then the machine's own cell.
  EXPECT_EQ(f.released, (std::vector<GridPos>{{6, 4}, {5, 4}, {4, 4}}));
}

TEST(IceBreaker, QuickHitsSlideOnAtTwoCellsASecondReleasingInOrder) {
  IceFixture f(EItemType::ice_breaker_up, 3);
  f.Hit();
  f.Hit();
  f.Hit();
  const float t = f.RunUntilGone();
  // Three hits at once add distance, not speed: 3.7 cells at two a second take 1.85 s.
  EXPECT_NEAR(t, (3 + 0.7f) / 2, 0.02f);
  EXPECT_EQ(f.released, (std::vector<GridPos>{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
  EXPECT_EQ(f.counted, 1);
}

TEST(IceBreaker, WobbleShrinksWithTrackAndOnlyUpDownMachinesAnimate) {
  IceFixture up(EItemType::ice_breaker_up, 4);
  up.Hit();  // 3 layers left: 2/3 degree
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    up.view.Update(1.f / 600);
    peak = std::max(peak, up.view.mSpriteGroup.rot);
  }
  EXPECT_NEAR(peak, 2.f / 3, 0.01f);
  EXPECT_EQ(up.view.Clip().Current(), "An_suibingji");
  IceFixture right(EItemType::ice_breaker_right, 2);
  right.Hit();
  EXPECT_EQ(right.view.Clip().Current(), "");
}


TEST(IceBreaker, OnTheBoardFreedCellsOpenAsTheIceLeavesThemAndTheLastStepCountsOnce) {
  test::ViewedBoard b;
  LevelFile f;
  // The breaker at (0,1) faces left; its track covers (1,1) and (2,1).
  f.cells = test::CellsFromRows({"yyyb", "D..b", "bbyy"}, [](char ch, LevelCellData& c) {
    if (ch != 'D') return;
    c.kind = int(EItemType::ice_breaker_left);
    c.layers = 2;
  });
  // The goal names the up kind, yet the left machine collects it. No red cube is placed or
  // dropped, so the second goal stays open and the level is not won when the breaker counts.
  f.targetText = "ice_breaker_up,none,1,\ncube,red,50,\n";
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 20;
  f.scores = {1000, 1000, 1000};
  ASSERT_TRUE(b.StartFile(f));
  b.RunUntilSettled();
  const ElementData* machine = b.board.ElementOnCell({0, 1});
  ASSERT_NE(machine, nullptr);
  // Kept because the slot is looked up again after the machine has gone, when it may hold another
  // element; hence the kind checks below.
  const int index = machine->index;
  EXPECT_EQ(b.board.ElementOnCell({2, 1}), machine) << "no cube falls into the track";

  b.board.DamageCell({1, 1}, 1);
  // At two cells a second this is 0.4 of a cell. The far cell no longer belongs to the machine but
  // is still held, so it stays empty.
  for (int i = 0; i < 12; ++i) {  // 0.2 s: the slide has not gone 0.7 of a cell yet
    b.views.Update(1.f / 60);
    b.board.Update(1.f / 60);
  }
  EXPECT_EQ(b.board.ElementOnCell({2, 1}), nullptr);
  b.RunUntilSettled();
  ASSERT_NE(b.board.ElementOnCell({2, 1}), nullptr);
  EXPECT_EQ(b.board.ElementOnCell({2, 1})->kind, EItemType::cube);

  // This takes the last layer, but the machine stays on the board uncounted until its slide ends.
  b.board.DamageCell({0, 1}, 1);
  EXPECT_TRUE(b.board.ElementAt(index) && b.board.ElementAt(index)->kind == EItemType::ice_breaker_left);
  EXPECT_EQ(b.board.Goals().mTargetList()[0].collected, 0);
  b.RunUntilSettled();
  EXPECT_FALSE(b.board.ElementAt(index) && b.board.ElementAt(index)->kind == EItemType::ice_breaker_left);
  EXPECT_EQ(b.board.Goals().mTargetList()[0].collected, 1);
  for (GridPos p : {GridPos{0, 1}, GridPos{1, 1}}) EXPECT_NE(b.board.ElementOnCell(p), nullptr);
  EXPECT_TRUE(b.board.IsBoardStable());
}

}  // namespace
}  // namespace pf
