#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/services/asset_bundle_manager.hpp"
#include "engine/resources/resources.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/fps_manager.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "frame/services/version_update_manager.hpp"
#include "app_test_env.hpp"
#include "engine/data_dir.hpp"

namespace pf {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDKTimeManager::ResetForTest();
    VersionUpdateManager::ResetForTest();
    FPSManager::ResetForTest();
    SetWall(clock);
  }
  void TearDown() override { SetWall(nullptr); }
  test::AppTestEnv env;
  std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>(0);
};

TEST_F(ServicesTest, ServerTimeOffsetIsLiveThenSaved) {
  UnixSeconds server = 0;
  ASSERT_TRUE(ParseIso8601("2026-12-30T12:00:00Z", server));
  clock->Set(static_cast<double>(server) + 125 * 60);  // local clock 125 min ahead
  double real = 1000;
  auto& sdk = SDKTimeManager::Instance();
  sdk.SetRealTimeSource([&] { return real; });
  EXPECT_EQ(sdk.GetTimeOffsetMinutes(), 0);
  EXPECT_EQ(sdk.GetTimeText(), "No server time obtained  time difference:0minute");
  sdk.RequestServerTime();
  sdk.OnServerTime("not a date");
  EXPECT_FALSE(sdk.HasServerTime());
  sdk.OnServerTime("2026-12-30T12:00:00Z");
  sdk.RequestServerTime();  // known now: not asked again
  EXPECT_EQ(env.bridge->calls, (std::vector<std::string>{"GetServerTime"}));
  EXPECT_EQ(sdk.GetTimeOffsetMinutes(), 125);
  EXPECT_EQ(env.prefs->GetInt(SDKTimeManager::kKeyTimeSpan), 125);
  // The player moves the local clock an hour forward; the real clock did not move.
  clock->Advance(3600);
  EXPECT_EQ(sdk.GetTimeOffsetMinutes(), 185);
  EXPECT_EQ(sdk.GetTimeText(), "Server time:2026-12-30T12:00:00Z  time difference:185minute");
  SDKTimeManager::ResetForTest();  // next run, no answer yet: the saved value
  EXPECT_EQ(SDKTimeManager::Instance().GetTimeOffsetMinutes(), 125);
}

TEST_F(ServicesTest, VersionGateAndPrize) {
  env.bridge->online_params = {
      {"version_update", R"({"version_code": 5, "status": 1, "goldNum": 500, "rocketNum": 2})"}};
  VersionUpdateInfo granted_seen;
  auto& vu = VersionUpdateManager::Instance();
  vu.SetPrizeSink([&](const VersionUpdateInfo& g) { granted_seen = g; });
  vu.Load(3);
  EXPECT_EQ(env.prefs->GetInt(VersionUpdateManager::kKeyMaxVersionCode), 3);
  EXPECT_FALSE(vu.HasUpdatePrize());  // nothing pending yet
  EXPECT_TRUE(vu.ShouldShowUpdate());
  EXPECT_FALSE(env.prefs->GetString(VersionUpdateManager::kKeyPrizeInfo).empty());
  EXPECT_FALSE(vu.HasUpdatePrize());  // still the old version

  // The updated app starts: the pending prize is due once.
  VersionUpdateManager::ResetForTest();
  auto& updated = VersionUpdateManager::Instance();
  updated.SetPrizeSink([&](const VersionUpdateInfo& g) { granted_seen = g; });
  updated.Load(5);
  EXPECT_FALSE(updated.ShouldShowUpdate());
  ASSERT_TRUE(updated.HasUpdatePrize());
  VersionUpdateInfo granted = updated.GrantPendingPrize();
  EXPECT_EQ(granted.goldNum, 500);
  EXPECT_EQ(granted_seen.rocketNum, 2);
  EXPECT_FALSE(updated.HasUpdatePrize());
  EXPECT_FALSE(env.prefs->HasKey(VersionUpdateManager::kKeyPrizeInfo));
  EXPECT_EQ(updated.Pending().version_code, 5);  // ClearPrize keeps code and status
}

TEST_F(ServicesTest, VersionGateIgnoresBadRecords) {
  struct Case {
    const char* remote;
    int running, max_seen;
  };
  const Case cases[] = {
      {"", 1, 0},                                   // no remote value
      {"{broken", 1, 0},                            // unreadable
      {R"({"version_code": 5, "status": 3})", 1, 0},  // no prompt status
      {R"({"version_code": "5", "status": 1})", 1, 0},  // code of the wrong type
      {R"({"version_code": 5, "status": 2})", 1, 5},   // already seen a version that new
  };
  for (const auto& c : cases) {
    env.prefs->DeleteAll();
    env.prefs->SetInt(VersionUpdateManager::kKeyMaxVersionCode, c.max_seen);
    env.bridge->online_params = {{"version_update", c.remote}};
    VersionUpdateManager::ResetForTest();
    auto& vu = VersionUpdateManager::Instance();
    vu.Load(c.running);
    EXPECT_FALSE(vu.ShouldShowUpdate()) << c.remote;
  }
  // A corrupt pending prize is dropped, not granted.
  env.prefs->SetString(VersionUpdateManager::kKeyPrizeInfo, "}{");
  VersionUpdateManager::ResetForTest();
  VersionUpdateManager::Instance().Load(9);
  EXPECT_FALSE(VersionUpdateManager::Instance().HasUpdatePrize());
  EXPECT_FALSE(env.prefs->HasKey(VersionUpdateManager::kKeyPrizeInfo));
}

