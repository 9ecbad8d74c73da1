// The update prompt and the update prize: what the published record may hold, what the windows
// show, and a prize that is granted once, on the map, into the reward pop-up.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "frame/app_version.hpp"
#include "frame/services/developer_build.hpp"
#include "frame/recording_app_bridge.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/version_update_manager.hpp"
#include "home_fixture.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/first_enter_map_manager.hpp"
#include "map/map_arrival.hpp"
#include "map/settings/settings_windows.hpp"
#include "platform/native/native_bridge.hpp"
#include "map/version_update/version_update_info_widget.hpp"
#include "map/version_update/version_update_prize_window.hpp"
#include "map/version_update/version_update_window.hpp"

namespace pf {
namespace {

// GetPrizeInfo() yields a single entry for the windows, while PrizeRewards() lists all the amounts
// for the claim.
TEST(VersionUpdatePrize, TheWindowsShowTheFirstPrizeOnly) {
  struct Case {
    const char* json;
    const char* icon;
    const char* text;
  };
  // Where two prizes are present the first in a fixed order wins, such as coins before rockets.
  // Coins show a bare number, props get "×", and lives are minutes turned into a duration. Days
  // start above 1440 minutes, so 1440 is still "24h", while 1441 is "1d" with the spare minute
  // dropped and 2940, two days and 60 minutes, is "2d1h". A record without a prize still parses
  // and gives two empty strings.
  const Case cases[] = {
      {R"({"goldNum":500,"rocketNum":2})", "qox_shopItem_Coin", "500"},
      {R"({"hammerNum":3})", "qox_shopItem_Hammer", "×3"},
      {R"({"bombNum":1,"ferrisWheelNum":4})", "qox_shopItem_Bomb", "×1"},
      {R"({"crossRocketNum":2,"live_Infinite_Time":60})", "qox_shopItem_CrossRocket", "×2"},
      {R"({"live_Infinite_Time":60})", "qox_heart_Infinite", "60m"},
      {R"({"live_Infinite_Time":61})", "qox_heart_Infinite", "1h1m"},
      {R"({"live_Infinite_Time":120})", "qox_heart_Infinite", "2h"},
      {R"({"live_Infinite_Time":1440})", "qox_heart_Infinite", "24h"},
      {R"({"live_Infinite_Time":1441})", "qox_heart_Infinite", "1d"},
      {R"({"live_Infinite_Time":1500})", "qox_heart_Infinite", "1d1h"},
      {R"({"live_Infinite_Time":2940})", "qox_heart_Infinite", "2d1h"},
      {R"({"version_code":9,"status":1})", "", ""},
  };
  for (const Case& c : cases) {
    VersionUpdateInfo info;
    ASSERT_TRUE(VersionUpdateInfo::FromJson(c.json, info)) << c.json;
    const VersionUpdatePrizeEntry e = info.GetPrizeInfo();
    EXPECT_EQ(e.IconName, c.icon) << c.json;
    EXPECT_EQ(e.CountText, c.text) << c.json;
  }
  // Claiming lists every amount, in the pop-up's order.
  VersionUpdateInfo both;
  VersionUpdateInfo::FromJson(R"({"goldNum":500,"rocketNum":2,"live_Infinite_Time":61})", both);
  const auto rewards = VersionUpdatePrizeWindow::PrizeRewards(both);
  // All three amounts are listed here, whereas GetPrizeInfo() would stop at the 500 coins.
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].Kind, ItemKind::gold);
  EXPECT_EQ(rewards[0].Text, "500");
  EXPECT_EQ(rewards[1].Kind, ItemKind::prop_RandomPosRocket);
  EXPECT_EQ(rewards[1].IconName, "qox_shopItem_Rocket");
  EXPECT_EQ(rewards[2].Kind, ItemKind::live);
  // Count keeps the raw minutes and Text holds their display form, so the two must not be mixed up
  // when granting.
  EXPECT_EQ(rewards[2].Count, 61);
  EXPECT_EQ(rewards[2].Text, "1h1m");
}

