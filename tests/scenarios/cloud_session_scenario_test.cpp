// The game against a server that stops taking the player's token: the account window comes back
// for the saved account, and the refused change goes again with the new token.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "platform/cloud/url_form.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// Logs anyone in with a fresh token each time and refuses user posts with the first one.
class ExpiringTokenServer {
 public:
  ExpiringTokenServer() {
    // The handler runs on the server's own threads while the test reads through Updates(), so the
    // lock covers both logins_ and updates_.
    server_.Post("/driftwell/public/", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      const std::string method = req.get_param_value("s");
      // A body that does not decode becomes an empty form, so its token is null and a user update
      // in it is refused.
      FormFields form = DecodeForm(req.body).value_or(FormFields{});
      const std::string* token = FormValue(form, "token");
      if (method == "Server_Login.login") {
        // Counted before the reply is built, so the first login gets tok-1 and the next tok-2.
        ++logins_;
        res.set_content(json{{"status", true}, {"fbid", "1000001"}, {"FbName", "alice"},
                             {"token", "tok-" + std::to_string(logins_)}}.dump(),
                        "application/json");
      } else if (method == "Server_User.updateUserInfo" && (!token || *token == "tok-1")) {
        // Refused posts are not recorded; a missing token ends here too, which is why the branch
        // below can dereference the token of an update.
        res.status = 401;
        res.set_content("{\"status\":false,\"code\":401}", "application/json");
      } else {
        if (method == "Server_User.updateUserInfo") updates_.push_back({*token, *FormValue(form, "data")});
        res.set_content(method == "Server_User.getUserInfo" ? "{\"code\":0,\"data\":[]}" : "{\"status\":true}",
                        "application/json");
      }
    });
    // Binding before the thread starts fixes port_ early, so Url() is valid as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ExpiringTokenServer() {
    // Stopping makes listen_after_bind return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::pair<std::string, std::string>> Updates() {
    std::lock_guard<std::mutex> lock(mutex_);
    return updates_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  int logins_ = 0;
  std::vector<std::pair<std::string, std::string>> updates_;  // token, data
};

// Checks nothing itself. As the first login on a fresh server it leaves the game holding tok-1,
// the token that user updates are refused with.
void LogIn(PopfallSession& game) {
  game.Do("seconds 2");
  game.Do("open LogInWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonFacebookLogIn");
  game.Do("frames 30");
  game.Do("tap-node InputName");
  game.Do("type alice");
  game.Do("type pa55word");
  game.Ask("cloud-wait");
  game.Do("frames 10");
}

TEST(CloudSessionScenario, ARefusedTokenBringsTheLoginBackAndTheChangeGoesWithTheNewToken) {
  // Declared before the game, so it is destroyed after it, even when a failed ASSERT leaves the
  // test early.
  ExpiringTokenServer server;
  SaveDir save;
  PopfallSession game(Headless(save, "--server " + server.Url()));
  LogIn(game);
  // The window must be gone here, or finding it later would not prove that the refusal brought it
  // back.
  ASSERT_EQ(game.Ask("windows").dump().find("StandInAccountWindow"), std::string::npos);

  // This change is posted with tok-1 and answered with 401.
  game.Ask("callback UpdateCoins 1500");
  game.Ask("cloud-wait");
  game.Do("frames 10");
  json tree = game.Ask("tree StandInAccountWindow");
  const json* status = test::FindNode(tree, "TextStatus");
  ASSERT_TRUE(status) << tree.dump().substr(0, 400);
  EXPECT_NE((*status)["text"].get<std::string>().find("Log in again"), std::string::npos) << *status;
  const json* name = test::FindNode(tree, "InputName");
  ASSERT_TRUE(name);
  EXPECT_NE(name->dump().find("alice"), std::string::npos) << "the saved account is offered";

  // Only the password is typed, since the name is already filled in; this second login yields
  // tok-2.
  game.Do("type pa55word");
  json waited = game.Ask("cloud-wait");
  game.Do("frames 10");
  const std::string windows = game.Ask("windows").dump();
  EXPECT_EQ(windows.find("StandInAccountWindow"), std::string::npos) << windows;
  EXPECT_EQ(windows.find("LogInFailWindow"), std::string::npos) << windows;
  auto updates = server.Updates();
  ASSERT_FALSE(updates.empty());
  // Only accepted posts are in the list, so the last entry shows both the new token and the coins
  // that were refused before.
  EXPECT_EQ(updates.back().first, "tok-2");
  EXPECT_EQ(json::parse(updates.back().second)["GoldCount"], 1500);
  EXPECT_EQ(waited["kept_user_changes"], false) << waited;
  EXPECT_EQ(game.Finish(), 0);
}

// Cancelled, the change waits for the next post and the player is not asked again for the same
// refused token.
TEST(CloudSessionScenario, ACancelledLoginKeepsTheChangeAndAsksOnce) {
  ExpiringTokenServer server;
  SaveDir save;
  PopfallSession game(Headless(save, "--server " + server.Url()));
  LogIn(game);
  game.Ask("callback UpdateCoins 1500");
  game.Ask("cloud-wait");
  game.Do("frames 10");
  // Also a precondition: the cancel button tapped next belongs to this window.
  ASSERT_NE(game.Ask("windows").dump().find("StandInAccountWindow"), std::string::npos);
  game.Do("tap-node ButtonCancel");
  game.Do("frames 30");
  json waited = game.Ask("cloud-wait");
  EXPECT_EQ(waited["kept_user_changes"], true) << waited;
  // No new login has happened, so this post would still carry tok-1; the window must stay closed
  // this time.
  game.Ask("callback UpdateCoins 1600");
  game.Ask("cloud-wait");
  game.Do("frames 30");
  EXPECT_EQ(game.Ask("windows").dump().find("StandInAccountWindow"), std::string::npos);
  // Empty because no update with a token other than tok-1 ever arrived.
  EXPECT_TRUE(server.Updates().empty());
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
