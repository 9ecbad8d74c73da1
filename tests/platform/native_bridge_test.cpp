#include <stdexcept>

#include "frame/services/feature_links.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/tessar_sdk.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

class NativeBridgeTest : public PlatformTest {
 protected:
  NativeBridge& N() { return bridge->Native(); }
  // Taking the recorded calls empties the record, so this counts what happened since the last
  // look. Asking for a second name over the same stretch would give 0.
  int Calls(const std::string& call) {
    int n = 0;
    for (const auto& c : device->TakeRecordedCalls()) n += c["call"] == call;
    return n;
  }
};

TEST_F(NativeBridgeTest, BannerLoadsFromTheEleventhLevelOnceAndOnlyWhileBannersAreOn) {
  // The index starts at 0, so 9 is the tenth level and 10 the first that may load.
  game.levelIndex = 9;
  N().LoadBanner();
  EXPECT_EQ(Calls("LoadBanner"), 0);
  game.levelIndex = 10;
  bridge->Remote().SetText("BANNERS", "false");
  N().LoadBanner();
  EXPECT_EQ(Calls("LoadBanner"), 0);
  bridge->Remote().SetText("BANNERS", "true");
  N().LoadBanner();
  EXPECT_EQ(Calls("LoadBanner"), 1);
  // Once the load has been reported, a further LoadBanner must not reach the device.
  bridge->Pump();  // the SDK reports it loaded
  N().LoadBanner();
  EXPECT_EQ(Calls("LoadBanner"), 0);
  N().UpdateBannerFlag();
  EXPECT_TRUE(N().BannerAllowed());
}

TEST_F(NativeBridgeTest, BannerShowsOnlyWhileTheGateIsOpenAndAdsAreNotRemoved) {
  // The gate is a count: below 0 the banner stays hidden, at 0 it may show. The -1 and +1 below
  // must balance, or the banner would stay blocked after the preview closes.
  N().SetBannerGateCount(-10);  // a scene switch runs
  N().ShowBanner();
  EXPECT_FALSE(device->IsBannerShown());
  N().SetBannerGateCount(0);
  N().AddBannerGate(-1);  // the level preview covers the screen
  N().ShowBanner();
  EXPECT_FALSE(device->IsBannerShown());
  N().AddBannerGate(1);
  N().ShowBanner();
  EXPECT_TRUE(device->IsBannerShown());
  game.removedAds = true;
  N().HideBanner();
  N().ShowBanner();
  N().ShowFullScreenAd();
  N().ShowInterstitial();
  N().ShowPauseInterstitial();
  N().ShowFailInterstitial();
  EXPECT_FALSE(device->IsBannerShown()) << "hiding still works after ad removal";
  // Nobody has taken the record since the test began, so this covers all four attempts to show an
  // ad after removal.
  auto calls = device->TakeRecordedCalls();
  for (const auto& c : calls) {
    EXPECT_NE(c["call"], "ShowInterstitial");
    EXPECT_NE(c["call"], "com.popfall.game.QuillonAdSDK.on_FullScreen");
  }
}

TEST_F(NativeBridgeTest, RecordedCallsKeepOnlyTheNewestWhenNobodyTakesThem) {
  // Drops what the setup recorded, which would otherwise shift the expected names.
  device->TakeRecordedCalls();
  const size_t total = StandInDevice::kKeptCalls + 7;
  for (size_t i = 0; i < total; ++i) device->SdkAnalytics("Call" + std::to_string(i), nlohmann::json::array());
  auto calls = device->TakeRecordedCalls();
  ASSERT_EQ(calls.size(), StandInDevice::kKeptCalls);
  // Seven more than fit were made, so Call0 to Call6 are gone and the order of the rest is kept.
  EXPECT_EQ(calls.front()["call"], "Call7");
  EXPECT_EQ(calls.back()["call"], "Call" + std::to_string(total - 1));
  EXPECT_TRUE(device->TakeRecordedCalls().empty());
}

