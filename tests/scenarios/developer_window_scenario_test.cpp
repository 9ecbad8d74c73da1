// A tester opens the developer window over the map and uses its panels; a player's build has
// none of it.
#include <gtest/gtest.h>

#include <string>

#include "frame/services/developer_build.hpp"
#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Has;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;

constexpr const char* kWindow = "DeveloperDebuggingWindow";

// Gives the value alone; tests that need to know whether a key is there ask for "exists"
// themselves.
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }

// The node at `path` in a `tree` answer: its first name anywhere, each further name a child.
const json* NodeAt(const json& tree, const std::string& path) {
  // Without a slash cut is npos, substr takes the whole path and the loop is skipped, so a plain
  // name is searched for in the whole tree.
  size_t cut = path.find('/');
  const json* node = FindNode(tree, path.substr(0, cut));
  while (node && cut != std::string::npos) {
    const size_t start = cut + 1;
    cut = path.find('/', start);
    // For "InputField_Pos/Text" the first cut is 14 and start is 15; no further slash is found, so
    // the count is npos and the name runs to the end, "Text".
    const std::string name = path.substr(start, cut == std::string::npos ? cut : cut - start);
    const json* child = nullptr;
    // Children are matched by name, so the 17 in "Rows/17" is a node called 17 and not a position.
    // No match leaves child null, which ends the loop and is returned; among children of the same
    // name the last one is taken.
    if (node->contains("children"))
      for (const json& c : (*node)["children"])
        if (c.value("name", "") == name) child = &c;
    node = child;
  }
  return node;
}

std::string TextOf(PopfallSession& game, const std::string& path) {
  // Kept in a local because NodeAt returns a pointer into it.
  const json tree = game.Ask(std::string("tree ") + kWindow);
  const json* n = NodeAt(tree, path);
  // A missing node answers with its path, which makes a failed comparison readable; a node without
  // text answers "".
  return n ? n->value("text", "") : "<no " + path + ">";
}

bool ActiveIn(PopfallSession& game, const std::string& path) {
  const json tree = game.Ask(std::string("tree ") + kWindow);
  const json* n = NodeAt(tree, path);
  // A missing node counts as not active, so a hidden panel and one that is not in the tree read
  // alike.
  return n && n->value("active", false);
}

// The tap puts the cursor in the field, and the text then replaces what it holds. An empty text is
// still sent and leaves the field empty, which many fields treat as a case of its own.
void TypeInto(PopfallSession& game, const std::string& field, const std::string& text) {
  game.Do("tap-node " + field);
  game.Do("type " + text);
}

// A game on the map with the developer window open.
class DeveloperWindowScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp here, so game stays null and the test body is not run.
    if (!kDeveloperBuild) GTEST_SKIP() << "developer builds only";
    // Made here and not as a plain member, so a skipped test starts no game and a test can end its
    // session early.
    game = std::make_unique<PopfallSession>(Headless(save));
    game->Do("seconds 3");
    test::DismissEntryPopUps(*game);
    game->Do(std::string("open ") + kWindow);
    game->Do("seconds 1");
    // A fatal failure in SetUp keeps the test body from running, so each test can count on the
    // window being open.
    ASSERT_TRUE(Has(game->Ask("windows"), kWindow));
  }
  void TearDown() override {
    // Null after a skip, and after a test that finished and reset the session itself.
    if (game) { EXPECT_EQ(game->Finish(), 0); }
  }
  // Declared before game and so destroyed after it: the directory outlives the session that plays
  // on it.
  SaveDir save;
  std::unique_ptr<PopfallSession> game;
};

