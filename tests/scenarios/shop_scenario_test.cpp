// The shop and its offers, bought through the stand-in store as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using test::Active;
using test::FindNode;

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;

// Path prefix for the shop rows. The rows each have their own ButtonBuy, so a tap must name the
// row as well, as in this prefix + "ShopElement6/ButtonBuy".
const std::string kRows = "ShopItemWidget/ScrollRect/Content/";

// The two placeholders differ, so a failed comparison tells whether the node was missing, and
// which one, or was found without text.
std::string TextOf(const json& tree, const std::string& name) {
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "<no text>") : "<no node " + name + ">";
}

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// A purchase shows what it granted in a reward pop-up; the player taps it away and waits for
// its coins to land on the shop's counter.
void CloseRewards(PopfallSession& game) {
  const std::string top = Top(game);
  // Leaves without pressing anything unless a reward window is on top. An unconditional back would
  // close the shop itself, since the back key does that too.
  if (top != "MultiItemGetWindow" && top != "ItemGetWindow") return;
  game.Do("back");
  game.Do("seconds 3");
}

// A player who passed `levels` levels.
void MakeProfile(const SaveDir& save, int levels) {
  std::string stars;
  // Builds one "3" per level with commas between them and none at the end: 3 levels give "3,3,3"
  // and 0 levels give an empty string.
  for (int i = 0; i < levels; ++i) stars += (i ? "," : "") + std::string("3");
  // ASSERT_EQ returns from the enclosing function on failure, so it can be used only in a function
  // that returns void, as this helper does.
  ASSERT_EQ(RunPopfall(Headless(save), "pref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n").status, 0);
}

// What one pack should add. Booster is the expected rise in rockets and normally in ferris wheels
// too, and lifeHours is in hours while the game answers in seconds.
struct Goods {
  int gold, booster, lifeHours, petPower;
};

// Returns the whole player answer, not just the inventory, because infiniteLifeSeconds sits beside
// the "inventory" object rather than in it.
json Inventory(PopfallSession& game) { return game.Ask("player"); }

// What one purchase added, against what its pack holds.
void ExpectGranted(const json& before, const json& after, const Goods& g, const std::string& what) {
  // Names the row in the output of any check that fails below, as the same checks run for many
  // packs.
  SCOPED_TRACE(what);
  const json& b = before["inventory"];
  const json& a = after["inventory"];
  EXPECT_EQ(a["gold"].get<int>() - b["gold"].get<int>(), g.gold);
  EXPECT_EQ(a["randomPosRocket"].get<int>() - b["randomPosRocket"].get<int>(), g.booster);
  // The starter pack is the special case. Its goods are {2000, 0, 0, 1}, so it must add no rocket
  // but one ferris wheel. A coin pack has neither boosters nor pet power and must add none, and
  // the other packs add as many as their booster count.
  EXPECT_EQ(a["ferrisWheel"].get<int>() - b["ferrisWheel"].get<int>(), g.booster == 0 && g.petPower > 0 ? 1 : g.booster);
  EXPECT_EQ(a["petPower"].get<int>() - b["petPower"].get<int>(), g.petPower);
  // One payment per purchase, so a pack that was charged twice shows here as well as in its goods.
  EXPECT_EQ(a["payCount"].get<int>() - b["payCount"].get<int>(), 1);
  const long long added = after["infiniteLifeSeconds"].get<long long>() - before["infiniteLifeSeconds"].get<long long>();
  // Hours become seconds before the comparison: 72 hours must add 259,200, give or take 5.
  EXPECT_NEAR(static_cast<double>(added), g.lifeHours * 3600.0, 5.0);
}

