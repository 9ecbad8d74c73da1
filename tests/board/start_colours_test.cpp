#include <gtest/gtest.h>

#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// A colour ball the level leaves without a colour takes the colour the board holds most of
// when the level starts, not a random drop colour.
TEST(StartColours, AColourlessBallTakesTheBoardsMostCommonColour) {
  Log::SetMinimumLevel(LogLevel::Error);
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    uint8_t colour;  // as the file gives it
    EColorType expected;
  };
  const Case cases[] = {
      // The drops are yellow and blue only: a drop colour would never be red.
      {"no colour", {"rrbr", "rcrb", "rbrr"}, uint8_t(EColorType::none), EColorType::red},
      {"random colour", {"rrbr", "rcrb", "rbrr"}, uint8_t(EColorType::autoMax), EColorType::red},
      // Counted on the board as it first stands, once the opening refill has filled it.
      {"empty board", {"....", ".c..", "...."}, uint8_t(EColorType::none), EColorType::yellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      LevelFile f = test::MakeLevel(c.rows, "cube,red,5,\n", "cube,yellow,1,1000,\ncube,blue,1,1,\n");
      for (auto& cell : f.cells)
        if (cell.kind == int(EItemType::colorBall)) cell.colour = c.colour;
      GameStatus status;
      GamePlay board(status);
      board.Seed(seed);
      LevelInfo info;
      ASSERT_TRUE(board.StartLevelFromFile(info, f));
      board.Advance();
      const ElementData* ball = nullptr;
      for (const auto& e : board.Elements())
        if (e.alive && e.kind == EItemType::colorBall) ball = &e;
      ASSERT_TRUE(ball);
      EXPECT_EQ(ball->colour, c.expected) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace pf