TEST_F(ServicesTest, FpsFlagTogglesAndReadsBadValuesAsOff) {
  env.prefs->SetString(FPSManager::kKeyShowFps, "yes");
  EXPECT_FALSE(FPSManager::Instance().IsShown());
  FPSManager::Instance().Toggle();
  EXPECT_EQ(FPSManager::Instance().IsShown(), kDeveloperBuild) << "a player's build never shows it";
  EXPECT_EQ(env.prefs->GetInt(FPSManager::kKeyShowFps), 1);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(AssetGroups, CountedLoadsAndSafeNames) {
  AssetBundleManager::ResetForTest();
  auto& bundles = AssetBundleManager::Instance();
  // Any shipped data file stands in for a group; the name must stay inside the group folder.
  for (const char* bad : {"", "../texts/app.json", "a/b", "..", "x y"}) EXPECT_FALSE(bundles.LoadAsset(bad)) << bad;
  EXPECT_FALSE(bundles.LoadAsset("no_such_group"));
  EXPECT_EQ(bundles.References("no_such_group"), 0);
  bundles.ReleaseBundle("never_loaded");  // ignored

  // A real group in a scratch data folder: loaded once, dropped at the last release.
  std::string saved = DataDir();
  auto dir = std::filesystem::temp_directory_path() / ("pf_bundles_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "bundles");
  std::ofstream(dir / "bundles" / "guide_art") << "payload";
  SetDataDir(dir.string());
  EXPECT_EQ(bundles.LoadAsset("guide_art").value_or(""), "payload");
  std::filesystem::remove(dir / "bundles" / "guide_art");  // cached: no second read
  EXPECT_EQ(bundles.LoadAsset("guide_art").value_or(""), "payload");
  EXPECT_EQ(bundles.References("guide_art"), 2);
  bundles.ReleaseBundle("guide_art");
  bundles.ReleaseBundle("guide_art");
  EXPECT_EQ(bundles.References("guide_art"), 0);
  EXPECT_FALSE(bundles.LoadAsset("guide_art"));  // dropped, and the file is gone
  SetDataDir(saved);
  std::filesystem::remove_all(dir);
}

TEST(Icons, TableAndLocalDictionary) {
  IconContainer::ResetForTest();
  auto& icons = IconContainer::Instance();
  icons.LoadTable("art/app/icons.json");
  EXPECT_EQ(icons.GetIcon("qox_shopItem_Coin"), "art/items/gold.svg");
  EXPECT_EQ(icons.GetIcon("qox_missing"), "");
  icons.SetIcon("", "art/x.svg");  // empty names are refused
  EXPECT_EQ(icons.GetIcon(""), "");
  icons.SetLocalIcon("https://pic/1", "");
  EXPECT_EQ(icons.GetLocalIcon("https://pic/1"), "");
  icons.SetLocalIcon("https://pic/1", "saved/pic1.png");
  EXPECT_EQ(icons.GetLocalIcon("https://pic/1"), "saved/pic1.png");
  icons.LoadTable("art/app/no_table.json");  // logged, nothing changes
  EXPECT_EQ(icons.GetIcon("qox_shopItem_Coin"), "art/items/gold.svg");
}

// A picture made while the game runs (a board snapshot) is held in memory under a new path each
// time, so the renderer never shows an older one; bytes that are no picture change nothing.
TEST(Icons, RuntimePicturesReplaceEachOther) {
  IconContainer::ResetForTest();
  auto& icons = IconContainer::Instance();
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 24);
  png += std::string(16, '\0');
  ASSERT_TRUE(icons.SetRuntimeIcon("puzzle_pic_1", png));
  const std::string first = icons.GetIcon("puzzle_pic_1");
  EXPECT_NE(Resources::MemoryImage(first), nullptr);
  EXPECT_FALSE(icons.SetRuntimeIcon("puzzle_pic_1", "not a picture"));
  EXPECT_FALSE(icons.SetRuntimeIcon("puzzle_pic_1", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(8, '\0')))
      << "a picture of size 0";
  EXPECT_EQ(icons.GetIcon("puzzle_pic_1"), first);
  ASSERT_TRUE(icons.SetRuntimeIcon("puzzle_pic_1", png));
  const std::string second = icons.GetIcon("puzzle_pic_1");
  EXPECT_NE(second, first);
  EXPECT_EQ(Resources::MemoryImage(first), nullptr) << "the older picture is let go";
  icons.SetIcon("puzzle_pic_1", "art/items/gold.svg");
  EXPECT_EQ(Resources::MemoryImage(second), nullptr);
}

}  // namespace
}  // namespace pf
