// A lost or left level, seen through the driver as a player meets it: the fail screen and its
// retry, the pause menu with its switches, the back key's quit confirmation and the replay screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>

#include "engine/prefs/sqlite_preferences.hpp"
#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PickTap;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;
using test::Active;
using test::FindNode;

std::string TextOf(const json& tree, const std::string& name) {
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "<no text>") : "<no node " + name + ">";
}

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
bool IsOpen(PopfallSession& game, const std::string& name) { return test::Has(game.Ask("windows"), name); }
int Lives(PopfallSession& game) { return game.Ask("player")["lives"]; }
std::string Scene(PopfallSession& game) { return game.Ask("scene")["scene"]; }

int CountEvents(const json& events, const std::string& name) {
  int n = 0;
  for (const json& e : events) n += e.value("name", "") == name;
  return n;
}

int PrefInt(PopfallSession& game, const std::string& key) {
  json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : -1;
}

// Plays to lose. The offers the game makes on the way are declined with their close buttons,
// so the level ends on the fail screen either way.
void LoseLevel(PopfallSession& game) {
  for (int step = 0; step < 120; ++step) {
    const std::string top = Top(game);
    if (top == "FailWindow") return;
    // The out-of-moves offer, and the coin offer of a gift box left unopened, are declined.
    if (top == "MovesUseOutWindow" || top == "GiftBoxInGameToCoinWindow") {
      game.Do("tap-node ButtonClose");
      game.Do("seconds 2");
      continue;
    }
    json board = game.Ask("board");
    if (board.is_object() && board["result"] == "win") {
      ADD_FAILURE() << "the level was won";
      return;
    }
    if (!board.is_object() || board["result"] != "playing") {
      game.Do("seconds 1");
      continue;
    }
    auto cell = PickTap(board, false);
    if (!cell) {
      game.Do("seconds 1");
      continue;
    }
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
  }
}

// Until the level is on again after a scene switch.
void WaitForLevel(PopfallSession& game) {
  game.Do("seconds 4");
  ASSERT_EQ(Scene(game), "level_GamePlay");
}

TEST(FailScenario, ALostLevelCostsOneLifeAndRetryPlaysItAgainFromTheStart) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");  // a fresh profile starts in level 1
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.SkipGuides();
  game.Ask("events");
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  game.Do("seconds 2");
  EXPECT_EQ(Top(game), "FailWindow") << "the screen waits for the player";
  EXPECT_EQ(Lives(game), 4);

  json tree = game.Ask("tree FailWindow");
  EXPECT_EQ(TextOf(tree, "TextTitle"), "Level failed");
  EXPECT_EQ(TextOf(tree, "TextPlay_Free"), "Retry");
  EXPECT_EQ(TextOf(tree, "TextGuanKa"), "Level 1");
  EXPECT_FALSE(Active(tree, "ButtonAds")) << "no video prize before level 31";
  EXPECT_TRUE(Active(tree, "Prop0"));
  EXPECT_TRUE(Active(*FindNode(tree, "Prop0"), "Lock")) << "start boosters open from level 7";

  json events = game.Ask("events")["events"];
  ASSERT_EQ(CountEvents(events, "level_fail"), 1) << events.dump();
  for (const json& e : events)
    if (e.value("name", "") == "level_fail") {
      const json& p = e["properties"];
      EXPECT_EQ(p.value("level_id", 0), 1);
      EXPECT_EQ(p.value("level_sort", ""), "main");
      EXPECT_EQ(p.value("remain_step", -1), 0);
      EXPECT_EQ(p.value("relive_num", -1), 1) << "the offer counts, declined or not";
      EXPECT_TRUE(p.value("remain_goal", "").starts_with("cube,")) << p.dump();
      EXPECT_TRUE(p.contains("is_small_fail"));
    }

  // A video of this screen's kind that it did not offer pays nothing.
  game.Ask("ads next paid");
  game.Ask("video failFreeProp tryagain");
  game.Do("seconds 2");
  EXPECT_EQ(Top(game), "FailWindow");
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsTotalCount_ReplayAdsManager"), -1) << "never counted";

  // Two taps in one go start one new try.
  game.Do("tap-node ButtonReplay");
  game.Do("tap-node ButtonReplay");
  WaitForLevel(game);
  json board = game.Ask("board");
  EXPECT_EQ(board["result"], "playing");
  EXPECT_EQ(board["moves_used"], 0);
  EXPECT_FALSE(IsOpen(game, "FailWindow"));
  EXPECT_EQ(Lives(game), 4) << "a retry costs nothing more";
  EXPECT_EQ(CountEvents(game.Ask("events")["events"], "level_exit"), 0);

  // Lost again, then back to the map.
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  EXPECT_EQ(Lives(game), 3);
  game.Do("back");
  game.Do("seconds 4");
  EXPECT_EQ(Scene(game), "level_Main");
  EXPECT_EQ(CountEvents(game.Ask("events")["events"], "level_exit"), 1);
  EXPECT_EQ(Lives(game), 3);
}