TEST_F(DeveloperWindowScenario, ProgressJumpMarkerAbGroupAndRegion) {
  PopfallSession& g = *game;
  TypeInto(g, "InputField_LevelStar", "5");
  EXPECT_EQ(g.Ask("player")["currentLevel"], 5) << "levels 1 to 5 passed";
  // The saved text has one entry for each level, so level 5 is the fifth: four zeros, then its 3
  // stars. rfind with position 0 tests only the start of the text.
  EXPECT_EQ(Pref(g, "zvkland_KeyGameProgress_ProgressManager").get<std::string>().rfind("0,0,0,0,3,", 0), 0u)
      << "level 5 has three stars";
  // An empty field only shows 0; a text that is no number changes nothing.
  TypeInto(g, "InputField_LevelStar", "");
  EXPECT_EQ(TextOf(g, "InputField_LevelStar/Text"), "0");
  // Differs from the empty field above: no number is read, so the progress set by the 5 stays.
  TypeInto(g, "InputField_LevelStar", "x");
  EXPECT_EQ(g.Ask("player")["currentLevel"], 5);

  TypeInto(g, "InputField_Pos", "0");
  EXPECT_EQ(TextOf(g, "InputField_Pos/Text"), "0");

  TypeInto(g, "InputField_GameConfig", "2");
  EXPECT_EQ(Pref(g, "zvk_KeyGroup_FeatureUnlockConfig"), 2);
  TypeInto(g, "InputField_GameConfig", "0");
  EXPECT_EQ(Pref(g, "zvk_KeyGroup_FeatureUnlockConfig"), 2) << "0 leaves the group";

  // The season pass's stars: shown, set, and an empty field is 0.
  EXPECT_EQ(TextOf(g, "InputField_Star/Text"), "0");
  TypeInto(g, "InputField_Star", "7");
  // The field writes through to the saved setting, which is where the three cases are told apart:
  // 7 is stored, "x" leaves the 7, and empty stores 0.
  EXPECT_EQ(Pref(g, "zvk_KeyStarNum_PassManager"), 7);
  TypeInto(g, "InputField_Star", "x");
  EXPECT_EQ(Pref(g, "zvk_KeyStarNum_PassManager"), 7);
  TypeInto(g, "InputField_Star", "");
  EXPECT_EQ(Pref(g, "zvk_KeyStarNum_PassManager"), 0);

  EXPECT_EQ(TextOf(g, "TextSummerStatusLabel"), "invalid");
  // Each tap moves on to the next region, and the third is back at the start.
  for (const char* region : {"U.S.A", "Non US", "invalid"}) {
    g.Do("tap-node ButtonSummerStatus");
    EXPECT_EQ(TextOf(g, "TextSummerStatusLabel"), region);
  }
  // The time itself changes from run to run, so only the label is looked for.
  EXPECT_NE(TextOf(g, "TextServerTime").find("time difference:"), std::string::npos);
  EXPECT_EQ(TextOf(g, "TextTotalCash"), "Total amount:0");
  EXPECT_EQ(TextOf(g, "TextOrder"), "Order quantity:0");
}

TEST_F(DeveloperWindowScenario, PetPowerCapAndDogShotsHoldForTheRun) {
  PopfallSession& g = *game;
  EXPECT_EQ(TextOf(g, "InputField_PetPower/Text"), "5");
  EXPECT_EQ(TextOf(g, "InputField_DogAtkTimes/Text"), "3");
  TypeInto(g, "InputField_PetPower", "7");
  TypeInto(g, "InputField_DogAtkTimes", "0");
  EXPECT_EQ(TextOf(g, "InputField_DogAtkTimes/Text"), "1") << "fewer than 2 shots is one";
  // The driver's pet answer comes from the game and not from the window, so it proves that the
  // typed numbers are in use: 7 plus the pig's one is 8.
  g.Do("pet set pig");
  const json pet = g.Ask("pet");
  EXPECT_EQ(pet["cap"], 8) << "the pig needs one more";
  EXPECT_EQ(pet["dogShots"], 1);
}