TEST_F(NativeBridgeTest, InterstitialAsksThePacingAndIsCounted) {
  game.interstitialAllowed = false;
  N().ShowInterstitial();
  EXPECT_EQ(Calls("ShowInterstitial"), 0);
  game.interstitialAllowed = true;
  N().ShowFailInterstitial();
  auto calls = device->TakeRecordedCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back()["args"][0], "fail");
  // The ad is counted when the device's report is pumped, not when the bridge asks for it.
  bridge->Pump();
  EXPECT_EQ(bridge->Counters().ChaPingNum().Count(), 1);
}

TEST_F(NativeBridgeTest, UniqueIdKeepsALongSavedIdAndFallsBackToTheAttributionId) {
  Prefs().SetString("UserUniqueID", "abcdef");
  // Six characters are enough for the saved id to stand, and the SDK is not asked. With five it is
  // replaced by the device's id.
  EXPECT_EQ(N().GetUniqueId(), "abcdef");
  EXPECT_EQ(Calls("com.popfall.game.QuillonAdSDK.getUniqueId"), 0);
  Prefs().SetString("UserUniqueID", "abcde");
  EXPECT_EQ(N().GetUniqueId(), "popfall-desktop-0001");
  StandInSettings s;
  // Four characters are too short for a device id as well, so the attribution id is next in line.
  s.deviceId = "1234";
  bridge = std::make_unique<PlatformBridge>(std::make_shared<HeadlessDevice>(s), Host());
  // An id saved by the call above would be long enough to be returned as it is, and the new device
  // would never be asked.
  Prefs().DeleteKey("UserUniqueID");
  EXPECT_EQ(bridge->Native().GetUniqueId(), "popfall-attribution-0001");
  EXPECT_EQ(Prefs().GetString("UserUniqueID"), "popfall-attribution-0001");
}

TEST_F(NativeBridgeTest, DeviceAnswersAndNativeCallShapes) {
  EXPECT_EQ(N().GetCountry(), "us");
  EXPECT_EQ(N().GetAppVersionCode(), 1);
  EXPECT_FALSE(N().HasLoginFacebook());
  N().RunGameStart(12, 0);
  N().TrackEventFail(12, 3400, 2, 18, 1, {1, 0, 2, 0, 0, 0, 3}, 95);
  auto calls = device->TakeRecordedCalls();
  ASSERT_GE(calls.size(), 3u);
  // Counted from the end because the questions above may have been recorded too; the start makes
  // one call and the fail makes two.
  auto n = calls.size();
  EXPECT_EQ(calls[n - 3]["args"], nlohmann::json({12, 0, 0}));
  EXPECT_EQ(calls[n - 2]["call"], "com.popfall.game.QuillonAdSDK.TrackEvent_Fail");
  // The arguments change places on the way: level 12, then 18, 2, a fixed 0, the 3400 and the 95.
  // The remaining 1 and the list of seven go in the second call, behind the level and another
  // fixed value.
  EXPECT_EQ(calls[n - 2]["args"], nlohmann::json({12, 18, 2, 0, 3400, 95}));
  EXPECT_EQ(calls[n - 1]["args"], nlohmann::json({12, 1, 1, 0, 2, 0, 0, 0, 3}));
}