// Opens the shop twice to check that it starts collapsed and closes with the back key, then
// expands the list and buys the rows one after another in a single session. The order matters: the
// hammer total and the vanished starter row are checked after the last purchase, and the pending
// purchase comes at the very end.
TEST(ShopScenario, EveryShopRowBuysItsPackExactlyOnceThroughTheStore) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  json tree = game.Ask("tree ShopWindow");
  EXPECT_TRUE(Active(tree, "ButtonShowAll")) << "every opening starts collapsed";
  EXPECT_FALSE(Active(tree, "ShopElement1"));
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_NE(Top(game), "ShopWindow") << "the back key closes the shop";
  game.Do("open ShopWindow");
  game.Do("seconds 1");  // the rows slide in
  game.Do("tap-node ButtonShowAll");
  game.Do("seconds 2");
  EXPECT_FALSE(Active(game.Ask("tree ShopWindow"), "ShowAll"));
  // Row i sells pack-table entry i; the starter pack last, as buying it takes its row away.
  // R/B/C, H/X/F move together in these packs: the rocket and the ferris wheel stand for them.
  const std::pair<int, Goods> rows[] = {
      {11, {100000, 0, 0, 0}}, {10, {50000, 0, 0, 0}},  {9, {25000, 0, 0, 0}},    {8, {10000, 0, 0, 0}},
      {7, {5000, 0, 0, 0}},    {6, {1000, 0, 0, 0}},    {5, {80000, 25, 72, 25}}, {4, {50000, 18, 24, 18}},
      {3, {25000, 8, 12, 8}},  {2, {10000, 4, 6, 4}},   {1, {5000, 2, 0, 2}},     {0, {2000, 0, 0, 1}},
  };
  for (const auto& [row, goods] : rows) {
    const std::string button = kRows + "ShopElement" + std::to_string(row) + "/ButtonBuy";
    // Read anew for each row, so a wrong grant on one row does not shift the expected differences
    // of the next.
    json before = Inventory(game);
    // The list slides in again after a purchase, so each row has to be brought back into view
    // before its button is tapped.
    game.Do("scroll-to " + button);
    game.Do("tap-node " + button);
    game.Do("seconds 2");  // the list slides in again
    CloseRewards(game);
    ExpectGranted(before, Inventory(game), goods, "row " + std::to_string(row));
  }
  // The total over all twelve purchases: 1 from the starter pack and 2, 4, 8, 18 and 25 from rows
  // 1 to 5, which makes 58. The six coin rows add none.
  EXPECT_EQ(Inventory(game)["inventory"]["hammer"], 1 + 2 + 4 + 8 + 18 + 25);
  EXPECT_FALSE(Active(game.Ask("tree ShopWindow"), "ShopElement0")) << "the starter pack is sold once";

  // A purchase still in flight: a second tap starts nothing more.
  game.Ask("store next pending");
  // Discards the calls recorded so far. Without this the twelve purchases above would be counted
  // along with the two taps below.
  game.Ask("native");
  const std::string coins = kRows + "ShopElement6/ButtonBuy";
  game.Do("scroll-to " + coins);
  game.Do("tap-node " + coins);
  game.Do("tap-node " + coins);
  int started = 0;
  const json calls = game.Ask("native");
  // Each comparison is a bool added to an int, so a matching call adds 1 and another call adds 0.
  // Two taps must leave the count at 1.
  for (const json& call : calls)
    started += call.value("call", "") == "PurchaseProduct";
  EXPECT_EQ(started, 1);
  EXPECT_EQ(game.Finish(), 0);
}

