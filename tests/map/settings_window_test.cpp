// The settings window as a player uses it from the home screen: the switches, the entries,
// the language list, the hidden developer spot, and the player's picture.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "frame/services/developer_build.hpp"
#include "frame/services/icon_container.hpp"
#include "home_fixture.hpp"
#include "map/home_ui.hpp"
#include "map/privacy_window.hpp"
#include "map/settings/avatar_icon.hpp"
#include "map/settings/language_switch_window.hpp"
#include "map/settings/setting_window.hpp"
#include "map/settings/settings_windows.hpp"
#include "platform/native/native_bridge.hpp"

namespace pf {
namespace {

// Remembers what the mixer was told.
struct MixerProbe : AudioDevice {
  // Every clip counts as present, so a missing sound cannot be the reason why an effect was not
  // played.
  bool HasClip(const std::string&) override { return true; }
  void PlayEffect(const std::string&, float) override { ++effects; }
  // The volume is kept both when music starts and when it is changed later, so the field holds the
  // latest one whichever way it came.
  void PlayMusic(const std::string&, bool, float volume, float) override { musicVolume = volume; }
  void StopMusic(float) override {}
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void SetMusicPitch(float) override {}
  void StopAllEffects() override {}
  int effects = 0;
  float musicVolume = 1;
};

// A phone logged in to Facebook (or not) with the given self info.
class FacebookDevice final : public StandInDevice {
 public:
  FacebookDevice() : StandInDevice(StandInSettings{}) {}
  int CallInt(const std::string& cls, const std::string& method, const NativeArgs& args) override {
    if (method == "HasLoginFacebook") return loggedIn ? 1 : 0;
    return StandInDevice::CallInt(cls, method, args);
  }
  std::string CallString(const std::string& cls, const std::string& method, const NativeArgs& args) override {
    // Logged out, the info is empty even if selfInfo is still set, so a test can log out and in
    // again by changing one flag.
    if (method == "GetSelfFacebookInfo") return loggedIn ? selfInfo : "";
    return StandInDevice::CallString(cls, method, args);
  }
  // Read afresh on every call, so a test can change the login while the window is open and see it
  // at the next refresh.
  bool loggedIn = false;
  std::string selfInfo;

 protected:
  void OnVideoShown(const std::string&) override {}
  void OnPurchaseStarted(const StoreProduct&) override {}
};

class Settings : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSettingsWindows();
    // Pictures are kept outside the window, so without this one loaded by an earlier test could
    // show up in the next.
    IconContainer::ResetForTest();
    AvatarIcon::SetPictureLoader(nullptr);
  }
  void TearDown() override {
    // The loaders installed by the tests capture local variables by reference, so they must not
    // stay in place after the test body has ended.
    AvatarIcon::SetPictureLoader(nullptr);
    HomeTest::TearDown();
  }
  // Through the home screen's settings button, as a player gets there.
  void OpenSettings() {
    // Refreshes the home screen before the tap, so its button is found in a current state, also
    // when the settings are opened a second time in one test.
    OpenHome().RefreshAll();
    Tap(MainWindow::kType, "ButtonConfig");
    Seconds(0.5);  // the pop-in has settled
    ASSERT_TRUE(IsOpen(SettingWindow::kType));
  }
  // Follows the pointers without a check, so it may only be used while the settings window exists.
  SettingWindow& Window() { return *PanelHelper::Instance().GetWindow(SettingWindow::kType)->GetComponent<SettingWindow>(); }
  // A missing button or look gives false just as a hidden one does, so a false result means
  // something only next to a true one for the other look.
  bool LookShown(const char* button, const char* look) {
    Node* b = Find(SettingWindow::kType, button);
    Node* n = b ? b->Find(std::string("group/") + look) : nullptr;
    return n && n->ActiveSelf();
  }
  // A row counts as selected only when the selected look is on and the normal one is off; both
  // showing, or a missing row, gives false.
  bool RowSelected(const char* row) {
    Node* r = Find(LanguageSwitchWindow::kType, row);
    Node* select = r ? r->Find("BG/Select") : nullptr;
    Node* normal = r ? r->Find("BG/Normal") : nullptr;
    return select && normal && select->ActiveSelf() && !normal->ActiveSelf();
  }
  // Has to be called before the settings open, so that the first refresh already asks this device.
  // The fixture's own device is no longer the one behind the bridge afterwards.
  std::shared_ptr<FacebookDevice> UseFacebookDevice() {
    auto fb = std::make_shared<FacebookDevice>();
    bridge = std::make_shared<PlatformBridge>(fb, PlatformHost{});
    SetPlatform(bridge);
    return fb;
  }
};

