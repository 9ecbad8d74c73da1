#include <optional>
#include <string>

#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

// The stand-in's login against a hand-driven server: each login waits until the test answers.
class StandInLoginTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Connect();
  }
  void Connect() {
    device->SetAccountLogIn([this](const std::string& name, const std::string& password,
                                   std::function<void(std::optional<CloudAccount>)> done) {
      sentName = name;
      sentPassword = password;
      pending = std::move(done);
    });
  }
  void Answer(std::optional<CloudAccount> account) {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(pending);
    auto done = std::move(pending);
    // A moved-from std::function has no specified state, so it is emptied by hand. That happens
    // before the call, so a login started from inside the callback could store its own callback
    // without losing it here.
    pending = nullptr;
    done(std::move(account));
    bridge->Pump();
  }
  int Opened(const char* w) const { return game.Opened(w); }

  std::string sentName, sentPassword;
  std::function<void(std::optional<CloudAccount>)> pending;
};

TEST_F(StandInLoginTest, ConfirmedAccountBecomesTheSessionAcrossRunsAndLogoutForgetsIt) {
  NativeBridge& native = bridge->Native();
  EXPECT_FALSE(native.HasLoginFacebook());
  native.FacebookLogin();
  EXPECT_TRUE(device->TakeLoginRequest());
  // Taking the request also clears it, so asking again gives false until the next FacebookLogin.
  EXPECT_FALSE(device->TakeLoginRequest()) << "one window per request";

  device->LogInAccount("alice", "s3cret");
  EXPECT_EQ(sentName, "alice");
  EXPECT_EQ(sentPassword, "s3cret");
  EXPECT_TRUE(device->LoginInFlight());
  Answer(CloudAccount{"1000001", "alice", "00ff"});
  EXPECT_FALSE(device->LoginInFlight());
  EXPECT_TRUE(native.HasLoginFacebook());
  EXPECT_EQ(native.GetSelfFacebookInfo(), "1000001|alice");
  EXPECT_EQ(bridge->Receiver().GetFacebookId(), "1000001");
  EXPECT_EQ(bridge->Receiver().GetFacebookName(), "alice");
  EXPECT_EQ(Opened("LogInFailWindow"), 0);
  // The password is never kept; the token is, in the preferences store.
  EXPECT_EQ(Prefs().GetString(StandInDevice::kSessionKey).find("s3cret"), std::string::npos);
  EXPECT_NE(Prefs().GetString(StandInDevice::kSessionKey).find("00ff"), std::string::npos);

  Rebuild();  // a new run on the same saves
  EXPECT_TRUE(bridge->Native().HasLoginFacebook());
  EXPECT_EQ(device->SessionToken(), "00ff");
  EXPECT_EQ(device->KnownAccounts(), std::vector<std::string>{"alice"});

  // Reads the id once before the logout, so the check below also covers a receiver that has
  // already handed it out.
  bridge->Receiver().GetFacebookId();
  bridge->Native().FacebookLogOut();
  EXPECT_FALSE(bridge->Native().HasLoginFacebook());
  EXPECT_TRUE(bridge->Receiver().GetFacebookId().empty()) << "no upload goes to the old account";
  EXPECT_TRUE(device->SessionToken().empty());
  EXPECT_EQ(device->KnownAccounts(), std::vector<std::string>{"alice"}) << "the name stays for the list";
}

TEST_F(StandInLoginTest, RefusalOrNoServerReportsAFailedLogin) {
  device->LogInAccount("alice", "wrong");
  Answer(std::nullopt);
  EXPECT_EQ(Opened("LogInFailWindow"), 1);
  EXPECT_FALSE(bridge->Native().HasLoginFacebook());
  EXPECT_TRUE(device->KnownAccounts().empty());

  // With an empty server function the login fails with nobody to answer it. Answer would stop at
  // its assertion here, so the bridge is pumped directly.
  device->SetAccountLogIn({});
  device->LogInAccount("alice", "x");
  bridge->Pump();
  EXPECT_EQ(Opened("LogInFailWindow"), 2);
}

// A refused token: the account window comes back for the saved account; the same account
// logging in only renews the token, anything else ends the renewal unrenewed.
TEST_F(StandInLoginTest, RenewalReopensTheLoginAndOnlyTheSameAccountRenews) {
  device->LogInAccount("alice", "pw");
  Answer(CloudAccount{"1000001", "alice", "old"});
  // Taken after a successful login, as the base for the count at the end.
  const int logins = Opened("LogInFailWindow");
  std::vector<bool> results;
  auto collect = [&](bool renewed) { results.push_back(renewed); };

  device->RenewSession(collect);
  // Both callbacks are answered by one login, hence {true, true} below.
  device->RenewSession(collect);  // a second refusal meanwhile waits for the same login
  EXPECT_TRUE(device->TakeLoginRequest());
  EXPECT_EQ(device->LastTriedName(), "alice");
  device->LogInAccount("alice", "pw");
  Answer(CloudAccount{"1000001", "alice", "new"});
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(device->SessionToken(), "new");
  EXPECT_NE(Prefs().GetString(StandInDevice::kSessionKey).find("new"), std::string::npos);

  struct Case {
    const char* what;
    std::function<void()> end;
  };
  // The order counts: "logged out" is last because the check after the loop needs the session
  // gone. In "another account" the login itself succeeds, yet id 2000002 is not the saved 1000001,
  // so the renewal still reports false.
  const Case ends[] = {
      {"refused", [&] { device->LogInAccount("alice", "bad"); Answer(std::nullopt); }},
      {"cancelled", [&] { device->EndRenewal(false); }},
      {"another account", [&] { device->LogInAccount("bob", "pw"); Answer(CloudAccount{"2000002", "bob", "b"}); }},
      {"logged out", [&] { bridge->Native().FacebookLogOut(); }},
  };
  for (const auto& c : ends) {
    results.clear();
    device->RenewSession(collect);
    c.end();
    // Exactly one false: a callback run twice would give two entries and fail here.
    EXPECT_EQ(results, std::vector<bool>{false}) << c.what;
    EXPECT_FALSE(device->RenewPending()) << c.what;
  }
  results.clear();
  device->RenewSession(collect);  // no session any more
  // Without a session the callback gets its false at once, with no login and no pump.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Opened("LogInFailWindow"), logins + 1) << "only the refused password says so";
}

TEST_F(StandInLoginTest, AnswerAfterTheDeviceWentIsDropped) {
  device->LogInAccount("alice", "pw");
  // Keeps the callback beyond Rebuild, like a server that answers late. Running it must neither
  // reach the old device nor log the new one in.
  auto done = std::move(pending);
  Rebuild();
  done(CloudAccount{"7", "alice", "ab"});
  EXPECT_FALSE(bridge->Native().HasLoginFacebook());
}

}  // namespace
}  // namespace pf::test
