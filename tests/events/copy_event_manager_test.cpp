/*
 * Takes a family of dated event managers through their windows, using the interface they share,
 * EventWindowState. The clock is set by hand, loading rebuilds a singleton from Prefs, and
 * EnterMap then applies expiry, opening and the daily reset. One table covers the date bounds of
 * the members; the other tests follow the Father's Day event through its pop count, its star list
 * and the prize due after ten levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "events/copy/copy_event_manager.hpp"
#include "events/copy/copy_event_windows.hpp"
#include "events/push_level/mother_day_push_lv_manager.hpp"
#include "events/push_level/series_push_lv_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

// Opens the seasonal gate for each test; a test that needs it closed shuts it itself, at the point
// where it matters.
class CopyEvent : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetGateOpen(FeatureGate::Seasonal, true);
  }
  // The managers are singletons that outlive a test. Each one that Member can load is reset here,
  // so a manager added there needs a line here too.
  void TearDown() override {
    SeriesPushLvManager::ResetForTest();
    SeriesPushLvManager_NewYear_2023::ResetForTest();
    SeriesPushLvNoticeManager::ResetForTest();
    MotherDayPushLvManager::ResetForTest();
    MotherDayPushLvNoticeManager::ResetForTest();
    FatherDayCopyManager::ResetForTest();
    FatherDayCopyNoticeManager::ResetForTest();
    SummerDayCopyManager::ResetForTest();
    SummerDayCopyNoticeManager::ResetForTest();
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  // Each call resets and reloads, so an assertion on Copy() checks what was saved, while one on
  // Instance() checks the live object.
  static FatherDayCopyManager& Copy() {
    FatherDayCopyManager::ResetForTest();
    FatherDayCopyManager::Instance().LoadState();
    return FatherDayCopyManager::Instance();
  }
  static FatherDayCopyNoticeManager& Notice() {
    FatherDayCopyNoticeManager::ResetForTest();
    FatherDayCopyNoticeManager::Instance().LoadState();
    return FatherDayCopyNoticeManager::Instance();
  }
  // The same reset and load for a manager type that has static ResetForTest and Instance and a
  // LoadState.
  template <class M>
  static M& Load() {
    M::ResetForTest();
    M::Instance().LoadState();
    return M::Instance();
  }
  // Maps a table name to a freshly loaded manager. summerNotice has no comparison of its own and
  // is reached by falling through, so a new member needs its own branch above the last return.
  static EventWindowState& Member(const std::string& name) {
    if (name == "copy") return Copy();
    if (name == "notice") return Notice();
    if (name == "summer") return Load<SummerDayCopyManager>();
    if (name == "series") return Load<SeriesPushLvManager>();
    if (name == "seriesNewYear") return Load<SeriesPushLvManager_NewYear_2023>();
    if (name == "seriesNotice") return Load<SeriesPushLvNoticeManager>();
    if (name == "motherDay") return Load<MotherDayPushLvManager>();
    if (name == "motherDayNotice") return Load<MotherDayPushLvNoticeManager>();
    return Load<SummerDayCopyNoticeManager>();
  }
  // The map's refresh of a member.
  static void EnterMap(EventWindowState& m) {
    // Expiry comes first, so a run whose end has passed is closed before the refresh looks for a
    // window to open.
    m.CheckExpire();
    m.RefreshOpenState();
    m.ResetDailyIfNewDay();
  }
};

// One date-window table for the dated members: each bound is outside, each window opens one run.
TEST_F(CopyEvent, EachMemberOpensStrictlyInsideItsWindowAndEndsAtItsEnd) {
  struct Case {
    const char* member;
    const char* at;
    bool open;
  };
  // Most bounds are tested as a pair, the bound itself and the second inside it: copy is closed at
  // 00:00:00 on 14 June and open at 00:00:01, open at 23:59:58 on 21 June and closed at 23:59:59.
  const std::vector<Case> cases = {
      {"copy", "2020-06-14T00:00:00Z", false},   {"copy", "2020-06-14T00:00:01Z", true},
      {"copy", "2020-06-21T23:59:58Z", true},    {"copy", "2020-06-21T23:59:59Z", false},
      {"notice", "2020-06-10T00:00:00Z", false}, {"notice", "2020-06-10T00:00:01Z", true},
      {"notice", "2020-06-13T23:59:58Z", true},  {"notice", "2020-06-13T23:59:59Z", false},
      {"summer", "2020-07-03T00:00:00Z", false}, {"summer", "2020-07-03T00:00:01Z", true},
      {"summer", "2020-07-12T23:59:58Z", true},  {"summer", "2020-07-12T23:59:59Z", false},
      {"summerNotice", "2020-06-29T00:00:01Z", true}, {"summerNotice", "2020-07-02T23:59:59Z", false},
      // One-day windows: each day of the series is a run of its own.
      {"series", "2023-12-11T00:00:00Z", false},        {"series", "2023-12-11T00:00:01Z", true},
      {"series", "2023-12-26T23:59:58Z", true},         {"series", "2023-12-26T23:59:59Z", false},
      {"seriesNewYear", "2023-12-31T12:00:00Z", true},  {"seriesNewYear", "2024-01-02T12:00:00Z", true},
      {"seriesNewYear", "2024-01-03T00:00:01Z", false}, {"seriesNotice", "2021-12-14T12:00:00Z", true},
      {"motherDay", "2020-08-01T00:00:00Z", false},     {"motherDay", "2020-08-16T23:59:58Z", true},
      {"motherDayNotice", "2020-07-31T08:00:00Z", true}, {"motherDayNotice", "2020-08-01T08:00:00Z", false},
  };
  for (const Case& c : cases) {
    // Without the wipe, the window id saved by one row would keep the next row of the same window
    // from opening.
    Prefs().DeleteAll();
    SetGateOpen(FeatureGate::Seasonal, true);
    At(c.at);
    EventWindowState& m = Member(c.member);
    EnterMap(m);
    EXPECT_EQ(m.IsOpen(), c.open ? 1 : 0) << c.member << " " << c.at;
    // The key's mere presence is compared, not its value, so writing a 0 for a closed window would
    // fail as well.
    EXPECT_EQ(Prefs().HasKey(m.GetKeys().isValid), c.open) << "a closed window writes nothing: " << c.at;
  }
  // A run ends the instant its end comes; the window's id stays, so no second run opens.
  Prefs().DeleteAll();
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2020-06-20T10:00:00Z");
  EnterMap(Copy());
  // From 10:00:00 on 20 June to 23:59:59 on 21 June is one day and 13:59:59, so 86400 + 50399 =
  // 136799.
  EXPECT_EQ(FatherDayCopyManager::Instance().GetLeftSeconds(), 136799);
  At("2020-06-21T23:59:59Z");
  // Called on the live object without a reload: expiry takes effect during play, and from then on
  // the time left reads -1.
  FatherDayCopyManager::Instance().CheckExpire();
  EXPECT_EQ(FatherDayCopyManager::Instance().isValid, 0);
  EXPECT_EQ(FatherDayCopyManager::Instance().GetLeftSeconds(), -1);
  At("2020-06-18T10:00:00Z");
  EnterMap(Copy());
  EXPECT_EQ(FatherDayCopyManager::Instance().isValid, 0);
  EXPECT_EQ(Prefs().GetString(FatherDayCopyManager::kKeyOpenStatus), "zvk_FatherDayCopy_2020_6_14_to_21,");
}

TEST_F(CopyEvent, PopsOncePerDayResetOnAnyDateChangeAndTheNoticeOncePerRun) {
  At("2020-06-15T12:00:00Z");
  FatherDayCopyManager& m = Copy();
  EnterMap(m);
  ASSERT_TRUE(m.CanPopToday());
  m.IncPopCount();
  EXPECT_FALSE(m.CanPopToday());
  // A second map entry on the same date must not give the pop back.
  EnterMap(m);
  EXPECT_FALSE(m.CanPopToday()) << "the same day";
  At("2020-06-16T08:00:00Z");
  EnterMap(m);
  EXPECT_TRUE(m.CanPopToday()) << "the next day";
  m.IncPopCount();
  At("2020-06-15T20:00:00Z");
  EnterMap(m);
  EXPECT_TRUE(m.CanPopToday()) << "a clock set back a day resets the count too";

  // The notice opens for every player but pops only behind the gate, once per run.
  SetGateOpen(FeatureGate::Seasonal, false);
  At("2020-06-11T12:00:00Z");
  FatherDayCopyNoticeManager& n = Notice();
  EnterMap(n);
  EXPECT_EQ(n.IsOpen(), 1);
  EXPECT_EQ(n.activityId, FatherDayCopyNoticeManager::kWindowId);
  EXPECT_FALSE(n.CanPopToday());
  SetGateOpen(FeatureGate::Seasonal, true);
  ASSERT_TRUE(n.CanPopToday());
  n.IncPopCount();
  At("2020-06-12T12:00:00Z");
  EnterMap(n);
  // EnterMap has run its daily reset on a new date, yet the notice stays used up, unlike the copy
  // event above, which pops again the next day.
  EXPECT_FALSE(n.CanPopToday());
  At("2020-06-14T12:00:00Z");
  Notice();  // its load ends the run and empties its id
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs().GetInt(FatherDayCopyNoticeManager::kKeyIsValid, -1), 0);
  EXPECT_EQ(Prefs().GetString(FatherDayCopyNoticeManager::kKeyActivityID), "");
}

TEST_F(CopyEvent, TheStarListGivesProgressAndADamagedOneReadsAsNoStars) {
  struct Case {
    const char* saved;
    std::vector<int> first4;
    int current;
  };
  // The current level is the one after the last level with stars, not the first gap: "3,0,2," has
  // a gap at index 1 but gives 3. A part that is not a whole number in range reads as 0 without
  // spoiling the others, so in "9,-1,2.5,1" only the final 1 counts, at index 3, and the current
  // level is 4.
  for (const Case& c : {Case{"", {0, 0, 0, 0}, 0}, Case{"3,0,2,", {3, 0, 2, 0}, 3}, Case{"3,x,", {3, 0, 0, 0}, 1},
                        Case{"9,-1,2.5,1", {0, 0, 0, 1}, 4}}) {
    Prefs().SetString(FatherDayCopyManager::kKeyStarNum, c.saved);
    FatherDayCopyManager& m = Copy();
    ASSERT_EQ(m.GetLevels().size(), 30u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.GetLevel(i)->stars, c.first4[std::size_t(i)]) << c.saved << " " << i;
    EXPECT_EQ(m.CurrentLevelIndex, c.current) << c.saved;
    // Progress also sets the locks: the current level is open and the one after it is still
    // closed.
    EXPECT_EQ(m.GetLevel(c.current)->isUnlocked, true);
    EXPECT_EQ(m.GetLevel(c.current + 1)->isUnlocked, false);
  }
  // Parts beyond the thirtieth level are ignored.
  std::string long_list;
  for (int i = 0; i < 31; ++i) long_list += "1,";
  Prefs().SetString(FatherDayCopyManager::kKeyStarNum, long_list);
  // 30 is one past the last index, so it means that no level is left to play; GetLevel gives null
  // for it, as checked below.
  EXPECT_EQ(Copy().CurrentLevelIndex, 30);
  const LevelInfo* first = Copy().GetLevel(0);
  EXPECT_EQ(first->fileName, "zvk_level_10001");
  EXPECT_EQ(first->kind, LevelKind::father_day_level);
  EXPECT_EQ(first->continueBasePrice, 0);
  EXPECT_EQ(Copy().GetLevel(29)->fileName, "zvk_level_10030");
  EXPECT_EQ(Copy().GetLevel(30), nullptr);
}

TEST_F(CopyEvent, TheTenthWinMakesThePrizeDueAndItsClaimPaysOnceAndEndsTheRun) {
  At("2020-06-15T12:00:00Z");
  FatherDayCopyManager& m = Copy();
  EnterMap(m);
  // Levels 0 to 8 are won here. The replay of level 3 that follows is no tenth win, so the prize
  // is not due until level 9 is won.
  for (int i = 0; i < 9; ++i) m.OnLevelWin(i, 2);
  m.OnLevelWin(3, 1);
  EXPECT_EQ(m.GetLevel(3)->stars, 2) << "a poorer win keeps the better stars";
  EXPECT_FALSE(m.HasPrizeToClaim());
  EXPECT_FALSE(m.IsPrizeClaimed(9));
  m.OnLevelWin(9, 3);
  ASSERT_TRUE(m.HasPrizeToClaim());
  // A copy, because the claim changes the live inventory, which is read by reference afterwards.
  const PlayerInventory before = PlayerDataManager::Instance().Inventory();
  const CopyEventPrize prize = m.ClaimPrize();
  const PlayerInventory& after = PlayerDataManager::Instance().Inventory();
  EXPECT_EQ(after.gold, before.gold + 500);
  EXPECT_EQ(after.randomPosRocket, before.randomPosRocket + 2);
  EXPECT_EQ(after.ferrisWheel, before.ferrisWheel + 2);
  EXPECT_EQ(Prefs().GetInt(FatherDayCopyManager::kKeyGetPrizeCount, 0), 1);
  EXPECT_EQ(Prefs().GetInt(FatherDayCopyManager::kKeyIsValid, -1), 0);
  // The first claim closed the run, so a second one returns an empty prize and leaves the gold as
  // it was.
  EXPECT_TRUE(m.ClaimPrize().IsEmpty());
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, before.gold + 500);
  // What the prize window lists, in order.
  std::vector<ItemKind> kinds;
  for (const RewardItem& r : CopyEventGetPrizeWindow::RewardsOf(prize)) kinds.push_back(r.Kind);
  EXPECT_EQ(kinds, (std::vector<ItemKind>{ItemKind::gold, ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                          ItemKind::prop_RandomPosBall, ItemKind::prop_hammer, ItemKind::prop_rocket_cross,
                                          ItemKind::prop_ferrisWheel}));
  // Zero amounts are left out of the list, so the ninth field, the only one set, comes first.
  EXPECT_EQ(CopyEventGetPrizeWindow::RewardsOf(CopyEventPrize{0, 0, 0, 0, 0, 0, 0, 0, 1500})[0].Text, "1D");
  // One day and one second reads "1d 0h", as the odd second is dropped. The -1 that GetLeftSeconds
  // gives when no run is open shows as zero time.
  EXPECT_EQ(CopyEventEntryWindow::CountDownText(86401), "1d 0h");
  EXPECT_EQ(CopyEventEntryWindow::CountDownText(-1), "00:00");

  // Behind a closed gate nothing is due and every box counts as opened.
  SetGateOpen(FeatureGate::Seasonal, false);
  EXPECT_FALSE(m.HasPrizeToClaim());
  EXPECT_TRUE(m.IsPrizeClaimed(9));
  EXPECT_EQ(m.GetLeftSeconds(), -1);
}

}  // namespace
}  // namespace pf::test