// Each tap has to do three things together: change the look, save the value as text, and reach the
// mixer. At the end the manager is rebuilt to show that the saved text is enough to restore both
// switches.
TEST_F(Settings, SoundAndMusicSwitchesFlipSaveAndSilenceTheMixer) {
  auto mixer = std::make_shared<MixerProbe>();
  // Installed before the home screen opens, so that the probe hears the music from the start.
  SetAudio(mixer);
  OpenSettings();
  EXPECT_TRUE(LookShown("ButtonSound", "open"));
  EXPECT_FALSE(LookShown("ButtonSound", "close"));
  Tap(SettingWindow::kType, "ButtonSound");
  EXPECT_TRUE(AudioManager::Instance().Settings().soundMuted);
  EXPECT_EQ(Prefs().GetString(AudioManager::kKeySoundMute, ""), "True");
  EXPECT_TRUE(LookShown("ButtonSound", "close"));
  EXPECT_FALSE(LookShown("ButtonSound", "open"));
  // Taken after sound was switched off, so any click sound from the next tap would raise the
  // number and show.
  const int effects = mixer->effects;
  Tap(SettingWindow::kType, "ButtonMusic");  // its click sound is silent now
  EXPECT_EQ(mixer->effects, effects);
  EXPECT_EQ(mixer->musicVolume, 0.f);
  EXPECT_EQ(Prefs().GetString(AudioManager::kKeyMusicMute, ""), "True");
  EXPECT_TRUE(LookShown("ButtonMusic", "close"));
  // Twice restores the first state, saved each time; the next start reads it back.
  Tap(SettingWindow::kType, "ButtonSound");
  Tap(SettingWindow::kType, "ButtonMusic");
  EXPECT_EQ(Prefs().GetString(AudioManager::kKeySoundMute, ""), "False");
  EXPECT_EQ(Prefs().GetString(AudioManager::kKeyMusicMute, ""), "False");
  EXPECT_EQ(mixer->musicVolume, 1.f);
  // Leaves music off and sound on, so that the reload has to tell the two keys apart.
  Tap(SettingWindow::kType, "ButtonMusic");
  AudioManager::ResetForTest();
  AudioManager::Instance().Load();
  EXPECT_TRUE(AudioManager::Instance().Settings().musicMuted);
  EXPECT_FALSE(AudioManager::Instance().Settings().soundMuted);
}

TEST_F(Settings, EntriesReachTheDeviceThePlayerStateAndTheBrowser) {
  std::vector<std::string> pages;
  Links().openWebPage = [&](const std::string& url) { pages.push_back(url); };
  OpenSettings();
  // Taking the calls also empties the record, so what opening the window sent does not mix with
  // the taps below.
  device->TakeRecordedCalls();
  Tap(SettingWindow::kType, "ButtonContactUs");
  Tap(SettingWindow::kType, "ButtonPrivacy");
  Tap(SettingWindow::kType, "ButtonRate");
  Tap(SettingWindow::kType, "ButtonFaceBook");
  // Each flag stays set once a matching call was seen, so other calls and their order do not
  // matter. The arguments are compared whole: a support call with another value would not count.
  bool support = false, rate = false, login = false;
  for (const auto& c : device->TakeRecordedCalls()) {
    support = support || (c["call"] == "OpenCustomerSupport" && c["args"] == nlohmann::json::array({false}));
    rate = rate || (IsCall(c, "on_Rate") && c["args"] == nlohmann::json::array({0}));
    login = login || IsCall(c, "FacebookLogin");
  }
  EXPECT_TRUE(support) << "support opened as from the settings";
  EXPECT_TRUE(rate) << "the store page";
  EXPECT_TRUE(login) << "logged out: connect";
  // The desktop device opens the support and rating pages where a phone has its own sheets.
  EXPECT_EQ(pages, (std::vector<std::string>{device->Settings().supportPageUrl, PrivacyWindow::kPrivacyUrl,
                                             device->Settings().ratePageUrl}));
  // The tap alone marks the player as having rated; no answer from the store page is waited for.
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().hasRated, 1);
  EXPECT_TRUE(IsOpen(SettingWindow::kType)) << "these entries keep the window open";
  EXPECT_FALSE(Shown(SettingWindow::kType, "SaveDataRow"));
  EXPECT_FALSE(Shown(SettingWindow::kType, "RestoreRow"));
  EXPECT_EQ(home_ui::FindText(*Find(SettingWindow::kType, "ButtonFaceBook"), "Text")->GetText(), "Connect");
}

