// Running out of moves as a player does: the continue offer, paid with coins, through the store
// or with a video (each once), and declined into the lost level.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "engine/prefs/sqlite_preferences.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::Active;
using test::FindNode;
using test::SaveDir;

constexpr const char* kOffer = "MovesUseOutWindow";

// Level 25 is hard enough that five more moves of small groups never win it.
constexpr int kLevel = 25;

// A profile at kLevel with these coins (and, when asked, the strategy feature that offers the
// video; its table is JSON the script cannot quote, so it goes into the saves directly).
void MakeProfile(const SaveDir& save, int gold, bool videoFeature = false, int interstitialTriggers = 0,
                 int winStreak = 0) {
  std::string extra = "pref set zvk_KeyGold_PlayerDataManager " + std::to_string(gold) + "\n";
  if (interstitialTriggers > 0)
    extra += "pref set zvk_KeyTriggerCount_InsertScreenAdsManager " + std::to_string(interstitialTriggers) + "\n";
  ASSERT_EQ(test::SetUpProfile(save, kLevel - 1, extra), 0);
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  ASSERT_TRUE(prefs);
  // Into the saves directly: the set-up run still plays at its first level, where the streak is
  // locked, and it ends inside that level, which ends a streak at the next start.
  if (winStreak > 0) {
    prefs->SetInt("zvk_KeyPushLv_WinCount", winStreak);
    prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
  }
  if (!videoFeature) return;
  prefs->SetString("zvk_KeyFeatureInfo_FeatureAndStrategyManager", R"([{"id":5,"type":"open_num","min":0,"max":9999}])");
}

void EnterLevel(PopfallSession& game) {
  ASSERT_EQ(game.Ask("level " + std::to_string(kLevel))["started"], true);
}

// Taps the smallest groups until the moves run out; the board with the offer waiting.
json RunOutOfMoves(PopfallSession& game) {
  json board = game.Ask("board");
  for (int i = 0; i < 80 && board["result"] == "playing" && !board.value("level_end_pending", false); ++i) {
    auto cell = test::PickTap(board, false);
    if (!cell) break;
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    board = game.Ask("board");
  }
  game.Do("seconds 1.2");  // the offer slides in
  return board;
}

std::string TopWindow(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

std::string TextOf(const json& tree, const std::string& name) {
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "") : "";
}

int Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key).value("value", -1); }
int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"]; }

int CountBoosters(const json& board) {
  int n = 0;
  for (const json& e : board["elements"]) n += test::IsBooster(e["kind"]);
  return n;
}

int CountEvents(const json& events, const std::string& name) {
  int n = 0;
  for (const json& e : events) n += e.value("name", "") == name;
  return n;
}