TEST(FailScenario, TheFailScreenChoosesThePetForTheNextTryAndOpensItsPowerBooster) {
  SaveDir save;
  // Level 33 lets the little panda, the flamingo (locked) or the cat play.
  ASSERT_EQ(test::SetUpProfile(save, 32,
                               "pref set zvkland_KeyPetPower_PlayerDataManager 2 int\n"
                               "pref set zvk_KeyHasFoodGuide_PetHappyManager 1 int\n"),
            0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 6");
  ASSERT_EQ(game.Ask("level 33")["started"], true);
  game.SkipGuides();
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  const std::string pet = game.Ask("pet")["pet"];
  ASSERT_TRUE(pet == "little_panda" || pet == "cat") << pet;
  const std::string slot = "UI/PetGroup/Pet_" + std::string(pet == "cat" ? "2" : "0") + "/BG";
  json tree = game.Ask("tree FailWindow");
  EXPECT_TRUE(Active(tree, "PetGroup"));
  EXPECT_FALSE(Active(*FindNode(tree, "Prop3"), "Lock")) << "pet power opens with a pet";
  // The chosen pet's slot again: no pet, and no pet power.
  game.Do("tap-node " + slot);
  EXPECT_EQ(game.Ask("pet")["pet"], "none");
  EXPECT_TRUE(Active(*FindNode(game.Ask("tree FailWindow"), "Prop3"), "Lock"));
  game.Do("tap-node " + slot);
  EXPECT_EQ(game.Ask("pet")["pet"], pet);
  game.Do("tap-node Prop3");
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 6");
  // The next try brings the pet with its power: the pet-power guide shows once.
  EXPECT_EQ(game.Ask("pet")["pet"], pet);
  EXPECT_EQ(PrefInt(game, "zvk_KeyHasGuidePower_PetManager"), 1);
  EXPECT_TRUE(IsOpen(game, "GuideWindow_Power")) << game.Ask("windows");
  EXPECT_EQ(game.Ask("player")["inventory"]["petPower"], 1);
}

// A profile on level 31 (30 levels won) with coins and bombs, and a remote cap of two video
// buttons a day.
void MakeLevel31Profile(const SaveDir& save) {
  std::filesystem::create_directories(save.Path());
  std::ofstream(std::filesystem::path(save.Path()) / "remote_config.json") << R"({"I_PLAYAGAINRV_MAXTIME": 2})";
  ASSERT_EQ(test::SetUpProfile(save, 30,
                               "pref set zvk_KeyGold_PlayerDataManager 5000\n"
                               "pref set zvk_KeyRandomPosBombNum_PlayerDataManager 3\n"),
            0);
}

TEST(FailScenario, VideoPrizeAndTheExtraMovesOfferOnTheThirdFailureInARow) {
  SaveDir save;
  MakeLevel31Profile(save);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("player")["currentLevel"], 30);
  // Two goals in nine moves: lost by small groups even with the extra moves.
  ASSERT_EQ(game.Ask("level 3")["started"], true);
  game.SkipGuides();
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  ASSERT_TRUE(Active(game.Ask("tree FailWindow"), "ButtonAds")) << "from level 31 with a video ready";
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsShowCount_ReplayAdsManager"), 1);
  {
    // Each cell shows the stock, or a buy badge with the price; pet power opens for the cat the
    // screen chose.
    json tree = game.Ask("tree FailWindow");
    const json& bombs = *FindNode(tree, "Prop1");
    EXPECT_EQ(TextOf(bombs, "TextNum"), "3");
    EXPECT_TRUE(Active(bombs, "NumBG_Yellow"));
    EXPECT_FALSE(Active(bombs, "NumBG_Red"));
    const json& balls = *FindNode(tree, "Prop2");
    EXPECT_TRUE(Active(balls, "NumBG_Red"));
    EXPECT_FALSE(TextOf(balls, "TextPrice").empty());
    EXPECT_EQ(game.Ask("pet")["pet"], "cat");
    EXPECT_FALSE(Active(*FindNode(tree, "Prop3"), "Lock"));
    EXPECT_FALSE(Active(bombs, "Lock"));
  }

  // A rocket bought on the screen is ticked for the next try; the purchase does not count
  // another showing of the video button. A second tap unticks it.
  game.Do("tap-node UI/PropList/Prop0/BG");
  game.Do("frames 2");
  EXPECT_TRUE(Active(*FindNode(game.Ask("tree FailWindow"), "Prop0"), "Tick"));
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsShowCount_ReplayAdsManager"), 1);
  const int rockets = game.Ask("player")["inventory"]["randomPosRocket"];
  ASSERT_GE(rockets, 1);
  game.Do("tap-node UI/PropList/Prop0/BG");
  game.Do("frames 2");
  EXPECT_FALSE(Active(*FindNode(game.Ask("tree FailWindow"), "Prop0"), "Tick"));

  // The video's first prize of a life is three extra moves.
  game.Ask("events");
  game.Ask("ads next paid");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 8");
  ASSERT_EQ(Scene(game), "level_GamePlay");
  EXPECT_EQ(game.Ask("board")["moves_allowed"], 12) << "9 moves and 3 more";
  EXPECT_EQ(game.Ask("player")["inventory"]["randomPosRocket"], rockets) << "the unticked rocket stays";
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsTotalCount_ReplayAdsManager"), 1);
  EXPECT_EQ(PrefInt(game, "key_FirstAdsPrize"), 1);
  EXPECT_EQ(CountEvents(game.Ask("events")["events"], "PlayAgain_RV_1"), 2) << "attribution and design, once";

  // Second failure: the second and last button of the day.
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  EXPECT_TRUE(Active(game.Ask("tree FailWindow"), "ButtonAds"));
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsShowCount_ReplayAdsManager"), 2);
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 6");

  // Third failure: no button left today, and retry offers the extra moves first.
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  EXPECT_FALSE(Active(game.Ask("tree FailWindow"), "ButtonAds"));
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsShowCount_ReplayAdsManager"), 2);
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "FreeBoosterWindow");
  EXPECT_FALSE(IsOpen(game, "FailWindow"));
  game.Ask("ads next paid");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 8");
  ASSERT_EQ(Scene(game), "level_GamePlay");
  EXPECT_EQ(game.Ask("board")["moves_allowed"], 14) << "9 moves and 5 more";
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsTotalCount_FreeBoosterAfterManager"), 1);
  EXPECT_EQ(CountEvents(game.Ask("events")["events"], "StartLevel_RV_1"), 2);

  // The count of failures in a row started again: the next failure's retry is plain.
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 1");
  EXPECT_NE(Top(game), "FreeBoosterWindow");
}

