/*
 * Feeds small levels built in memory to the level check and looks for parts of its messages, so
 * the wording around them may change. One valid level is the base for many cases: a case copies
 * it, spoils something and expects a matching error. Other tests hold the line between errors,
 * which reject a level, and warnings, which do not, and pin how cube cells and goals are counted.
 * The last cuts the bytes short and expects the report to name the field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/core/kind_rules.hpp"
#include "board/files/level_validator.hpp"
#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

bool HasMessage(const std::vector<std::string>& list, const std::string& part) {
  for (const auto& s : list)
    if (s.find(part) != std::string::npos) return true;
  return false;
}

// Seven columns by three rows, 21 cells. cells[0] to cells[6] are the top row at y = 2, where 5
// and 6 are the empty ones; the cases below spoil cells by these indexes, so a changed row here
// changes what they test.
LevelFile Good() { return test::MakeLevel({"rrrrr..", "ybybyby", "bybybyb"}); }

TEST(LevelValidatorTest, APlainLevelPassesWithItsReport) {
  LevelReport r = LevelValidator::Check(Good(), "x");
  EXPECT_TRUE(r.Ok()) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.cells, 21);
  EXPECT_EQ(r.bounds.maxX, 6);
  EXPECT_EQ(r.bounds.maxY, 2);
  ASSERT_EQ(r.targets.size(), 1u);
  EXPECT_EQ(r.targets[0].provided, 5);
}

TEST(LevelValidatorTest, BadInputIsRejectedWithAReason) {
  struct Case {
    const char* name;
    std::function<void(LevelFile&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {"unknown kind", [](LevelFile& f) { f.cells[5].kind = 93; }, "is unknown"},
      {"kind without behaviour", [](LevelFile& f) { f.cells[5].kind = int(EItemType::snail); }, "no board behaviour"},
      {"cover as an element", [](LevelFile& f) { f.cells[5].kind = int(EItemType::cage); }, "no board behaviour"},
      {"retired kind", [](LevelFile& f) { f.cells[5].kind = int(EItemType::mouse); }, "retired"},
      {"colour byte", [](LevelFile& f) { f.cells[0].colour = 8; }, "colour 8"},
      {"rocket type", [](LevelFile& f) { f.cells[0].rocketType = 3; }, "rocket type 3"},
      {"direction byte", [](LevelFile& f) { f.cells[0].dir = 5; }, "direction 5"},
      {"size", [](LevelFile& f) { f.cells[0].size = 4; }, "size 4"},
      {"chain level", [](LevelFile& f) { f.cells[0].chain = 3; }, "chain level 3"},
      {"off grid", [](LevelFile& f) { f.cells[0].x = 100; }, "off the grid"},
      {"duplicate", [](LevelFile& f) { f.cells.push_back(f.cells[3]); }, "appears twice"},
      {"footprint off board", [](LevelFile& f) { f.cells[6].size = 2; f.cells[6].kind = int(EItemType::bomb); }, "footprint"},
      {"overlapping footprints",
       [](LevelFile& f) {
         f.cells[0].size = 2;  // (0,2) covers (1,1) which holds a cube
         f.cells[0].y = 1;
         f.cells.erase(f.cells.begin() + 1);
       },
       "footprint overlaps"},
      {"ice breaker track off board",
       [](LevelFile& f) {
         // The top row is y = 2, so a track upwards from it starts at y = 3, past the board.
         f.cells[5].kind = int(EItemType::ice_breaker_down);  // (5,2), track upwards
         f.cells[5].layers = 1;
       },
       "track leaves the board"},
      {"ice breaker track over a cube",
       [](LevelFile& f) {
         f.cells[5].kind = int(EItemType::ice_breaker_up);  // track down onto (5,1)
         f.cells[5].layers = 1;
       },
       "track overlaps"},
      {"five goals",
       [](LevelFile& f) { f.targetText = "cube,red,1,\ncube,blue,1,\ncube,yellow,1,\ncube,green,1,\ncube,purple,1,\n"; },
       "at most 4"},
      {"no goal", [](LevelFile& f) { f.targetText = "none,none,0,\n"; }, "no goal"},
      {"short target line", [](LevelFile& f) { f.targetText = "cube,red\n"; }, "fewer than 3"},
      {"count no number", [](LevelFile& f) { f.targetText = "cube,red,x5,\n"; }, "no whole number"},
      {"unknown goal name", [](LevelFile& f) { f.targetText = "cuube,red,5,\n"; }, "unknown kind"},
      {"goal not provided", [](LevelFile& f) { f.targetText = "pencil,none,3,\n"; }, "provides 0"},
      {"zero moves", [](LevelFile& f) { f.moves = 0; }, "at least one"},
      {"empty drops", [](LevelFile& f) { f.dropText = "cube,red,1,0,\n"; }, "drop table is empty"},
      {"unpaired teleport", [](LevelFile& f) { f.cells[5].teleport = 3; }, "no partner"},
      {"curtain off board", [](LevelFile& f) { f.curtains.push_back({5, 2, 3, 1, {{10, 2, 1}}}); }, "off the board"},
      {"no cell on the board", [](LevelFile& f) { for (auto& c : f.cells) c.exists = 0; }, "no board cell"},
  };
  for (const Case& c : cases) {
    LevelFile f = Good();
    c.spoil(f);
    LevelReport r = LevelValidator::Check(f, "x");
    EXPECT_TRUE(HasMessage(r.errors, c.error)) << c.name << ": " << (r.errors.empty() ? "no error" : r.errors[0]);
  }
}

TEST(LevelValidatorTest, CoversAreCheckedAgainstTheKindRules) {
  LevelFile f = Good();
  f.cells[5].cage = 1;
  f.cells[4].grass = 1;
  EXPECT_TRUE(LevelValidator::Check(f, "x").Ok()) << "the rules play covers";
  // The rule is copied out before the Register below overwrites it. The table outlives this test,
  // so the rule must be put back or later tests in the same process would see cages without
  // behaviour.
  const KindRule cage = KindRules::Get(EItemType::cage);
  KindRules::Register(EItemType::cage, {});
  LevelReport r = LevelValidator::Check(f, "x");
  KindRules::Register(EItemType::cage, cage);
  EXPECT_TRUE(HasMessage(r.errors, "cover cage"));
}

TEST(LevelValidatorTest, WarningsDoNotReject) {
  LevelFile f = test::MakeLevel({"rr.", "y.b"});
  f.moves = 100;
  f.direction = 1;
  // The cell holds a cube but its exists is 0, which earns the "not on the board" warning.
  f.cells.push_back({.x = 9, .y = 9, .exists = 0, .kind = int(EItemType::cube)});
  // A curtain whose goal count is 0 has nothing to wait for, hence "opens at the start".
  f.curtains.push_back({0, 0, 1, 1, {{0, 0, 0}}});
  LevelReport r = LevelValidator::Check(f, "x");
  EXPECT_TRUE(r.Ok()) << r.errors[0];
  // Four cubes and the two empty cells the refill fills.
  for (const char* w : {"only 6 cube cells", "100 moves", "played as down", "not on the board", "opens at the start"})
    EXPECT_TRUE(HasMessage(r.warnings, w)) << w;
}

TEST(LevelValidatorTest, CubeCellsCountWhatTheStartRefillFills) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* drops;
    const char* warning;  // nullptr: no cube warning
  };
  // Nine refillable cells give no warning, while six in the test above do. In the last case the
  // spaces are not cells: one cube, two empty cells beside it and one below make 4.
  const Case cases[] = {
      {"empty cells refilled with cubes", {"...", "...", "..."}, "cube,red,1,100,\n", nullptr},
      {"refill drops no cubes", {"...", "...", "..."}, "balloon,none,1,100,\n", "only 0 cube cells"},
      {"few cells", {"r..", " . "}, "cube,red,1,100,\n", "only 4 cube cells"},
  };
  for (const Case& c : cases) {
    LevelFile f = test::MakeLevel(c.rows, "cube,red,1,\n", c.drops);
    LevelReport r = LevelValidator::Check(f, "x");
    // Looks for a cube warning whatever its number, so the nullptr case proves there is none.
    const bool warned = HasMessage(r.warnings, "cube cells");
    EXPECT_EQ(warned, c.warning != nullptr) << c.name;
    if (c.warning) { EXPECT_TRUE(HasMessage(r.warnings, c.warning)) << c.name; }
  }
  // A big element's footprint is not refilled.
  LevelFile big = test::MakeLevel({"...", "...", "..."}, "cube,red,1,\n", "cube,red,1,100,\n");
  for (auto& cell : big.cells)
    if (cell.x == 0 && cell.y == 0) {
      cell.kind = int(EItemType::bear);
      // Size 3 from the corner (0,0) covers all nine cells, so none is left to refill.
      cell.size = 3;
    }
  EXPECT_TRUE(HasMessage(LevelValidator::Check(big, "x").warnings, "only 0 cube cells"));
}

TEST(LevelValidatorTest, GoalsCountLikeTheLevelChecker) {
  // Region goals count against every cell of the level; a colourless goal wants colourless items.
  LevelFile f = test::MakeLevel({"rrB.", "yyB."}, "bomb,none,2,\ncube,none,40,\n");
  // The curtain wants the same two bombs as the board goal. Each goal is counted by itself, so
  // both are credited with 2.
  f.curtains.push_back({0, 0, 2, 1, {{int(EItemType::bomb), 0, 2}}});
  LevelReport r = LevelValidator::Check(f, "x");
  EXPECT_TRUE(r.Ok()) << r.errors[0];
  ASSERT_EQ(r.targets.size(), 3u);
  EXPECT_EQ(r.targets[0].provided, 2);
  // The board has only six cells a cube can take, four cubes and two empty, yet 40 are credited.
  EXPECT_EQ(r.targets[1].provided, 40);  // cubes are refilled
  EXPECT_EQ(r.targets[2].region, 0);
  EXPECT_EQ(r.targets[2].provided, 2);
}

TEST(LevelValidatorTest, FirstLevelMustHoldItsGuideCells) {
  LevelFile f = Good();
  // The same level passes under the next name, so this rule hangs on the level name. The board
  // ends at (6,2) and has no cell (50,83).
  EXPECT_TRUE(HasMessage(LevelValidator::Check(f, "zvkland_level_0001").errors, "guide cell (50,83)"));
  EXPECT_TRUE(LevelValidator::Check(f, "zvkland_level_0002").Ok());
}

TEST(LevelValidatorTest, UnreadableBytesNameTheField) {
  Log::SetMinimumLevel(LogLevel::Error);
  auto bytes = Good().Write();
  // Eleven bytes leave two from offset 9 on, where the cell count starts: too few to read it. The
  // error gives the field's start, not the place where the data ended.
  LevelReport r = LevelValidator::CheckBytes(std::string(bytes.begin(), bytes.begin() + 11), "x");
  ASSERT_FALSE(r.Ok());
  EXPECT_EQ(r.errors[0], "unreadable: cell count at offset 9");
}

}  // namespace
}  // namespace pf
