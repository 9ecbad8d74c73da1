// The Halloween pack offer and collect event through the driver, behind the seasonal gate: the
// pack pops from the second start, a purchase pays its own pack once and closes the offer.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kHalloween = "--clock 2026-10-31T12:00:00Z";
// A Monday of the event: no weekend keys among the map's pop-ups.
constexpr const char* kHalloweenMonday = "--clock 2026-11-02T12:00:00Z";

std::string PackKey(const char* field) { return std::string("zvk_Key") + field + "_HalloweenPackManager"; }
std::string CollectKey(const char* field) { return std::string("zvk_Key") + field + "_HallowCollectManager"; }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key); }
std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Runs the map's pop-ups for a while, closing all but `wanted`; true once `wanted` is on top.
bool WaitFor(PopfallSession& game, const std::string& wanted) {
  for (int i = 0; i < 30; ++i) {
    game.Do("seconds 0.5");
    const std::string top = Top(game);
    if (top == wanted) return true;
    if (top == "FreeRewardWindow") game.Do("tap-node ButtonClose");
    else if (top != "MainWindow" && !top.empty()) game.Do("back");
  }
  return false;
}

TEST(HalloweenScenario, ThePackPopsFromTheSecondStartAndABuyPaysItsOwnPackOnceAndEndsTheOffer) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 50), 0);
  {
    // Closed for players, at Halloween too.
    PopfallSession game(Headless(save, kHalloween));
    EXPECT_FALSE(WaitFor(game, "HallowPackWindow"));
    for (const char* key : {"IsValid", "AppOpenCount"}) EXPECT_FALSE(Pref(game, PackKey(key))["exists"]) << key;
    EXPECT_FALSE(Pref(game, CollectKey("IsValid"))["exists"]);
    game.Ask("gate open seasonal");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The first start counted by the offer opens it but does not pop it.
    PopfallSession game(Headless(save, kHalloween));
    EXPECT_FALSE(WaitFor(game, "HallowPackWindow"));
    EXPECT_EQ(Pref(game, PackKey("AppOpenCount"))["value"], 1);
    EXPECT_EQ(Pref(game, PackKey("IsValid"))["value"], 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, kHalloween));
  ASSERT_TRUE(WaitFor(game, "HallowPackWindow"));
  game.Do("seconds 1");
  const json window = game.Ask("tree HallowPackWindow");
  // A player who never paid: the first pack, its regular price beside its own.
  EXPECT_TRUE(test::Active(window, "PackFor_Free_User"));
  EXPECT_FALSE(test::Active(window, "PackFor_Cash_User"));
  EXPECT_EQ(test::FindNode(window, "TextPrice_Original")->value("text", ""), "$19.99");
  EXPECT_EQ(test::FindNode(window, "TextPrice_Now")->value("text", ""), "$1.99");
  const json before = game.Ask("player")["inventory"];
  game.Do("tap-node ButtonBuy");
  game.Do("seconds 3");
  const json after = game.Ask("player")["inventory"];
  EXPECT_EQ(after["gold"].get<int>(), before["gold"].get<int>() + 4000);
  EXPECT_EQ(after["hammer"].get<int>(), before["hammer"].get<int>() + 1);
  EXPECT_EQ(after["randomPosBomb"].get<int>(), before["randomPosBomb"].get<int>() + 2);
  EXPECT_EQ(Pref(game, PackKey("BuyStatus"))["value"], "2026,");
  EXPECT_EQ(Pref(game, PackKey("IsValid"))["value"], 0);
  // The pack window made way for the reward pop-up.
  EXPECT_NE(Top(game), "HallowPackWindow");
  EXPECT_EQ(game.Finish(), 0);

  PopfallSession later(Headless(save, kHalloween));
  EXPECT_FALSE(WaitFor(later, "HallowPackWindow"));
  EXPECT_EQ(later.Ask("player")["inventory"]["gold"], after["gold"]);
  EXPECT_EQ(later.Finish(), 0);
}

// The pack offer bought long ago and the shop's gift held back leave the pop-ups to the event.
void EventProfile(const SaveDir& save) {
  ASSERT_EQ(test::SetUpProfile(save, 45,
                               "gate open seasonal\npref set " + PackKey("BuyStatus") +
                                   " 2020,\npref set keyLastPopTime_GiftPackage 2100-01-01T00:00:00Z string\n"),
            0);
}

TEST(HalloweenScenario, TheEventPopsOnceAStartShowsItsStagePrizesAndAWonNewLevelAddsAPumpkin) {
  SaveDir save;
  EventProfile(save);
  PopfallSession game(Headless(save, kHalloweenMonday));
  ASSERT_TRUE(WaitFor(game, "HallowCollectWindow"));
  EXPECT_EQ(Pref(game, CollectKey("Type"))["value"], 0);
  game.Do("seconds 1");
  json window = game.Ask("tree HallowCollectWindow");
  EXPECT_EQ(test::FindNode(window, "TextProgress")->value("text", ""), "0/100");
  EXPECT_TRUE(test::Active(window, "ButtonContinue"));
  EXPECT_FALSE(test::Active(window, "ButtonClaim"));
  // A stage's box shows its prize; a tap beside it closes it again.
  game.Do("tap-node ButtonBox");
  game.Do("seconds 0.5");
  window = game.Ask("tree HallowCollectWindow");
  EXPECT_TRUE(test::Active(*test::FindNode(window, "Stage0"), "Detail"));
  EXPECT_EQ(test::FindNode(*test::FindNode(window, "Stage0"), "TextNum0")->value("text", ""), "100");
  game.Do("tap-node Block");
  game.Do("seconds 0.5");
  EXPECT_FALSE(test::Active(game.Ask("tree HallowCollectWindow"), "Detail"));
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 1");
  ASSERT_EQ(game.Ask("level 46")["started"], true);
  ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
  for (int i = 0; i < 20 && Pref(game, CollectKey("Progress"))["value"] != 1; ++i) {
    const std::string top = Top(game);
    if (top != "VictoryWindow" && top != "GameWindow" && !top.empty()) game.Do("back");
    game.Do("seconds 1");
  }
  EXPECT_EQ(Pref(game, CollectKey("Progress"))["value"], 1);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(HalloweenScenario, AReachedStageMustBeClaimedBeforeTheWindowLetsGo) {
  SaveDir save;
  EventProfile(save);
  {
    PopfallSession game(Headless(save, kHalloweenMonday));
    game.Do("seconds 6");
    ASSERT_EQ(Pref(game, CollectKey("IsValid"))["value"], 1);
    game.Ask("pref set " + CollectKey("Progress") + " 10");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, kHalloweenMonday));
  ASSERT_TRUE(WaitFor(game, "HallowCollectWindow"));
  game.Do("seconds 1");
  const json window = game.Ask("tree HallowCollectWindow");
  EXPECT_TRUE(test::Active(window, "ButtonClaim"));
  EXPECT_FALSE(test::Active(window, "ButtonClose"));
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  game.Do("back");  // leaving needs the claim
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), "HallowCollectWindow");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 100);
  EXPECT_EQ(Pref(game, CollectKey("HasGetPrizeCount"))["value"], 1);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  game.Do("back");
  game.Do("seconds 1");

  // The pumpkins' overlay, opened by name: it flies and goes by itself.
  game.Do("open PumpkinCollectWindow");
  game.Do("seconds 0.3");
  EXPECT_NE(test::FindNode(game.Ask("tree PumpkinCollectWindow"), "FlyPumpkin0"), nullptr);
  game.Do("seconds 3");
  EXPECT_NE(Top(game), "PumpkinCollectWindow");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
