// The in-level HUD seen through the driver while a level is played.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PickTap;
using test::PopfallSession;
using test::SaveDir;

// The first node of that name in a widget tree, or null.
std::string TextOf(const json& tree, const std::string& name) {
  // The two fallback texts are non-empty and differ, so a missing node and a node without text
  // each fail a comparison with their own message, and neither passes for an empty label.
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "<no text>") : "<no node " + name + ">";
}

// Goal entry `slot`'s count text.
std::string EntryCount(const json& tree, int slot) {
  // Slots count from 0, so slot 0 reads "TargetPos0". TextNum is then looked up inside that entry,
  // not in the whole tree, which keeps another goal's count from being read.
  const json* entry = FindNode(tree, "TargetPos" + std::to_string(slot));
  return entry ? TextOf(*entry, "TextNum") : "<no entry>";
}

TEST(HudScenario, ShowsLevelMovesAndGoalsAndCountsThemDownThroughAPlayedLevel) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.SkipGuides();
  game.Do("seconds 1");
  json board = game.Ask("board");
  ASSERT_EQ(board["targets"].size(), 1u) << board.dump();
  // Kept from before the first tap, as the baseline that shows whether the goal ever moved.
  const int required = board["targets"][0]["required"];

  json tree = game.Ask("tree GameWindow");
  ASSERT_TRUE(tree.is_object()) << "the level opens the HUD";
  EXPECT_EQ(TextOf(tree, "TextLevelName"), "~ 1 ~");
  EXPECT_EQ(TextOf(tree, "TextMoveNum"), std::to_string(board["moves_allowed"].get<int>()));
  EXPECT_EQ(TextOf(tree, "TextMoves"), "Moves");
  EXPECT_EQ(EntryCount(tree, 0), std::to_string(required));
  // The default is the value that fails the check: true here, false where a node must be active. A
  // node without the field can't pass by accident.
  EXPECT_FALSE(FindNode(tree, "TargetPos1")->value("active", true)) << "one goal, one entry";
  EXPECT_TRUE(FindNode(tree, "ButtonConfig")->value("active", false)) << "the pause menu's button";
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "GameWindow");

  bool counted = false;
  for (int tap = 0; tap < 40 && board["result"] == "playing"; ++tap) {
    auto cell = PickTap(board, true);
    ASSERT_TRUE(cell);
    json after = game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    // A tap that ends the level leaves before the HUD checks, which hold for a level still being
    // played. A reply with no result counts as playing.
    if (after.value("result", "playing") != "playing") break;
    board = game.Ask("board");
    tree = game.Ask("tree GameWindow");
    // With 30 moves allowed and 4 used, the label must read 26.
    const int left = board["moves_allowed"].get<int>() - board["moves_used"].get<int>();
    EXPECT_EQ(TextOf(tree, "TextMoveNum"), std::to_string(left));
    const json& t = board["targets"][0];
    const int missing = t["required"].get<int>() - t["collected"].get<int>();
    if (missing > 0) {
      EXPECT_EQ(EntryCount(tree, 0), std::to_string(missing)) << board.dump();
    } else {
      // A met goal shows an empty count, not "0".
      EXPECT_EQ(EntryCount(tree, 0), "");
      EXPECT_TRUE(FindNode(*FindNode(tree, "TargetPos0"), "Tick")->value("active", false)) << "met: a tick";
    }
    // Stays true once set. Without it the loop would also pass if board and HUD agreed but neither
    // ever changed.
    counted = counted || missing < required;
  }
  EXPECT_TRUE(counted) << "the goal never moved";
}

int Boosters(const json& board) {
  int n = 0;
  for (const json& e : board["elements"]) n += test::IsBooster(e["kind"]);
  return n;
}

TEST(HudScenario, GiftBoxLandsAfterAFewTapsAndItsVideoPutsABoosterOnTheBoard) {
  SaveDir save;
  std::string stars;  // the box comes from level 21 on
  // Twenty threes joined by commas, with none in front of the first. This run ends before the
  // session below opens the same save.
  for (int i = 0; i < 20; ++i) stars += i ? ",3" : "3";
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 2\npref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n").status, 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 21")["started"], true);
  game.SkipGuides();
  game.Do("seconds 1");
  // The board releases the box on the third to fifth cube tap.
  bool released = false;
  // Six taps leave one spare after the latest release, and the loop stops as soon as the box
  // shows.
  for (int tap = 0; tap < 6 && !released; ++tap) {
    json board = game.Ask("board");
    auto cell = PickTap(board, false);
    ASSERT_TRUE(cell);
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    released = FindNode(game.Ask("tree GameWindow"), "GiftObj")->value("active", false);
  }
  ASSERT_TRUE(released);
  game.Do("seconds 2");  // it flies to its button
  // Counted after the tapping, since only the gift may account for the difference checked below.
  const int before = Boosters(game.Ask("board"));
  // Set before the tap on the gift, which is what starts the video.
  game.Ask("ads next paid");
  game.Do("tap-node ButtonGift");
  game.Do("seconds 3");
  EXPECT_FALSE(FindNode(game.Ask("tree GameWindow"), "GiftObj")->value("active", true)) << "opened";
  EXPECT_EQ(Boosters(game.Ask("board")), before + 1);
  json events = game.Ask("events")["events"];
  bool paid = false;
  // One single event must match on name, reason and completion; matches spread over several events
  // don't count.
  for (const json& e : events)
    paid = paid || (e.value("name", "") == "ad_end" && e["properties"].value("view_reason", "") == "giftBoxInGame_Prop" &&
                    e["properties"].value("view_complete", false));
  EXPECT_TRUE(paid) << events.dump();
}

}  // namespace
}  // namespace pf
