// The Father's Day pack and gift of February 2024 as a player at level 30 meets them on the map.
#include <gtest/gtest.h>

#include <string>

#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }

// Steps until `window` is on top, closing the map's other offers on the way.
bool WaitFor(PopfallSession& game, const std::string& window, double seconds = 12) {
  for (int i = 0; i < int(seconds * 2); ++i) {
    const std::string top = Top(game);
    if (top == window) return true;
    if (!top.empty() && top != "MainWindow" && top != "GameWindow") game.Do("back");
    game.Do("seconds 0.5");
  }
  return Top(game) == window;
}

// Whether the home entry of that button shows: its frame, the button's parent, is active.
bool EntryShown(const json& node, const std::string& button, bool parentActive = true) {
  const bool active = parentActive && node.value("active", false);
  for (const json& c : node.value("children", json::array())) {
    if (c.value("name", "") == button) return active;
    if (EntryShown(c, button, active)) return true;
  }
  return false;
}

// The events of `name` reported since the last ask.
std::vector<json> Events(PopfallSession& game, const std::string& name) {
  std::vector<json> out;
  const json events = game.Ask("events " + name)["events"];
  for (const json& e : events)
    if (e.value("name", "") == name) out.push_back(e.value("properties", json::object()));
  return out;
}

TEST(HolidayScenario, EveryPlayerSmashesAnEggADayOfFebruary2024) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3), 0);
  bool shown = false;
  // Other offers may take the map's pop-ups first: the gift comes at a later entry of the day.
  for (const char* at : {"2024-02-10T10:00:00Z", "2024-02-10T10:20:00Z", "2024-02-10T10:40:00Z"}) {
    PopfallSession game(Headless(save, std::string("--clock ") + at));
    if (!WaitFor(game, "FatherDayGiftWindow")) {
      EXPECT_EQ(game.Finish(), 0);
      continue;
    }
    shown = true;
    EXPECT_EQ(Pref(game, "zvk_KeyOpenStatus_FatherDayGiftManager_20210705"), "qmr_FatherDayGift_2024_2_10,");
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "FatherDayGiftWindow") << "the back key does nothing here";
    game.Do("tap-node UI/Eggs/1");
    game.Do("seconds 0.1");
    game.Do("tap-node UI/Eggs/2");
    game.Do("seconds 1.5");
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_FatherDayGiftManager"), 1) << "a tap during the smash does nothing";
    const std::string drawn = Pref(game, "zvk_KeyHasGetPrizeIndex_FatherDayGiftManager");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0] >= '0' && drawn[0] <= '9' && drawn[1] == ',') << drawn;
    // A video breaks the two others once: a repeated report of it pays nothing more.
    ASSERT_TRUE(test::Active(game.Ask("tree FatherDayGiftWindow"), "ButtonAds"));
    game.Ask("ads next paid");
    game.Do("tap-node UI/ButtonAds");
    game.Do("seconds 5");
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_FatherDayGiftManager"), 2);
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_FatherDayGiftManager"), 0);
    const int gold = game.Ask("player")["inventory"].value("gold", -1);
    game.Ask("callback PlayVideoComplete true");
    game.Do("seconds 2");
    EXPECT_EQ(game.Ask("player")["inventory"].value("gold", -1), gold);
    EXPECT_EQ(Pref(game, "zvk_KeyHasGetPrizeIndex_FatherDayGiftManager").get<std::string>().size(), 6u);
    game.Do("tap-node UI/ButtonClaim");
    game.Do("seconds 3");
    EXPECT_FALSE(test::Has(game.Ask("windows"), "FatherDayGiftWindow"));
    EXPECT_EQ(game.Finish(), 0);
    break;
  }
  ASSERT_TRUE(shown);
  PopfallSession next(Headless(save, "--clock 2024-02-11T10:00:00Z"));
  next.Do("seconds 6");
  EXPECT_EQ(Pref(next, "zvk_KeyOpenStatus_FatherDayGiftManager_20210705"),
            "qmr_FatherDayGift_2024_2_10,qmr_FatherDayGift_2024_2_11,");
  EXPECT_EQ(Pref(next, "zvk_KeyGetPrizeCount_FatherDayGiftManager"), 0);
  EXPECT_EQ(Pref(next, "zvk_KeyHasGetPrizeIndex_FatherDayGiftManager"), "");
  EXPECT_EQ(next.Finish(), 0);
}