TEST(FailScenario, WithoutLivesRetryOpensTheLivesWindowAndStartsNothing) {
  SaveDir save;
  // The first run leaves its level by ending: the next start takes that level's life too.
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 2\npref set zvk_KeyLiveNum_PlayerDataManager 2\n").status, 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(Lives(game), 1);
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.SkipGuides();
  LoseLevel(game);
  ASSERT_EQ(Top(game), "FailWindow");
  ASSERT_EQ(Lives(game), 0);
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 3");
  EXPECT_EQ(Top(game), "BuyLiveWindow");
  EXPECT_TRUE(IsOpen(game, "FailWindow")) << "the fail screen stays for when lives are back";
  EXPECT_EQ(game.Ask("board")["result"], "lose") << "no new try began";
}

TEST(FailScenario, BackKeyQuitCostsALifeAndTheReplayScreenRetriesOrGoesToTheMap) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 1")["started"], true);
  game.SkipGuides();

  // Continue keeps the level and the life; each opening counts towards the next interstitial.
  const int triggers = PrefInt(game, "zvk_KeyTriggerCount_InsertScreenAdsManager");
  game.Do("back");
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "QuitConfirmWindow");
  EXPECT_EQ(PrefInt(game, "zvk_KeyTriggerCount_InsertScreenAdsManager"), std::max(triggers, 0) + 1);
  json tree = game.Ask("tree QuitConfirmWindow");
  EXPECT_EQ(TextOf(tree, "TextTitle"), "Are you sure?");
  EXPECT_EQ(TextOf(tree, "Text_1"), "Give up and you lose a life!");
  EXPECT_TRUE(Active(tree, "ImageLiveLose"));
  // Texts follow a language change while the window is open.
  game.Ask("language fr");
  tree = game.Ask("tree QuitConfirmWindow");
  EXPECT_EQ(TextOf(tree, "TextTitle"), "Tu es sûr ?");
  EXPECT_EQ(TextOf(tree, "TextButtonQuit"), "Quitter");
  game.Ask("language en");
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "GameWindow");
  EXPECT_EQ(Lives(game), 5);

  // Quit, tapped twice: one life, one replay screen.
  game.Do("seconds 1");
  game.Do("back");
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "QuitConfirmWindow");
  game.Do("tap-node ButtonQuit");
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  EXPECT_EQ(Lives(game), 4);
  ASSERT_EQ(Top(game), "ReplayWindow");
  tree = game.Ask("tree ReplayWindow");
  EXPECT_EQ(TextOf(tree, "TextGuanKa"), "Level 1");
  EXPECT_TRUE(Active(tree, "GoalEntry0")) << "the level's goal is listed";
  EXPECT_FALSE(Active(tree, "Star0")) << "no stars won on this level yet";

  // Retry from the replay screen: a new try of the same level.
  game.Do("tap-node ButtonReplay");
  WaitForLevel(game);
  game.Do("seconds 3");  // the goal dialog, then the level's guide
  game.SkipGuides();
  EXPECT_EQ(game.Ask("board")["moves_used"], 0);
  EXPECT_EQ(Lives(game), 4);

  // Quit again and close: the map, with the exit reported.
  game.Do("seconds 1");
  game.Ask("events");
  game.Do("back");
  game.Do("frames 2");
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "ReplayWindow");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 4");
  EXPECT_EQ(Scene(game), "level_Main");
  EXPECT_EQ(Lives(game), 3);
  EXPECT_EQ(CountEvents(game.Ask("events")["events"], "level_exit"), 1);

  // Opened on the map by name there is no level to leave: Quit only closes it.
  game.Do("open QuitConfirmWindow");
  game.Do("frames 2");
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  EXPECT_FALSE(IsOpen(game, "QuitConfirmWindow"));
  EXPECT_EQ(Lives(game), 3);
  EXPECT_EQ(Scene(game), "level_Main");
}