// What the device may publish under "version_update", and what the player then meets.
TEST(VersionUpdateRemote, BadRecordsPromptNothingAndNegativeCountsAreNeverGranted) {
  // One published record and its outcome over two starts: whether the running version prompts for
  // the update, and what the next version then grants.
  struct Case {
    bool prompt;
    int gold, hammers;  // granted once the update is installed
  };
  const int next = kAppVersionCode + 1;
  const std::string v = std::to_string(next), current = std::to_string(kAppVersionCode);
  // The first three are not JSON objects. The next three fail on one field: a version that is not
  // newer, a status of 3, and a version code given as a string. The last three do prompt, but bad
  // amounts count as zero: -100 coins are dropped while the 3 hammers beside them stay, and "100"
  // as a string grants nothing.
  const std::vector<std::pair<std::string, Case>> cases = {
      {"", {false, 0, 0}},
      {"not json", {false, 0, 0}},
      {"[1,2]", {false, 0, 0}},
      {R"({"version_code":)" + current + R"(,"status":2,"goldNum":100})", {false, 0, 0}},
      {R"({"version_code":)" + v + R"(,"status":3,"goldNum":100})", {false, 0, 0}},
      {R"({"version_code":")" + v + R"(","status":1,"goldNum":100})", {false, 0, 0}},
      {R"({"version_code":)" + v + R"(,"status":1,"goldNum":-100,"hammerNum":3})", {true, 0, 3}},
      {R"({"version_code":)" + v + R"(,"status":2,"goldNum":"100"})", {true, 0, 0}},
      {R"({"version_code":)" + v + R"(,"status":1,"goldNum":100})", {true, 100, 0}},
  };
  for (const auto& [remote, c] : cases) {
    // New preferences for each case, so that a prize saved by one record cannot turn up in the
    // next. Both starts within a case share them, as two runs on one device would.
    auto prefs = MakeMemoryPreferences();
    SetPrefs(prefs);
    auto bridge = std::make_shared<RecordingAppBridge>();
    bridge->online_params = {{"version_update", remote}};
    SetBridge(bridge);
    VersionUpdateManager::ResetForTest();
    VersionUpdateInfo granted;
    int grants = 0;
    auto sink = [&](const VersionUpdateInfo& g) {
      granted = g;
      ++grants;
    };
    VersionUpdateManager::Instance().Load(kAppVersionCode);
    EXPECT_EQ(VersionUpdateManager::Instance().ShouldShowUpdate(), c.prompt) << remote;
    // The next start runs the new version.
    bridge->online_params.clear();
    // Drops the manager but not the preferences. With the online record cleared as well, a prize
    // can now come only from what the first start saved.
    VersionUpdateManager::ResetForTest();
    VersionUpdateManager& updated = VersionUpdateManager::Instance();
    // The sink receives the granted amounts, so it has to be in place before GrantPendingPrize()
    // runs.
    updated.SetPrizeSink(sink);
    // Loading with the record's own version code is what makes the saved prize due.
    updated.Load(next);
    const bool due = c.gold > 0 || c.hammers > 0;
    EXPECT_EQ(updated.HasUpdatePrize(), due) << remote;
    if (due) {
      // One call does two jobs: it passes the amounts to the sink and returns them for the
      // pop-up's list.
      const auto rewards = VersionUpdatePrizeWindow::PrizeRewards(updated.GrantPendingPrize());
      EXPECT_EQ(granted.goldNum, c.gold) << remote;
      EXPECT_EQ(granted.hammerNum, c.hammers) << remote;
      // An amount that was dropped must not appear as an empty entry either.
      for (const RewardItem& r : rewards) EXPECT_GE(r.Count, 1) << remote;
      EXPECT_FALSE(updated.HasUpdatePrize()) << "once";
    }
    EXPECT_LE(grants, 1) << remote;
  }
  // This test has no fixture to clean up after it, so it takes out its bridge and preferences and
  // resets the manager itself.
  SetBridge(nullptr);
  SetPrefs(nullptr);
  VersionUpdateManager::ResetForTest();
}

