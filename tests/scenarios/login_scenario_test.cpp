// The account login played through the driver against our own server: the save-data window,
// the stand-in account window, and the progress coming back on a fresh device.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gameplay_session.hpp"
#include "local_server.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::LocalServer;
using test::PlayOut;
using test::PopfallSession;
using test::SaveDir;

class LoginScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  }
  std::string Args(const SaveDir& save) { return Headless(save, "--server " + server.Url()); }
  static std::string Windows(PopfallSession& game) { return game.Ask("windows").dump(); }
  static bool Has(const std::string& windows, const std::string& w) {
    return windows.find("\"" + w + "\"") != std::string::npos;
  }
  // The save-data window's button, then the account window as a player fills it in.
  static void LogIn(PopfallSession& game, const std::string& name, const std::string& password) {
    game.Do("open LogInWindow");
    game.Do("seconds 1");
    game.Do("tap-node ButtonFacebookLogIn");
    game.Do("frames 30");
    game.Do("tap-node InputName");
    game.Do("type " + name);
    game.Do("type " + password);
    game.Ask("cloud-wait");
    game.Do("frames 10");
    // The login window closes once the answer is in, which a busy machine may bring later.
    for (int i = 0; i < 100 && Has(Windows(game), "LogInWindow"); ++i) {
      game.Ask("cloud-wait");
      game.Do("frames 5");
    }
  }

  LocalServer server;
};