// The gates of the features closed by level: a tap on a row opens its gate (saved, and the
// driver's `gate` reads the same setting); a second tap closes it; anything but 1 stays closed.
TEST_F(DeveloperWindowScenario, GatePanelOpensAndClosesEachGate) {
  PopfallSession& g = *game;
  // The whole object is compared, so a gate added to the answer fails here until it is listed.
  EXPECT_EQ(g.Ask("gate"), (json{{"seasonal", false}, {"lucky_draw", false}, {"endless_treasure", false},
                                 {"week_sign", false}}));
  g.Do("tap-node ButtonGates");
  EXPECT_TRUE(ActiveIn(g, "GatesWidget"));
  g.Do("tap-node ButtonGate_lucky_draw");
  EXPECT_EQ(Pref(g, "popfall_Gate_lucky_draw"), 1);
  EXPECT_TRUE(ActiveIn(g, "ButtonGate_lucky_draw/SignOpen"));
  // Opening one gate must leave its neighbours closed.
  EXPECT_FALSE(ActiveIn(g, "ButtonGate_seasonal/SignOpen"));
  EXPECT_EQ(g.Ask("gate open seasonal")["seasonal"], true);
  g.Do("tap-node ButtonGate_lucky_draw");
  EXPECT_EQ(g.Ask("gate")["lucky_draw"], false);
  // Written past the panel, which only switches between open and closed, to try a value other than
  // 0 and 1.
  g.Ask("pref set popfall_Gate_week_sign 2");
  EXPECT_EQ(g.Ask("gate")["week_sign"], false) << "only 1 opens";
  g.Do("back");
  EXPECT_FALSE(ActiveIn(g, "GatesWidget")) << "the back key closes the panel first";
  EXPECT_TRUE(Has(g.Ask("windows"), kWindow));
}

TEST_F(DeveloperWindowScenario, FpsDisplaySwitchesOnAndOff) {
  PopfallSession& g = *game;
  g.Ask("native");
  g.Do("tap-node ButtonFPS");
  g.Do("frames 40");
  EXPECT_EQ(Pref(g, "zvk_KeyShowFps_FPSManager"), 1);
  EXPECT_TRUE(Has(g.Ask("windows"), "FPSWindow"));
  EXPECT_TRUE(ActiveIn(g, "SignFPS"));
  const json fps = g.Ask("tree FPSWindow");
  ASSERT_NE(FindNode(fps, "TextFps"), nullptr);
  // Only the start of the text is checked, since the figure depends on the run.
  EXPECT_EQ(FindNode(fps, "TextFps")->value("text", "").rfind("FPS ", 0), 0u);
  g.Do("tap-node ButtonFPS");
  EXPECT_EQ(Pref(g, "zvk_KeyShowFps_FPSManager"), 0);
  EXPECT_FALSE(Has(g.Ask("windows"), "FPSWindow"));
  EXPECT_FALSE(ActiveIn(g, "SignFPS"));
  std::vector<int> rates;
  // Collects the first argument of each call whose name ends in .on_Rate, in order. One switch on
  // and one off must give exactly 1 and 0; a call repeated on each frame would make the list
  // longer and fail.
  for (const json& c : g.Ask("native"))
    if (const std::string call = c.value("call", ""); call.ends_with(".on_Rate")) rates.push_back(c["args"][0]);
  EXPECT_EQ(rates, (std::vector<int>{1, 0}));
}