TEST(HolidayScenario, TheFatherDayPackPopsAtLevel30AndABuyShowsTheNextTier) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30), 0);
  bool bought = false;
  // Within the shop offers' ten-minute gap: they do not pop again at the next entries.
  for (const char* at : {"2024-02-10T10:00:00Z", "2024-02-10T10:04:00Z", "2024-02-10T10:08:00Z"}) {
    PopfallSession game(Headless(save, std::string("--clock ") + at));
    if (!WaitFor(game, "FatherDayPackWindow")) {
      EXPECT_EQ(game.Finish(), 0);
      continue;
    }
    // Any earlier report of the window's pack is from this show: the player never paid.
    EXPECT_EQ(Pref(game, "qmr_KeyPopCount_FatherDayPackManager"), 1);
    game.Do("seconds 1");
    // The store answers late, and twice: a second tap meanwhile starts nothing, and the
    // repeated success grants nothing more.
    game.Ask("store next pending");
    game.Do("tap-node UI/ButtonBuy");
    game.Do("seconds 0.5");
    game.Do("tap-node UI/ButtonBuy");
    game.Do("seconds 0.5");
    game.Ask("callback BuyCoinsOk_CallBack 32");
    game.Ask("callback BuyCoinsOk_CallBack 32");
    game.Do("seconds 3");
    EXPECT_EQ(game.Ask("player")["inventory"].value("gold", -1), 2000);
    const auto paid = Events(game, "pay_holidaypack");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].value("holidaypack_id", ""), "com.popfall.game.holidaypack.199");
    const json cash = Pref(game, "zvk_KeyUserTotalCash_PlayerDataManager");
    EXPECT_NEAR(cash.is_string() ? std::stod(cash.get<std::string>()) : cash.get<double>(), 1.99, 1e-6);
    const json tree = game.Ask("tree FatherDayPackWindow");
    const json* price = test::FindNode(tree, "TextPrice");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->value("text", ""), "$ 4.99") << "the paying player's pack";
    // While the offer runs the home screen leads to it, and its holiday button stands.
    const json home = game.Ask("tree MainWindow");
    EXPECT_TRUE(test::Active(home, "FatherDayWidget"));
    EXPECT_TRUE(EntryShown(home, "ButtonChristmas"));
    EXPECT_EQ(game.Finish(), 0);
    bought = true;
    break;
  }
  ASSERT_TRUE(bought);
}

TEST(HolidayScenario, AMotherDayPackBoughtInThePickOneWindowEndsItsPops) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30), 0);
  {
    PopfallSession game(Headless(save, "--clock 2023-12-28T10:00:00Z"));
    EXPECT_FALSE(WaitFor(game, "none", 6)) << "the map's offers closed";
    EXPECT_EQ(Pref(game, "qmr_KeyIsValid_MotherDayPackManager"), 1);
    // The first Mother's Day pack holds coins and lives only: the aimed boosters' cells go.
    game.Do("open MotherDayPackWindow");
    game.Do("seconds 1");
    const json pack = game.Ask("tree MotherDayPackWindow");
    const json* lives = test::FindNode(pack, "Text_Live");
    const json* rockets = test::FindNode(pack, "Text_Rocket");
    ASSERT_TRUE(lives && rockets);
    EXPECT_EQ(lives->value("text", ""), "\xC3\x97" "1h");
    EXPECT_EQ(rockets->value("text", ""), "\xC3\x97" "0");
    EXPECT_FALSE(test::Active(pack, "CellText_Hammer"));
    EXPECT_TRUE(test::Active(pack, "CellText_Rocket"));
    game.Do("back");
    game.Do("seconds 1");
    game.Do("open PickOne_2_Window");
    game.Do("seconds 1");
    // Another offer's product bought meanwhile is not this window's purchase.
    game.Ask("store next success");
    game.Ask("buy 32");
    game.Do("seconds 2");
    EXPECT_EQ(Pref(game, "_KeyHasBuy_MotherDayPackManager"), 0);
    EXPECT_TRUE(test::Has(game.Ask("windows"), "PickOne_2_Window"));
    game.Do("close MultiItemGetWindow");
    game.Ask("store next success");
    game.Do("tap-node UI/PickOne_0/ButtonBuy");
    game.Do("seconds 3");
    EXPECT_EQ(Pref(game, "_KeyHasBuy_MotherDayPackManager"), 1);
    EXPECT_TRUE(test::Has(game.Ask("windows"), "MultiItemGetWindow"));
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession later(Headless(save, "--clock 2023-12-30T10:00:00Z"));
  for (int i = 0; i < 24; ++i) {
    EXPECT_NE(Top(later), "PickOne_2_Window");
    if (!Top(later).empty() && Top(later) != "MainWindow") later.Do("back");
    later.Do("seconds 0.5");
  }
  EXPECT_EQ(later.Finish(), 0);
}