TEST(ContinueScenario, CoinsBuyFiveMovesOncePerOfferLaterOffersCostMoreAndDropBoostersAndGivingUpLosesTheLevel) {
  SaveDir save;
  MakeProfile(save, 10000, false, 1);
  PopfallSession game(Headless(save));
  EnterLevel(game);
  const int lives = game.Ask("player")["lives"];
  game.Ask("events");
  json board = RunOutOfMoves(game);
  ASSERT_TRUE(board["level_end_pending"]) << board.dump();
  const int allowed = board["moves_allowed"];
  ASSERT_EQ(TopWindow(game), kOffer);
  EXPECT_EQ(Pref(game, "zvk_KeyAddMovesTriggerCount"), 1);
  EXPECT_EQ(Pref(game, "zvk_KeyTriggerCount_InsertScreenAdsManager"), 2);
  json tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_EQ(TextOf(tree, "Text_Price"), "1000");
  EXPECT_FALSE(Active(tree, "ButtonCash")) << "coins enough: the coin button alone";
  EXPECT_FALSE(Active(tree, "ButtonFreeGet"));
  EXPECT_TRUE(Active(tree, "Prize1"));
  EXPECT_FALSE(Active(tree, "Prize2")) << "the first offer drops no booster";

  // A double tap pays once.
  game.Do("tap-node ButtonBuy");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 2");
  board = game.Ask("board");
  EXPECT_EQ(board["moves_allowed"], allowed + 5);
  EXPECT_FALSE(board["level_end_pending"]);
  EXPECT_EQ(Gold(game), 9000);
  json events = game.Ask("events")["events"];
  EXPECT_EQ(CountEvents(events, "coin_cost"), 1) << events.dump();
  EXPECT_GE(CountEvents(events, "t_1_relive_one_lv"), 1);
  EXPECT_NE(TopWindow(game), kOffer);

  // The second and third offers cost twice and three times as much and drop a rocket, then a
  // rocket and a bomb, on cubes a second after the panel has gone.
  const struct {
    int price;
    const char* prize;
    const char* text;
    int boosters;
  } kOffers[] = {{2000, "Prize2", "+5 moves and a rocket", 1}, {3000, "Prize3", "+5 moves, a rocket and a bomb", 2}};
  int gold = 9000;
  for (const auto& offer : kOffers) {
    SCOPED_TRACE(offer.prize);
    board = RunOutOfMoves(game);
    ASSERT_TRUE(board["level_end_pending"]) << board["result"];
    ASSERT_EQ(TopWindow(game), kOffer);
    tree = game.Ask(std::string("tree ") + kOffer);
    EXPECT_EQ(TextOf(tree, "Text_Price"), std::to_string(offer.price));
    EXPECT_TRUE(Active(tree, offer.prize));
    EXPECT_EQ(TextOf(tree, "Text_1"), offer.text);
    const int before = CountBoosters(board);
    game.Do("tap-node ButtonBuy");
    game.Do("seconds 3");
    gold -= offer.price;
    EXPECT_EQ(Gold(game), gold);
    EXPECT_EQ(CountBoosters(game.Ask("board")), before + offer.boosters);
  }

  // The fourth offer: closing it gives up.
  board = RunOutOfMoves(game);
  ASSERT_TRUE(board["level_end_pending"]) << board["result"];
  ASSERT_EQ(TopWindow(game), kOffer);
  tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_EQ(TextOf(tree, "Text_Price"), "4000");
  EXPECT_TRUE(Active(tree, "Prize4"));
  EXPECT_EQ(TextOf(tree, "Text_2"), "Give up and you lose a life!");
  game.Do("tap-node ButtonClose");
  game.Do("tap-node ButtonClose");  // the second tap of a leaving offer does nothing
  game.Do("seconds 1.2");
  board = game.Ask("board");
  EXPECT_EQ(board["result"], "lose");
  EXPECT_EQ(Gold(game), gold);
  EXPECT_EQ(game.Ask("player")["lives"], lives - 1);
  EXPECT_EQ(Pref(game, "zvk_KeyAddMovesTriggerCount"), 4);
  // Giving up asks for the "fail" interstitial: five triggers are more than two and no
  // interstitial was ever shown, so it shows and the pacing starts again.
  json calls = game.Ask("native");
  int shown = 0;
  for (const json& c : calls)
    if (c.value("call", "") == "ShowInterstitial") shown += c["args"][0] == "fail";
  EXPECT_EQ(shown, 1) << calls.dump();
  // A gift box left unopened in the level offers its coins before the end, a trigger of its own.
  const bool giftOffer = test::Has(game.Ask("windows"), "GiftBoxInGameToCoinWindow");
  EXPECT_EQ(Pref(game, "zvk_KeyTriggerCount_InsertScreenAdsManager"), giftOffer ? 1 : 0);
  EXPECT_EQ(Pref(game, "zvk_KeyAdsShowCount_InsertScreenAdsManager"), 1);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueScenario, TheStoreBuysTheContinueOnceAndALatePurchaseBecomesCoins) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  json board = RunOutOfMoves(game);
  ASSERT_TRUE(board["level_end_pending"]) << board.dump();
  const int allowed = board["moves_allowed"];
  json tree = game.Ask(std::string("tree ") + kOffer);
  ASSERT_TRUE(Active(tree, "ButtonCash")) << "short of coins and no video feature: the store";
  EXPECT_FALSE(Active(tree, "ButtonFreeGet"));
  EXPECT_EQ(TextOf(tree, "TextCash"), "$ 0.99");

  game.Do("tap-node ButtonBuy");  // too few coins: the shop opens over the offer, which stays
  game.Do("seconds 1");
  EXPECT_EQ(TopWindow(game), "ShopWindow");
  game.Do("back");
  game.Do("seconds 1");
  ASSERT_EQ(TopWindow(game), kOffer);
  EXPECT_TRUE(game.Ask("board")["level_end_pending"]);

  game.Do("tap-node ButtonCash");
  game.Do("tap-node ButtonCash");
  game.Do("seconds 2");
  board = game.Ask("board");
  EXPECT_EQ(board["moves_allowed"], allowed + 5);
  EXPECT_EQ(game.Ask("player")["inventory"]["payCount"], 1);
  EXPECT_EQ(Gold(game), 0);

  // Product 20 bought with no offer waiting: its worth in coins, no moves.
  ASSERT_EQ(game.Ask("buy 20")["pending"], false);
  game.Do("frames 2");
  EXPECT_EQ(Gold(game), 1000);
  EXPECT_EQ(game.Ask("board")["moves_allowed"], allowed + 5);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueScenario, AVideoPaysTheFirstOfferOnceAndALateVideoPaysNothing) {
  SaveDir save;
  MakeProfile(save, 0, true);
  PopfallSession game(Headless(save));
  EnterLevel(game);
  game.Ask("ads next pending");  // the video plays until the test ends it
  json board = RunOutOfMoves(game);
  ASSERT_TRUE(board["level_end_pending"]) << board.dump();
  const int allowed = board["moves_allowed"];
  json tree = game.Ask(std::string("tree ") + kOffer);
  ASSERT_TRUE(Active(tree, "ButtonFreeGet"));
  EXPECT_FALSE(Active(tree, "ButtonCash"));

  game.Do("tap-node ButtonFreeGet");
  game.Do("tap-node ButtonFreeGet");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery
  game.Do("seconds 2");
  board = game.Ask("board");
  EXPECT_EQ(board["moves_allowed"], allowed + 5);
  EXPECT_EQ(Pref(game, "zvk_KeyCountInDay_AddMoves"), 1);

  // The next offer takes coins only; a video finished now pays nothing.
  board = RunOutOfMoves(game);
  ASSERT_TRUE(board["level_end_pending"]);
  tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_FALSE(Active(tree, "ButtonFreeGet"));
  game.Ask("ads next pending");
  ASSERT_EQ(game.Ask("video watchAdsToAddMoves revive")["pending"], true);
  game.Do("seconds 0.5");
  game.Do("back");  // closing: nothing at stake, so the offer leaves at once
  game.Do("seconds 1.2");
  game.Ask("callback PlayVideoComplete true");
  game.Do("frames 2");
  board = game.Ask("board");
  EXPECT_EQ(board["result"], "lose");
  EXPECT_EQ(board["moves_allowed"], allowed + 5);
  EXPECT_EQ(Pref(game, "zvk_KeyCountInDay_AddMoves"), 1);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueScenario, SeeingTheBoardHidesThePanelAndTheBackKeyBringsItBack) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
  game.Do("tap-node ButtonSeeTheBoard");
  game.Do("seconds 0.5");
  json tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_FALSE(Active(tree, "UI"));
  EXPECT_TRUE(Active(tree, "TextClickToBack"));
  // The hint and the eye stand on the strip across the bottom, off the cubes and the slots.
  auto box = [&game](const char* node) { return game.Ask(std::string("bounds ") + node)["bounds"].get<std::vector<int>>(); };
  const auto strip = box("SeeTheBoardStrip");
  for (const char* node : {"TextClickToBack", "ButtonSeeTheBoard"}) {
    const auto b = box(node);
    EXPECT_GE(b[1], strip[1]) << node;
    EXPECT_LE(b[1] + b[3], strip[1] + strip[3]) << node;
  }
  game.Do("back");
  game.Do("seconds 0.5");
  tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_TRUE(Active(tree, "UI"));
  EXPECT_FALSE(Active(tree, "TextClickToBack"));
  EXPECT_TRUE(game.Ask("board")["level_end_pending"]) << "seeing the board decides nothing";
  EXPECT_EQ(game.Finish(), 0);
}

