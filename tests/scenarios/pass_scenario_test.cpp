// The season pass as a player meets it: opened from level index 8, stars won and bought, free
// and paid rows claimed, the pass bought through the stand-in store, its periods over scripted
// days, and its offer inside the continue window.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

const std::string kRows = "ScrollRect/Content/PassElement_";

std::string Row(int row, const std::string& part) { return kRows + std::to_string(row) + "/NormalObj/" + part; }
const std::string kFree = "FreeSide/ButtonGet_Free", kPaid = "CashSide/ButtonGet_Cash",
                  kBuyStar = "BuyStarGroup/ButtonBuyStar";

std::string Flags(int claimedRows) {
  std::string s;
  for (int i = 0; i < 28; ++i) s += i < claimedRows ? "1," : "0,";
  return s;
}

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
// A saved number, 0 while never written.
int Int(PopfallSession& game, const std::string& key) {
  const json v = Pref(game, key);
  return v.is_number() ? v.get<int>() : 0;
}
json Inventory(PopfallSession& game) { return game.Ask("player")["inventory"]; }

// Waits for the map's arrival and entry checks to settle.
void EnterMap(PopfallSession& game) { game.Do("seconds 6"); }

// Taps the reward pop-up away and lets its coins land.
void CloseRewards(PopfallSession& game) {
  if (Top(game) != "MultiItemGetWindow") return;
  game.Do("back");
  game.Do("seconds 3");
}

// The skin ids the pets save as owned, in their saved order.
std::vector<int> PetManagerOwns(PopfallSession& game) {
  std::vector<int> ids;
  std::stringstream list(Pref(game, "zvkland_KeyHasGetPetFashion_PetManager").get<std::string>());
  for (std::string id; std::getline(list, id, ',');)
    if (!id.empty()) ids.push_back(std::stoi(id));
  return ids;
}

