/*
 * Fires boosters, booster pairs and the in-level tools on small fixture boards, then checks which
 * cells emptied, what was reported and that no effect is left open. A test places elements through
 * BoardFixture, keeps the ids it gets back and hands them to FireBooster or FireCombination. The
 * calls finish their work before they return, so the board can be read on the next line, with
 * nothing refilled in between. Two tests swap in a recorder of their own, and one compares a board
 * that has a recorder with one that has none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "board/effects/booster_effects.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {
namespace {

// Cells emptied by firing, drawn top row first ('x' = cleared) on a 9 x 9 board of boxes, so
// nothing but the effect itself removes anything.
std::vector<std::string> Cleared(BoardFixture& f) {
  // Row 0 of the drawing is the top of the board while y counts from the bottom, hence 8 - y: a
  // cell at y 0 lands in the last row. The sizes are fixed, so a board with more than nine rows or
  // columns would index past the drawing.
  std::vector<std::string> rows(9, std::string(9, '.'));
  for (GridPos p : f.EmptyCells()) rows[8 - p.y][p.x] = 'x';
  return rows;
}

// A default box goes with a single hit and sets off nothing, so an empty cell marks a cell that
// the effect reached.
struct BoxBoard : BoardFixture {
  BoxBoard() : BoardFixture(9, 9) {
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) Add(EItemType::box, EColorType::none, {x, y});
    }
  }
};

}  // namespace

// A pair is centred on its first booster, not between the two: rocket+bomb taps the bomb at (4,4),
// so rows and columns 3 to 5 go although the rocket stands at (4,5).
TEST(Boosters, GoldenCellSets) {
  struct Case {
    const char* name;
    std::vector<std::pair<EItemType, GridPos>> boosters;  // the first is tapped
    ERocketType dir;
    std::vector<std::string> cleared;
    const char* report;
  };
  // A bomb reaches two cells each way, so from (4,4) it clears 2 to 6 on both axes, and from (0,0)
  // the edges leave a 3 x 3 corner. Two bombs reach three cells each way, 1 to 7.
  const Case cases[] = {
      {"rocket h", {{EItemType::rocket, {4, 4}}}, ERocketType::horizontal,
       {".........", ".........", ".........", ".........", "xxxxxxxxx", ".........", ".........", ".........", "........."}, ""},
      {"rocket v", {{EItemType::rocket, {2, 4}}}, ERocketType::vertical,
       {"..x......", "..x......", "..x......", "..x......", "..x......", "..x......", "..x......", "..x......", "..x......"}, ""},
      {"bomb", {{EItemType::bomb, {4, 4}}}, ERocketType::horizontal,
       {".........", ".........", "..xxxxx..", "..xxxxx..", "..xxxxx..", "..xxxxx..", "..xxxxx..", ".........", "........."}, ""},
      {"bomb at the edge", {{EItemType::bomb, {0, 0}}}, ERocketType::horizontal,
       {".........", ".........", ".........", ".........", ".........", ".........", "xxx......", "xxx......", "xxx......"}, ""},
      {"rocket+rocket", {{EItemType::rocket, {4, 4}}, {EItemType::rocket, {5, 4}}}, ERocketType::horizontal,
       {"....x....", "....x....", "....x....", "....x....", "xxxxxxxxx", "....x....", "....x....", "....x....", "....x...."}, "rocket_Rocket"},
      {"rocket+bomb", {{EItemType::bomb, {4, 4}}, {EItemType::rocket, {4, 5}}}, ERocketType::horizontal,
       {"...xxx...", "...xxx...", "...xxx...", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "...xxx...", "...xxx...", "...xxx..."}, "rocket_Bomb"},
      {"bomb+bomb", {{EItemType::bomb, {4, 4}}, {EItemType::bomb, {4, 3}}}, ERocketType::horizontal,
       {".........", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", "........."}, "bomb_Bomb"},
      {"ball+ball", {{EItemType::colorBall, {4, 4}}, {EItemType::colorBall, {3, 4}}}, ERocketType::horizontal,
       std::vector<std::string>(9, "xxxxxxxxx"), "doubleBall"},
  };
  for (const Case& c : cases) {
    BoxBoard f;
    std::vector<int> ids;
    // Put takes the box off before it adds the booster, so the cell holds one element. The ids
    // keep the table's order, which leaves the tapped booster in ids[0].
    for (auto [kind, at] : c.boosters) ids.push_back(f.Put(kind, at, EColorType::red, c.dir));
    if (ids.size() == 1) {
      f.damage.FireBooster(ids[0]);
    } else {
      f.damage.FireCombination(ids[0], ids);
    }
    EXPECT_EQ(Cleared(f), c.cleared) << c.name;
    EXPECT_EQ(f.status.effectCount, 0) << c.name;
    if (*c.report) {
      // Stops the test when nothing was reported, as reading index 0 of an empty vector is
      // undefined. A pair gives one report: the second booster is used up by the combination and
      // adds none.
      ASSERT_EQ(f.events.reports.size(), 1u) << c.name;
      EXPECT_EQ(f.events.reports[0], c.report) << c.name;
    }
  }
}

TEST(Boosters, ColourBallTakesItsColourOrTheMostCommon) {
  BoardFixture f(5, 1);
  f.Paint({"rbbgr"});
  // Taking off the second red cube leaves one red, two blue and one green, so blue leads without a
  // tie, and the cell is free for the ball.
  f.Remove({4, 0});
  const int ball = f.Add(EItemType::colorBall, EColorType::none, {4, 0});
  f.damage.FireBooster(ball);
  EXPECT_EQ(f.EmptyCells(), (std::vector<GridPos>{{1, 0}, {2, 0}, {4, 0}}));  // blue: most common
  // The first ball was spent, so its cell can take another. This one brings its own colour and
  // clears the red cube at x 0, while the green one at x 3 stays.
  const int red = f.Add(EItemType::colorBall, EColorType::red, {4, 0});
  f.damage.FireBooster(red);
  EXPECT_EQ(f.At({0, 0}), nullptr);
  EXPECT_NE(f.At({3, 0}), nullptr);
}

TEST(Boosters, ColourBallWithRocketTurnsTheCommonColourIntoRocketsThatFire) {
  BoardFixture f(9, 9);
  // Green is the most common colour: 3 cubes far apart; the rest yellow singles.
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) f.Add(EItemType::box, EColorType::none, {x, y});
  }
  // These corners share the top row and the left column, so a created rocket can lie in another's
  // path. With three made, three fired and none left, each went off once.
  for (GridPos p : {GridPos{0, 8}, GridPos{8, 8}, GridPos{0, 0}}) {
    f.Remove(p);
    f.Add(EItemType::cube, EColorType::green, p);
  }
  f.Remove({4, 4});
  f.Remove({5, 4});
  const int ball = f.Add(EItemType::colorBall, EColorType::red, {4, 4});
  const int rocket = f.Add(EItemType::rocket, EColorType::red, {5, 4});
  f.damage.FireCombination(ball, {ball, rocket});
  EXPECT_EQ(std::count(f.events.reports.begin(), f.events.reports.end(), "createRocket"), 3);
  EXPECT_EQ(f.events.reports[0], "colorBall_Rocket");
  // Three and not four: the rocket spent in the pair does not fire as a rocket of its own.
  EXPECT_EQ(std::count(f.events.fired.begin(), f.events.fired.end(), EItemType::rocket), 3);
  EXPECT_EQ(f.Count(EItemType::rocket), 0);
  EXPECT_EQ(f.status.effectCount, 0);
}

TEST(Boosters, EveryColourBallEffectNamesTheCubesItIsAboutToClearBeforeHittingThem) {
  // Looks at the board from inside the callback, because the cubes are gone once the firing call
  // returns. A notice sent after the hit would find empty cells and leave stillThere too low.
  struct Notice : RecordingEvents {
    GamePlay* board = nullptr;
    std::vector<GridPos> cubes;
    int stillThere = 0;
    void OnColourBallTargets(const std::vector<GridPos>& cells) override {
      cubes.insert(cubes.end(), cells.begin(), cells.end());
      for (GridPos p : cells) stillThere += board->ElementOnCell(p) != nullptr;
    }
  };
  struct Case {
    const char* name;
    std::function<void(BoardFixture&)> fire;
    std::vector<GridPos> expected;
  };
  // Row "rbbgr" with the cage on (2,0): the caged blue cube loses its cage, not itself.
  const Case cases[] = {
      {"colour ball", [](BoardFixture& f) { f.damage.FireBooster(f.Add(EItemType::colorBall, EColorType::blue, {4, 1})); },
       {{1, 0}}},
      {"ferris wheel", [](BoardFixture& f) { f.damage.UseFerrisWheel({0, 0}); }, {{0, 0}, {4, 0}}},
      {"two balls",
       [](BoardFixture& f) {
         // The balls stand in the empty top row, so the five cubes below stay as painted. The
         // balls themselves are not among the cells named.
         const int a = f.Add(EItemType::colorBall, EColorType::red, {3, 1});
         const int b = f.Add(EItemType::colorBall, EColorType::red, {4, 1});
         f.damage.FireCombination(a, {a, b});
       },
       {{0, 0}, {1, 0}, {3, 0}, {4, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(5, 2);
    Notice notice;
    notice.board = &f.board;
    f.board.SetDamageEvents(&notice);
    f.Paint({".....", "rbbgr"});
    f.Cell({2, 0})->cageLevel = 1;
    c.fire(f);
    // The order of the notice is not under test, so the cells are sorted by x, then y, to line up
    // with the expected lists.
    std::sort(notice.cubes.begin(), notice.cubes.end(),
              [](GridPos a, GridPos b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    EXPECT_EQ(notice.cubes, c.expected);
    EXPECT_EQ(notice.stillThere, int(c.expected.size()));
    // The recorder is declared after the board and is destroyed first, so the board has to let go
    // of the pointer here.
    f.board.SetDamageEvents(nullptr);
  }
}

// The double colour ball's lists are kept from one combination to the next: a later one on a
// board with fewer cubes names only its own.
TEST(Boosters, ASecondDoubleBallNamesOnlyTheCubesStandingThen) {
  struct Lists : RecordingEvents {
    std::vector<std::vector<GridPos>> targets, hit;
    void OnColourBallTargets(const std::vector<GridPos>& cubes) override { targets.push_back(cubes); }
    void OnBoosterFired(EItemType kind, GridPos, const std::vector<GridPos>& cells) override { hit.push_back(cells); }
  };
  BoardFixture f(5, 2);
  Lists lists;
  f.board.SetDamageEvents(&lists);
  // Can run twice because the first combination empties the whole board, which frees (3,1) and
  // (4,1) for new balls.
  auto fire = [&] {
    const int a = f.Add(EItemType::colorBall, EColorType::red, {3, 1});
    const int b = f.Add(EItemType::colorBall, EColorType::red, {4, 1});
    f.damage.FireCombination(a, {a, b});
  };
  f.Paint({".....", "rbbgr"});
  fire();
  f.Paint({".....", "..g.."});
  fire();
  std::vector<GridPos> every;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) every.push_back({x, y});
  // Order counts here: five cubes from left to right, then the single one at (2,0). A list that
  // was not emptied in between would hold six cells the second time.
  EXPECT_EQ(lists.targets,
            (std::vector<std::vector<GridPos>>{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{2, 0}}}));
  // The cells hit are all ten both times, empty ones included, row by row from the bottom.
  EXPECT_EQ(lists.hit, (std::vector<std::vector<GridPos>>{every, every}));
  f.board.SetDamageEvents(nullptr);
}

// A board without views or notices takes a hit's plain cubes off in one batch: it must end
// every hit as a board that reports each cube does (score, goals in order, covers, freed slots).
TEST(Boosters, AHeadlessBoardEndsEveryHitAsAReportingBoardDoes) {
  struct Case {
    const char* name;
    std::function<void(BoardFixture&)> fire;
  };
  const Case cases[] = {
      {"two balls",
       [](BoardFixture& f) {
         const int a = f.Put(EItemType::colorBall, {3, 3}, EColorType::red);
         const int b = f.Put(EItemType::colorBall, {4, 3}, EColorType::blue);
         f.damage.FireCombination(a, {a, b});
       }},
      {"rocket row into a bomb", [](BoardFixture& f) { f.damage.FireBooster(f.Put(EItemType::rocket, {0, 2})); }},
      {"rocket up a column",
       [](BoardFixture& f) { f.damage.FireBooster(f.Put(EItemType::rocket, {7, 0}, EColorType::red, ERocketType::vertical)); }},
      {"ball and rocket",
       [](BoardFixture& f) {
         const int a = f.Put(EItemType::colorBall, {3, 3}, EColorType::red);
         const int b = f.Put(EItemType::rocket, {4, 3});
         f.damage.FireCombination(a, {a, b});
       }},
  };
  // Covers, bubbles (one under a cube only the rocket's row reaches), a two-layer cube and a box
  // among the cubes; a bomb on the rocket's row. Up column 7 a red cube, then the curtain it opens.
  auto build = [](BoardFixture& f, bool curtain) {
    // The order of the goals matters: red cubes go to the first until it has 4, then to the third,
    // which takes a cube of any colour. Counting the cubes in a different order could share them
    // out differently.
    f.FillCubes();
    f.AddTarget(EItemType::cube, EColorType::red, 4);
    f.AddTarget(EItemType::cage, EColorType::none, 1);
    f.AddTarget(EItemType::cube, EColorType::none, 30);
    f.Cell({1, 2})->cageLevel = 1;
    f.Cell({5, 1})->grass = 1;
    f.Remove({2, 0});
    f.Cell({2, 0})->bubble = 1;
    f.Cell({8, 2})->bubble = 1;
    f.Put(EItemType::cube, {7, 1}, EColorType::red);
    f.ById(f.Put(EItemType::cube, {3, 2}, EColorType::red))->layers = 2;
    f.Put(EItemType::box, {4, 1}, EColorType::none);
    f.Put(EItemType::bomb, {5, 2});
    if (curtain) {
      // The region spans x 7, y 3 and 4, and needs one red cube, which (7,1) supplies to the
      // rocket on its way up. The curtain can so open in the middle of a shot, with its two cells
      // still ahead.
      EXPECT_TRUE(f.board.AddRegion({7, 3, 1, 2, {{EItemType::cube, EColorType::red, 0, 0, 1}}}));
    }
  };
  // Puts everything the two boards must agree on into one string. It also changes the board, since
  // it adds cubes at the end, so call it once per board and after the shot.
  auto state = [](BoardFixture& f) {
    std::string out = "score " + std::to_string(f.status.score) + " hits " + std::to_string(f.damage.HitsLanded());
    for (const TargetData& t : f.Targets()) out += " goal " + std::to_string(t.collected) + "/" + std::to_string(t.arrived);
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        const CellData* c = f.Cell({x, y});
        const ElementData* e = f.At({x, y});
        out += " | " + std::to_string(c->cageLevel) + std::to_string(c->grass) + std::to_string(c->bubble) +
               std::to_string(c->curtainLock);
        if (e) out += " " + std::to_string(int(e->kind)) + "/" + std::to_string(int(e->colour)) + "/" + std::to_string(e->layers);
      }
    // The freed slots, in the order new elements take them.
    int made = 0;
    // Add returns the id of the slot it took, so equal ids mean that both boards freed their slots
    // in the same order. At most four cells are filled, from the bottom row up.
    for (GridPos p : f.EmptyCells())
      if (made++ < 4) out += " new " + std::to_string(f.Add(EItemType::cube, EColorType::red, p));
    return out;
  };
  for (const Case& c : cases)
    for (bool curtain : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (curtain ? " with a curtain" : ""));
      BoardFixture reported(9, 5), headless(9, 5);
      headless.board.SetDamageEvents(nullptr);
      build(reported, curtain);
      build(headless, curtain);
      const int cubes = reported.Count(EItemType::cube);
      c.fire(reported);
      c.fire(headless);
      EXPECT_EQ(state(headless), state(reported));
      // By now state() has added up to four cubes to this board, so the loss since the count was
      // taken must be larger than that refill.
      EXPECT_LT(reported.Count(EItemType::cube), cubes) << "the hit cleared cubes";
    }
}

TEST(Boosters, ChainReactionFiresEachBoosterOnce) {
  BoardFixture f(9, 9);
  f.FillCubes();
  auto put = [&](EItemType kind, GridPos p, ERocketType dir) {
    f.Remove(p);
    const int id = f.Add(kind, EColorType::red, p);
    f.ById(id)->rocketDir = dir;
    return id;
  };
  // A rocket row through two bombs whose blasts overlap each other and a vertical rocket.
  const int first = put(EItemType::rocket, {0, 4}, ERocketType::horizontal);
  // This bomb reaches x 1 to 5 and y 2 to 6, the next one x 3 to 7 on the same rows. Each stands
  // in the other's blast, and the rocket at (4,6) stands in both.
  put(EItemType::bomb, {3, 4}, ERocketType::horizontal);
  put(EItemType::bomb, {5, 4}, ERocketType::horizontal);
  put(EItemType::rocket, {4, 6}, ERocketType::vertical);
  f.damage.FireBooster(first);
  EXPECT_EQ(f.damage.BoostersFired(), 4);
  EXPECT_EQ(f.events.fired.size(), 4u);
  EXPECT_EQ(f.status.effectCount, 0);
}

TEST(Boosters, CombinationClasses) {
  struct Case {
    int balls, bombs, rockets;
    std::string_view cls;
  };
  // Balls decide first, then bombs, then rockets: one ball, one bomb and three rockets still make
  // colorBall_Bomb. Counts above a pair change nothing, and a lone rocket has no class.
  const Case cases[] = {{2, 0, 0, "doubleBall"},   {3, 1, 1, "doubleBall"},  {1, 2, 0, "colorBall_Bomb"},
                        {1, 1, 3, "colorBall_Bomb"}, {1, 0, 2, "colorBall_Rocket"}, {0, 2, 1, "bomb_Bomb"},
                        {0, 1, 2, "rocket_Bomb"},  {0, 0, 3, "rocket_Rocket"}, {0, 0, 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(BoosterEffects::ComboClass(c.balls, c.bombs, c.rockets), c.cls);
}

TEST(InLevelBoosters, HammerCrossRocketFerrisWheel) {
  BoardFixture f(5, 5);
  f.Paint({"yrbgy", "rbgyr", "bgyrb", "gyrbg", "yrbgy"});
  f.Cell({0, 0})->cageLevel = 1;
  f.damage.UseHammer({0, 0});
  EXPECT_NE(f.At({0, 0}), nullptr);
  EXPECT_EQ(f.Cell({0, 0})->cageLevel, 0);
  f.damage.UseCrossRocket({2, 2});
  int cleared = static_cast<int>(f.EmptyCells().size());
  // Row 2 and column 2 have five cells each and share the middle one: 5 + 5 - 1 = 9.
  EXPECT_EQ(cleared, 9);
  const EColorType colour = f.At({0, 4})->colour;
  // The cube at (0,0) is yellow like the one tapped at (0,4). It goes too because the hammer has
  // already taken its cage; a caged cube would lose the cage and stay.
  f.damage.UseFerrisWheel({0, 4});
  for (const ElementData& e : f.board.Elements()) {
    if (e.alive) {
      EXPECT_NE(e.colour, colour);
    }
  }
  EXPECT_EQ(f.status.effectCount, 0);
}

}  // namespace pf::damage::test
