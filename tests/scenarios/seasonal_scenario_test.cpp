// The holiday looks by the wall clock: the home screen's Play button in its New Year, normal and
// Christmas looks at the bounds of their windows.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// The four cases share one saved profile and differ only in the clock, so a change of look can
// come from nothing else. Two cases fall inside a decorated window and two outside one.
TEST(SeasonalScenario, TheHomeScreenWearsTheLookOfTheDayItOpensOn) {
  struct Case {
    const char* clock;
    const char* shown;
  };
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12), 0);
  // The last two cases straddle midnight. The clock that starts ten seconds before it is still
  // five seconds short after the five seconds played, so it must show Normal, while the one that
  // starts two seconds after it must show the Christmas look.
  for (const Case& c : {Case{"2024-01-01T12:00:00Z", "NewYear_2023"}, Case{"2024-01-03T12:00:00Z", "Normal"},
                        Case{"2023-12-07T23:59:50Z", "Normal"}, Case{"2023-12-08T00:00:02Z", "Chrismas_2022"}}) {
    PopfallSession game(Headless(save, std::string("--clock ") + c.clock));
    game.Do("seconds 5");
    const json tree = game.Ask("tree MainWindow");
    // The tree is kept in a local because the search hands back a pointer to a node, and the
    // second search below starts from that node.
    const json* skin = test::FindNode(tree, "SeasonalSkin");
    ASSERT_NE(skin, nullptr);
    // All three looks are checked, not just the expected one, so a look left switched on beside
    // the right one fails too. A node without an active flag counts as hidden.
    for (const char* part : {"Normal", "Chrismas_2022", "NewYear_2023"}) {
      const json* n = test::FindNode(*skin, part);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->value("active", false), std::string(part) == c.shown) << c.clock << " " << part;
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

TEST(SeasonalScenario, AStoredTreeRightOpensTheTreeWindowWhoseClaimJumpsTheTreeOntoTheMap) {
  SaveDir save;
  // The right to receive the tree is written into the save before the session starts, so the
  // window has to open from stored state alone.
  ASSERT_EQ(test::SetUpProfile(save, 12, "pref set vkt_KeyCanReceive_ChristmasTree2021Manager 1\n"), 0);
  {
    PopfallSession game(Headless(save, "--clock 2021-12-31T10:00:00Z"));
    bool opened = false;
    // Polls in half-second steps for at most 12 x 0.5 = 6 seconds and stops as soon as the window
    // is on top, so the test does not depend on the exact moment it opens.
    for (int i = 0; i < 12 && !opened; ++i) {
      game.Do("seconds 0.5");
      opened = Top(game) == "ChristmasTree2021Window";
    }
    ASSERT_TRUE(opened);
    game.Do("seconds 1");
    // Both trees must be hidden before the claim. Otherwise the checks after it would pass without
    // the claim having done anything.
    EXPECT_FALSE(test::Active(game.Ask("tree MainWindow"), "ChrismasTree"));
    json scenes = game.Ask("tree");
    const json* spot = test::FindInScenes(scenes, "ChristmasTree_2021");
    ASSERT_NE(spot, nullptr);
    // The default is true here and false in the later check of the same node, so in both places a
    // missing active flag fails the test instead of passing by accident.
    EXPECT_FALSE(spot->value("active", true));
    game.Do("tap-node ButtonClaim");
    // This stops partway through the flight. At 0.8 seconds the flying tree exists and the receipt
    // is not yet stored; 1.5 seconds later, 2.3 after the tap, it is.
    game.Do("seconds 0.8");
    // The map has scrolled to the tree's spot and the tree is on its way there.
    scenes = game.Ask("tree");
    EXPECT_NE(test::FindInScenes(scenes, "FlyingTree"), nullptr);
    // Compared as "not 1" rather than "equal to 0", so a key that has not been written yet passes
    // as well as a stored zero.
    EXPECT_NE(game.Ask("pref get vkt_KeyHasReceive_ChristmasTree2021Manager")["value"], 1);
    game.Do("seconds 1.5");
    EXPECT_EQ(game.Ask("pref get vkt_KeyHasReceive_ChristmasTree2021Manager")["value"], 1);
    EXPECT_TRUE(test::Active(game.Ask("tree MainWindow"), "ChrismasTree")) << "the tree stands on the home screen";
    scenes = game.Ask("tree");
    // The node is looked up again because assigning a new answer to scenes destroys the old tree,
    // and the earlier pointer with it.
    spot = test::FindInScenes(scenes, "ChristmasTree_2021");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->value("active", false)) << "and at its spot on the map";
    game.Do("screenshot /tmp/pf_tree.png");
    EXPECT_EQ(game.Finish(), 0);
  }
  // After New Year's Day the right to receive it is gone; the received tree stays.
  PopfallSession game(Headless(save, "--clock 2022-01-02T10:00:00Z"));
  game.Do("seconds 5");
  // The stored right was 1 in the first session, so reading 0 shows that starting after the window
  // clears it. The received tree is kept apart from it and must still be standing.
  EXPECT_EQ(game.Ask("pref get vkt_KeyCanReceive_ChristmasTree2021Manager")["value"], 0);
  EXPECT_TRUE(test::Active(game.Ask("tree MainWindow"), "ChrismasTree"));
  EXPECT_EQ(game.Finish(), 0);
}

