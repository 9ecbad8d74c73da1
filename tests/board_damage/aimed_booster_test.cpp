#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace pf::damage::test {
namespace {

// The hammer costs a move only when it reaches something; a blow into nothing leaves the
// hammer in hand.
TEST(AimedBooster, AHammerThatReachesNothingCostsNoMove) {
  struct Case {
    const char* name;
    EItemType kind;  // what stands on the cell, none for an empty cell
    bool bubble;
    bool move;
  };
  const Case cases[] = {
      {"empty cell", EItemType::none, false, false},
      {"bear, which takes no hits", EItemType::bear, false, false},
      {"cube", EItemType::cube, false, true},
      {"bubble on an empty cell", EItemType::none, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(3, 3);
    if (c.kind != EItemType::none) f.Add(c.kind, EColorType::red, {1, 1});
    f.Cell({1, 1})->bubble = c.bubble ? 1 : 0;
    f.status.aimedBooster = AimedBooster::hammer;
    const int moves = f.status.movesUsed;
    EXPECT_EQ(f.board.HandleBoardTap({1, 1}), c.move);
    EXPECT_EQ(f.status.movesUsed, moves + (c.move ? 1 : 0));
    EXPECT_EQ(f.status.hammerUsed, c.move ? 1 : 0);
    EXPECT_EQ(f.status.aimedBooster, c.move ? AimedBooster::none : AimedBooster::hammer);
  }
}

}  // namespace
}  // namespace pf::damage::test
