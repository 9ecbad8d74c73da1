/*
 * Exercises the lucky draw through its manager: the weighted wheel, what a draw pays, tickets
 * earned by wins, limits on video draws, the event window and the news lines. Apart from the
 * weight table check, the tests run on a fixture that opens the gate and sets the clock inside the
 * window before the manager loads. The manager is a singleton backed by saved preferences, so
 * reloading it stands for a new app start. Payouts are checked twice, against the player's
 * inventory and against the tracking event the draw logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/localization/localization_manager.hpp"
#include "frame/localization/text_table.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"

namespace pf::test {
namespace {

UnixSeconds Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return SavedDate::FromLocalCivil({y, mo, d, h, mi, s});
}

// The draw on a hand-set clock (local time = UTC), its gate open, with a headless phone.
class LuckDraw : public PlayerFixture {
 protected:
  // The platform has to exist before tracking can be enabled on it. The gate and the clock come
  // before Reload because activation looks at both: a closed gate or a date past the window leaves
  // the event shut.
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    Platform().Tracking().Enable();
    SetGateOpen(FeatureGate::LuckyDraw, true);
    clock->Set(double(Local(2021, 12, 26, 12)));
    Reload();
  }
  // The singletons are dropped while the platform and the player state still exist, so the next
  // test cannot inherit tickets, jackpot or draw counts held in memory.
  void TearDown() override {
    LuckDrawManager::ResetInstanceForTest();
    LuckDrawNoticeManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Drops what is held in memory and reads it back from the preferences, so whatever a test still
  // sees afterwards was really saved. Activate then runs again, and the daily video count gets its
  // chance to start over on a new date.
  void Reload() {
    LuckDrawManager::ResetInstanceForTest();
    M().Load();
    M().Activate();
    M().ResetDailyAdsCount();
  }
  LuckDrawManager& M() { return LuckDrawManager::Instance(); }
  std::vector<nlohmann::json> Tracked(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "tracking" && e.value("name", "") == name) out.push_back(e);
    return out;
  }
  // Draws on slot `slot` paid as `kind`, and the event's last properties.
  nlohmann::json Draw(int slot, LuckDrawKind kind) {
    // Clearing the log first means the event found below belongs to this draw and not to an
    // earlier one.
    Platform().Log().ClearMemory();
    M().GrantPrize(slot, kind);
    const auto sent = Tracked("jackpot_act");
    // Null stands for no event at all, which is how a test recognises a slot the manager refused.
    return sent.empty() ? nlohmann::json() : sent.back()["properties"];
  }
};

TEST(LuckDrawTable, EveryRollMapsToItsSlotAtEachPrizeLevel) {
  // Weight of slot 0, the jackpot, for prize levels 0 to 10: the higher the jackpot, the rarer it
  // is.
  const int b[] = {50, 40, 30, 20, 10, 8, 6, 4, 2, 1, 1};
  for (int level = 0; level <= 10; ++level) {
    const std::vector<int> w = LuckDrawManager::BuildWeightTable(level);
    // The thresholds are cumulative and the last one is the total, which is never rolled. At level
    // 0 the total is 1300 and rolls run from 1 to 1299; slot 9 starts after threshold 1100, so it
    // gets 199 rolls and not 200.
    const int total = w.back();
    std::vector<int> counts(10, 0);
    // The same rule as the manager's: the first slot whose threshold is at least the roll.
    for (int r = 1; r < total; ++r)
      for (int s = 0; s < 10; ++s)
        if (w[std::size_t(s)] >= r) {
          ++counts[std::size_t(s)];
          break;
        }
    EXPECT_EQ(counts, (std::vector<int>{b[level], 200, 100, 200, 100, 50, 100, 200, 100, 199})) << level;
    EXPECT_EQ(total - 1, b[level] + 1249) << level;
  }
}

TEST_F(LuckDraw, SlotForRollAgreesWithTheWeightsAndNeverDrawsOutsideTheWheel) {
  for (int r = 1; r < M().TotalWeight(); ++r) {
    const int s = M().SlotForRoll(r);
    ASSERT_GE(s, 0);
    ASSERT_LT(s, 10);
  }
  // At level 0 slot 0 owns rolls 1 to 50, so 50 and 51 sit on either side of the first boundary.
  EXPECT_EQ(M().SlotForRoll(50), 0);
  EXPECT_EQ(M().SlotForRoll(51), 1);
  EXPECT_EQ(M().SlotForRoll(M().TotalWeight() - 1), 9);
  // The draws are random, so just their range can be checked here; the odds are covered by the
  // table test.
  for (int i = 0; i < 200; ++i) {
    const int s = M().DrawSlot();
    ASSERT_TRUE(s >= 0 && s < 10);
  }
}

TEST_F(LuckDraw, TicketDrawsRaiseTheJackpotToItsCapAndAJackpotResetsIt) {
  struct Step {
    int slot;
    LuckDrawKind kind;
    int paidGold;     // coins the draw pays
    int jackpotAfter;  // "bigreward_num"
  };
  // A ticket draw adds 10000 to the jackpot, up to 100000, while coin and video draws leave it
  // alone. The first ticket shows 20000, so the jackpot starts at 10000. Slot 9 pays no coins,
  // which lets it raise the jackpot without touching the balance.
  const std::vector<Step> steps = {
      {5, LuckDrawKind::ticket, 4000, 20000}, {8, LuckDrawKind::gold, 2000, 20000}, {2, LuckDrawKind::ads, 0, 20000},
      {9, LuckDrawKind::ticket, 0, 30000},    {9, LuckDrawKind::ticket, 0, 40000},  {9, LuckDrawKind::ticket, 0, 50000},
      {9, LuckDrawKind::ticket, 0, 60000},    {9, LuckDrawKind::ticket, 0, 70000},  {9, LuckDrawKind::ticket, 0, 80000},
      {9, LuckDrawKind::ticket, 0, 90000},    {9, LuckDrawKind::ticket, 0, 100000}, {9, LuckDrawKind::ticket, 0, 100000},
      // The jackpot pays what it showed before the draw, and starts over.
      {0, LuckDrawKind::ticket, 100000, 10000}, {0, LuckDrawKind::gold, 10000, 10000},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    // Coins pile up across the steps, so each one is judged by the difference it makes.
    const int gold = PlayerDataManager::Instance().Inventory().gold;
    const nlohmann::json p = Draw(s.slot, s.kind);
    EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold - gold, s.paidGold) << i;
    // The default of -1 makes a missing property fail, where 0 could pass for a real value.
    EXPECT_EQ(p.value("bigreward_num", -1), s.jackpotAfter) << i;
    EXPECT_EQ(p.value("get_bigrewards", -1), s.paidGold) << i;
    EXPECT_EQ(p.value("ticket_use", -1), s.kind == LuckDrawKind::ticket ? 1 : 0) << i;
    EXPECT_EQ(p.value("coin_use", -1), s.kind == LuckDrawKind::gold ? 1 : 0) << i;
    EXPECT_EQ(p.value("video_use", -1), s.kind == LuckDrawKind::ads ? 1 : 0) << i;
  }
  EXPECT_EQ(M().SlotForRoll(50), 0) << "the jackpot's chance is back to 50";
  // Slot 1 pays two hours of infinite lives; an unknown slot pays and sends nothing.
  Draw(1, LuckDrawKind::gold);
  EXPECT_NEAR(double(PlayerDataManager::Instance().InfiniteLifeSecondsLeft()), 7200, 2);
  EXPECT_TRUE(Draw(10, LuckDrawKind::ticket).is_null());
  // The refused draw was paid as a ticket, yet it did not raise the jackpot either.
  EXPECT_EQ(M().PrizeLevel(), 0);
}

TEST_F(LuckDraw, FiveWinsEarnATicketAndALostLevelResetsOnlyTheProgress) {
  ASSERT_TRUE(M().IsValid());
  Platform().Log().ClearMemory();
  // The return value is true just for the win that completes the goal, here the fifth.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(M().AddWinProgress());
  EXPECT_EQ(M().Progress(), 4);
  EXPECT_TRUE(M().AddWinProgress());
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().TicketNum(), 1);
  EXPECT_EQ(M().StageNum(), 1);
  EXPECT_EQ(M().GetCurrentStageGoal(), 5) << "past the one stage, every ticket takes five wins";
  EXPECT_EQ(Tracked("jackpot_getticket").size(), 1u);
  // One win is put on the counter so that the reset has something to clear; the reload then shows
  // that both the cleared progress and the kept ticket were saved.
  M().AddWinProgress();
  M().ResetProgress();
  Reload();
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().TicketNum(), 1);
}

TEST_F(LuckDraw, VideoDrawsAreThreeADayMoreThanHalfAnHourApart) {
  EXPECT_TRUE(M().CanDrawByAd());
  M().RecordAdDraw();
  clock->Advance(30 * 60);
  EXPECT_FALSE(M().CanDrawByAd()) << "exactly 30 minutes is not enough";
  clock->Advance(1);
  EXPECT_TRUE(M().CanDrawByAd());
  M().RecordAdDraw();
  // With 31 minutes after both the second and the third draw the gap is met, so the refusal below
  // comes from the daily limit of three.
  clock->Advance(31 * 60);
  M().RecordAdDraw();
  clock->Advance(31 * 60);
  EXPECT_FALSE(M().CanDrawByAd()) << "a fourth the same day";
  // A clock set back keeps the gap closed.
  clock->Advance(-3 * 3600);
  EXPECT_FALSE(M().CanDrawByAd());
  clock->Set(double(Local(2021, 12, 27, 9)));
  Reload();
  EXPECT_TRUE(M().CanDrawByAd());
  // The gate is asked on the call itself, so closing it takes effect without a reload.
  SetGateOpen(FeatureGate::LuckyDraw, false);
  EXPECT_FALSE(M().CanDrawByAd());
}

TEST_F(LuckDraw, RunsOncePerInstallationAndEndsWithItsWindow) {
  // Activation in SetUp has already recorded this run's id, followed by a comma. That record is
  // what refuses a second run at the end of this test.
  EXPECT_EQ(Prefs().GetString(LuckDrawManager::kOpenStatusKey), "zvk_LuckDrawManager_2021_12_25_to_1_2,");
  EXPECT_TRUE(M().ShouldPopUp());
  M().AddPopCount();
  EXPECT_FALSE(M().ShouldPopUp());
  M().SetTicketNum(2);
  M().SetPrizeLevel(3);
  M().AddWinProgress();
  // By midnight of 3 January the window is over, and CheckExpire clears tickets and progress.
  clock->Set(double(Local(2022, 1, 3)));
  M().CheckExpire();
  EXPECT_FALSE(M().IsValid());
  EXPECT_EQ(M().TicketNum(), 0);
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().PrizeLevel(), 3) << "the jackpot outlives the event";
  // Back inside the window, the recorded id keeps it closed.
  clock->Set(double(Local(2021, 12, 30)));
  Reload();
  EXPECT_FALSE(M().IsValid());
}

TEST_F(LuckDraw, AClosedGateNeverActivates) {
  // SetUp has already opened the event. The recorded id and the valid flag are wiped so that the
  // closed gate is the one thing left to stop activation.
  Prefs().SetString(LuckDrawManager::kOpenStatusKey, "");
  Prefs().SetInt(LuckDrawManager::kValidKey, 0);
  SetGateOpen(FeatureGate::LuckyDraw, false);
  Reload();
  EXPECT_FALSE(M().IsValid());
  EXPECT_FALSE(M().ShouldPopUp());
}

TEST_F(LuckDraw, NewsLinesAreDueFromNoonOfTheirDateWithColourTags) {
  TextTable table;
  // In the raw text # and @ each open a colour and & closes it, so @500& becomes 500 inside a
  // colour tag.
  ASSERT_TRUE(table.AddJson(R"({"LuckDrawTip_2021_12_25_1": {"en": "#Ann& won @500&"},
                                "LuckDrawTip_2021_12_28_3": {"en": "third"}})",
                            "test"));
  LocalizationManager::Instance().SetTable(std::move(table));
  clock->Set(double(Local(2021, 12, 28, 12)));
  EXPECT_EQ(M().GetRecordTexts(), (std::vector<std::string>{"<color=#FFDF47FF>Ann</color> won <color=#0deb37ff>500</color>"}))
      << "keys without text are left out; 12:00 itself is not yet past";
  clock->Advance(1);
  EXPECT_EQ(M().GetRecordTexts().size(), 2u);
}

}  // namespace
}  // namespace pf::test