TEST_F(LoginScenario, ProgressPlayedOnOneDeviceComesBackOnAFreshOne) {
  SaveDir first;
  {
    PopfallSession game(Args(first));
    game.Do("seconds 2");  // a fresh profile starts straight in level 1
    ASSERT_EQ(PlayOut(game, true)["result"], "win");
    game.Do("seconds 5");
    LogIn(game, "alice", "pa55word");
    std::string w = Windows(game);
    EXPECT_FALSE(Has(w, "StandInAccountWindow")) << w;
    EXPECT_FALSE(Has(w, "LogInFailWindow")) << w;
    EXPECT_FALSE(Has(w, "RefreshUserDataWindow")) << "a new account restores nothing: " << w;
    // Logged in, a coin change goes to the account at once.
    game.Ask("callback UpdateCoins 1500");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 1500);
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir fresh;
  PopfallSession game(Args(fresh));
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("player")["currentLevel"], 0);
  LogIn(game, "alice", "pa55word");
  json player = game.Ask("player");
  EXPECT_GE(player["currentLevel"].get<int>(), 1) << player.dump();
  EXPECT_GE(player["totalStars"].get<int>(), 1);
  EXPECT_EQ(player["inventory"]["gold"], 1500);
  EXPECT_TRUE(Has(Windows(game), "RefreshUserDataWindow"));
  game.Do("tap-node ButtonOK");
  game.Do("seconds 1");
  EXPECT_FALSE(Has(Windows(game), "RefreshUserDataWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(LoginScenario, APayerRestoredOnAFreshDeviceIsStillAPayer) {
  SaveDir first;
  {
    PopfallSession game(Args(first));
    game.Do("seconds 2");
    LogIn(game, "carol", "pa55word");
    game.Ask("buy 3");  // the 1,000-coin pack, $9.99
    game.Do("seconds 1");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Ask("player")["inventory"]["totalCash"].get<double>(), 9.99);
    EXPECT_EQ(game.Ask("pref get zvk_KeyUserTotalCash_PlayerDataManager")["value"], "9.99");
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir fresh;
  PopfallSession game(Args(fresh));
  game.Do("seconds 2");
  LogIn(game, "carol", "pa55word");
  const json inv = game.Ask("player")["inventory"];
  EXPECT_EQ(inv["totalCash"].get<double>(), 9.99) << inv.dump();
  EXPECT_EQ(inv["payCount"], 0) << "the count of purchases on this device is not in the record";
  EXPECT_EQ(game.Finish(), 0);
}

// A skin bought for the cat reaches the account: owned at once, worn at the next scene switch,
// and both come back on a fresh device.
TEST_F(LoginScenario, PetSkinsBoughtOnOneDeviceComeBackOnAFreshOne) {
  SaveDir first;
  ASSERT_EQ(test::SetUpProfile(first, 19, "pref set zvk_KeyGold_PlayerDataManager 3000 int\n"), 0);
  {
    PopfallSession game(Args(first));
    test::DismissEntryPopUps(game);
    LogIn(game, "dora", "pa55word");
    game.Do("open PetListWindow");
    game.Do("seconds 1");
    game.Do("tap-node TabFashion");
    game.Do("seconds 1");
    game.Do("tap-node Group/Bottom/PageFashion/Content/FashionElement_1/BG");
    game.Do("tap-node Group/Bottom/PageFashion/ButtonBuy");
    game.Ask("cloud-wait");
    ASSERT_EQ(game.Ask("pref get zvkland_KeyIsUsingPetFashion_PetManager")["value"], "0,101,300,400,500,600,700,");
    game.Do("back");
    game.Do("seconds 1");
    // Into a level and back: the scene switch sends the worn list.
    ASSERT_TRUE(game.Ask("level 20").value("started", false));
    ASSERT_EQ(game.Ask("scene")["scene"], "level_GamePlay");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir fresh;
  PopfallSession game(Args(fresh));
  game.Do("seconds 2");
  LogIn(game, "dora", "pa55word");
  game.Do("tap-node ButtonOK");
  game.Do("seconds 1");
  const std::string owned = game.Ask("pref get zvkland_KeyHasGetPetFashion_PetManager")["value"];
  const std::string worn = game.Ask("pref get zvkland_KeyIsUsingPetFashion_PetManager")["value"];
  EXPECT_NE(("," + owned).find(",101,"), std::string::npos) << owned;
  EXPECT_NE(("," + worn).find(",101,"), std::string::npos) << worn;
  EXPECT_EQ(("," + worn).find(",100,"), std::string::npos) << "the cat wears one skin: " << worn;
  EXPECT_EQ(game.Finish(), 0);
}

// Orders the operators publish, redeemed through the order window as a player types them.
TEST_F(LoginScenario, OrdersRedeemedBeforeAReinstallAreNotRedeemedAgain) {
  const json orders = json::array({{{"OrderID", "A1"}, {"GoldCount", 100}}, {{"OrderID", "B2"}, {"GoldCount", 50}}});
  auto device = [&](const SaveDir& save) {
    ASSERT_EQ(test::RunPopfall(Args(save), "seconds 1\n").status, 0);  // past the first start's level
    std::ofstream(save.Path() + "/remote_config.json")
        << json{{"online_params", {{"Order_Restore", orders.dump()}}}}.dump();
  };
  // The order window's answer to a typed id, the reward pop-up tapped away.
  auto redeem = [](PopfallSession& game, const std::string& id) {
    game.Do("open OrderWindow");
    game.Do("seconds 1");
    for (int i = 0; i < 4; ++i) game.Do("tap-node Key_Back");  // what an earlier visit typed
    for (char c : id) game.Do(std::string("tap-node Key_") + c);
    game.Do("tap-node ButtonGet");
    std::string said;
    if (Has(Windows(game), "SimpleInfoTipWindow")) {
      const json tree = game.Ask("tree SimpleInfoTipWindow");
      const json* tip = test::FindNode(tree, "TextTip");
      said = tip ? tip->value("text", "") : "";
    }
    game.Do("seconds 1");
    if (Has(Windows(game), "MultiItemGetWindow")) game.Do("back");
    game.Do("seconds 3");  // the coins fly to the counter
    if (Has(Windows(game), "OrderWindow")) game.Do("back");
    game.Do("seconds 1");
    return said;
  };
  // The player closes what the login left open before going to the order window.
  auto closeLogin = [](PopfallSession& game) {
    for (const char* w : {"RefreshUserDataWindow", "LogInWindow"})
      if (Has(Windows(game), w)) {
        game.Do("back");
        game.Do("seconds 1");
      }
  };
  SaveDir first;
  device(first);
  {
    PopfallSession game(Args(first));
    game.Do("seconds 5");
    redeem(game, "A1");  // before any login
    LogIn(game, "erin", "pa55word");
    closeLogin(game);
    redeem(game, "B2");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 150);
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir fresh;
  device(fresh);
  PopfallSession game(Args(fresh));
  game.Do("seconds 5");
  LogIn(game, "erin", "pa55word");
  closeLogin(game);
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 150) << "the coins come back with the record";
  EXPECT_EQ(game.Ask("pref get zvk_KeyHasGetPrize_OrderInquireManager")["value"], R"(["A1","B2"])");
  for (const char* id : {"A1", "B2"}) EXPECT_EQ(redeem(game, id), "This order was already claimed.") << id;
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 150);
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(LoginScenario, WrongPasswordOnlyShowsTheFailWindowAndLogoutStopsTheUploads) {
  SaveDir owner;
  {
    PopfallSession game(Args(owner));
    game.Do("seconds 2");
    LogIn(game, "bob", "right");
    game.Ask("callback UpdateCoins 700");
    game.Ask("cloud-wait");
    // Logged out, the change stays on this device.
    game.Do("tap-node ButtonFacebookLogIn");
    game.Do("seconds 1.5");
    EXPECT_EQ(game.Ask("tree LogInWindow").dump().find("Log Out"), std::string::npos);
    game.Ask("callback UpdateCoins 5000");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir other;
  PopfallSession game(Args(other));
  game.Do("seconds 2");
  LogIn(game, "bob", "wrong");
  std::string w = Windows(game);
  EXPECT_TRUE(Has(w, "LogInFailWindow")) << w;
  EXPECT_FALSE(Has(w, "RefreshUserDataWindow"));
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 0) << "nothing read for a refused login";
  // Trying again from the fail window with the right password gets the account's coins, not
  // the ones changed after the logout.
  game.Do("tap-node ButtonFacebookLogIn");
  game.Do("seconds 1");
  game.Do("tap-node InputPassword");
  game.Do("type right");
  game.Ask("cloud-wait");
  game.Do("frames 10");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 700);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