// Home fixture for the update windows. The reward pop-up is replaced by a recorder, and a pending
// prize can be planted as if an earlier run had saved it.
class VersionWindows : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSettingsWindows();
    EntryPopupChain::ResetForTest();
    FirstEnterMapManager::ResetForTest();
    FirstEnterMapManager::Instance().MarkEntered();
    VersionUpdateManager::ResetForTest();
    IconContainer::ResetForTest();
    // Keeps the close callback without calling it, so the pop-up counts as open until a test runs
    // rewardClosed().
    Links().showRewards = [this](std::vector<RewardItem> r, FeatureLinks::Done closed) {
      shown.push_back(std::move(r));
      rewardClosed = std::move(closed);
    };
  }
  void TearDown() override {
    EntryPopupChain::ResetForTest();
    FirstEnterMapManager::ResetForTest();
    VersionUpdateManager::ResetForTest();
    HomeTest::TearDown();
  }
  // A pending prize of the running version, granted into the wallet.
  void PendingPrize(const std::string& json) {
    // Must be written before Load(), which picks the pending prize up from this key.
    Prefs().SetString(VersionUpdateManager::kKeyPrizeInfo, json);
    VersionUpdateManager::Instance().Load(kAppVersionCode);
    // Credits the coins and ignores the other amounts, so tests can follow the grant through
    // Gold() and `grants`, but not through the rocket count.
    VersionUpdateManager::Instance().SetPrizeSink([this](const VersionUpdateInfo& g) {
      ++grants;
      PlayerInventory inv = PlayerDataManager::Instance().Inventory();
      inv.SetGold(inv.gold + g.goldNum);
      PlayerDataManager::Instance().SetInventory(inv);
    });
  }
  void StartMap() {
    // The chain has to be registered before the scene loads, since it is the map's arrival that
    // sets it going.
    EntryPopupChain::Register();
    Scenes().LoadBuilt("level_Main", TravelgramLoaded::kBuildIndex, TravelgramLoaded::Build, false);
    Frames(3);
    // Waits out both pauses of the arrival, with 0.2 s to spare for the chain to open its first
    // window.
    Seconds(MapArrival::kStarPause + MapArrival::kEndPause + 0.2);
  }
  std::vector<std::vector<RewardItem>> shown;
  FeatureLinks::Done rewardClosed;
  int grants = 0;
};

TEST_F(VersionWindows, TheMapHandsOutThePrizeOnceAndTheChainWaitsForTheRewardPopUp) {
  PendingPrize(R"({"version_code":1,"goldNum":100,"rocketNum":2})");
  std::vector<int> later;
  // A probe at step 22 of the chain: it records that the chain got this far, which must not happen
  // while a prize or its rewards are showing.
  EntryPopupChain::SetCheck(22, [&](EntryPopupChain::Next) {
    later.push_back(22);
    return false;
  });
  // Read before the map starts, so a grant made too early would show up in the difference as well.
  const int gold = Gold();
  StartMap();
  ASSERT_TRUE(IsOpen(VersionUpdatePrizeWindow::kType));
  EXPECT_EQ(TextOf(VersionUpdatePrizeWindow::kType, "TextPrizeNum"), "100") << "the coins only";
  EXPECT_EQ(TextOf(VersionUpdatePrizeWindow::kType, "TextRewardsLabel"), "Rewards:");
  Image* icon = Find(VersionUpdatePrizeWindow::kType, "PrizeIcon")->GetComponent<Image>();
  EXPECT_EQ(icon->ActiveSprite(), "art/items/gold.svg");
  BackKey();
  EXPECT_TRUE(IsOpen(VersionUpdatePrizeWindow::kType)) << "left only through Claim";
  Tap(VersionUpdatePrizeWindow::kType, "ButtonClaim");
  EXPECT_FALSE(IsOpen(VersionUpdatePrizeWindow::kType));
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(grants, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].size(), 2u) << "coins and rockets";
  // With the saved record gone, a restart has nothing left to grant a second time.
  EXPECT_FALSE(Prefs().HasKey(VersionUpdateManager::kKeyPrizeInfo));
  // Gives the chain frames in which it could wrongly move on; only the pop-up's callback may
  // release it.
  Frames(3);
  EXPECT_TRUE(later.empty()) << "the reward pop-up still shows";
  rewardClosed();
  Frames(2);
  EXPECT_EQ(later, (std::vector<int>{22}));
  // Nothing is due on the next visit.
  EXPECT_FALSE(VersionUpdateManager::Instance().HasUpdatePrize());
}