// On the day's second start the shop has a gift on offer: it sells from under the offer's panel,
// in place of the hint for seeing the board.
TEST(ContinueScenario, TheGiftOnOfferShowsUnderThePanelInPlaceOfTheBoardHint) {
  SaveDir save;
  MakeProfile(save, 10000);
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 3\n").status, 0);  // the day's first start shows no gift
  PopfallSession game(Headless(save));
  EnterLevel(game);
  ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
  ASSERT_EQ(TopWindow(game), kOffer);
  json tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_TRUE(Active(tree, "ReliveGiftPack"));
  EXPECT_TRUE(Active(tree, "SubUI_0")) << "the first gift";
  EXPECT_FALSE(Active(tree, "SubUI_1"));
  EXPECT_FALSE(Active(tree, "ButtonSeeTheBoard"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueScenario, AWinStreakAtStakeTakesTwoClosesAndTheAddMovesOverlayLeadsToTheOffer) {
  SaveDir save;
  MakeProfile(save, 0, false, 0, 2);
  PopfallSession game(Headless(save));
  EnterLevel(game);
  ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
  json tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_EQ(TextOf(tree, "Text_2"), "Give up and you lose a life and your win streak!");

  // The overlay over the out-of-moves board: Exit with a streak at stake opens the offer.
  game.Do(std::string("close ") + kOffer);
  game.Do("open MovesAddWindow");
  game.Do("seconds 1");
  tree = game.Ask("tree MovesAddWindow");
  EXPECT_EQ(TextOf(tree, "TextPrice"), "1000");
  EXPECT_TRUE(Active(tree, "Prize1"));
  game.Do("tap-node ButtonExit");
  game.Do("seconds 1.2");
  ASSERT_EQ(TopWindow(game), kOffer);

  // The first close shows what would be lost: the second crown of a streak of two.
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1.2");
  tree = game.Ask(std::string("tree ") + kOffer);
  EXPECT_TRUE(Active(tree, "PushLvObj"));
  EXPECT_FALSE(Active(tree, "Normal"));
  EXPECT_TRUE(Active(tree, "Crown2"));
  EXPECT_FALSE(Active(tree, "Crown1"));
  EXPECT_EQ(TextOf(tree, "TextCrownNum"), "2");
  EXPECT_EQ(game.Ask("board")["result"], "playing");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1.2");
  EXPECT_EQ(game.Ask("board")["result"], "lose");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueScenario, TheAddMovesOverlayWithNothingAtStakeFailsTheLevelAtOnce) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
  game.Do(std::string("close ") + kOffer);
  game.Do("open MovesAddWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonExit");
  game.Do("frames 2");
  EXPECT_EQ(game.Ask("board")["result"], "lose");
  EXPECT_EQ(game.Finish(), 0);
}

// Every third failure of a level, giving up first offers the revive pack; leaving it fails the
// level, buying from it brings the offer back with the pack's goods.
TEST(ContinueScenario, TheThirdFailureOffersTheRevivePackBeforeTheLevelIsLost) {
  for (bool buy : {false, true}) {
    SCOPED_TRACE(buy ? "bought" : "left");
    SaveDir save;
    std::string fails;
    for (int i = 0; i + 1 < kLevel; ++i) fails += "0,";
    MakeProfile(save, 0);
    ASSERT_EQ(RunPopfall(Headless(save), "pref set zvkland_KeyFailCount_ProgressManager " + fails + "3\n").status, 0);
    PopfallSession game(Headless(save));
    EnterLevel(game);
    ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1.5");
    ASSERT_EQ(TopWindow(game), "RelivePackWindow");
    EXPECT_EQ(game.Ask("board")["result"], "playing");
    if (buy) {
      game.Do("tap-node ButtonBuy");
      game.Do("seconds 2");
      // The pack's rewards show first; the player taps them away.
      if (TopWindow(game) == "MultiItemGetWindow") {
        game.Do("back");
        game.Do("seconds 1");
      }
      EXPECT_EQ(TopWindow(game), kOffer) << "the offer is back";
      EXPECT_TRUE(game.Ask("board")["level_end_pending"]);
      EXPECT_GT(Gold(game), 0) << "with the pack's coins";
    } else {
      game.Do("back");
      game.Do("seconds 1");
      EXPECT_EQ(game.Ask("board")["result"], "lose");
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
