// The gated weekend chain and week sign-in, and the flower farm, played over scripted days:
// opened only through their gates, paid steps and the week gift bought through the store
// stand-in (each granted once, also both on one day), flowers grown over the clock.
#include <gtest/gtest.h>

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

constexpr const char* kEndless = "EndlessTreasureProWindow";
constexpr const char* kWeek = "MonthSignWindow";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
// A pref that is absent or not a number reads as 0, so a check against 0 passes both for a stored
// 0 and for a key nobody wrote. Where that difference matters, use Pref and is_null, as the flower
// test does.
int Int(PopfallSession& game, const std::string& key) {
  const json v = Pref(game, key);
  return v.is_number() ? v.get<int>() : 0;
}
json Inventory(PopfallSession& game) { return game.Ask("player")["inventory"]; }
// The tracking events of that name since the last look.
std::vector<json> Events(PopfallSession& game, const std::string& name) {
  std::vector<json> out;
  const json reply = game.Ask("events " + name);
  // The names are compared again here, so an entry with another name is dropped. An event without
  // properties still adds an empty object, which keeps the size equal to the number of events.
  for (const json& e : reply.value("events", json::array()))
    if (e.value("name", "") == name) out.push_back(e.value("properties", json::object()));
  return out;
}
// Cell(3, "ButtonCash") gives "CenterGroup/Element3/Group/ButtonCash". The last argument may
// itself be a path, such as "ButtonCash/LockCash". The same string serves both tap-node and
// ActiveIn.
std::string Cell(int k, const char* button) {
  return std::string("CenterGroup/Element") + std::to_string(k) + "/Group/" + button;
}
// The node at `path` ("A/B/C": A anywhere in the window, then children) and all above it shown.
bool ActiveIn(PopfallSession& game, const std::string& window, const std::string& path) {
  const json tree = game.Ask("tree " + window);
  std::vector<std::string> parts;
  // For "UI/Element0/ButtonReceive" the slashes are at 2 and 11, so the parts start at 0, 3 and
  // 12. The last part finds no slash and ends at the path's size, 25; the next start, 26, stops
  // the loop. Without that replacement, npos + 1 would wrap to 0 and the split would start over.
  // An empty path still yields one empty part, so parts[0] exists.
  for (std::size_t at = 0, slash; at <= path.size(); at = slash + 1) {
    slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(at, slash - at));
  }
  const json* n = test::FindNode(tree, parts[0]);
  for (std::size_t i = 1; n && i < parts.size(); ++i) {
    if (!n->value("active", false)) return false;
    // Stays null when no child has the wanted name, which ends the walk with false. If several
    // children share the name, the last one is followed.
    const json* next = nullptr;
    if (n->contains("children"))
      for (const json& c : n->at("children"))
        if (c.value("name", "") == parts[i]) next = &c;
    n = next;
  }
  // False means hidden or not found: a path that matches no node gives the same answer as a node
  // that is switched off.
  return n && n->value("active", false);
}

// A profile past 12 levels with the named gates open.
void Profile(const SaveDir& save, const std::string& gates) {
  std::string script;
  // The gates are looked up as substrings, so "endless_treasure week_sign" opens both. A new gate
  // must be added to this list, as a name that is not in it is silently ignored.
  for (const std::string g : {"endless_treasure", "week_sign"})
    if (gates.find(g) != std::string::npos) script += "gate open " + g + "\n";
  ASSERT_EQ(test::SetUpProfile(save, 12, script), 0);
}

// The clock is set before any time runs, so what the game decides during the seven seconds is
// decided on the scripted date.
void Enter(PopfallSession& game, const std::string& when) {
  game.Ask("clock set " + when);
  game.Do("seconds 7");
}