// Two sessions run on the same save at the same clock time, and the seasonal gate is what changes
// between them. The first must show no offer, the second must show it and sell it once.
TEST(SeasonalScenario, TheChristmasPackOpensOnlyThroughTheSeasonalGateOncePerWindowAndPaysItsOwnPack) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 50), 0);
  {
    // Closed for players: at level 50 on Christmas Day the offer stays shut.
    PopfallSession game(Headless(save, "--clock 2019-12-25T10:00:00Z"));
    game.Do("seconds 6");
    // Checks that the key does not exist, which is stricter than a zero value: with the gate shut
    // the offer must not have stored anything.
    EXPECT_EQ(game.Ask("pref get zvk_KeyIsValid_ChristmasPackManager")["exists"], false);
    // The gate is opened as the last act of this session and the next one never opens it, so the
    // open state has to carry over with the save.
    game.Ask("gate open seasonal");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2019-12-25T10:00:00Z"));
  bool opened = false;
  // Other windows may come up first, so they are backed out of for up to 30 x 0.5 = 15 seconds.
  // Back is not pressed on the home screen, nor while no window is up.
  for (int i = 0; i < 30 && !opened; ++i) {
    game.Do("seconds 0.5");
    const std::string top = Top(game);
    opened = top == "ChristmasPackWindow";
    if (!opened && top != "MainWindow" && !top.empty()) game.Do("back");
  }
  ASSERT_TRUE(opened);
  EXPECT_EQ(game.Ask("pref get zvk_KeyOpenRecord_ChristmasPackManager")["value"], "zvk_ChristmasPack_2019_12_20_1_1,");
  // Taken before the purchase because the checks below compare differences, whatever the profile
  // already owned.
  const json before = game.Ask("player")["inventory"];
  const int gold = before["gold"].get<int>();
  game.Do("seconds 1");
  // The first row names all it holds, the bomb and the colour ball beside the rocket too.
  const json window = game.Ask("tree ChristmasPackWindow");
  const json* row = test::FindNode(window, "Pack0");
  ASSERT_NE(row, nullptr);
  for (const char* text : {"Text1", "Text2", "Text3"}) {
    const json* t = test::FindNode(*row, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_TRUE(t->value("active", false)) << text;
    EXPECT_EQ(t->value("text", ""), "x1") << text;
  }
  game.Do("tap-node ButtonBuy");
  game.Do("tap-node ButtonBuy");  // the store's answer is still to come
  game.Do("seconds 3");
  const json after = game.Ask("player")["inventory"];
  // Two taps were made but one pack is due: 1200 coins rather than 2400, and one bomb rather than
  // two.
  EXPECT_EQ(after["gold"].get<int>(), gold + 1200);
  EXPECT_EQ(after["randomPosBomb"].get<int>(), before["randomPosBomb"].get<int>() + 1);
  EXPECT_EQ(game.Ask("pref get zvk_KeyPopCount_ChristmasPackManager")["value"], 1);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