TEST(HolidayScenario, TheSummerStripLeadsToItsPackAndExplainsWhatIsShut) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30, "gate open seasonal\n"), 0);
  PopfallSession game(Headless(save, "--clock 2020-08-01T10:00:00Z"));
  // The strip shows with the offer; the chain's own pop of the pack may come first.
  EXPECT_FALSE(WaitFor(game, "none", 8));
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_SummerDayPackManager"), 1);
  const json home = game.Ask("tree MainWindow");
  EXPECT_TRUE(test::Active(home, "SummerDayEntryWidget"));
  EXPECT_FALSE(EntryShown(home, "ButtonSmallGame")) << "the mini-game steps aside for the summer offer";
  game.Do("open SmallGameEntryButton");
  game.Do("seconds 1.2");
  EXPECT_FALSE(test::Active(game.Ask("tree SmallGameEntryButton"), "Group")) << "so does its stage button";
  game.Do("close SmallGameEntryButton");
  // The Mother's Day push-level event runs on these dates behind the same gate: its button
  // opens its track.
  game.Do("tap-node SummerDayEntryWidget/ButtonMotherDayPushLv");
  game.Do("seconds 1");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "MotherDayPushLvWindow"));
  game.Do("close MotherDayPushLvWindow");
  // The bells open at level 50.
  game.Do("tap-node SummerDayEntryWidget/ButtonCollect");
  game.Do("seconds 0.3");
  const json tip = game.Ask("tree SimpleInfoTipWindow");
  EXPECT_NE(tip.dump().find("Unlocks at level 50"), std::string::npos) << tip.dump();
  game.Do("seconds 3");
  game.Do("tap-node SummerDayEntryWidget/ButtonPack");
  game.Do("seconds 1");
  // The desktop stand-in reports the U.S.: the pack is dressed for Independence Day.
  EXPECT_TRUE(test::Has(game.Ask("windows"), "IndependencePackWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

// A bell activity kept from February 2024 while the clock stands in the summer of 2020: once a
// bell is counted, the strip's bell button opens the activity's own board, whose Play leads to
// the level.
TEST(HolidayScenario, TheSummerStripsBellButtonOpensTheBellBoardOnceABellIsCounted) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 60,
                               "gate open seasonal\n"
                               "pref set qmr_KeyIsValid_CollectActivityManager 1\n"
                               "pref set qmr_KeyEndTime_CollectActivityManager 2024-02-25T23:59:59Z string\n"
                               "pref set qmr_KeyProgress_CollectActivityManager 3\n"
                               "pref set qmr_KeyPopCount_CollectActivityManager 1\n"),
            0);
  PopfallSession game(Headless(save, "--clock 2020-08-01T10:00:00Z"));
  EXPECT_FALSE(WaitFor(game, "none", 8));
  ASSERT_TRUE(test::Active(game.Ask("tree MainWindow"), "SummerDayEntryWidget"));
  game.Do("tap-node SummerDayEntryWidget/ButtonCollect");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "CollectActivityWindow");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "ChrismasZooWindow"));
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 1.5");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "LevelPreviewWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