TEST_F(DeveloperWindowScenario, OverridesReplaceTheRemoteValuesWhileSwitchedOn) {
  PopfallSession& g = *game;
  g.Do("tap-node ButtonTessarOnlineParam");
  EXPECT_TRUE(ActiveIn(g, "TessarOnlineParamWidget"));
  // Lists the values in force, one "name value" line each, ended by \r\n. The line end belongs to
  // the search, or "IS_levelControl 10" would also match 100.
  const std::string info = TextOf(g, "TessarOnlineParamWidget/TextBack/Text");
  EXPECT_NE(info.find("IS_levelControl 10\r\n"), std::string::npos) << info;
  EXPECT_NE(info.find("BANNERS True\r\n"), std::string::npos);
  EXPECT_NE(info.find("wheelRV_strategy C\r\n"), std::string::npos);
  EXPECT_FALSE(ActiveIn(g, "Tick"));
  EXPECT_EQ(TextOf(g, "TessarOnlineParamWidget/Rows/1/InputField_Value/Text"), "0") << "nothing overridden yet";
  // Rows follow the store: BANNERS is the 18th, the spare rows are hidden.
  EXPECT_EQ(TextOf(g, "TessarOnlineParamWidget/Rows/17/TextKey"), "BANNERS");
  EXPECT_FALSE(ActiveIn(g, "TessarOnlineParamWidget/Rows/21"));

  // A true-or-false value is overridden by a number, and the 2 is stored as typed; what it counts
  // as shows once the switch is on.
  TypeInto(g, "TessarOnlineParamWidget/Rows/17/InputField_Value", "2");
  EXPECT_EQ(Pref(g, "TessarOnlineParamDebugManager_Int_BANNERS"), 2);
  // Row 0 is addLifeRV_maxTime, whose override is read back as 3 further down.
  TypeInto(g, "TessarOnlineParamWidget/Rows/0/InputField_Value", "3");
  TypeInto(g, "TessarOnlineParamWidget/Rows/0/InputField_Value", "");  // empty: the stored value shows again
  EXPECT_EQ(TextOf(g, "TessarOnlineParamWidget/Rows/0/InputField_Value/Text"), "3");
  // A text value has its own kind of key, String instead of Int, and is stored unchanged.
  TypeInto(g, "TessarOnlineParamWidget/Rows/8/InputField_Value", "1/60");
  EXPECT_EQ(Pref(g, "TessarOnlineParamDebugManager_String_IS_frequency"), "1/60");
  EXPECT_EQ(g.Ask("remote-value BANNERS")["bool"], true) << "the switch is still off";

  g.Do("tap-node ButtonSwitch");
  EXPECT_EQ(Pref(g, "zvk_KeyUseLocalData_TessarOnlineParamDebugManager"), 1);
  EXPECT_TRUE(ActiveIn(g, "Tick"));
  // The remote value is true, so false can only come from the override.
  EXPECT_EQ(g.Ask("remote-value BANNERS")["bool"], false) << "2 is not true";
  EXPECT_EQ(g.Ask("remote-value addLifeRV_maxTime")["int"], 3);
  // Switching on replaces all the values at once: one without an override does not fall back to
  // its remote 10.
  EXPECT_EQ(g.Ask("remote-value IS_levelControl")["int"], 0) << "an untouched override reads 0";
  EXPECT_EQ(g.Ask("remote-value IS_frequency")["string"], "1/60");
  // The panel's list follows the switch as well, BANNERS having been True in it before.
  EXPECT_NE(TextOf(g, "TessarOnlineParamWidget/TextBack/Text").find("BANNERS False\r\n"), std::string::npos);

  g.Do("tap-node ButtonSwitch");
  // Switching off brings the remote value back.
  EXPECT_EQ(g.Ask("remote-value IS_levelControl")["int"], 10);
  g.Do("seconds 0.5");
  g.Do("back");
  EXPECT_FALSE(ActiveIn(g, "TessarOnlineParamWidget")) << "the back key closes the panel first";
  EXPECT_TRUE(Has(g.Ask("windows"), kWindow));
}