TEST(FailScenario, QuittingTheCurrentLevelWarnsOfAndEndsTheWinStreak) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 16), 0);
  // Into the saves directly: the set-up run still plays at its first level, where the streak is
  // locked, and it ends inside that level, which ends a streak at the next start.
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  prefs->SetInt("zvk_KeyPushLv_WinCount", 5);
  prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("player")["currentLevel"], 16);
  ASSERT_EQ(game.Ask("level 17")["started"], true);
  game.SkipGuides();
  game.Do("back");
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "QuitConfirmWindow");
  json tree = game.Ask("tree QuitConfirmWindow");
  EXPECT_TRUE(Active(tree, "PushLvObj"));
  EXPECT_EQ(TextOf(tree, "Text_2"), "Give up and you lose a life and your win streak!");
  EXPECT_TRUE(Active(tree, "Crown3")) << "three or more wins";
  EXPECT_FALSE(Active(tree, "Crown1"));
  EXPECT_FALSE(Active(tree, "ImageLiveLose"));
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ReplayWindow");
  EXPECT_EQ(PrefInt(game, "zvk_KeyPushLv_WinCount"), 0);
  EXPECT_EQ(PrefInt(game, "zvk_KeyFailStreak_FeatureAndStrategyManager"), 1);

  // An older level holds no streak at stake.
  game.Do("tap-node ButtonClose");
  game.Do("seconds 4");
  ASSERT_EQ(game.Ask("level 3")["started"], true);
  game.SkipGuides();
  game.Do("back");
  game.Do("frames 2");
  EXPECT_TRUE(Active(game.Ask("tree QuitConfirmWindow"), "ImageLiveLose"));
}