TEST(PassScenario, APassStartsOnTheFirstMapEntryFromLevelIndexEightAndRunsThirtyDays) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 7), 0);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-01T10:00:00");
    EnterMap(game);
    EXPECT_EQ(Int(game, "zvk_KeyIsValid_PassManager"), 0);
    const json tree = game.Ask("tree MainWindow");
    EXPECT_FALSE(Active(tree, "StarPrize")) << "no pass button before level index 8";
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::SetUpProfile(save, 8), 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-05-01T10:00:00");
  EnterMap(game);
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PassManager"), 1);
  EXPECT_EQ(Pref(game, "zvk_KeyEndTime_PassManager").get<std::string>().substr(0, 10), "2027-05-31");
  const json tree = game.Ask("tree MainWindow");
  EXPECT_TRUE(Active(tree, "StarPrize"));
  EXPECT_EQ(FindNode(tree, "TextStarPrize")->value("text", ""), "0/3");
  game.Do("tap-node ButtonStarPrize");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "PassWindow");
  EXPECT_EQ(FindNode(game.Ask("tree PassWindow"), "TextCountDown")->value("text", ""), "Ends in 30d");
  // Opened from the home screen, Continue goes on to the current level.
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 1.5");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "PassWindow"));
  EXPECT_TRUE(test::Has(game.Ask("windows"), "LevelPreviewWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PassScenario, MissingStarsAreBoughtWithCoinsAndACompletedRowIsClaimedOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 8, "pref set zvk_KeyGold_PlayerDataManager 150 int\n"), 0);
  PopfallSession game(Headless(save));
  EnterMap(game);
  game.Do("open PassWindow");
  game.Do("seconds 1");
  // The back key closes the question and never buys.
  game.Do("tap-node " + Row(1, kBuyStar));
  game.Do("seconds 0.5");
  ASSERT_EQ(Top(game), "PassBuyStarWindow");
  const json ask = game.Ask("tree PassBuyStarWindow");
  EXPECT_NE(FindNode(ask, "TextDesc")->value("text", "").find(" 3 "), std::string::npos);
  EXPECT_EQ(FindNode(ask, "TextGoldNum")->value("text", ""), "150");
  game.Do("back");
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "PassWindow");
  EXPECT_EQ(Int(game, "zvk_KeyStarNum_PassManager"), 0);
  EXPECT_EQ(Inventory(game)["gold"], 150);

  game.Ask("events");
  game.Do("tap-node " + Row(1, kBuyStar));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 0.5");
  EXPECT_EQ(Inventory(game)["gold"], 0);
  EXPECT_EQ(Pref(game, "zvk_KeyStarNum_PassManager"), 3);
  const json cost = game.Ask("events coin_cost")["events"];
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_EQ(cost[0]["properties"]["type"], "activity");
  EXPECT_EQ(cost[0]["properties"]["amount"], 150);
  EXPECT_EQ(FindNode(game.Ask("tree PassWindow"), "TextStage")->value("text", ""), "2");

  game.Do("tap-node " + Row(1, kFree));
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_PassManager"), Flags(1));
  EXPECT_EQ(Inventory(game)["randomPosRocket"], 1);
  CloseRewards(game);
  game.Do("tap-node " + Row(1, kFree));
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "PassWindow") << "a claimed row gives nothing again";
  EXPECT_EQ(Inventory(game)["randomPosRocket"], 1);
  // The paid prize waits for the pass: its button starts the purchase instead.
  game.Ask("store next cancel");
  game.Do("tap-node " + Row(1, kPaid));
  game.Do("seconds 1");
  EXPECT_TRUE(Pref(game, "zvk_KeyGetPrize_Cash_PassManager").is_null() || Pref(game, "zvk_KeyGetPrize_Cash_PassManager") == "");
  if (Top(game) == "PurchaseResultWindow") game.Do("back");
  game.Do("seconds 0.5");

  // Short of coins for the next row's 6 stars (300): the shop, and no stars.
  game.Ask("pref set zvk_KeyGold_PlayerDataManager 120 int");
  game.Do("tap-node " + Row(2, kBuyStar));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ShopWindow");
  EXPECT_EQ(Pref(game, "zvk_KeyStarNum_PassManager"), 3);
  EXPECT_EQ(game.Finish(), 0);
}

// Taps the smallest groups until the moves run out and the continue offer has slid in.
json RunOutOfMoves(PopfallSession& game) {
  json board = game.Ask("board");
  for (int i = 0; i < 80 && board["result"] == "playing" && !board.value("level_end_pending", false); ++i) {
    auto cell = test::PickTap(board, false);
    if (!cell) break;
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    board = game.Ask("board");
  }
  game.Do("seconds 1.2");
  return board;
}

TEST(PassScenario, TheContinueOfferSellsAnUnboughtPassToAPlayerShortOfCoinsAndDropsItOnceBought) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 24), 0);
  PopfallSession game(Headless(save));
  EnterMap(game);
  ASSERT_EQ(game.Ask("level 25")["started"], true);
  ASSERT_TRUE(RunOutOfMoves(game)["level_end_pending"]);
  json tree = game.Ask("tree MovesUseOutWindow");
  ASSERT_TRUE(Active(tree, "TravelPassItem")) << "no coins for the continue, a pass running unbought";
  EXPECT_EQ(FindNode(*FindNode(tree, "TravelPassItem"), "TextPrice")->value("text", ""), "$ 5.99");
  const int payCount = Inventory(game)["payCount"];

  // The store answers later; a second tap meanwhile starts no second purchase.
  game.Ask("store next pending");
  game.Do("tap-node TravelPassItem/ButtonBuy");
  game.Do("tap-node TravelPassItem/ButtonBuy");
  game.Ask("callback BuyCoinsOk_CallBack 21");
  game.Do("seconds 1");
  EXPECT_EQ(Pref(game, "zvk_KeyHasBuy_PassManager"), 1);
  EXPECT_EQ(Inventory(game)["payCount"], payCount + 1);
  EXPECT_EQ(Top(game), "PurchaseResultWindow");
  EXPECT_FALSE(Active(game.Ask("tree MovesUseOutWindow"), "TravelPassItem")) << "a bought pass leaves the offer at once";
  // A repeated or restored completion of the same product grants nothing more.
  game.Ask("callback BuyCoinsOk_CallBack 21");
  game.Ask("store next success");
  game.Ask("buy 21");
  game.Do("seconds 0.5");
  EXPECT_EQ(Inventory(game)["payCount"], payCount + 1);
  EXPECT_EQ(game.Finish(), 0);
}