// The store answers the 10,000-coin pack only after another pack was bought and the shop has
// closed: the late success still pays that pack, once.
TEST(ShopScenario, ALateSuccessGrantsItsOwnPackOnceAfterAnotherPurchase) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  const std::string tenThousand = kRows + "ShopElement8/ButtonBuy";  // commodity 3
  const std::string fiveThousand = kRows + "ShopElement7/ButtonBuy";
  // Holds back the answer to the next purchase alone: the 10,000-coin tap gets none, while the
  // 5,000-coin tap after it completes as usual.
  game.Ask("store next pending");
  game.Do("scroll-to " + tenThousand);
  game.Do("tap-node " + tenThousand);
  game.Do("scroll-to " + fiveThousand);
  game.Do("tap-node " + fiveThousand);
  game.Do("seconds 2");
  CloseRewards(game);
  game.Do("back");
  game.Do("seconds 2");
  ASSERT_NE(Top(game), "ShopWindow");
  const int gold = Inventory(game)["inventory"]["gold"];
  // Shows that the pending pack has paid nothing yet, since all the gold so far is the second
  // pack's 5,000.
  EXPECT_EQ(gold, 5000);
  // The same success is delivered twice, and both passes expect the same totals. The first raises
  // the gold from 5,000 to 15,000 and the payments from 1 to 2; the second must leave both where
  // they are.
  for (int delivery = 0; delivery < 2; ++delivery) {
    game.Ask("callback BuyCoinsOk_CallBack 3");
    game.Do("seconds 2");
    CloseRewards(game);
    const json inv = Inventory(game)["inventory"];
    EXPECT_EQ(inv["gold"].get<int>(), gold + 10000) << "delivery " << delivery;
    EXPECT_EQ(inv["payCount"], 2);
  }
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ShopScenario, CancelAndFailureShowTheResultAndGrantNothing) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  // Taken once, before the cancelled purchase, and compared at the end, so one check covers the
  // cancel, the store error and the bare error callback.
  const json before = Inventory(game);
  game.Ask("store next cancel");
  game.Do("tap-node " + kRows + "ShopElement6/ButtonBuy");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "PurchaseResultWindow");
  EXPECT_EQ(TextOf(game.Ask("tree PurchaseResultWindow"), "TextTitle"), "Purchase cancelled");
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ShopWindow");
  game.Ask("store next error");
  game.Do("tap-node " + kRows + "ShopElement7/ButtonBuy");
  game.Do("seconds 1");
  json tree = game.Ask("tree PurchaseResultWindow");
  EXPECT_EQ(TextOf(tree, "TextTitle"), "No connection");
  // This text comes with the store's error and is shown as it is, unlike the bare callback further
  // down, which falls back on the game's own sentence.
  EXPECT_EQ(TextOf(tree, "TextDesc"), "the store could not complete the purchase");
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 1");
  // An error without a message says what the game says.
  game.Ask("callback BuyCoinsError");
  game.Do("seconds 1");
  EXPECT_EQ(TextOf(game.Ask("tree PurchaseResultWindow"), "TextDesc"),
            "The store could not be reached. Please try again later.");
  // Compares the entire inventory object, so a change in any item or in the payment count fails,
  // not just a change in gold.
  EXPECT_EQ(Inventory(game)["inventory"], before["inventory"]);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ShopScenario, SuccessReportsTheDefaultPriceAndProduct) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  // Clears the events of start-up, so that the pay event found below belongs to this purchase.
  game.Ask("events");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  game.Do("tap-node " + kRows + "ShopElement6/ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game)["inventory"]["gold"], 1000);
  // The price checks run only inside the loop, so with no pay event they would pass unseen. This
  // flag makes a missing event fail.
  bool paid = false;
  // Held in a local because the loop walks a part of it. Looping straight over a part of a
  // temporary answer would leave that part dangling.
  const json events = game.Ask("events pay");
  for (const json& e : events["events"])
    if (e.value("name", "") == "pay") {
      paid = true;
      EXPECT_EQ(e["properties"]["pay_amount"].get<double>(), 1.99) << "the catalogue's price exactly";
      EXPECT_EQ(e["properties"]["buy_type"], "com.popfall.game.coins150.199");
    }
  EXPECT_TRUE(paid);
  EXPECT_EQ(game.Finish(), 0);
}