// What the phone's side does for the rating sheet, the support conversation and the end of the
// app, the desktop does with its browser and by ending the game.
TEST_F(NativeBridgeTest, RatingSupportAndExitReachTheDesktopsBrowserAndEndTheGame) {
  std::vector<std::string> pages;
  int quits = 0;
  // The links are shared by the whole process and the callbacks below hold references to locals of
  // this test. They are put back at the end so that no later test calls into them.
  const FeatureLinks saved = Links();
  Links().openWebPage = [&](const std::string& url) { pages.push_back(url); };
  Links().quitGame = [&] { ++quits; };
  N().ReportRate(1);
  N().ReportRate(0);
  N().OpenCustomerSupport(true);
  // Either rating value opens the same page; the argument makes no difference on the desktop.
  EXPECT_EQ(pages, (std::vector<std::string>{device->Settings().ratePageUrl, device->Settings().ratePageUrl,
                                             device->Settings().supportPageUrl}));
  EXPECT_EQ(Calls("OpenWebPage"), 3) << "the driver's native log shows the pages";
  EXPECT_EQ(quits, 0);
  N().ExitApp();
  EXPECT_EQ(quits, 1);
  Links() = saved;
}

TEST(NativeBridgeOffDevice, EveryCallGivesTheEmptyAnswer) {
  SetPrefs(MakeMemoryPreferences());
  // A null device stands for a platform without a native side. Calls must still return, with an
  // empty text, zero or false.
  PlatformBridge off(nullptr);
  EXPECT_EQ(off.Native().GetCountry(), "");
  EXPECT_EQ(off.Native().GetAppVersionCode(), 0);
  EXPECT_FALSE(off.Native().IsRewardedVideoReady("tryagain"));
  EXPECT_FALSE(off.Native().PurchaseProduct(0, ""));
  EXPECT_EQ(off.Native().GetUniqueId(), "");
}

// A phone whose native side throws on every call.
class BrokenDevice final : public StandInDevice {
 public:
  BrokenDevice() : StandInDevice({}) {}
  std::string CallString(const std::string&, const std::string&, const NativeArgs&) override {
    throw std::runtime_error("class not found");
  }
  // An int and not a std::exception, so a guard that catches only the standard type would let this
  // one through.
  int CallInt(const std::string&, const std::string&, const NativeArgs&) override { throw 42; }
  bool IsRewardedVideoAvailable() override { throw std::runtime_error("sdk down"); }
  std::vector<StoreProduct> StoreCatalog() override { throw std::runtime_error("store down"); }

 protected:
  void OnVideoShown(const std::string&) override {}
  void OnPurchaseStarted(const StoreProduct&) override {}
};

TEST(NativeBridgeGuard, FailuresOfTheNativeSideGiveTheEmptyAnswer) {
  SetPrefs(MakeMemoryPreferences());
  PlatformBridge b(std::make_shared<BrokenDevice>());
  EXPECT_EQ(b.Native().GetCountry(), "");
  EXPECT_FALSE(b.Native().HasLoginFacebook());
  EXPECT_FALSE(b.Native().IsRewardedVideoReady(""));
  EXPECT_FALSE(b.Native().PurchaseProduct(0, ""));
  // Here the empty answer is -1 for "not found", since 0 could be taken for a real id.
  EXPECT_EQ(b.Sdk().FindCommodityId("x"), -1);
}

TEST_F(NativeBridgeTest, UploadsAreWrittenByTheJsonWriter) {
  N().UploadLevelStars(7, 3, 12345);
  N().UploadLifeTime("2,\"4.99\\,");
  N().UploadProgress(40, 2, 90);
  ASSERT_EQ(game.uploads.size(), 3u);
  // The level number is padded to four digits in the key and written plain in the value.
  EXPECT_EQ(game.uploads[0].dump(), R"({"Level_StarCount":{"Level_0007":"7,3,12345"}})");
  // The text holds a quote and a backslash. Getting it back unchanged from the parse shows that
  // both were escaped, which pasting strings together would not do.
  EXPECT_EQ(nlohmann::json::parse(game.uploads[1].dump())["LifeTime"], "2,\"4.99\\,");
  EXPECT_EQ(game.uploads[2], nlohmann::json({{"UserProgress", 40}, {"StarNumber", 2}, {"StarCount", 90}}));
}

