// The snowman events through the driver: the 2021 snowman opens behind the seasonal gate, a
// stage claimed on 15 December pays its prize and, for one video, the same again (a repeated
// video answer pays nothing), and moves on only on the 16th; the 2019 snow shows on the map by
// date alone.
#include <gtest/gtest.h>

#include <string>

#include "competition_board_scenario.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::PopfallSession;
using test::SaveDir;

// Plays both snowman events by running several game sessions over one save directory, each with
// its own clock, so that preferences written under one date are what the next date finds. Stages
// are not played through: their progress is planted with preference commands, and the sessions
// then claim, reopen and read back windows, texts and rocket counts. Sessions in inner blocks call
// Finish and are destroyed before the next one opens the same save, so the order of the blocks is
// the order of the days. The 2021 event needs its gate opened first, while the 2019 snow needs
// nothing but the right date.
std::string Args(const SaveDir& save, const std::string& clock) {
  return "--headless --seed 7 --clock " + clock + " --save-dir '" + save.Path() + "'";
}
// Builds the preference key from the bare field name, so Key("CurStage") gives
// zvk_KeyCurStage_Snowman2021Manager. The 2019 snowman's keys end in SnowmanManager and are
// written out in full where they are used.
std::string Key(const char* field) { return std::string("zvk_Key") + field + "_Snowman2021Manager"; }
int Rockets(PopfallSession& game) { return game.Ask("player")["inventory"]["randomPosRocket"].get<int>(); }
int Acts(PopfallSession& game) {
  const json all = game.Ask("events");
  int n = 0;
  // The comparison adds 0 or 1, and an event without a name counts as no match instead of
  // throwing.
  for (const json& e : all["events"]) n += e.value("name", "") == "snowman_act";
  return n;
}