// Level index 20 opens the gift; the first app start of a day never shows it.
TEST(ShopScenario, GiftFollowsTheWallClockAndMovesOnWhenBought) {
  SaveDir save;
  MakeProfile(save, 20);
  {
    // The inner scope ends this session before the next one opens the same save, which makes the
    // next one the second start of the day, when the gift may show.
    PopfallSession first(Headless(save));
    first.Do("seconds 5");
    first.Do("open ShopWindow");
    first.Do("seconds 1");
    EXPECT_FALSE(Active(first.Ask("tree ShopWindow"), "ShopTimeLimitPackElement")) << "first start of the day";
    EXPECT_EQ(first.Finish(), 0);
  }
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  json tree = game.Ask("tree ShopWindow");
  ASSERT_TRUE(Active(tree, "ShopTimeLimitPackElement"));
  EXPECT_EQ(TextOf(*FindNode(tree, "ShopTimeLimitPackElement"), "TextName"), "Beginner's Bundle");
  EXPECT_EQ(game.Ask("pref get keyCurrentGiftID_GiftPackage")["value"], 0);
  game.Do("close ShopWindow");
  // A day later it has ended; three hours after that the same gift comes back.
  game.Ask("clock advance 86400");
  game.Do("open ShopWindow");
  game.Do("seconds 1");
  EXPECT_FALSE(Active(game.Ask("tree ShopWindow"), "ShopTimeLimitPackElement"));
  // The stored gift was 0 while the offer ran, and -1 means that none is current.
  EXPECT_EQ(game.Ask("pref get keyCurrentGiftID_GiftPackage")["value"], -1);
  game.Do("close ShopWindow");
  // Three hours are 10,800 seconds, so this lands one second past the wait.
  game.Ask("clock advance 10801");
  // Uses the gift's own window this time rather than the shop's panel. SubUI_0 matches gift 0, the
  // same one as before, because it ended without being bought.
  game.Do("open GiftPackageWindow");
  game.Do("seconds 1");
  tree = game.Ask("tree GiftPackageWindow");
  EXPECT_TRUE(Active(tree, "SubUI_0"));
  const json before = Inventory(game);
  game.Do("tap-node UI/SubUI_0/ButtonBuy");
  game.Do("seconds 1");
  const json after = Inventory(game);
  EXPECT_EQ(after["inventory"]["gold"].get<int>() - before["inventory"]["gold"].get<int>(), 2000);
  EXPECT_EQ(after["inventory"]["removeAds"], 1);
  // Buying moves the progress on from the gift that was sold, and none is current straight
  // afterwards. Running out of time, by contrast, brought the same gift back.
  EXPECT_EQ(game.Ask("pref get keyCurrentProgress_GiftPackage")["value"], 1);
  EXPECT_EQ(game.Ask("pref get keyCurrentGiftID_GiftPackage")["value"], -1);
  EXPECT_NE(Top(game), "GiftPackageWindow") << "the window goes once the gift is bought";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ShopScenario, OrderFromTheRemoteValueIsRedeemedOncePerPlayer) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 1\n").status, 0);
  // A1 is the one order this player can redeem. B2 has negative gold and C3 names another player,
  // and both must be answered as if they did not exist. LifeTime is in minutes.
  const json orders = json::array({{{"OrderID", "A1"}, {"GoldCount", 100}, {"LifeTime", 90}},
                                   {{"OrderID", "B2"}, {"GoldCount", -5}},
                                   {{"OrderID", "C3"}, {"GoldCount", 7}, {"PlayerID", "someone-else"}}});
  // The order list goes in as text inside the outer object. The temporary stream closes at the end
  // of the statement, so the file is complete before the session starts.
  std::ofstream(save.Path() + "/remote_config.json") << json{{"online_params", {{"Order_Restore", orders.dump()}}}}.dump();
  PopfallSession game(Headless(save));
  game.Do("seconds 5");  // the map's loading bar
  game.Do("open OrderWindow");
  game.Do("seconds 1");
  // Enters a code through the on-screen keyboard, one tap for each character, so each character
  // needs a node named Key_ followed by it.
  auto type = [&](const std::string& keys) {
    for (char c : keys) game.Do(std::string("tap-node Key_") + c);
  };
  // The order window's notices come as the floating tip.
  auto tip = [&] { return TextOf(game.Ask("tree SimpleInfoTipWindow"), "TextTip"); };
  game.Do("tap-node ButtonGet");
  EXPECT_EQ(tip(), "Please enter a code.");
  type("A1");
  const json typed = game.Ask("tree OrderWindow");
  EXPECT_EQ(TextOf(typed, "TextInput"), "A1") << typed.dump().substr(0, 300);
  game.Do("tap-node ButtonGet");
  game.Do("seconds 1");
  CloseRewards(game);
  json p = Inventory(game);
  EXPECT_EQ(p["inventory"]["gold"], 100);
  // 90 minutes from the order are 5,400 seconds of unlimited lives.
  EXPECT_NEAR(p["infiniteLifeSeconds"].get<double>(), 90 * 60, 5);
  // Redeemed codes are stored as a JSON list in text form, which is what makes the second request
  // for A1 end in the "already claimed" tip.
  EXPECT_EQ(game.Ask("pref get zvk_KeyHasGetPrize_OrderInquireManager")["value"], R"(["A1"])");
  game.Do("tap-node ButtonGet");
  EXPECT_EQ(tip(), "This order was already claimed.");
  EXPECT_EQ(Inventory(game)["inventory"]["gold"], 100);
  // Case counts; a bad order and one for another player are not there.
  for (const std::string& other : {std::string("B2"), std::string("C3")}) {
    // The field keeps its text after a request, so the two characters of the last code are erased
    // before the next is typed.
    game.Do("tap-node Key_Back");
    game.Do("tap-node Key_Back");
    type(other);
    game.Do("tap-node ButtonGet");
    EXPECT_EQ(tip(), "No order with this code.") << other;
  }
  game.Do("tap-node Key_Back");
  game.Do("tap-node Key_Back");
  // Shift changes what the letter keys enter, not the names of their nodes, so the same taps now
  // give "a1". The digit stays as it is.
  game.Do("tap-node Key_Shift");
  type("A1");
  EXPECT_EQ(TextOf(game.Ask("tree OrderWindow"), "TextInput"), "a1");
  game.Do("tap-node ButtonGet");
  EXPECT_EQ(tip(), "No order with this code.");
  EXPECT_EQ(Inventory(game)["inventory"]["gold"], 100);
  // Once tapped, the field takes the keyboard (the typed text replaces what it showed), and enter
  // asks as the button does.
  game.Do("tap-node InputField_Order");
  game.Do("type A1");
  EXPECT_EQ(TextOf(game.Ask("tree OrderWindow"), "TextInput"), "A1");
  // The last tip was "No order with this code.", so this different one must come from a new
  // request, made here without tapping the button.
  EXPECT_EQ(tip(), "This order was already claimed.");
  game.Do("back");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ShopScenario, RevivePackRotatesOnlyWhenThePackShownIsBought) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("open RelivePackWindow");
  game.Do("seconds 1");
  json tree = game.Ask("tree RelivePackWindow");
  EXPECT_EQ(TextOf(tree, "TextGold"), "3,000");
  EXPECT_FALSE(Active(tree, "Row_Rocket"));
  EXPECT_FALSE(Active(tree, "Row_Live"));
  EXPECT_EQ(TextOf(tree, "Text_Hammer"), "×1");
  EXPECT_EQ(TextOf(tree, "TextPrice"), "$ 1.99");
  // Another product granted while the window is up moves nothing.
  game.Ask("buy 3");
  game.Do("seconds 1");
  CloseRewards(game);
  EXPECT_EQ(Top(game), "RelivePackWindow");
  // Read after the other product has been granted, so its coins stay out of the difference and the
  // 3,000 is the revive pack's alone.
  const json before = Inventory(game);
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 1");
  CloseRewards(game);
  EXPECT_EQ(Inventory(game)["inventory"]["gold"].get<int>() - before["inventory"]["gold"].get<int>(), 3000);
  EXPECT_NE(Top(game), "RelivePackWindow");
  // The stored index is checked after the shown pack is bought, together with the window having
  // closed. The other purchase had left the window open.
  EXPECT_EQ(game.Ask("pref get zvk_KeyItemIndex_RelivePackManager")["value"], 23);
  EXPECT_EQ(game.Finish(), 0);
}