// The settings make way for the window they open and come back only when it reports that it
// closed. The language list is closed for real, while the order window is only a kept callback
// that the test runs itself.
TEST_F(Settings, LanguageAndOrdersHideTheSettingsUntilTheirWindowCloses) {
  FeatureLinks::Done orderClosed;
  Links().openOrderWindow = [&](FeatureLinks::Done closed) { orderClosed = std::move(closed); };
  OpenSettings();
  Tap(SettingWindow::kType, "ButtonLanguage");
  Seconds(0.3);
  EXPECT_FALSE(IsOpen(SettingWindow::kType));
  ASSERT_TRUE(IsOpen(LanguageSwitchWindow::kType));
  Seconds(0.5);
  BackKey();  // like the close button
  Seconds(0.3);
  EXPECT_FALSE(IsOpen(LanguageSwitchWindow::kType));
  EXPECT_TRUE(IsOpen(SettingWindow::kType)) << "back after the list closed";
  Tap(SettingWindow::kType, "ButtonOrder");
  Seconds(0.3);
  EXPECT_FALSE(IsOpen(SettingWindow::kType));
  // Without this stop, a link that was never called would leave an empty function, and calling it
  // throws.
  ASSERT_TRUE(orderClosed);
  orderClosed();
  Frames(1);
  EXPECT_TRUE(IsOpen(SettingWindow::kType));
  // With no order window in the game the settings simply stay.
  Links().openOrderWindow = nullptr;
  // With no window to open there would be no closing callback either, so hiding the settings here
  // would leave the player without a way back.
  Tap(SettingWindow::kType, "ButtonOrder");
  Seconds(0.3);
  EXPECT_TRUE(IsOpen(SettingWindow::kType));
}

TEST_F(Settings, TheCurrentLanguageRowChangesNothing) {
  LocalizationManager::Instance().SetLanguage(LanguageType::French);
  // Removes what SetLanguage may have saved, so that finding the key again after the tap can only
  // mean that the tap saved it.
  Prefs().DeleteKey(LocalizationManager::kKeyLanguage);
  int redraws = 0;
  PanelHelper::Instance().OpenWindow(LanguageSwitchWindow::kType);
  Frames(2);
  // Connected after the window opened, so only a change caused by the tap is counted.
  LocalizationManager::Instance().LanguageChanged.ConnectForever([&] { ++redraws; });
  Tap(LanguageSwitchWindow::kType, "Language_fr");
  EXPECT_FALSE(Prefs().HasKey(LocalizationManager::kKeyLanguage));
  EXPECT_EQ(redraws, 0);
  EXPECT_TRUE(RowSelected("Language_fr"));
  // The list follows a language changed elsewhere, once shown again.
  PanelHelper::Instance().HideWindow(LanguageSwitchWindow::kType);
  // With the handlers gone, no signal can tell the list about Korean; the new row can only come
  // from the refresh when it opens. This also drops the counter's handler from above.
  LocalizationManager::Instance().LanguageChanged.Clear();  // as a scene switch does
  LocalizationManager::Instance().SetLanguage(LanguageType::Korean);
  PanelHelper::Instance().OpenWindow(LanguageSwitchWindow::kType);
  Frames(1);
  EXPECT_TRUE(RowSelected("Language_ko"));
  EXPECT_FALSE(RowSelected("Language_fr"));
}