TEST(SnowmanScenario, AStageClaimedOnTheFifteenthDoublesOnceAndMovesOnOnTheSixteenth) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45, test::kGuidesSeen), 0);
  {
    PopfallSession game(Args(save, "2021-12-14T10:00:00Z"));
    game.Do("seconds 6");
    // The key must be absent, not merely 0: with the gate closed the event has written nothing to
    // the save.
    EXPECT_FALSE(game.Ask("pref get " + Key("IsValid"))["exists"]) << "closed behind the gate";
    // Opened after the check, for the benefit of the next session, which starts at the same clock
    // time and so differs from this one only by the gate.
    game.Ask("gate open seasonal");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Open now, at stage 1 of red cubes; the window pops and reports itself.
    PopfallSession game(Args(save, "2021-12-14T10:00:00Z"));
    ASSERT_TRUE(test::WaitForTop(game, "Snowman2021Window", true, 12)) << game.Ask("windows");
    EXPECT_EQ(test::IntPref(game, Key("IsValid")), 1);
    EXPECT_EQ(Acts(game), 1);
    const json tree = game.Ask("tree Snowman2021Window");
    EXPECT_EQ(test::FindNode(tree, "TextProgress")->value("text", ""), "0/200");
    EXPECT_TRUE(test::Active(tree, "ButtonContinue"));
    // Stage 1 completed this morning, to be claimed.
    for (const auto& [f, v] : {std::pair{"CurStageCompleted", "1"}, std::pair{"ProgressInCurStage", "220"}})
      game.Ask("pref set " + Key(f) + " " + v);
    // This time lies ahead of the present session's clock, which still reads the 14th, and one
    // hour before the next session's. It ties the completion to the 15th, so the 16th is the first
    // later day.
    game.Ask("pref set " + Key("CompletedTime") + " 2021-12-15T09:00:00Z string");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Args(save, "2021-12-15T10:00:00Z"));
    ASSERT_TRUE(test::WaitForTop(game, "Snowman2021Window", true, 12)) << game.Ask("windows");
    json tree = game.Ask("tree Snowman2021Window");
    EXPECT_TRUE(test::Active(tree, "ButtonClaim"));
    EXPECT_FALSE(test::Active(tree, "ButtonClose"));
    // The planted progress was 220, so the text shows it capped at the stage's goal of 200.
    EXPECT_EQ(test::FindNode(tree, "TextProgress")->value("text", ""), "200/200");
    game.Do("back");  // no close button: the back key does nothing
    EXPECT_TRUE(test::Has(game.Ask("windows"), "Snowman2021Window"));
    game.Do("seconds 1");
    // Read just before the claim so that the prize is measured as a difference: the claim adds 2,
    // the video 2 more, and the total must stop at 4 above this number.
    const int before = Rockets(game);
    game.Do("tap-node ButtonClaim");
    EXPECT_EQ(Rockets(game), before + 2);
    game.Do("seconds 3");
    game.Do("tap-node ButtonAds");
    EXPECT_TRUE(test::WaitForTop(game, "MultiItemGetWindow", true, 40));
    EXPECT_EQ(Rockets(game), before + 4);
    // The same answer again, late: nothing more.
    game.Ask("callback PlayVideoComplete true");
    game.Do("seconds 1");
    EXPECT_EQ(Rockets(game), before + 4);
    // CurStage counts from zero, so 0 is still stage 1 although its prize and the video's have
    // both been paid.
    EXPECT_EQ(test::IntPref(game, Key("CurStage")), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // A reopening the same day keeps stage 1 and says see you tomorrow.
    PopfallSession game(Args(save, "2021-12-15T18:00:00Z"));
    game.Do("seconds 6");
    // Opened by command, since this session checks what the claimed stage says and not whether the
    // window pops up by itself.
    game.Do("open Snowman2021Window");
    game.Do("seconds 1");
    EXPECT_EQ(test::IntPref(game, Key("CurStage")), 0);
    EXPECT_EQ(test::FindNode(game.Ask("tree Snowman2021Window"), "Text_2")->value("text", ""),
              "See you tomorrow for the next stage!");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Args(save, "2021-12-16T08:00:00Z"));
  ASSERT_TRUE(test::WaitForTop(game, "Snowman2021Window", true, 12)) << game.Ask("windows");
  EXPECT_EQ(test::IntPref(game, Key("CurStage")), 1);
  // Stage 2 starts from nothing: the 20 cubes collected beyond the first goal are not carried
  // over.
  EXPECT_EQ(test::FindNode(game.Ask("tree Snowman2021Window"), "TextProgress")->value("text", ""), "0/350");
  EXPECT_EQ(game.Finish(), 0);
}

// Whether the named figure under the home screen's spot `spot` stands.
bool FigureShown(PopfallSession& game, const std::string& spot) {
  // Searches in two steps, first for the spot and then for SnowMan below it, because both
  // snowmen's spots are asked for a node of that same name. A spot missing from the tree counts as
  // no figure.
  const json tree = game.Ask("tree MainWindow");
  const json* at = test::FindNode(tree, spot);
  return at && test::Active(*at, "SnowMan");
}

