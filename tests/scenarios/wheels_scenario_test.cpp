// The home screen's prize wheel as a player spins it: coins under the remote strategies over
// scripted days, the shop when short, video spins with their counters, and a prize that a kill
// mid-spin keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWindow = "TurnTableWindow";
constexpr const char* kCoinSpins = "_KeyAds_Watch_Count_OneDay_TurnTableManager";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}
json Inventory(PopfallSession& game) {
  json p = game.Ask("player");
  json inv = p["inventory"];
  inv["infiniteLifeEnd"] = p.value("infiniteLifeSeconds", 0) > 0;
  return inv;
}
std::vector<int> CoinCosts(PopfallSession& game) {
  std::vector<int> amounts;
  const json all = game.Ask("events coin_cost");
  for (const json& e : all["events"])
    if (e["properties"].value("type", "") == "activity") amounts.push_back(e["properties"].value("amount", 0));
  return amounts;
}
std::vector<std::string> Design(PopfallSession& game, const std::string& prefix) {
  std::vector<std::string> names;
  const json all = game.Ask("events");
  for (const json& e : all["events"])
    if (e.value("channel", "") == "design" && e.value("name", "").rfind(prefix, 0) == 0) names.push_back(e["name"]);
  return names;
}
// The named node of a `tree` answer (the home screen's tree holds nodes without a name).
const json* Find(const json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.contains("name") && node["name"].is_string() && node["name"] == name) return &node;
  if (node.contains("children"))
    for (const json& c : node["children"])
      if (const json* found = Find(c, name)) return found;
  return nullptr;
}
bool Active(const json& tree, const std::string& name) {
  const json* n = Find(tree, name);
  return n && n->value("active", false);
}
void Remote(const SaveDir& save, const json& values) { std::ofstream(save.Path() + "/remote_config.json") << values.dump(); }

void OpenWheel(PopfallSession& game) {
  test::DismissEntryPopUps(game);
  ASSERT_TRUE(Active(game.Ask("tree MainWindow"), "ButtonTurnTable"));
  game.Do("tap-node ButtonTurnTable");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kWindow);
}

// Spins out and closes the prize pop-up, back on the wheel.
void FinishSpin(PopfallSession& game) {
  ASSERT_TRUE(test::WaitForTop(game, "ItemGetWindow", true, 15));
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, kWindow, true, 3));
  game.Do("seconds 1");  // the buttons unlock within a second of the stop
}