TEST(WeeklyRewardsScenario, TheWeekendChainOpensOnFridayAndPaysItsStepsOnce) {
  SaveDir save;
  Profile(save, "endless_treasure");
  {
    PopfallSession game(Headless(save));
    Enter(game, "2027-01-07T10:00:00");  // a Thursday
    EXPECT_EQ(Int(game, "qmr_KeyIsValid_EndlessTreasureProManager"), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-08T10:00:00");
  ASSERT_EQ(Int(game, "qmr_KeyIsValid_EndlessTreasureProManager"), 1);
  // Sixteen characters reach as far as the minutes, so the seconds of the stored end time are left
  // open. The end is the Sunday of the same weekend.
  EXPECT_EQ(Pref(game, "qmr_KeyEndTime_EndlessTreasureProManager").get<std::string>().substr(0, 16), "2027-01-10T23:59");
  game.Do("tap-node ButtonEndlessTreasurePro");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kEndless);
  const int hammers = Inventory(game)["hammer"].get<int>();
  // The result is dropped on purpose: the call uses up the earlier events, so the count of one
  // below covers only the claim that follows.
  Events(game, "endless_treasure_claim");
  game.Do("tap-node " + Cell(0, "ButtonFree"));
  // No time has run since the tap, so the button has to go with the tap itself and not at the end
  // of the claim.
  EXPECT_FALSE(ActiveIn(game, kEndless, Cell(0, "ButtonFree"))) << "no second tap on a claimed step";
  game.Do("seconds 2.5");
  EXPECT_EQ(Inventory(game)["hammer"], hammers + 1);
  auto claims = Events(game, "endless_treasure_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["endless_treasure_reward_id"], 0);
  EXPECT_EQ(claims[0]["endless_treasure_days"], 1);
  // Steps are claimed in order. After the free steps 0 to 2 the next one is cell 3, the first that
  // costs money. The gold baseline is read after this loop because the free steps pay gold too.
  for (int k : {1, 2}) {
    game.Do("tap-node " + Cell(k, "ButtonFree"));
    game.Do("seconds 2.5");
  }
  // The paid step through the store stand-in: granted once, and its price counts.
  const int gold = Inventory(game)["gold"].get<int>();
  Events(game, "endless_treasure_claim");
  // The store's answer is chosen before the tap, since the tap is what starts the purchase.
  game.Ask("store next success");
  game.Do("tap-node " + Cell(3, "ButtonCash"));
  game.Do("seconds 2.5");
  EXPECT_EQ(Inventory(game)["gold"], gold + 300);
  // The progress is the number of claimed steps and so also the index of the next one: after step
  // 3 it is 4.
  EXPECT_EQ(Int(game, "qmr_KeyProgress_EndlessTreasureProManager"), 4);
  claims = Events(game, "endless_treasure_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["endless_treasure_reward_id"], 3);
  EXPECT_EQ(claims[0]["endless_treasure_pay_amount"], 3);
  // Another completion of that product, or one of a later step's, claims nothing now.
  for (const char* buy : {"buy 34 EndlessTreasureProWindow", "buy 35", "buy 36"}) game.Ask(buy);
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 300);
  EXPECT_EQ(Int(game, "qmr_KeyProgress_EndlessTreasureProManager"), 4);
  EXPECT_TRUE(Events(game, "endless_treasure_claim").empty());
  game.Do("back");
  game.Do("seconds 1");
  const auto closes = Events(game, "endless_treasure_close");
  ASSERT_EQ(closes.size(), 1u);
  // The window was opened by a tap on its home screen button, and the four stages are steps 0 to 3
  // claimed above.
  EXPECT_EQ(closes[0]["endless_treasure_open_reason"], "volunteer");
  EXPECT_EQ(closes[0]["endless_treasure_stages"], 4);
  EXPECT_EQ(game.Finish(), 0);
}

// Late in the chain the column stops sliding: from step 15 on the last six stay in view.
TEST(WeeklyRewardsScenario, TheColumnShowsSixStepsAndKeepsTheLastSixFromStepFifteen) {
  SaveDir save;
  Profile(save, "endless_treasure");
  {
    PopfallSession game(Headless(save));
    Enter(game, "2027-01-08T10:00:00");
    ASSERT_EQ(Int(game, "qmr_KeyIsValid_EndlessTreasureProManager"), 1);
    // With 14 stored, steps 0 to 13 count as claimed and cell 14 is next. A session of its own
    // writes the value, so the one below starts up with it.
    game.Ask("pref set qmr_KeyProgress_EndlessTreasureProManager 14 int");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-08T11:00:00");
  game.Do("tap-node ButtonEndlessTreasurePro");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kEndless);
  // Each call fetches the tree anew, so the answer follows the taps made in between. The Group
  // counts as shown only if its Element is active as well.
  auto shown = [&game](int k) { return ActiveIn(game, kEndless, std::string("CenterGroup/Element") + std::to_string(k) + "/Group"); };
  // The cells run from 0 to 20. With progress 14 the six in view are 14 to 19, and 20 is still
  // hidden.
  for (int k = 0; k < 21; ++k) EXPECT_EQ(shown(k), k >= 14 && k <= 19) << "cell " << k;
  EXPECT_TRUE(ActiveIn(game, kEndless, Cell(14, "ButtonFree")));
  // The lock sits under the button, so this holds only if the button is shown as well: the price
  // is visible but locked.
  EXPECT_TRUE(ActiveIn(game, kEndless, Cell(15, "ButtonCash/LockCash"))) << "the next step stays locked";
  game.Do("tap-node " + Cell(14, "ButtonFree"));
  game.Do("seconds 2.5");
  EXPECT_TRUE(shown(20)) << "the last step pops in";
  // Cell 14 is still in view with its tick while the window stays open; the loop after reopening
  // finds it hidden.
  EXPECT_TRUE(ActiveIn(game, kEndless, Cell(14, "Tick")));
  EXPECT_FALSE(ActiveIn(game, kEndless, Cell(15, "ButtonCash/LockCash"))) << "its lock has dropped";
  game.Ask("store next success");
  game.Do("tap-node " + Cell(15, "ButtonCash"));
  game.Do("seconds 2.5");
  EXPECT_EQ(Int(game, "qmr_KeyProgress_EndlessTreasureProManager"), 16);
  EXPECT_TRUE(shown(15)) << "a claimed step from 15 on stays in view";
  EXPECT_TRUE(ActiveIn(game, kEndless, Cell(15, "Tick")));
  game.Do("back");
  game.Do("seconds 1");
  game.Do("tap-node ButtonEndlessTreasurePro");
  game.Do("seconds 1");
  // Progress is 16 by now, but six cells from 16 would run past the last one, 20. The view
  // therefore starts at 15, with the claimed step 15 still in it.
  for (int k = 0; k < 21; ++k) EXPECT_EQ(shown(k), k >= 15) << "reopened, cell " << k;
  EXPECT_EQ(game.Finish(), 0);
}

// A paid step whose purchase completes after the window closed and the weekend ended is still
// paid for, once, and shown as a pop-up.
TEST(WeeklyRewardsScenario, APaidStepAnsweredAfterTheWeekendStillPaysOnce) {
  SaveDir save;
  Profile(save, "endless_treasure");
  {
    PopfallSession game(Headless(save));
    Enter(game, "2027-01-10T23:00:00");  // Sunday night
    ASSERT_EQ(Int(game, "qmr_KeyIsValid_EndlessTreasureProManager"), 1);
    // Progress 3 makes the paid step the next one without claiming the three free ones first.
    game.Ask("pref set qmr_KeyProgress_EndlessTreasureProManager 3 int");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-10T23:30:00");
  game.Do("tap-node ButtonEndlessTreasurePro");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kEndless);
  // A pending purchase gets no answer from the tap. It stays open while the window closes, until
  // the callback for product 34 below completes it.
  game.Ask("store next pending");
  game.Do("tap-node " + Cell(3, "ButtonCash"));
  game.Do("seconds 1");
  game.Do("back");
  game.Do("seconds 1");
  const int gold = Inventory(game)["gold"].get<int>();
  Events(game, "endless_treasure_claim");
  // The weekend ended at 23:59 on Sunday. No seconds run between this jump and the callback, so
  // the purchase is answered when the clock is already past the end.
  game.Ask("clock set 2027-01-11T00:30:00");
  game.Ask("callback BuyCoinsOk_CallBack 34");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 300);
  // The claim still moves the progress from 3 to 4, although the event is no longer valid. That is
  // also what leaves the repeated callback nothing to pay.
  EXPECT_EQ(Int(game, "qmr_KeyProgress_EndlessTreasureProManager"), 4);
  EXPECT_EQ(Int(game, "qmr_KeyIsValid_EndlessTreasureProManager"), 0);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  const auto claims = Events(game, "endless_treasure_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["endless_treasure_reward_id"], 3);
  game.Ask("callback BuyCoinsOk_CallBack 34");  // repeated by the store
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 300);
  EXPECT_TRUE(Events(game, "endless_treasure_claim").empty());
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WeeklyRewardsScenario, TheWeekSignsOneDayPerCalendarDayAndClosesWithItsLeftovers) {
  SaveDir save;
  Profile(save, "week_sign");
  {
    PopfallSession game(Headless(save));
    Enter(game, "2027-01-06T10:00:00");  // a Wednesday
    EXPECT_EQ(Int(game, "zvk_KeyIsValid_WeekSignManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyEndTime_WeekSignManager"), "2027-01-10T23:59:59Z");
    EXPECT_EQ(Int(game, "zvk_KeySignProgress_WeekSignManager"), 1);
    EXPECT_EQ(Top(game), kWeek) << "the first visit of a sign day shows the week";
    EXPECT_TRUE(ActiveIn(game, kWeek, "ButtonBuy"));
    game.Do("back");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save));
    // Eight hours later on the same date: the sign day stays at 1 and the week does not show
    // itself again.
    Enter(game, "2027-01-06T18:00:00");
    EXPECT_EQ(Int(game, "zvk_KeySignProgress_WeekSignManager"), 1);
    EXPECT_NE(Top(game), kWeek);
    EXPECT_EQ(game.Finish(), 0);
  }
  // Declared outside the block because the count is taken in this session and compared in the one
  // after the week has ended.
  int rockets = 0;
  {
    PopfallSession game(Headless(save));
    Enter(game, "2027-01-07T09:00:00");
    EXPECT_EQ(Int(game, "zvk_KeySignProgress_WeekSignManager"), 2);
    ASSERT_EQ(Top(game), kWeek);
    const int lives = Inventory(game)["lives"].get<int>();
    game.Do("tap-node ScrollRect/Content/MonthSignDay_0/Free/ButtonGetFree");
    game.Do("seconds 1");
    EXPECT_EQ(Inventory(game)["lives"], lives + 3);
    // Only the flag of day 0 is set. Day 1 has been signed too, as the progress is 2, but is left
    // unclaimed on purpose: it is the one that pays two rockets after the week.
    EXPECT_EQ(Pref(game, "zvk_KeyGetPrize_Free_WeekSignManager"), "1,0,0,0,0,");
    rockets = Inventory(game)["randomPosRocket"].get<int>();
    EXPECT_EQ(game.Finish(), 0);
  }
  // After the week: the rocket day left over is claimed, the next week starts and the shop opens.
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-11T10:00:00");
  EXPECT_EQ(Inventory(game)["randomPosRocket"], rockets + 2);
  EXPECT_EQ(Pref(game, "zvk_KeyEndTime_WeekSignManager"), "2027-01-17T23:59:59Z");
  // The Monday is the first sign day of a new week, so the count starts again at 1 instead of
  // going on to 3.
  EXPECT_EQ(Int(game, "zvk_KeySignProgress_WeekSignManager"), 1);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ShopWindow");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WeeklyRewardsScenario, TheWeekGiftAndAPaidStepBoughtOnOneDayEachGrantOnce) {
  SaveDir save;
  Profile(save, "endless_treasure week_sign");
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-08T10:00:00");
  ASSERT_EQ(Top(game), kWeek);
  game.Ask("store next success");
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, "zvk_KeyHasBuy_WeekSignManager"), 1);
  EXPECT_EQ(Top(game), "PurchaseResultWindow");
  // The purchase result lies on top here, but ActiveIn asks for the week's tree by name and so can
  // look at the window underneath.
  EXPECT_FALSE(ActiveIn(game, kWeek, "ButtonBuy")) << "the open window drops its buy button at once";
  EXPECT_EQ(Int(game, "qmr_KeyProgress_EndlessTreasureProManager"), 0) << "the gift is not a step";
  game.Do("back");
  game.Do("seconds 1");
  // Read after the gift was granted, so the sums below hold only the day's cash reward and the
  // steps of the chain.
  const int gold = Inventory(game)["gold"].get<int>();
  game.Do("tap-node ScrollRect/Content/MonthSignDay_0/Cash/ButtonGetCash");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 75);
  // The number of pop-ups is not fixed, so back is pressed until the home screen is on top, four
  // times at most. The bound keeps a window that will not close from hanging the test.
  for (int i = 0; i < 4 && Top(game) != "MainWindow"; ++i) {  // the reward pop-ups, then the week
    game.Do("back");
    game.Do("seconds 1");
  }
  ASSERT_EQ(Top(game), "MainWindow");
  game.Do("tap-node ButtonEndlessTreasurePro");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), kEndless);
  for (int k : {0, 1, 2}) {
    game.Do("tap-node " + Cell(k, "ButtonFree"));
    game.Do("seconds 2.5");
  }
  // What the three free steps pay together. It is part of the sum because the baseline was read
  // before them: 75 + 20 + 300 makes 395 over it.
  const int freeGold = 20;
  game.Ask("store next success");
  game.Do("tap-node " + Cell(3, "ButtonCash"));
  game.Do("seconds 2.5");
  EXPECT_EQ(Inventory(game)["gold"], gold + 75 + freeGold + 300);
  EXPECT_EQ(Int(game, "zvk_KeyHasBuy_WeekSignManager"), 1);
  // A completion of product 34 that nobody is waiting for pays nothing more.
  game.Ask("buy 34");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 75 + freeGold + 300);
  // Two payments count, the gift and the step. The extra completion of product 34 does not raise
  // the number.
  EXPECT_EQ(Inventory(game)["payCount"], 2);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WeeklyRewardsScenario, AFlowerGrowsOverTheClockAndPaysOnceWhenCollected) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  PopfallSession game(Headless(save));
  Enter(game, "2027-01-06T10:00:00");
  // The growing times count from the clock set on entry: ten minutes for flower 0 and twenty for
  // flower 1.
  EXPECT_EQ(Pref(game, "zvk_key_flower_end_time_0"), "2027-01-06T10:10:00Z");
  EXPECT_EQ(Pref(game, "zvk_key_flower_end_time_1"), "2027-01-06T10:20:00Z");
  EXPECT_TRUE(Pref(game, "zvk_key_flower_end_time_2").is_null()) << "still locked";
  test::DismissEntryPopUps(game);
  game.Do("tap-node ButtonFlowerFarm");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "FlowerFarmWindow");
  EXPECT_FALSE(ActiveIn(game, "FlowerFarmWindow", "UI/Element0/ButtonReceive"));
  // These 600 seconds are flower 0's ten minutes; flower 1 would need about ten more.
  game.Ask("clock advance 600");
  game.Do("seconds 1.5");
  ASSERT_TRUE(ActiveIn(game, "FlowerFarmWindow", "UI/Element0/ButtonReceive"));
  const int gold = Inventory(game)["gold"].get<int>();
  game.Do("tap-node UI/Element0/ButtonReceive");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["gold"], gold + 500);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  game.Do("back");
  game.Do("seconds 1");
  // Collecting starts the next growth, so the button is gone again, and closing the pop-up adds no
  // gold to the 500 already paid.
  EXPECT_FALSE(ActiveIn(game, "FlowerFarmWindow", "UI/Element0/ButtonReceive")) << "planted again";
  EXPECT_EQ(Inventory(game)["gold"], gold + 500);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
