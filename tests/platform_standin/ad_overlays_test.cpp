#include <nlohmann/json.hpp>

#include "frame/localization/text_table.hpp"
#include "engine/data_dir.hpp"
#include "overlay_fixture.hpp"
#include "platform/native/tessar_sdk.hpp"
#include "platform/standin/stand_in_banner_window.hpp"
#include "platform/standin/stand_in_interstitial_window.hpp"
#include "platform/standin/stand_in_store_window.hpp"
#include "platform/standin/stand_in_video_window.hpp"

namespace pf::test {
namespace {

constexpr const char* kInterstitial = StandInInterstitialWindow::kType;
constexpr const char* kBanner = StandInBannerWindow::kType;

using AdOverlaysTest = OverlayTest;

TEST_F(AdOverlaysTest, InterstitialClosesItselfAfterItsCountDownOnly) {
  bridge->Sdk().ShowInterstitialWithReason("success");
  Frames(1);
  ASSERT_TRUE(IsOpen(kInterstitial));
  // Stops half a second before the end, and the wait of one second below passes it by about as
  // much, so a few frames either way do not matter.
  Seconds(kStandInInterstitialSeconds - 0.5);
  BackKey();
  EXPECT_TRUE(IsOpen(kInterstitial)) << "the back key does not skip it";
  Seconds(1);
  EXPECT_FALSE(IsOpen(kInterstitial));
  EXPECT_FALSE(device->PendingInterstitial());
  // Waits a further whole countdown: a request still pending on the device would bring the window
  // up again.
  Seconds(kStandInInterstitialSeconds + 1);
  EXPECT_FALSE(IsOpen(kInterstitial)) << "a closed interstitial does not come back";
}

TEST_F(AdOverlaysTest, BannerStripSitsAtTheBottomWhileTheDeviceShowsIt) {
  device->ShowBanner();
  Frames(1);
  ASSERT_TRUE(IsOpen(kBanner));
  RectF strip = Find(kBanner, "Strip")->Rect()->ScreenBounds();
  // The renderer is 720 by 1280 and y grows downwards, so a lower edge at 1280 touches the bottom
  // of the screen.
  EXPECT_FLOAT_EQ(strip.y + strip.h, 1280);
  EXPECT_FLOAT_EQ(strip.w, 720);
  EXPECT_FLOAT_EQ(strip.h, StandInBannerWindow::kBannerHeight);

  device->HideBanner();
  Frames(1);
  EXPECT_FALSE(IsOpen(kBanner));
  // A strip opened by name while no banner is up stays until closed by hand.
  PanelHelper::Instance().OpenWindow(kBanner);
  // Both frames run the overlay update while the device shows no banner, so the update must leave
  // alone a strip it did not open.
  Frames(2);
  EXPECT_TRUE(IsOpen(kBanner));
}

TEST_F(AdOverlaysTest, EachOverlayOpensByNameAndCloseTapsWorkWithoutADesktopDevice) {
  // Leaves device null for the rest of this test; nothing below may use it.
  UseDevice(false);
  struct Case {
    const char* type;
    std::vector<const char*> nodes;
    const char* closer;  // a tap that closes it, or null
  };
  const Case cases[] = {
      {StandInVideoWindow::kType, {"ButtonClose", "TextCountdown", "TextTitle"}, "ButtonClose"},
      {StandInStoreWindow::kType, {"ButtonBuy", "ButtonCancel", "TextProduct", "TextPrice"}, "ButtonCancel"},
      {kInterstitial, {"TextCountdown", "TextTitle"}, nullptr},
      {kBanner, {"Strip", "TextAdvert"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(PanelHelper::HasTemplate(c.type));
    ASSERT_TRUE(PanelHelper::Instance().OpenWindow(c.type));
    Seconds(0.5);
    for (const char* name : c.nodes) EXPECT_NE(Find(c.type, name), nullptr) << name;
    if (c.closer) {
      Tap(c.type, c.closer);
      EXPECT_FALSE(IsOpen(c.type));
    }
    // Closes the rows that have no closer, so that no window lies over the next one. For a row
    // just closed by its tap it is a repeat.
    PanelHelper::Instance().HideWindow(c.type);
  }
}

TEST(StandInTexts, OverlayTextsAndEveryCatalogueProductNameHaveAllLanguages) {
  TextTable table;
  auto json = ReadDataFile("texts/platform.json");
  ASSERT_TRUE(json && table.AddJson(*json, "platform.json"));
  std::vector<std::string> keys = {"StandInVideoTitle", "StandInVideoCountdown", "StandInInterstitialCountdown",
                                   "StandInAdvert",     "StandInStoreTitle",     "StandInBuy",
                                   "StandInCancel"};
  for (const auto& p : LoadStandInCatalog()) keys.push_back(StandInStoreWindow::ProductNameKey(p.id));
  // Seven keys are fixed, so more than seven proves that at least one product was added. An empty
  // catalogue would otherwise pass unnoticed.
  ASSERT_GT(keys.size(), 7u) << "the catalogue loaded";
  for (const auto& key : keys)
    for (int l = 0; l < kLanguageCount; ++l)
      EXPECT_FALSE(table.Find(key, static_cast<LanguageType>(l)).empty()) << key << " in language " << l;
}

}  // namespace
}  // namespace pf::test
