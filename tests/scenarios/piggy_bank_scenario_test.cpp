// The piggy bank as a player meets it from level index 34: a period starts on the map, a won
// level's new stars fill it and fly into the victory screen's panel, a full bank opens itself
// once, and it breaks free on a free row or through the store stand-in.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Has;
using test::Headless;
using test::PlayUntilBonus;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWindow = "PiggyBankWindow";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : -1;
}
int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"].get<int>(); }
std::string TextOf(PopfallSession& game, const std::string& window, const std::string& node) {
  const json tree = game.Ask("tree " + window);
  const json* n = test::FindNode(tree, node);
  return n ? n->value("text", "") : "";
}
std::string ButtonText(PopfallSession& game, const std::string& window, const std::string& button) {
  const json tree = game.Ask("tree " + window);
  const json* b = test::FindNode(tree, button);
  const json* t = b ? test::FindNode(*b, "Text") : nullptr;
  return t ? t->value("text", "") : "";
}
// Back to the home screen past whatever the map's arrival opened.
void ToHome(PopfallSession& game) {
  for (int i = 0; i < 6 && Top(game) != "MainWindow"; ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
}

// Level 1 was won with one star, the next 33 with three: the current level index is 34.
void Profile(const SaveDir& save) {
  std::string stars = "1";  // the first level replayed below
  for (int i = 1; i < 34; ++i) stars += ",3";
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 2\npref set zvkland_KeyGameProgress_ProgressManager " + stars +
                                                  "\npref set zvk_KeyPushLv_HasTip 1\n" + test::kFlamingoTaken)
                .status,
            0);
}