TEST(SnowmanScenario, TheLastPrizesFinishBothSnowmenAndTheyStandOnTheHomeScreen) {
  SaveDir save;
  // One command per line, so each piece needs its newline. Both snowmen are left one claim from
  // the end: stage index 3 is the fourth of 2021, index 9 the tenth of 2019. The 2019 end time of
  // 5 January 2020 lets the later session, set back to 20 December 2019, find that event still
  // running.
  const std::string prefs = std::string(test::kGuidesSeen) + "gate open seasonal\n" +
                            "pref set " + Key("IsValid") + " 1\n" + "pref set " + Key("OpenStatus") +
                            " zvk_Snowman_2021_12_10_To_1_2,\n" + "pref set " + Key("EndTime") +
                            " 2022-01-02T23:59:59Z string\n" + "pref set " + Key("CurStage") + " 3\n" + "pref set " +
                            Key("CurStageCompleted") + " 1\n" + "pref set " + Key("ProgressInCurStage") + " 650\n" +
                            "pref set zvk_KeyIsValid_SnowmanManager 1\npref set zvk_KeyCurStage_SnowmanManager 9\n" +
                            "pref set zvk_KeyProgressInCurStage_SnowmanManager 35\n" +
                            "pref set zvk_KeyEndTime_SnowmanManager 2020-01-05T23:59:59Z string\n";
  ASSERT_EQ(test::SetUpProfile(save, 45, prefs), 0);
  {
    // The fourth prize waits: claimed without a video, then the snowman jumps onto the map.
    PopfallSession game(Args(save, "2021-12-20T10:00:00Z"));
    ASSERT_TRUE(test::WaitForTop(game, "Snowman2021Window", true, 12)) << game.Ask("windows");
    // Checked before the claim, so that the figure seen after it can only have come from finishing
    // the last stage.
    EXPECT_FALSE(FigureShown(game, "SnowManWidget2021"));
    game.Ask("ads next unavailable");
    game.Do("seconds 1");
    game.Do("tap-node ButtonClaim");
    ASSERT_TRUE(test::WaitForTop(game, "MultiItemGetWindow", true, 5));
    game.Do("back");
    ASSERT_TRUE(test::WaitForTop(game, "Snowman2021Window", true, 5));
    json tree = game.Ask("tree Snowman2021Window");
    EXPECT_EQ(test::FindNode(tree, "Text_2")->value("text", ""), "Congratulations!");
    EXPECT_TRUE(test::Active(tree, "ButtonContinue"));
    game.Do("tap-node ButtonContinue");
    EXPECT_TRUE(test::WaitForTop(game, "Snowman2021Window", false, 5));
    EXPECT_TRUE(FigureShown(game, "SnowManWidget2021"));
    EXPECT_EQ(test::IntPref(game, Key("CurStageReceivePrize")), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  // The 2019 snowman's tenth prize: it grows up, congratulates and stands in the main scene.
  PopfallSession game(Args(save, "2019-12-20T10:00:00Z"));
  game.Do("seconds 6");
  // Closes whatever opened at the start, so the home screen is on top when its figure is looked
  // for.
  test::BackUntil(game, "MainWindow");
  EXPECT_FALSE(FigureShown(game, "SnowmanFigure"));
  game.Do("open SnowmanActivityWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClaim");
  ASSERT_TRUE(test::WaitForTop(game, "MultiItemGetWindow", true, 5));
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "SnowmanActivityWindow", true, 5));
  const json tree = game.Ask("tree SnowmanActivityWindow");
  EXPECT_EQ(test::FindNode(tree, "Text_2")->value("text", ""), "Congratulations!");
  EXPECT_EQ(test::FindNode(tree, "TextProgress")->value("text", ""), "35/35");
  // The index runs one past the last stage, from 9 to 10, and the event stops being valid, yet the
  // window still shows the finished 35/35.
  EXPECT_EQ(test::IntPref(game, "zvk_KeyCurStage_SnowmanManager"), 10);
  EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_SnowmanManager"), 0);
  game.Do("back");
  EXPECT_TRUE(test::WaitForTop(game, "SnowmanActivityWindow", false, 5));
  EXPECT_TRUE(FigureShown(game, "SnowmanFigure"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SnowmanScenario, TheMapWearsThe2019SnowInsideItsDatesOnlyWithTheGateClosed) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45, test::kGuidesSeen), 0);
  // The two dates lie on either side of the event's end, and both rounds use the same save. No
  // gate command is given in this test.
  for (const auto& [clock, snow] : {std::pair{"2019-12-20T10:00:00Z", true}, std::pair{"2020-01-06T10:00:00Z", false}}) {
    PopfallSession game(Args(save, clock));
    game.Do("seconds 6");
    ASSERT_TRUE(test::Has(game.Ask("windows"), "MainWindow"));
    EXPECT_EQ(test::Active(game.Ask("tree MainWindow"), "SnowObj"), snow) << clock;
    // Holds for both dates: the snow appears without the event ever having been opened in the
    // save.
    EXPECT_FALSE(game.Ask("pref get zvk_KeyIsValid_SnowmanManager")["exists"]);
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