TEST_F(DeveloperWindowScenario, StrategiesPanelAndAssetBundles) {
  PopfallSession& g = *game;
  g.Do("tap-node ButtonStrategies");
  ASSERT_TRUE(ActiveIn(g, "FeatureAndStrategyWidget"));
  const std::string text = TextOf(g, "FeatureAndStrategyWidget/ScrollView/Scroll/Content/Text");
  // Looks for the labels alone, as the values behind them depend on the profile. All but the first
  // carry the line break before them, which also checks that each starts its own line.
  for (const char* part : {"User label:", "\r\nCurrent strategy:", "\r\nCurrent dynamic difficulty strategy:",
                           "\r\nDifficulty reduction interval:"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  TypeInto(g, "InputField_TotalOpenNum", "42");
  EXPECT_EQ(Pref(g, "zvk_KeyTotalOpenNum_FeatureAndStrategyManager"), 42);
  // Empty stores 0 and does not leave the 42.
  TypeInto(g, "InputField_TotalOpenNum", "");
  EXPECT_EQ(Pref(g, "zvk_KeyTotalOpenNum_FeatureAndStrategyManager"), 0);
  EXPECT_EQ(TextOf(g, "InputField_TotalOpenNum/Text"), "0");
  // The path picks this panel's own close button, as the name alone could belong to another one.
  g.Do("tap-node FeatureAndStrategyWidget/ButtonClose");
  EXPECT_FALSE(ActiveIn(g, "FeatureAndStrategyWidget"));

  g.Do("tap-node ButtonAbStatus");
  EXPECT_TRUE(ActiveIn(g, "AbStatusWidget"));
  EXPECT_FALSE(TextOf(g, "AbStatusWidget/TextStatusBack/TextStatus").empty());
  g.Do("seconds 0.5");  // the back key answers at most every 0.4 s
  g.Do("back");
  // The first back closed only the panel. Without this pause the second would come too soon to be
  // answered and the window would stay open.
  g.Do("seconds 0.5");
  g.Do("back");
  g.Do("seconds 1");
  EXPECT_FALSE(Has(g.Ask("windows"), kWindow)) << "the second back key closes the window";
}

// The piggy field sets the bank's saving; the thief panel shows the chase and edits its numbers.
TEST_F(DeveloperWindowScenario, PiggyBankSavingAndTheThiefPanel) {
  PopfallSession& g = *game;
  TypeInto(g, "InputField_PiggyBank", "700");
  EXPECT_EQ(Pref(g, "zvk_KeyProgress_PiggyBankManager"), 700);
  TypeInto(g, "InputField_PiggyBank", "abc");
  // Here a text without a number is stored as 0, while the level and star fields ignore it.
  EXPECT_EQ(Pref(g, "zvk_KeyProgress_PiggyBankManager"), 0) << "no number reads 0";
  EXPECT_EQ(TextOf(g, "InputField_PiggyBank/Text"), "0");

  g.Do("tap-node ButtonThief");
  ASSERT_TRUE(ActiveIn(g, "ThiefActivityInfoWidget"));
  const std::string content = "ThiefActivityInfoWidget/ScrollView/Scroll/Content/Text";
  EXPECT_NE(TextOf(g, content).find("Steps required by thieves:15\r\n"), std::string::npos);
  TypeInto(g, "InputField_ThiefPower", "1");
  EXPECT_EQ(TextOf(g, "InputField_ThiefPower/Text"), "1") << "below 2 becomes 1";
  // Above the top of the range: 80 is cut to 50, both in the field and in the saved setting.
  TypeInto(g, "InputField_CopyIndex", "80");
  EXPECT_EQ(TextOf(g, "InputField_CopyIndex/Text"), "50");
  EXPECT_EQ(Pref(g, "zvk_KeyCopyIndex_ThiefActivityManager"), 50);
  // The two fields only prepare the change: ID picks the entry, FailNum the count, and the button
  // stores them. Entries count from 0, so ID 2 is the third, giving "0,0,6,".
  TypeInto(g, "InputField_ID", "2");
  TypeInto(g, "InputField_FailNum", "6");
  g.Do("tap-node ButtonModifyFailNum");
  EXPECT_EQ(Pref(g, "zvk_KeyFailCount_ThiefActivityManager").get<std::string>().substr(0, 6), "0,0,6,");
  // The list is read again after the button, so the panel has to show the new count without being
  // reopened.
  EXPECT_NE(TextOf(g, content).find("Checkpoints:2 难度： difficulty:2,4, 失败： fail:6"), std::string::npos);
  g.Do("back");
  EXPECT_FALSE(ActiveIn(g, "ThiefActivityInfoWidget")) << "the back key closes the panel first";
}

// The deep-sea button adds a point to a run that is on, and the window shows the points.
TEST(DeveloperDeepSeaScenario, TheButtonAddsAPointToARunOnAndShowsIt) {
  // This test needs a prepared save and its own clock, so it does without the fixture and has to
  // skip by itself.
  if (!kDeveloperBuild) GTEST_SKIP() << "developer builds only";
  SaveDir save;
  // A run inside its dates, two points in.
  ASSERT_EQ(test::SetUpProfile(save, 12,
                               "pref set zvk_KeyIsValid_DeepSeaManager 1\n"
                               "pref set zvk_KeyEndTime_DeepSeaManager 2021-11-14T23:59:59Z string\n"
                               "pref set zvk_KeyProgress_DeepSeaManager 2\n"
                               // the set-up's first start may have left a level open, which ends a run
                               "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"),
            0);
  // Nine days before the EndTime written above, so the run is still on when the window reads it.
  PopfallSession g(Headless(save, "--clock 2021-11-05T12:00:00Z"));
  // Past the loading screen.
  g.Do("seconds 6");
  g.Do(std::string("open ") + kWindow);
  g.Do("seconds 1");
  EXPECT_EQ(TextOf(g, "TextDeepSeaLabel"), "Deep sea:2");
  g.Do("tap-node ButtonDeepSea");
  // The label follows the tap at once, and the saved progress must agree with it: 2 plus one is 3.
  EXPECT_EQ(TextOf(g, "TextDeepSeaLabel"), "Deep sea:3");
  EXPECT_EQ(Pref(g, "zvk_KeyProgress_DeepSeaManager"), 3);
  EXPECT_EQ(g.Finish(), 0);
}

// A copy event's level counts as won with one star; the series button adds only to an open run.
TEST_F(DeveloperWindowScenario, CopyLevelFieldsAndTheSeriesButton) {
  PopfallSession& g = *game;
  TypeInto(g, "InputField_FatherCopy", "3");
  // Level 3 is the third entry and gets one star; the entries around it stay 0.
  EXPECT_EQ(Pref(g, "zvk_KeyStarNum_FatherDayCopyManager").get<std::string>().substr(0, 8), "0,0,1,0,");
  TypeInto(g, "InputField_Summer", "x");
  // Asks for "exists" because the field must not write the key at all, not even as 0.
  EXPECT_FALSE(g.Ask("pref get zvk_KeyStarNum_SummerDayCopyManager")["exists"]) << "no number does nothing";
  g.Do("tap-node ButtonSeriesPushLv_Add");
  g.Do("frames 2");
  EXPECT_FALSE(g.Ask("pref get qmr_KeyProgress_SeriesPushLvManager")["exists"]) << "no run is open";
}

// The wipe closes the game: the next start reads nothing of the old save, and nothing the old
// managers still held in memory was written back on the way out.
TEST_F(DeveloperWindowScenario, DeleteDataLeavesDefaultsWithNoStaleWriteBack) {
  PopfallSession& g = *game;
  // Three different places to leave traces in: the level progress, the config group and the open
  // count. Each is read back by the start after the wipe.
  TypeInto(g, "InputField_LevelStar", "7");
  TypeInto(g, "InputField_GameConfig", "2");
  g.Do("tap-node ButtonStrategies");
  TypeInto(g, "InputField_TotalOpenNum", "42");
  g.Do("tap-node FeatureAndStrategyWidget/ButtonClose");
  g.Do("seconds 3");  // play time and the rest keep counting in memory
  g.Do("tap-node ButtonDeleteData");
  // Gives the game time to close by itself; Finish must still report a normal end.
  g.Do("seconds 5");
  EXPECT_EQ(g.Finish(), 0);
  // Ends the session before the next start uses the same save, and tells TearDown that there is
  // nothing left to finish.
  game.reset();

  // A run of its own, so the values come from the save and not from memory.
  test::RunResult after = RunPopfall(Headless(save),
                                     "seconds 3\n"
                                     "pref get zvkland_KeyGameProgress_ProgressManager\n"
                                     "pref get zvk_KeyGroup_FeatureUnlockConfig\n"
                                     "pref get zvk_KeyTotalOpenNum_FeatureAndStrategyManager\n"
                                     "player\n");
  ASSERT_EQ(after.status, 0) << after.err;
  const auto lines = after.Json();
  // Four answers for five commands, as "seconds" prints none.
  ASSERT_EQ(lines.size(), 4u) << after.out;
  EXPECT_FALSE(lines[0]["value"].is_string() && lines[0]["value"].get<std::string>().rfind("3,", 0) == 0)
      << lines[0];
  EXPECT_NE(lines[1]["value"], 2) << lines[1];
  EXPECT_EQ(lines[2]["value"], 1) << "this start is the first open of a fresh save";
  // The level field had been set to 7, so any progress left over would show here.
  EXPECT_EQ(lines[3]["currentLevel"], 0);
}

// The same leftover settings in both builds: a player's build has no developer window, no FPS
// counter and reads the remote values; a developer build honours the overrides.
TEST(DeveloperBuildGate, WindowsAndOverridesExistOnlyInDeveloperBuilds) {
  // Each check compares what was found with kDeveloperBuild, so the same test holds in both
  // builds: the names must be listed in one and missing in the other.
  test::RunResult list = RunPopfall("--list-windows");
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out.find(std::string(kWindow) + "\n") != std::string::npos, kDeveloperBuild) << list.out;
  EXPECT_EQ(list.out.find("FPSWindow\n") != std::string::npos, kDeveloperBuild);

  SaveDir save;
  // A passed first level: the game starts on the map, which shows a saved FPS display.
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 1\n"
                                       "pref set zvkland_KeyGameProgress_ProgressManager 3 string\n"
                                       "pref set zvk_KeyUseLocalData_TessarOnlineParamDebugManager 1\n"
                                       "pref set TessarOnlineParamDebugManager_Int_IS_levelControl 4\n"
                                       "pref set zvk_KeyShowFps_FPSManager 1\n")
                .status,
            0);
  // A second start on the same save, which has to pick the settings up from the disk.
  test::RunResult r = RunPopfall(Headless(save), "seconds 6\nremote-value IS_levelControl\nremote-value BANNERS\nwindows\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.Json();
  ASSERT_EQ(lines.size(), 3u) << r.out;
  // 4 is the override written above, 10 the remote value.
  EXPECT_EQ(lines[0]["int"], kDeveloperBuild ? 4 : 10);
  // No override was written for BANNERS, so a developer build reads false while a player's build
  // keeps the remote true.
  EXPECT_EQ(lines[1]["bool"], !kDeveloperBuild) << "an untouched override reads false";
  EXPECT_EQ(Has(lines[2], "FPSWindow"), kDeveloperBuild) << "the saved FPS display shows on the map";

  test::RunResult open = RunPopfall(Headless(save), std::string("open ") + kWindow + "\n");
  if (kDeveloperBuild) {
    EXPECT_EQ(open.status, 0) << open.err;
  } else {
    // A player's build does not know the window, so opening it fails the whole run, and the
    // message has to name the window type as the reason.
    EXPECT_NE(open.status, 0);
    EXPECT_NE(open.err.find("window type"), std::string::npos) << open.err;
  }
}

}  // namespace
}  // namespace pf
