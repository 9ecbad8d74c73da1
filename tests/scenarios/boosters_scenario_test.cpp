// The in-level booster slots and the booster purchase played through the driver: a hammer
// bought with coins, aimed and used on a cell; a locked slot; a double tap on Buy; too few coins.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;

// A profile that has won `levels` levels and holds these coins and hammers.
void MakeProfile(const SaveDir& save, int levels, int gold, int hammers) {
  std::string stars;
  for (int i = 0; i < levels; ++i) stars += (i ? "," : "") + std::string("3");
  std::string script = levels > 0 ? "pref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n" : "";
  script += "pref set zvk_KeyGold_PlayerDataManager " + std::to_string(gold) +
                             "\npref set zvk_KeyHammerNum_PlayerDataManager " + std::to_string(hammers) + "\n";
  ASSERT_EQ(RunPopfall(Headless(save), script).status, 0);
}

int PropsCost(const json& events, int amount) {
  int n = 0;
  for (const json& e : events)
    if (e.value("name", "") == "coin_cost" && e.contains("properties") && e["properties"].value("type", "") == "props" &&
        e["properties"].value("amount", 0) == amount)
      ++n;
  return n;
}

// A cube, one of a group that a tap clears when `group` is set.
json CubeOnBoard(const json& board, bool group = false) {
  for (const json& e : board["elements"])
    if (e["kind"] == "cube" && (!group || e.value("groupSize", 0) >= 2)) return e;
  return json();
}

int ElementAt(const json& board, int x, int y) {
  for (const json& c : board["cells"])
    if (c["x"] == x && c["y"] == y) return c["element"].get<int>();
  return -2;
}

// Starts map level `number` and waits for its start to settle (goal dialog, start boosters).
void EnterLevel(PopfallSession& game, int number) {
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level " + std::to_string(number))["started"], true);
  game.SkipGuides();
  game.Do("seconds 8");
  ASSERT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
}

TEST(BoostersScenario, HammerBoughtWithCoinsIsAimedAndHitsTheTappedCell) {
  SaveDir save;
  MakeProfile(save, 9, 1000, 0);  // level 10 (index 9) opens the hammer
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  EnterLevel(game, 10);
  json player = game.Ask("player");
  ASSERT_EQ(player["inventory"]["gold"], 1000) << player.dump();
  ASSERT_EQ(player["inventory"]["hammer"], 0);
  game.Ask("events");

  // No hammer: the slot buys one pack for 600 coins and arms it.
  game.Do("tap-node PropHammer");
  player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["gold"], 400);
  EXPECT_EQ(player["inventory"]["hammer"], 1);
  json events = game.Ask("events")["events"];
  EXPECT_EQ(PropsCost(events, 600), 1) << events.dump();
  EXPECT_TRUE(test::HasEvent(events, "t_2_hammergame_item_iap_pay"));

  json board = game.Ask("board");
  const json cube = CubeOnBoard(board);
  ASSERT_FALSE(cube.is_null()) << board.dump();
  const int x = cube["x"], y = cube["y"];
  const int movesBefore = board["moves_used"];
  json tap = game.Ask("tap-cell " + std::to_string(x) + " " + std::to_string(y));
  board = game.Ask("board");  // tap-cell waits for the strike to fly out and back
  EXPECT_NE(ElementAt(board, x, y), cube["index"].get<int>()) << tap.dump();  // the cube was hit
  player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["hammer"], 0);
  EXPECT_EQ(player["inventory"]["gold"], 400);
  // The board counts an applied booster as its move (a hammer that reaches nothing costs none).
  EXPECT_EQ(board["moves_used"].get<int>(), movesBefore + 1);
  EXPECT_EQ(game.Ask("pref get zvk_KeyHammerNum_PlayerDataManager")["value"], 0);
  EXPECT_TRUE(test::HasEvent(game.Ask("events")["events"], "t_2_hammer_item_use_act"));
  // The next tap is a move again (the strike's block is gone).
  const json next = CubeOnBoard(board, true);
  ASSERT_FALSE(next.is_null());
  json played = game.Ask("tap-cell " + next["x"].dump() + " " + next["y"].dump());
  EXPECT_EQ(played["move"], true) << played.dump();
  EXPECT_EQ(game.Ask("board")["moves_used"].get<int>(), movesBefore + 2);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(BoostersScenario, LockedHammerSlotBelowItsLevelBuysAndArmsNothing) {
  SaveDir save;
  MakeProfile(save, 8, 1000, 0);  // level index 8: one short of the hammer
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  EnterLevel(game, 9);
  game.Do("tap-node PropHammer");
  json player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["gold"], 1000);
  EXPECT_EQ(player["inventory"]["hammer"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(BoostersScenario, TooFewCoinsOpensTheShopAndBuysNothing) {
  SaveDir save;
  MakeProfile(save, 9, 599, 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  EnterLevel(game, 10);
  game.Do("tap-node PropHammer");
  game.Do("seconds 1");  // the dialog grows in
  json player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["gold"], 599);
  EXPECT_EQ(player["inventory"]["hammer"], 0);
  const json windows = game.Ask("windows")["windows"];
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows[0]["name"], "ShopWindow") << windows.dump();
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "GameWindow");
  EXPECT_EQ(game.Ask("player")["inventory"]["hammer"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(BoostersScenario, DialogOpenedByNameSellsOneHammerPerOpening) {
  SaveDir save;
  MakeProfile(save, 0, 2000, 0);
  const auto run = RunPopfall(Headless(save), "seconds 2\nopen BuyPropWindow\ntap-node ButtonBuy\ntap-node ButtonBuy\n"
                                              "seconds 1\nplayer\nwindows\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.Json();
  ASSERT_GE(lines.size(), 2u) << run.out;
  const json& player = lines[lines.size() - 2];
  EXPECT_EQ(player["inventory"]["gold"], 1400) << run.out;
  EXPECT_EQ(player["inventory"]["hammer"], 1);
  for (const json& w : lines.back()["windows"]) EXPECT_NE(w["name"], "BuyPropWindow");
}

}  // namespace
}  // namespace pf