// The developer entry has to be missing in three ways: no button in the window, no effect from
// tapping the version text, and none from calling the handler directly.
TEST_F(Settings, ReleaseBuildsHaveNoDeveloperSpot) {
  if (kDeveloperBuild) GTEST_SKIP() << "player builds only";
  int opened = 0;
  Links().openDeveloperWindow = [&] { ++opened; };  // even with a developer window linked
  OpenSettings();
  EXPECT_EQ(Find(SettingWindow::kType, "ButtonDebug"), nullptr);
  // Twice the needed number of taps, so the window would have opened here if the version text were
  // counted.
  for (int i = 0; i < 2 * SettingWindow::kDebugTaps; ++i) Tap(SettingWindow::kType, "TextVersion");
  Window().Debug_Click();
  EXPECT_EQ(opened, 0);
}

// Taps count only within one showing. Seven, a close and one more make eight taps but open
// nothing; seven more complete eight in the second showing. The next seven start from 0 again and
// fall one short.
TEST_F(Settings, TheEighthTapInOneShowingOpensTheDeveloperWindow) {
  if (!kDeveloperBuild) GTEST_SKIP() << "developer builds only";
  int opened = 0;
  Links().openDeveloperWindow = [&] { ++opened; };
  OpenSettings();
  for (int i = 0; i < 7; ++i) Tap(SettingWindow::kType, "ButtonDebug");
  Tap(SettingWindow::kType, "ButtonClose");
  Seconds(0.5);
  OpenSettings();
  Tap(SettingWindow::kType, "ButtonDebug");
  EXPECT_EQ(opened, 0) << "closing starts the count again";
  for (int i = 0; i < 7; ++i) Tap(SettingWindow::kType, "ButtonDebug");
  EXPECT_EQ(opened, 1);
  for (int i = 0; i < 7; ++i) Tap(SettingWindow::kType, "ButtonDebug");
  EXPECT_EQ(opened, 1) << "counted from 0 after it opened";
}

// The id goes into a web address, so it must be digits alone. A bar at the front is skipped, and
// the part up to the next bar is taken. Letters, spaces, dots and slashes give an empty id, and so
// does a number of 21 digits.
TEST(AvatarIconId, OnlyDigitIdsMakeAnAddress) {
  struct Case {
    const char* info;
    const char* id;
  };
  for (const Case c : {Case{"12345|Ann", "12345"}, Case{"|12345|Ann", "12345"}, Case{"12345", "12345"},
                       Case{"", ""}, Case{"|", ""}, Case{"abc|Ann", ""}, Case{"../1|x", ""}, Case{"12 3|x", ""},
                       Case{"123456789012345678901|x", ""}})
    EXPECT_EQ(AvatarIcon::ProfileId(c.info), c.id) << c.info;
  EXPECT_EQ(AvatarIcon::PictureAddress("42"), std::string(AvatarIcon::kPictureHost) + "/42/picture?type=normal");
}