TEST_F(VersionWindows, AClaimWithNothingInItGoesOnAtOnce) {
  PendingPrize(R"({"version_code":1,"goldNum":100})");
  PanelHelper::Instance().OpenWindow(VersionUpdatePrizeWindow::kType);
  Seconds(0.5);
  // Uses up the prize while its window is open, so the claim below finds nothing pending.
  VersionUpdateManager::Instance().GrantPendingPrize();  // granted elsewhere meanwhile
  // Taken after the outside grant, so that the comparison below covers the claim alone.
  const int granted = grants;
  int closed = 0;
  Window(VersionUpdatePrizeWindow::kType)->GetComponent<VersionUpdatePrizeWindow>()->SetCloseCallback([&] { ++closed; });
  Tap(VersionUpdatePrizeWindow::kType, "ButtonClaim");
  // The callback must still run, or whatever waits for this window would be stuck.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(grants, granted);
  EXPECT_TRUE(shown.empty()) << "no reward pop-up for nothing";
}

TEST_F(VersionWindows, AForcedUpdateHasNoWayOutAnOfferedOneCloses) {
  auto bridge = std::make_shared<RecordingAppBridge>();
  SetBridge(bridge);
  // Status 2 is the forced update and status 1 the one that can be declined.
  for (int status : {2, 1}) {
    bridge->online_params = {
        {"version_update", R"({"version_code":99,"status":)" + std::to_string(status) + R"(,"hammerNum":3})"}};
    // A new manager is needed for each status, so that Load() starts without the previous record.
    VersionUpdateManager::ResetForTest();
    VersionUpdateManager::Instance().Load(kAppVersionCode);
    ASSERT_TRUE(VersionUpdateManager::Instance().ShouldShowUpdate());
    PanelHelper::Instance().OpenWindow(VersionUpdateWindow::kType);
    Seconds(0.5);
    EXPECT_EQ(TextOf(VersionUpdateWindow::kType, "TextPrizeNum"), "×3");
    EXPECT_EQ(Shown(VersionUpdateWindow::kType, "ButtonClose"), status != 2);
    // Clears the calls recorded while the window opened, so that the count below belongs to the
    // tap.
    device->TakeRecordedCalls();
    Tap(VersionUpdateWindow::kType, "ButtonRenew");
    EXPECT_EQ(NativeCalls("on_Rate"), 1) << "the store page";
    // Going to the store does not close the window, whichever the status.
    EXPECT_TRUE(IsOpen(VersionUpdateWindow::kType));
    Seconds(0.5);
    BackKey();
    Seconds(0.5);
    EXPECT_EQ(IsOpen(VersionUpdateWindow::kType), status == 2) << status;
    // The forced window is still open here and the back key cannot close it, so it is hidden
    // directly before the next case.
    PanelHelper::Instance().HideWindow(VersionUpdateWindow::kType);
  }
  SetBridge(nullptr);
}

TEST_F(VersionWindows, TheDeveloperPanelOfTheGateIsInDeveloperBuildsOnly) {
  EXPECT_EQ(PanelHelper::HasTemplate(VersionUpdateInfoWidget::kType), kDeveloperBuild);
  // Elsewhere the panel has no template, so there is nothing to open.
  if (!kDeveloperBuild) return;
  PendingPrize(R"({"version_code":1,"goldNum":100})");
  PanelHelper::Instance().OpenWindow(VersionUpdateInfoWidget::kType);
  Frames(2);
  const std::string text = TextOf(VersionUpdateInfoWidget::kType, "TextLabel");
  // The two numbers have different sources: the current one comes from the native bridge, the
  // maximum one from the constant built into the app.
  const std::string head = "Current version number:" + std::to_string(Platform().Native().GetAppVersionCode()) +
                           "\r\nMaximum version number:" + std::to_string(kAppVersionCode) + "\r\n";
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the head.
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  EXPECT_NE(text.find("Reward data:{"), std::string::npos);
  EXPECT_NE(text.find("\"goldNum\":100"), std::string::npos);
  EXPECT_NE(text.find("Current data:{"), std::string::npos);
}

}  // namespace
}  // namespace pf