// The ad-removal panel under the shop: from level 21, until adverts are removed.
TEST(ShopScenario, RemoveAdsPanelShowsFromLevel21AndGoesOnceBought) {
  // The two sides of the limit: with 19 levels passed the player is on level 20 and sees no panel,
  // with 20 passed the player is on level 21 and does. Each pass has its own save, so the purchase
  // in one cannot affect the other.
  for (int passed : {19, 20}) {
    SCOPED_TRACE(passed);
    SaveDir save;
    MakeProfile(save, passed);
    PopfallSession game(Headless(save));
    game.Do("seconds 5");
    game.Do("open ShopWindow");
    game.Do("frames 20");
    EXPECT_FALSE(Active(game.Ask("tree ShopWindow"), "Group")) << "not before half a second";
    game.Do("seconds 1");
    const bool shown = Active(game.Ask("tree ShopWindow"), "Group");
    EXPECT_EQ(shown, passed == 20);
    if (shown) {
      game.Do("tap-node RemoveAdsWidget/Group/BG/ButtonBuy");
      game.Do("seconds 2");
      EXPECT_EQ(Inventory(game)["inventory"]["removeAds"], 1);
      EXPECT_EQ(Top(game), "PurchaseResultWindow");
      EXPECT_EQ(TextOf(game.Ask("tree PurchaseResultWindow"), "TextTitle"), "Purchase successful");
      // The panel must go while the shop is still open, without needing a new opening.
      EXPECT_FALSE(Active(game.Ask("tree ShopWindow"), "Group"));
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(ShopScenario, EveryShopWindowOpensByNameAndClosesWithTheBackKey) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  // All the windows run through one session, so each must really close before the next opens. One
  // that stayed on top would fail its own last check.
  for (const char* type : {"ShopWindow", "PurchaseResultWindow", "NoAdsTipWindow", "CoinsAndRemoveAdsWindow",
                           "OrderWindow", "ShopPackWindow", "ShopPackWindow_Item_1", "GiftPackageWindow",
                           "RelivePackWindow"}) {
    SCOPED_TRACE(type);
    game.Do(std::string("open ") + type);
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), type);
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_NE(Top(game), type);
  }
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
