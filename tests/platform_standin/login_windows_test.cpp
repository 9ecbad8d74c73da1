/*
 * Drives the login, login-failed, account and prize windows by taps and typed text, as a player
 * would. The device's login is wired to a server that stores its callback in pending, and the test
 * answers by calling it; the following frames deliver the outcome to the windows. A stored
 * callback stays set after it has run, so tests clear pending before they check whether a new
 * login was sent. The prize test instead sends the platform's callback message itself and replaces
 * the reward link.
 */
#include "engine/motion/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/feature_links.hpp"
#include "overlay_fixture.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/social/facebook_prize.hpp"
#include "platform/social/login_windows.hpp"
#include "platform/social/social_windows.hpp"
#include "platform/standin/stand_in_account_window.hpp"

namespace pf::test {
namespace {

constexpr const char* kLogIn = LogInWindow::kType;
constexpr const char* kFail = LogInFailWindow::kType;
constexpr const char* kAccounts = StandInAccountWindow::kType;
constexpr const char* kPrize = FaceBookPrizeWindow::kType;

// The login windows over a desktop device whose server answers by hand.
class LoginWindowsTest : public OverlayTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the device used below.
    OverlayTest::SetUp();
    RegisterSocialWindows();
    FaceBookPrizeManager::ResetForTest();
    device->SetAccountLogIn([this](const std::string& name, const std::string& password,
                                   std::function<void(std::optional<CloudAccount>)> done) {
      sentName = name;
      sentPassword = password;
      pending = std::move(done);
    });
  }
  void TearDown() override {
    // Pop-ins and fades still running would outlive the windows the reset destroys.
    Tweens().KillAll();
    FaceBookPrizeManager::ResetForTest();
    // The links are global, and the prize test leaves one there that refers to its own local
    // variables; a later test must not call it.
    Links() = {};
    OverlayTest::TearDown();
  }
  void Open(const char* type) {
    PanelHelper::Instance().OpenWindow(type);
    // Thirty frames let the window's opening movement play before a tap reads a button's position.
    Seconds(0.5);
  }
  void Type(const std::string& text) {
    // A text event has no position. Frames hands it to the engine in its first step, and a line
    // break in the text acts as the enter key.
    InputEvent e{InputEvent::Kind::Text, {}};
    e.text = text;
    input.push_back(e);
    Frames(2);
  }
  // An absent button gives an empty string; one that is there must have a child "Text" with a Text
  // component.
  std::string Label(const char* type, const char* button) {
    Node* b = Find(type, button);
    return b ? b->FindChild("Text")->GetComponent<Text>()->GetText() : "";
  }

  std::string sentName, sentPassword;
  std::function<void(std::optional<CloudAccount>)> pending;
};

TEST_F(LoginWindowsTest, SaveDataButtonLogsInThroughTheAccountWindowAndOutAgain) {
  Open(kLogIn);
  EXPECT_EQ(Label(kLogIn, "ButtonFacebookLogIn"), "Log In");
  Tap(kLogIn, "ButtonFacebookLogIn");
  EXPECT_EQ(audio->LastEffect(), "qox_sound_button_clicked");
  Seconds(0.5);
  ASSERT_TRUE(IsOpen(kAccounts));
  EXPECT_TRUE(IsOpen(kLogIn)) << "the save-data window stays";

  Tap(kAccounts, "ButtonConfirm");
  EXPECT_FALSE(pending) << "no name, no password: nothing is sent";
  Tap(kAccounts, "InputName");
  Type("alice\n");
  Type("pa55\n");  // enter in the name moved on to the password; enter there confirms
  // Two lines of text were enough to send the login, without a tap on ButtonConfirm.
  ASSERT_TRUE(pending);
  EXPECT_EQ(sentName, "alice");
  EXPECT_EQ(sentPassword, "pa55");
  EXPECT_TRUE(IsOpen(kAccounts)) << "up until the server answers";
  pending(CloudAccount{"1000001", "alice", "00ff"});
  Frames(2);
  EXPECT_FALSE(IsOpen(kAccounts));
  EXPECT_TRUE(Platform().Native().HasLoginFacebook());
  // The login comes from outside the save-data window, so its label gets over a second to follow.
  // After a logout by the window's own button, one frame is enough.
  Seconds(1.1);
  EXPECT_EQ(Label(kLogIn, "ButtonFacebookLogIn"), "Log Out");

  Tap(kLogIn, "ButtonFacebookLogIn");
  Frames(1);
  EXPECT_FALSE(Platform().Native().HasLoginFacebook());
  EXPECT_EQ(Label(kLogIn, "ButtonFacebookLogIn"), "Log In");
  EXPECT_FALSE(IsOpen(kAccounts)) << "a logout asks for no account";
}