TEST(PiggyBankScenario, AWinsNewStarsFillTheBankAndFlyIntoTheVictoryPanel) {
  SaveDir save;
  Profile(save);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  EXPECT_EQ(Int(game, "zvk_KeyIsValid_PiggyBankManager"), 1);
  EXPECT_EQ(game.Ask("pref get zvk_KeyEndTime_PiggyBankManager")["value"].get<std::string>().substr(0, 10), "2027-01-06");
  EXPECT_EQ(Int(game, "zvk_KeyFirstRound_PiggyBankManager"), 1);
  ToHome(game);
  // The home entry shows the days left and the saving.
  EXPECT_EQ(TextOf(game, "MainWindow", "TextPiggyBank_CountDown"), "6 days");
  EXPECT_EQ(TextOf(game, "MainWindow", "TextPiggyBank_GoldNum"), "0");

  // A level file with no stars before: every star it wins is new.
  ASSERT_EQ(game.Ask("level-file " + std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/zvkland_level_0004.bytes")["started"], true);
  ASSERT_TRUE(PlayUntilBonus(game));
  // The in-game gift box may offer itself on the way; it is declined.
  for (int i = 0; i < 60 && !Has(game.Ask("windows"), "VictoryWindow"); ++i) {
    if (Top(game) == "GiftBoxInGameToCoinWindow") game.Do("back");
    game.Do("seconds 0.5");
  }
  ASSERT_TRUE(Has(game.Ask("windows"), "VictoryWindow")) << game.Ask("windows");
  game.Do("seconds 5");  // the stars and their coins land
  const int progress = Int(game, "zvk_KeyProgress_PiggyBankManager");
  EXPECT_TRUE(progress >= 150 && progress <= 450 && progress % 150 == 0) << progress << ": 150 a star";
  EXPECT_TRUE(test::Active(game.Ask("tree VictoryWindow"), "PiggyWidget"));
  EXPECT_EQ(TextOf(game, "VictoryWindow", "TextGoldNum"), std::to_string(progress) + "/8000")
      << "the landed coins count up to the saving, never past it";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PiggyBankScenario, AFullBankOpensOnceAndBreaksFreeOnAFreeRowAndThroughTheStore) {
  SaveDir save;
  Profile(save);
  // A second run opens the period; its saving and bank level are then set for the next.
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 6\npref set zvk_KeyProgress_PiggyBankManager 8000\n"
                                               "pref set zvk_KeyBuyCount_PiggyBankManager 4\n").status, 0);
  {
    PopfallSession game(Headless(save));
    // The first start of a day: the free reward's offer comes first, the bank's is the second.
    game.Ask("clock set 2027-01-02T10:00:00");
    for (int i = 0; i < 30 && Top(game) != kWindow; ++i) {
      if (Top(game) == "FreeRewardWindow") game.Do("back");
      game.Do("seconds 0.5");
    }
    ASSERT_EQ(Top(game), kWindow) << game.Ask("windows");
    EXPECT_EQ(Int(game, "zvk_KeyPopCount_PiggyBankManager"), 1);
    EXPECT_EQ(TextOf(game, kWindow, "TextCurGold"), "8000");
    EXPECT_EQ(TextOf(game, kWindow, "TextRequire1"), "5000");
    EXPECT_EQ(ButtonText(game, kWindow, "ButtonBuy"), "Free");
    const int gold = Gold(game);
    game.Ask("events coin_gain");
    // The free row breaks without the store, once however often it is tapped.
    game.Do("tap-node ButtonBuy");
    game.Do("tap-node ButtonBuy");
    game.Do("seconds 1");
    EXPECT_EQ(Gold(game), gold + 8000);
    EXPECT_EQ(Int(game, "zvk_KeyBuyCount_PiggyBankManager"), 5);
    EXPECT_EQ(Int(game, "zvk_KeyProgress_PiggyBankManager"), 0);
    const json events = game.Ask("events coin_gain")["events"];
    ASSERT_EQ(events.size(), 1u) << events;
    EXPECT_EQ(events[0]["properties"]["source"], "pay");
    EXPECT_EQ(events[0]["properties"]["amount"], 8000);
    EXPECT_EQ(Top(game), "MultiItemGetWindow");
    // For the next run: a full bank on the last row, its window already shown this period.
    game.Ask("pref set zvk_KeyProgress_PiggyBankManager 1200");
    game.Ask("pref set zvk_KeyBuyCount_PiggyBankManager 17");
    game.Ask("pref set zvk_KeyPopCount_PiggyBankManager 1");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-01-03T10:00:00");
  game.Do("seconds 6");
  ToHome(game);
  EXPECT_NE(Top(game), kWindow);
  game.Do("tap-node ButtonPiggyBank");
  ASSERT_TRUE(test::WaitForTop(game, kWindow));
  game.Do("seconds 1");  // the window has popped in
  EXPECT_EQ(ButtonText(game, kWindow, "ButtonBuy"), "$ 4.99") << "a paid row shows the store's price";
  // The detail window lists the bank levels with the current one, here the last, lit.
  game.Do("tap-node ButtonDetail");
  ASSERT_TRUE(test::WaitForTop(game, "PiggyBankDetailWindow"));
  game.Do("seconds 1");
  {
    const json detail = game.Ask("tree PiggyBankDetailWindow");
    auto lit = [&detail](int row) {
      const json* e = test::FindNode(detail, "PiggyBankLevelElement_" + std::to_string(row));
      return e && test::Active(*e, "BG_Current");
    };
    EXPECT_TRUE(lit(17));
    EXPECT_FALSE(lit(16));
    EXPECT_EQ(TextOf(game, "PiggyBankDetailWindow", "TextGoldNum"), "150");
    EXPECT_FALSE(test::Active(game.Ask("tree " + std::string(kWindow)), "ButtonDetail")) << "hidden under the detail";
  }
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), kWindow);
  EXPECT_TRUE(test::Active(game.Ask("tree " + std::string(kWindow)), "ButtonDetail"));
  const int gold = Gold(game);
  // The store answers late; the purchase pays what was saved when it started.
  game.Ask("store next pending");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Gold(game), gold) << "nothing before the store answers";
  game.Ask("callback BuyCoinsOk_CallBack 19");
  game.Do("seconds 1");
  EXPECT_EQ(Gold(game), gold + 1200);
  EXPECT_EQ(Int(game, "zvk_KeyBuyCount_PiggyBankManager"), 12) << "after the last row the last six repeat";
  // A repeated answer for the same order pays nothing.
  game.Ask("callback BuyCoinsOk_CallBack 19");
  game.Do("seconds 1");
  EXPECT_EQ(Gold(game), gold + 1200);
  EXPECT_EQ(Int(game, "zvk_KeyBuyCount_PiggyBankManager"), 12);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