TEST(FailScenario, PauseMenuTogglesSoundAndMusicForGoodAndLeavesThroughTheQuitConfirmation) {
  SaveDir save;
  {
    PopfallSession game(Headless(save));
    game.GuidesSeen();
    game.Do("seconds 2");
    ASSERT_EQ(game.Ask("level 1")["started"], true);
    game.SkipGuides();
    ASSERT_TRUE(Active(game.Ask("tree GameWindow"), "ButtonConfig"));
    game.Do("tap-node ButtonConfig");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "GamePauseWindow");
    json tree = game.Ask("tree GamePauseWindow");
    EXPECT_TRUE(Active(*FindNode(tree, "ButtonSound"), "open"));
    EXPECT_FALSE(Active(*FindNode(tree, "ButtonSound"), "close"));

    game.Do("tap-node ButtonSound");
    game.Do("tap-node ButtonMusic");
    EXPECT_EQ(game.Ask("pref get zvk_SoundMuteKey")["value"], "True");
    EXPECT_EQ(game.Ask("pref get zvk_MusicMuteKey")["value"], "True");
    tree = game.Ask("tree GamePauseWindow");
    EXPECT_TRUE(Active(*FindNode(tree, "ButtonSound"), "close"));
    EXPECT_TRUE(Active(*FindNode(tree, "ButtonMusic"), "close"));

    // The back key folds the menu away.
    game.Do("back");
    game.Do("frames 6");
    EXPECT_EQ(Top(game), "GamePauseWindow") << "still folding";
    game.Do("seconds 0.5");
    EXPECT_EQ(Top(game), "GameWindow");

    // Leaving goes through the quit confirmation to the replay screen.
    game.Do("seconds 1");
    game.Do("tap-node ButtonConfig");
    game.Do("seconds 1");
    game.Do("tap-node ButtonRePlay");
    game.Do("seconds 0.5");
    ASSERT_EQ(Top(game), "QuitConfirmWindow");
    EXPECT_FALSE(IsOpen(game, "GamePauseWindow"));
    game.Do("tap-node ButtonQuit");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "ReplayWindow");
    EXPECT_EQ(Lives(game), 4);
    ASSERT_EQ(game.Finish(), 0);
  }
  auto saved = RunPopfall(Headless(save), "pref get zvk_SoundMuteKey\npref get zvk_MusicMuteKey\n");
  ASSERT_EQ(saved.status, 0) << saved.err;
  auto prefs = saved.Json();
  ASSERT_EQ(prefs.size(), 2u) << saved.out;
  EXPECT_EQ(prefs[0]["value"], "True") << "muted over a restart";
  EXPECT_EQ(prefs[1]["value"], "True");
}

}  // namespace
}  // namespace pf