TEST_F(NativeBridgeTest, FacebookIdAndNameParsers) {
  struct Case {
    const char* info;
    const char* id;
    const char* name;
  };
  // Empty parts are skipped before the id and name are given out, so "|Ann" makes Ann the id.
  // Whatever has no part of its own keeps the value the caller passed in, which "keep" makes
  // visible.
  for (Case c : {Case{"12345|Ann", "12345", "Ann"}, {"|Ann", "Ann", "keep"}, {"12345|", "12345", "keep"}, {"", "keep", "keep"}}) {
    std::string id = "keep", name = "keep";
    // The stand-in has no account; stand in for the answer through a tiny device.
    struct Fb final : StandInDevice {
      explicit Fb(std::string info) : StandInDevice({}), info_(std::move(info)) {}
      std::string CallString(const std::string& cls, const std::string& m, const NativeArgs& a) override {
        return m == "GetSelfFacebookInfo" ? info_ : StandInDevice::CallString(cls, m, a);
      }
      void OnVideoShown(const std::string&) override {}
      void OnPurchaseStarted(const StoreProduct&) override {}
      std::string info_;
    };
    PlatformBridge b(std::make_shared<Fb>(c.info));
    b.Native().GetFacebookIdAndName(id, name);
    EXPECT_EQ(id, c.id) << c.info;
    EXPECT_EQ(name, c.name) << c.info;
    if (std::string(c.info) == "12345|Ann") {
      EXPECT_EQ(b.Receiver().GetFacebookName(), "Ann");
    }
  }
  PlatformBridge b(std::make_shared<HeadlessDevice>(StandInSettings{}));
  EXPECT_EQ(b.Receiver().GetFacebookId(), "");
}

TEST(DesktopDevice, OverlaysReportHowTheVideoAndThePurchaseEnded) {
  SetPrefs(MakeMemoryPreferences());
  StandInSettings s;
  s.catalog = LoadStandInCatalog();
  auto desk = std::make_shared<DesktopDevice>(s);
  int paid = 0;
  std::vector<int> granted;
  PlatformHost host;
  host.buyShopItem = [&](int i) { granted.push_back(i); };
  PlatformBridge b(desk, host);
  b.Dispatch().Register(RewardedVideoPlacement::watchAdsToAddLive, [&] { ++paid; });

  // The placement decides which registered handler is paid, so it is set before the video starts.
  b.Receiver().SetCurrentPlacement(RewardedVideoPlacement::watchAdsToAddLive);
  b.Receiver().PlayVideoAds("addlife");
  ASSERT_EQ(desk->PendingVideo(), std::optional<std::string>("addlife"));
  b.Pump();
  EXPECT_EQ(paid, 0) << "the overlay is still counting down";
  desk->ReportVideo(true);
  // The first report closed the overlay, so this one finds no pending video and must not pay
  // again.
  desk->ReportVideo(true);  // a second tap on a closed overlay
  b.Pump();
  EXPECT_EQ(paid, 1);

  b.Receiver().PlayVideoAds("addlife");
  // A video broken off clears the overlay but pays nothing, and paid stays at 1.
  desk->ReportVideo(false);
  b.Pump();
  EXPECT_EQ(paid, 1);

  b.Receiver().BuyProductByIndex(2);
  ASSERT_TRUE(desk->PendingPurchase().has_value());
  EXPECT_DOUBLE_EQ(desk->PendingPurchase()->price, 7.99);
  desk->ReportPurchase(StandInPurchaseOutcome::success);
  // The purchase is granted through the host's callback during the pump, with the same index 2 it
  // was bought by.
  b.Pump();
  EXPECT_EQ(granted, std::vector<int>{2});

  b.Native().ShowInterstitial();
  // The plain interstitial carries the tag "success", where the one after a lost level carries
  // "fail".
  EXPECT_EQ(desk->PendingInterstitial(), std::optional<std::string>("success"));
  desk->CloseInterstitial();
  EXPECT_FALSE(desk->PendingInterstitial().has_value());
}

}  // namespace
}  // namespace pf::test