// Two kinds of time are at work. Seconds runs the frames in which the window refreshes itself,
// while the limit of one load a minute reads the manual clock, which moves only with Advance.
TEST_F(Settings, ThePictureLoadsOnceAMinuteWhileLoggedInAndTheDefaultShowsAfterLogout) {
  auto clock = std::make_shared<ManualWallClock>(kStart, 0);
  SetWall(clock);
  auto fb = UseFacebookDevice();
  fb->loggedIn = true;
  fb->selfInfo = "777|Ann";
  std::vector<std::string> asked;
  std::function<void(std::string)> pending;
  // Keeps the answer back, so the test decides when a download ends and with what result.
  AvatarIcon::SetPictureLoader([&](const std::string& id, std::function<void(std::string)> done) {
    asked.push_back(id);
    pending = std::move(done);
  });
  OpenSettings();
  Image* icon = Find(SettingWindow::kType, "AinIcon")->GetComponent<Image>();
  EXPECT_EQ(asked, (std::vector<std::string>{"777"})) << "at the first refresh";
  ASSERT_TRUE(pending);
  pending("art/app/settings/avatar_face.svg");
  EXPECT_EQ(icon->OverrideSprite(), "art/app/settings/avatar_face.svg");
  // The picture is kept under its address, which is what lets a later login show it without asking
  // again.
  EXPECT_EQ(IconContainer::Instance().GetLocalIcon(AvatarIcon::PictureAddress("777")), "art/app/settings/avatar_face.svg");
  // The name is the part after the bar in the self info, so one string gives both the id and the
  // label.
  EXPECT_EQ(TextOf(SettingWindow::kType, "TextNameLabel"), "Ann");
  EXPECT_EQ(home_ui::FindText(*Find(SettingWindow::kType, "ButtonFaceBook"), "Text")->GetText(), "Log Out");
  // Exactly 60 seconds is still within the limit; the one second added further down is what allows
  // the second request.
  clock->Advance(60);
  Seconds(1);
  EXPECT_EQ(asked.size(), 1u) << "not again within the minute";
  fb->selfInfo = "778|Ann";  // the picture is reloaded after the minute, for whoever is logged in then
  clock->Advance(1);
  Seconds(1);
  EXPECT_EQ(asked, (std::vector<std::string>{"777", "778"}));
  // The second download fails, so no picture is kept for 778, and the info goes back to the id
  // that has one.
  pending("");
  fb->selfInfo = "777|Ann";
  // Logged out: the default avatar within a second, and the label says connect.
  fb->loggedIn = false;
  Seconds(1);
  EXPECT_EQ(icon->OverrideSprite(), "");
  EXPECT_EQ(home_ui::FindText(*Find(SettingWindow::kType, "ButtonFaceBook"), "Text")->GetText(), "Connect");
  EXPECT_EQ(TextOf(SettingWindow::kType, "TextNameLabel"), "");
  // A new login shows the kept picture at the next refresh, with no new download.
  fb->loggedIn = true;
  Seconds(1);
  EXPECT_EQ(icon->OverrideSprite(), "art/app/settings/avatar_face.svg");
  // The clock has not moved since the second request, so the picture shown after the new login can
  // only be the kept one.
  EXPECT_EQ(asked.size(), 2u);
}

// Goes through the ways a picture can fail to come: no info, an unusable id, a download error and
// an answer after closing. In each the avatar must stay the default, shown by an empty override.
TEST_F(Settings, AFailedOrLateDownloadLeavesThePictureAndAnEmptySelfInfoAsksNothing) {
  auto fb = UseFacebookDevice();
  fb->loggedIn = true;
  fb->selfInfo = "";
  int asked = 0;
  std::function<void(std::string)> pending;
  AvatarIcon::SetPictureLoader([&](const std::string&, std::function<void(std::string)> done) {
    ++asked;
    pending = std::move(done);
  });
  OpenSettings();
  EXPECT_EQ(asked, 0) << "no self info: no request";
  Image* icon = Find(SettingWindow::kType, "AinIcon")->GetComponent<Image>();
  fb->selfInfo = "not-an-id|Bob";
  // The lowest possible time makes the last load look long past, so the minute limit lets the next
  // refresh through without moving a clock. With the limit out of the way, only the id can stop
  // the request.
  Window().mAinIcon->mLastLoadTime = std::numeric_limits<UnixSeconds>::lowest();
  Seconds(1);
  EXPECT_EQ(asked, 0) << "an id that is not digits is never asked for";
  fb->selfInfo = "888|Bob";
  Window().mAinIcon->mLastLoadTime = std::numeric_limits<UnixSeconds>::lowest();
  Seconds(1);
  // Stops the test if there was no request, since the callback used next would then be empty.
  ASSERT_EQ(asked, 1);
  pending("");  // a download error
  EXPECT_EQ(icon->OverrideSprite(), "");
  // A download that answers after the window closed changes nothing.
  Window().mAinIcon->mLastLoadTime = std::numeric_limits<UnixSeconds>::lowest();
  Seconds(1);
  // The second request is still unanswered when the window closes, so its callback runs with no
  // window open to receive the picture.
  ASSERT_EQ(asked, 2);
  Tap(SettingWindow::kType, "ButtonClose");
  Seconds(0.5);
  pending("art/app/settings/avatar_face.svg");
  EXPECT_EQ(icon->OverrideSprite(), "");
}

}  // namespace
}  // namespace pf
