// The Halloween pack offer and collect event through the driver, behind the seasonal gate: the
// pack pops from the second start, a purchase pays its own pack once and closes the offer.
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

constexpr const char* kHalloween = "--clock 2026-10-31T12:00:00Z";

std::string PackKey(const char* field) { return std::string("zvk_Key") + field + "_HalloweenPackManager"; }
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
    EXPECT_FALSE(Pref(game, PackKey("IsValid"))["exists"]);
    game.Ask("gate open seasonal");
    game.Ask("pref set " + PackKey("AppOpenCount") + " 0");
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

}  // namespace
}  // namespace pf