// Plays the level from the map until its victory screen, then taps its button back to the map.
bool WinLevel(PopfallSession& game, int level) {
  if (game.Ask("level " + std::to_string(level))["started"] != true) return false;
  if (test::PlayOut(game, true)["result"] != "win") return false;
  for (int i = 0; i < 60 && !test::Has(game.Ask("windows"), "VictoryWindow"); ++i) game.Do("seconds 0.5");
  game.Do("seconds 3");
  game.Do("tap-node ButtonNext");
  return true;
}

TEST(PassScenario, StarsOfAWonLevelFlyToThePassButtonAndCountThere) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 8), 0);
  PopfallSession game(Headless(save));
  EnterMap(game);
  ASSERT_TRUE(WinLevel(game, 9));
  bool flew = false;
  for (int i = 0; i < 40 && !flew; ++i) {
    game.Do("seconds 0.25");
    flew = test::Has(game.Ask("windows"), "StarCollectWindow");
  }
  EXPECT_TRUE(flew) << "the stars fly from the level to the pass button";
  game.Do("seconds 5");
  const int stars = Int(game, "zvk_KeyStarNum_PassManager");
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);
  EXPECT_FALSE(test::Has(game.Ask("windows"), "StarCollectWindow"));
  if (stars < 3) {
    // Not a whole row yet: the button counts the stars that landed.
    EXPECT_EQ(FindNode(game.Ask("tree MainWindow"), "TextStarPrize")->value("text", ""), std::to_string(stars) + "/3");
  } else {
    // A completed row is claimed on the way in and the pass shown.
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_PassManager"), Flags(1));
  }
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PassScenario, APassBoughtInTheStoreOpensThePaidRowsAndEndsAtMidnightAfterItsLastClaim) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 8, "pref set zvk_KeyGold_PlayerDataManager 150 int\n"), 0);
  auto gold = [](PopfallSession& game) { return Inventory(game)["gold"].get<int>(); };
  {
    // Day 1: stars bought for the first row, its free prize claimed, the pass bought and the
    // paid prize of that row claimed.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-01T10:00:00");
    EnterMap(game);
    game.Do("open PassWindow");
    game.Do("seconds 1");
    game.Do("tap-node " + Row(1, kBuyStar));
    game.Do("seconds 0.5");
    game.Do("tap-node ButtonBuy");
    game.Do("seconds 0.5");
    game.Do("tap-node " + Row(1, kFree));
    game.Do("seconds 0.5");
    CloseRewards(game);
    game.Ask("store next success");
    game.Do("tap-node ButtonBuy");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "PurchaseResultWindow");
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_FALSE(Active(game.Ask("tree PassWindow"), "ButtonBuy")) << "a bought pass is not sold again";
    game.Do("tap-node " + Row(1, kPaid));
    game.Do("seconds 0.5");
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Cash_PassManager"), Flags(1));
    EXPECT_GT(game.Ask("player")["infiniteLifeSeconds"].get<long long>(), 29 * 60);
    EXPECT_EQ(gold(game), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::RunPopfall(Headless(save), "pref set zvk_KeyStarNum_PassManager 630 int\n").status, 0);
  {
    // Day 2, twenty rows complete: the way in claims them all, the cat's fashion of row 20
    // instead of its coins, and shows them.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-02T09:00:00");
    EnterMap(game);
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_PassManager"), Flags(20));
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Cash_PassManager"), Flags(20));
    EXPECT_EQ(PetManagerOwns(game), (std::vector<int>{0, 100, 101, 300, 400, 500, 600, 700})) << "the cat's second skin joins the starting ones";
    EXPECT_EQ(gold(game), 1000 + 1000 + 2000);
    EXPECT_EQ(Inventory(game)["hammer"], 1 + 2 + 3 + 4);
    EXPECT_EQ(Inventory(game)["randomPosRocket"], 1 + 1 + 2 + 2);
    const json tree = game.Ask("tree MultiItemGetWindow");
    EXPECT_TRUE(Active(tree, "MultiItemGetWindow")) << "the claimed prizes are shown";
    CloseRewards(game);
    EXPECT_EQ(Top(game), "PassWindow");
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::RunPopfall(Headless(save), "pref set zvk_KeyStarNum_PassManager 1218 int\n").status, 0);
  {
    // A minute before midnight the last rows are claimed: the pass ends at that midnight.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-03T23:59:00");
    EnterMap(game);
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Cash_PassManager"), Flags(28));
    EXPECT_EQ(Pref(game, "zvk_KeyResetActivityTime_PassManager").get<std::string>().substr(0, 19), "2027-05-04T00:00:00");
    EXPECT_EQ(PetManagerOwns(game), (std::vector<int>{0, 1, 100, 101, 300, 400, 500, 600, 700}));
    EXPECT_EQ(gold(game), 4000 + 3000) << "row 28 gives the dog's fashion, not its coins";
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PassManager"), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Two minutes later a new pass starts with nothing carried over.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-04T00:01:00");
    EnterMap(game);
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PassManager"), 1);
    EXPECT_EQ(Int(game, "zvk_KeyStarNum_PassManager"), 0);
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_PassManager"), "");
    EXPECT_EQ(Int(game, "zvk_KeyHasBuy_PassManager"), 0);
    EXPECT_EQ(Pref(game, "zvk_KeyEndTime_PassManager").get<std::string>().substr(0, 10), "2027-06-03");
    EXPECT_EQ(gold(game), 7000) << "nothing is granted twice";
    EXPECT_NE(Top(game), "PassWindow");
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(PassScenario, APassPastItsEndGrantsWhatIsLeftAndStartsAgainOnTheWayIn) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 8), 0);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-05-01T10:00:00");
    EnterMap(game);
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::RunPopfall(Headless(save), "pref set zvk_KeyStarNum_PassManager 9 int\n").status, 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-06-02T10:00:00");
  EnterMap(game);
  EXPECT_EQ(Inventory(game)["randomPosRocket"], 1);
  EXPECT_EQ(Inventory(game)["randomPosBomb"], 1);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  CloseRewards(game);
  EXPECT_EQ(Top(game), "PassWindow");
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_PassManager"), 1);
  EXPECT_EQ(Int(game, "zvk_KeyStarNum_PassManager"), 0);
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_PassManager"), "");
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Cash_PassManager"), "");
  EXPECT_EQ(Pref(game, "zvk_KeyEndTime_PassManager").get<std::string>().substr(0, 10), "2027-07-02");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PassScenario, ARegularPayerIsOfferedThePassByItselfAndCloseGoesOnOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 8,
                               "pref set zvk_KeyTotalOpenNum_FeatureAndStrategyManager 4 int\n"
                               "pref set zvk_KeyPayCount_PlayerDataManager 2 int\n"
                               "pref set _KeyAppOpenCount_TravelPassPopManager 9 int\n"),
            0);
  PopfallSession game(Headless(save));
  EnterMap(game);
  EXPECT_EQ(Top(game), "PassWindow") << "the tenth start since it was last shown";
  EXPECT_EQ(Pref(game, "_KeyAppOpenCount_TravelPassPopManager"), 0);
  game.Do("tap-node ButtonClose");
  game.Do("tap-node ButtonClose");  // again during the fade
  game.Do("seconds 3");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "PassWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