TEST_F(LoginWindowsTest, AccountWindowListsTheAccountsUsedHereAndCancelSendsNothing) {
  Platform().Native().FacebookLogin();
  Frames(1);
  Seconds(0.5);
  ASSERT_TRUE(IsOpen(kAccounts));
  // Typed without tapping a field first: a newly opened window with no saved name takes text in
  // its name field.
  Type("bob\n");
  Type("x\n");
  ASSERT_TRUE(pending);
  pending(std::nullopt);  // refused
  Frames(2);
  EXPECT_EQ(OpenedCount(kFail), 1);
  EXPECT_FALSE(IsOpen(kAccounts));

  // Clears the answered callback, so that pending again stands for a login not yet answered.
  pending = nullptr;
  Platform().Native().FacebookLogin();
  Frames(1);
  Seconds(0.5);
  EXPECT_EQ(Find(kAccounts, "InputName")->FindChild("Text")->GetComponent<Text>()->GetText(), "bob")
      << "a retry starts from the name just tried";
  Tap(kAccounts, "InputName");
  // The result is "carol", not "bobcarol".
  Type("carol\n");  // the first key replaces the name
  Type("pw\n");
  EXPECT_EQ(sentName, "carol");
  pending(CloudAccount{"2", "carol", "aa"});
  Frames(2);
  Platform().Native().FacebookLogOut();
  // A login straight after the logout, to see which names the list still offers.
  Platform().Native().FacebookLogin();
  Frames(1);
  Seconds(0.5);
  ASSERT_TRUE(IsOpen(kAccounts));
  EXPECT_TRUE(Find(kAccounts, "ButtonAccount_0")->ActiveInHierarchy());
  EXPECT_EQ(Label(kAccounts, "ButtonAccount_0"), "carol");
  // Account rows exist even when unused, so the check is for an inactive node, not for null.
  EXPECT_FALSE(Find(kAccounts, "ButtonAccount_1")->ActiveInHierarchy()) << "a refused name is not kept";
  // Carol's callback is still stored; without this the last check would fail although cancel sent
  // nothing.
  pending = nullptr;
  Tap(kAccounts, "ButtonCancel");
  EXPECT_FALSE(IsOpen(kAccounts));
  EXPECT_FALSE(pending);
}

TEST_F(LoginWindowsTest, FailWindowTriesAgainByItsRoute) {
  Open(kFail);
  auto* w = PanelHelper::Instance().GetWindow(kFail)->GetComponent<LogInFailWindow>();
  // Types 2 and 0 both lead to the Facebook button, and type 1 swaps it for the iOS one. Tap
  // asserts that its button is active, so the tap after type 0 also proves that the button came
  // back.
  w->SetLogInType(2);
  EXPECT_EQ(w->GetLogInType(), LogInType::facebook);
  EXPECT_TRUE(Find(kFail, "ButtonFacebookLogIn")->ActiveInHierarchy());
  EXPECT_FALSE(Find(kFail, "IOS_Sign")->ActiveInHierarchy());
  w->SetLogInType(1);
  EXPECT_FALSE(Find(kFail, "ButtonFacebookLogIn")->ActiveInHierarchy());
  EXPECT_TRUE(Find(kFail, "ButtonIOSLogIn")->ActiveInHierarchy());
  w->SetLogInType(0);
  Tap(kFail, "ButtonFacebookLogIn");
  Seconds(0.5);
  EXPECT_FALSE(IsOpen(kFail));
  EXPECT_TRUE(IsOpen(kAccounts)) << "a new attempt";
}

TEST_F(LoginWindowsTest, ConfirmedFollowGrantsThePrizeOncePerInstallation) {
  std::vector<RewardItem> shown;
  // Stands in for the reward window: keeps the list and reports it closed at once, so whatever
  // waits for the closing runs without a further tap.
  Links().showRewards = [&](std::vector<RewardItem> r, FeatureLinks::Done closed) {
    shown = std::move(r);
    if (closed) closed();
  };
  FaceBookPrizeManager::Instance().Load();
  // A copy, not a reference, so it keeps the old amounts while the live inventory changes.
  const PlayerInventory before = PlayerDataManager::Instance().Inventory();
  Open(kPrize);
  int closedRuns = 0;
  PanelHelper::Instance().GetWindow(kPrize)->GetComponent<FaceBookPrizeWindow>()->SetCloseAction([&] { ++closedRuns; });
  Tap(kPrize, "ButtonOK");
  // The tap merely asks the device to open the page; the prize waits for the callback message
  // below.
  EXPECT_FALSE(device->TakeRecordedCalls().dump().find("followUsOnFacebook") == std::string::npos);
  Platform().Receiver().Receive("FaceBookPrize_CallBack", "");
  Frames(1);
  EXPECT_FALSE(IsOpen(kPrize));
  EXPECT_EQ(closedRuns, 1);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[3].Text, "2H");
  auto& data = PlayerDataManager::Instance();
  EXPECT_EQ(data.Inventory().randomPosRocket, before.randomPosRocket + 2);
  EXPECT_EQ(data.Inventory().randomPosBall, before.randomPosBall + 2);
  // "2H" is 2 * 3600 = 7200 seconds, and the bound of 7195 leaves room for time that has passed
  // since the grant.
  EXPECT_GE(data.InfiniteLifeSecondsLeft(), 2 * 3600 - 5);
  // This mark lies in the preferences, not in the manager, so it outlives the reset below.
  EXPECT_EQ(Prefs().GetInt(FaceBookPrizeManager::kKeyHasGotPrize), 1);

  // A new run: the follow confirmed again shows the list but grants nothing.
  FaceBookPrizeManager::ResetForTest();
  FaceBookPrizeManager::Instance().Load();
  shown.clear();
  Open(kPrize);
  Platform().Receiver().Receive("FaceBookPrize_CallBack", "");
  EXPECT_EQ(shown.size(), 4u);
  // Still two more than at the start; a second grant would make it four.
  EXPECT_EQ(data.Inventory().randomPosRocket, before.randomPosRocket + 2);
  EXPECT_FALSE(FaceBookPrizeManager::Instance().ShouldPop());
  EXPECT_FALSE(FaceBookPrizeManager::Instance().ShowEntryButton());
}

}  // namespace
}  // namespace pf::test