TEST(WheelScenario, CoinSpinsPayTheStrategyPriceAndAKilledSpinKeepsItsPrize) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, std::string("pref set zvk_KeyGold_PlayerDataManager 20000\n") + test::kFlamingoTaken), 0);
  Remote(save, {{"S_WHEELRV_STRATEGY", "B"}});
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T10:00:00");
    game.Do("seconds 7");
    OpenWheel(game);
    CoinCosts(game);
    for (int i = 0; i < 5; ++i) {
      game.Do("tap-node ButtonTurn_Gold");
      // The back key does nothing while the wheel turns.
      game.Do("back");
      game.Do("seconds 0.5");
      EXPECT_EQ(Top(game), kWindow);
      FinishSpin(game);
    }
    EXPECT_EQ(CoinCosts(game), (std::vector<int>{300, 500, 1000, 1500, 5000}));
    EXPECT_EQ(Int(game, kCoinSpins), 5);
    // The sixth spin costs 5000 too; the game ends while it turns, after payment.
    const json before = Inventory(game);
    game.Do("tap-node ButtonTurn_Gold");
    game.Do("seconds 1");
    const json paid = Inventory(game);
    EXPECT_EQ(CoinCosts(game), (std::vector<int>{5000}));
    json unpaid = before;
    unpaid["gold"] = before["gold"].get<int>() - 5000;
    EXPECT_NE(paid, unpaid) << "the prize is in the inventory before the wheel stops";
    game.Kill();
    game.Finish();
    PopfallSession next(Headless(save));
    next.Ask("clock set 2027-03-01T10:30:00");
    next.Do("seconds 7");
    EXPECT_EQ(Inventory(next), paid);
    EXPECT_EQ(next.Finish(), 0);
  }
  // The next day the price starts over.
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-02T09:00:00");
  game.Do("seconds 7");
  EXPECT_EQ(Int(game, kCoinSpins), 0);
  OpenWheel(game);
  const json tree = game.Ask(std::string("tree ") + kWindow);
  const json* price = Find(tree, "TextPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->value("text", ""), "300");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WheelScenario, VideoSpinsFollowTheOfferGapAndCountOncePerVideo) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, test::kFlamingoTaken), 0);
  Remote(save, {{"I_WHEELRV_FREQUENCY", 600}});
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-01T10:00:00");
  game.Do("seconds 7");
  OpenWheel(game);
  EXPECT_EQ(Int(game, "_KeyAds_Show_Count_OneDay_TurnTableManager"), 1);
  Design(game, "Roulette");
  // No coins: the shop opens and nothing is spent or counted.
  game.Do("tap-node ButtonTurn_Gold");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ShopWindow");
  EXPECT_EQ(Int(game, kCoinSpins), 0);
  EXPECT_TRUE(CoinCosts(game).empty());
  game.Do("back");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kWindow);
  // A completion nobody asked for spins nothing.
  game.Ask("ads next paid");
  game.Ask("video turnTableAds");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, "zvk_KeyTotalAdsCount_TurnTableManager"), 0);
  const json before = Inventory(game);
  game.Ask("ads next paid");
  game.Do("tap-node ButtonTurn_Ads");
  game.Do("seconds 0.5");
  EXPECT_EQ(Int(game, "zvk_KeyTotalAdsCount_TurnTableManager"), 1);
  EXPECT_NE(Inventory(game), before) << "granted as the video paid";
  EXPECT_EQ(Design(game, "Roulette"), (std::vector<std::string>{"Roulette_Video_RV_1"}));
  // Offered less than ten minutes ago: the button went at once.
  EXPECT_FALSE(Active(game.Ask(std::string("tree ") + kWindow), "ButtonTurn_Ads"));
  FinishSpin(game);
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1");
  game.Ask("clock advance 601");
  game.Do("tap-node ButtonTurnTable");
  game.Do("seconds 1");
  EXPECT_TRUE(Active(game.Ask(std::string("tree ") + kWindow), "ButtonTurn_Ads"));
  EXPECT_EQ(Int(game, "_KeyAds_Show_Count_OneDay_TurnTableManager"), 2);
  EXPECT_EQ(game.Finish(), 0);
}

// Strategy A spins for 1000 and always offers the video; anything but an exact "A" or "B" is C,
// whose video follows the remote cap (0: never).
TEST(WheelScenario, TheRemoteStrategySetsThePriceAndTheVideoOffer) {
  struct Case {
    const char* strategy;
    int price;
    bool video;
  };
  for (const Case c : {Case{"A", 1000, true}, Case{"a", 300, false}}) {
    SCOPED_TRACE(c.strategy);
    SaveDir save;
    ASSERT_EQ(test::SetUpProfile(save, 20, std::string("pref set zvk_KeyGold_PlayerDataManager 3000\n") + test::kFlamingoTaken), 0);
    Remote(save, {{"S_WHEELRV_STRATEGY", c.strategy}, {"I_WHEELRV_MAXTIME", 0}});
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T10:00:00");
    game.Do("seconds 7");
    OpenWheel(game);
    EXPECT_EQ(Active(game.Ask(std::string("tree ") + kWindow), "ButtonTurn_Ads"), c.video);
    CoinCosts(game);
    game.Do("tap-node ButtonTurn_Gold");
    FinishSpin(game);
    EXPECT_EQ(CoinCosts(game), (std::vector<int>{c.price}));
    EXPECT_EQ(Int(game, kCoinSpins), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
