// Goal pieces fly to the goal panel in the running game, and the goals' landed counts catch
// up with what was collected once they are down.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PickTap;
using test::PopfallSession;
using test::SaveDir;

TEST(GoalFlightsScenario, LandedCountsCatchUpWithTheCollectedOnesAfterEachTap) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("level 5")["started"], true);
  game.Do("seconds 5");
  int collected = 0;
  for (int i = 0; i < 3; ++i) {
    json board = game.Ask("board");
    auto cell = PickTap(board, true);
    ASSERT_TRUE(cell);
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    board = game.Ask("board");
    if (board["result"] != "playing") break;
    collected = 0;
    for (const json& t : board["targets"]) {
      EXPECT_EQ(t["arrived"], t["collected"]) << board["targets"].dump();
      collected += t["collected"].get<int>();
    }
  }
  EXPECT_GT(collected, 0);
  EXPECT_TRUE(game.Ask("windows").dump().find("ItemCollectWindow") != std::string::npos);
}

}  // namespace
}  // namespace pf
