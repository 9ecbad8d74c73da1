/*
 * Feeds purchases, gold, ads, pet work and app starts into the platform's counters and checks
 * which milestone events reach the log and what is saved. Time moves only when a test sets or
 * advances the fixture's clock, so windows and day changes are exact. The counter tests work on
 * one loaded bridge and clear the log between steps, while the app-open tests rebuild the bridge
 * over the same saves to play a new start. Many expected lists are exact, so an extra event fails
 * a test just as a missing one does.
 */
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

class CountersTest : public PlatformTest {
 protected:
  // Loading can log events of its own. They are cleared last, so Milestones() starts with what the
  // test itself causes.
  void SetUp() override {
    PlatformTest::SetUp();
    bridge->AppOpen().Load();
    bridge->Counters().Load();
    ClearEvents();
  }
  AttributionCounters& C() { return bridge->Counters(); }
  std::vector<std::string> Milestones() { return EventNames("design"); }
  // Some milestones have no readable name and are known by their group and their index in it; the
  // event name is that token behind the usual t_ prefix.
  std::string Unlisted(const char* group, std::size_t i) { return "t_" + bridge->Analytics().UnlistedToken(group, i); }
};

TEST_F(CountersTest, WeeklyPurchasesReportTheBracketEnteredAndRestartAfter168Hours) {
  C().OnPurchaseGranted(4.99);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_1_within7days_all_iap"});
  ClearEvents();
  C().OnPurchaseGranted(5.99);
  // 4.99 + 5.99 = 10.98 passes 10 in both the weekly and the lifetime sum, so one purchase reports
  // two milestones, the weekly one first.
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"t_1_within7days_pay10_iap", "t_1_all_pay10_iap"}));
  // The list of sent milestones is saved as tokens, each followed by a comma, the last one too.
  EXPECT_EQ(Prefs().GetString("zvk_KeyMessageHasSend_CashNumInSevenDay"),
            Token("1_within7days_all_iap") + "," + Token("1_within7days_pay10_iap") + ",");
  ClearEvents();
  // One hour past the 168-hour window. The week starts again at 4.99, while the lifetime sum goes
  // on to 15.97, still in the bracket already reported, and so adds no event.
  clock->Advance(169 * 3600);
  C().OnPurchaseGranted(4.99);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_1_within7days_all_iap"}) << "a new window starts from zero";
  EXPECT_EQ(Prefs().GetString("zvk_KeyCashNum_TotalCashNumManager"), "15.97") << "saved exact";
}

TEST_F(CountersTest, BracketTablesOfTheAmountCounters) {
  struct Case {
    double amount;
    const char* milestone;  // null: none
  };
  // Lifetime purchases: each bracket once for life, only the one entered.
  for (Case c : {Case{9.0, nullptr}, {26.0, "t_1_all_pay30_iap"}, {70.0, "t_1_all_pay100_iap"},
                 {110.0, "t_1_all_pay200_iap"}, {300.0, "t_1_all_pay500_iap"}, {600.0, "t_1_all_pay1000_iap"},
                 {5.0, nullptr}}) {
    ClearEvents();
    // The amounts add up: 9, 35, 105, 215, 515, 1115, 1120. From 9 to 35 the total jumps over 10
    // and reports pay30 alone, and the last 5 stays in a bracket already sent. Adding to this
    // counter directly keeps the weekly milestones out of the list.
    C().TotalCashNum().Add(c.amount);
    EXPECT_EQ(Milestones(), c.milestone ? std::vector<std::string>{c.milestone} : std::vector<std::string>{})
        << C().TotalCashNum().Total();
  }
  // Gold gained in a week: 1000 per step, named by hundreds.
  for (Case c : {Case{950, nullptr}, {100, "t_1_within7days_collect_100coins_act"}, {900, nullptr},
                 {1000, "t_1_within7days_collect_200coins_act"}, {9000, "t_1_within7days_collect_1000coins_act"}}) {
    ClearEvents();
    // Each call starts from a balance of 0, so the amount is the gain. The week's sum runs 950,
    // 1050, 1950, 2950, 11950; an event comes when it enters a new step, and the last jump over
    // several steps gives one event, not one per step.
    C().OnGoldChanged(0, static_cast<int>(c.amount));
    EXPECT_EQ(Milestones(), c.milestone ? std::vector<std::string>{c.milestone} : std::vector<std::string>{});
  }
  ClearEvents();
  // A falling balance is spending, here 1100, and goes to a counter of its own; the gold gained
  // above has no part in it.
  C().OnGoldChanged(3000, 1900);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_1_within7days_use_100coins_act"});
}

TEST_F(CountersTest, DayFiveToSevenGoldCountsOnlyInsideTheWindow) {
  C().OnGoldChanged(0, 500);  // day 1
  EXPECT_EQ(C().GoldGetAtDay5To7().Total(), 0);
  // Four full days after the start the window opens, and the gain of 250 is the first to count.
  clock->Advance(4 * 86400);
  C().OnGoldChanged(500, 750);
  EXPECT_EQ(Milestones(), std::vector<std::string>{Unlisted("gold_get_day5to7", 1)});
  clock->Advance(3 * 86400);
  C().OnGoldChanged(750, 2000);
  // The gain of 1250 after the window leaves the total at 250.
  EXPECT_EQ(C().GoldGetAtDay5To7().Total(), 250);
}

TEST_F(CountersTest, GoldBalanceIsReportedOnceADayAtStartUp) {
  struct Case {
    int gold;
    const char* milestone;
  };
  for (Case c : {Case{1999, nullptr}, {2000, "t_2_reserve_200coins_act"}, {25000, "t_2_reserve_2000coins_act"}}) {
    // A new day for each case, since the balance is reported once a day and the later cases would
    // otherwise stay silent.
    clock->Advance(86400);
    game.gold = c.gold;
    ClearEvents();
    C().GoldWhileAppOpen().Load();
    C().GoldWhileAppOpen().Load();  // same day: nothing more
    // The name gives the bracket's floor and not the balance: 25000 reports the 2000-coin name,
    // the same tenfold scale by which 2000 gives 200.
    EXPECT_EQ(Milestones(), c.milestone ? std::vector<std::string>{c.milestone} : std::vector<std::string>{});
  }
}

TEST_F(CountersTest, InterstitialCountersReportAtTheFirstCheckAfterTheirWindow) {
  clock->Advance(25 * 3600);
  C().ChaPingNum().CheckReset();
  C().ChaPingStatistics().CheckReset();
  EXPECT_EQ(Milestones(), std::vector<std::string>{Unlisted("interstitial_day", 0)}) << "count 0 has a token; the statistics none";
  ClearEvents();
  for (int i = 0; i < 12; ++i) bridge->Receiver().ChaPing_Num_Add("");
  clock->Advance(72 * 3600);  // closed for days: the whole stretch is reported
  C().ChaPingNum().CheckReset();
  C().ChaPingStatistics().CheckReset();
  // The same 12 ads land at index 5 of one table and index 9 of the other, because the two
  // counters have separate brackets.
  EXPECT_EQ(Milestones(), (std::vector<std::string>{Unlisted("interstitial_day", 5), Unlisted("interstitial_statistics", 9)}));
  EXPECT_EQ(Prefs().GetInt("zvk_KeyChaPingNum_ChaPingNumManager"), 0);
}

TEST_F(CountersTest, VideoCountersTrackUserPropertiesAndPayingPlayersVideos) {
  bridge->Tracking().Enable();
  // These four are not reported but still count for the day, which is why the first video after
  // paying is number 5.
  for (int i = 0; i < 4; ++i) bridge->Receiver().ShowVideo_Num_Add("");
  EXPECT_TRUE(Milestones().empty()) << "a non-paying player reports nothing";
  game.lifetime = 4.99f;
  ClearEvents();
  for (int i = 0; i < 4; ++i) bridge->Receiver().ShowVideo_Num_Add("");
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"t_1_watch_videox5_payplayer_act", "t_1_watch_videox6_payplayer_act",
                                                    "t_1_watch_videox7_payplayer_act", "t_1_watch_videox8_payplayer_act"}));
  nlohmann::json today;
  // Later entries overwrite earlier ones, so today ends up as the last value sent.
  for (const auto& e : bridge->Log().Events())
    if (e["channel"] == "user" && e["properties"].contains("today_ad_times")) today = e["properties"]["today_ad_times"];
  EXPECT_EQ(today, 8);
  clock->Advance(86400 + 60);  // past the 1440-minute window
  ClearEvents();
  for (int i = 0; i < 4; ++i) bridge->Receiver().ShowVideo_Num_Add("");
  auto m = Milestones();
  // Guards both m[0] and the step back of four from the end. The first entry closes yesterday's
  // window and the last four are today's videos, of which the fourth repeats the videox3 name.
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(m[0], "t_1_watch_videox8_more_act") << "yesterday's eight, reported when the window ran out";
  EXPECT_EQ(std::vector<std::string>(m.end() - 4, m.end()),
            (std::vector<std::string>{"t_1_watch_videox1_payplayer_act", "t_1_watch_videox2_payplayer_act",
                                      "t_1_watch_videox3_payplayer_act", "t_1_watch_videox3_payplayer_act"}));
}

TEST_F(CountersTest, PetWorkGoldReportsEachBracketOnceADay) {
  C().OnPetWorkGold(60);
  // The second amount enters no bracket that has not been reported today, so the two calls give a
  // single event.
  C().OnPetWorkGold(100);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_2_getcoins50_inworking_act"});
  C().OnPetWorkGold(900);
  clock->Advance(86400);
  ClearEvents();
  C().OnPetWorkGold(60);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_2_getcoins50_inworking_act"});
}

class AppOpenTest : public PlatformTest {
 protected:
  // A start of the game: a new process on the same saves.
  void Start() {
    // The rebuilt bridge begins with an empty log, so events read after a Start() belong to that
    // start alone.
    Rebuild();
    bridge->Tracking().Enable();
    bridge->AppOpen().Load();
  }
  AppOpenCountManager& A() { return bridge->AppOpen(); }
  std::vector<std::string> Milestones() { return EventNames("design"); }
};

TEST_F(AppOpenTest, FirstStartSameDayAndNextDay) {
  Start();
  EXPECT_TRUE(A().IsNewPlayer());
  EXPECT_EQ(Prefs().GetInt("zvk_KeyAppOpenCount_AppOpenCountManager"), 1);
  EXPECT_EQ(Prefs().GetInt("zvk_KeyIsNewPlayer_AppOpenCountManager_20210513"), 1);
  EXPECT_EQ(Milestones(), std::vector<std::string>{"t_1_stargame_1day_ret"});
  EXPECT_EQ(CountEvent("Retention_D1"), 0);
  ASSERT_EQ(bridge->Notifications().Scheduled().size(), 1u);
  EXPECT_EQ(bridge->Notifications().Scheduled()[0].time, static_cast<UnixSeconds>(kStart) + 86400);
  EXPECT_EQ(CountEvent("push_setting"), 0) << "the 2021 pushes lie in the past";

  clock->Advance(3600);
  Start();
  // A second start on the same day raises the open count but not the day count, and day milestones
  // hang on the latter.
  EXPECT_EQ(A().AppOpenCount(), 2);
  EXPECT_EQ(A().OpenDayCount(), 1);
  EXPECT_TRUE(Milestones().empty());
  EXPECT_EQ(bridge->Notifications().Scheduled().size(), 2u) << "the two return reminders";

  clock->Set(kStart + 14 * 3600 + 5 * 60);  // 00:05 on the next calendar day
  Start();
  // Days follow the calendar: little more than 14 hours after the first start the index is already
  // 1.
  EXPECT_EQ(A().GetDayIndex(), 1);
  EXPECT_EQ(A().OpenDayCount(), 2);
  std::vector<std::string> sent;
  for (const auto& e : bridge->Log().Events())
    if (e["channel"] != "user") sent.push_back(e["name"]);
  // Retention_D1 is there twice because it goes out on two channels, the attribution one first.
  EXPECT_EQ(sent, (std::vector<std::string>{"Retention_D1", "Retention_D1", "t_1_stargame_2day_ret"}));
  EXPECT_EQ(bridge->Log().Events()[0]["channel"], "attribution");
  EXPECT_EQ(Prefs().GetInt("zvk_day_num_1"), 1);
}

TEST_F(AppOpenTest, RetentionOnlyOnTheExactDayAndNoReturnMilestoneAfterTheFirstWeek) {
  Start();
  // Day 3 is left out on purpose: the start on day 4 must not make up for the missed Retention_D3.
  for (int day : {1, 2, 4, 8}) {
    clock->Set(kStart + day * 86400.0);
    Start();
    EXPECT_EQ(CountEvent("Retention_D3"), 0) << day;
    EXPECT_EQ(CountEvent("Retention_D1"), day == 1 ? 2 : 0) << day;
    if (day == 8) {
      EXPECT_TRUE(Milestones().empty());
    }
  }
  // Days 0, 1, 2, 4 and 8 had a start.
  EXPECT_EQ(A().OpenDayCount(), 5);
}

TEST_F(AppOpenTest, ElapsedWindowsAndAClockSetBack) {
  Start();
  // 345600 is 4 × 86400, the first second of the fifth day; one second earlier is still outside.
  clock->Set(kStart + 345599);
  EXPECT_FALSE(A().IsInDays5To7());
  clock->Set(kStart + 345600);
  EXPECT_TRUE(A().IsInDays5To7());
  EXPECT_FALSE(A().IsInFirst24Hours());
  // The elapsed time is now negative and must not pass for "less than 24 hours".
  clock->Set(kStart - 86400 * 3);
  EXPECT_FALSE(A().IsInFirst24Hours());
  EXPECT_FALSE(A().IsInFirstWeek());
  Start();
  EXPECT_EQ(A().DayNum(), 0) << "a clock set back never lowers the day";
}

TEST_F(AppOpenTest, AClockSetBackAddsNoOpenDay) {
  Start();
  clock->Set(kStart + 86400);
  Start();
  EXPECT_EQ(A().OpenDayCount(), 2);
  // The day of the last counted open stays the mark: going back two days adds nothing, returning
  // to day 1 adds nothing, and day 2 is the next one to count.
  clock->Set(kStart - 86400 * 2);
  Start();
  EXPECT_EQ(A().OpenDayCount(), 2) << "an earlier day is not a new one";
  clock->Set(kStart + 86400 + 3600);
  Start();
  EXPECT_EQ(A().OpenDayCount(), 2) << "still the day of the last counted open";
  clock->Set(kStart + 2 * 86400);
  Start();
  EXPECT_EQ(A().OpenDayCount(), 3);
}

TEST_F(AppOpenTest, FirstRunDateSavedInAnotherFormKeepsTheRetentionDays) {
  // 2024-03-07 10:00 UTC as older saves wrote it in other locales; one also carries the day
  // number an unreadable date once produced.
  for (const char* saved : {"03/07/2024 10:00:00", "7.3.2024 10:00", "2024/03/07 10:00", "2024-03-07 10:00:00"}) {
    SCOPED_TRACE(saved);
    Prefs().DeleteAll();
    clock->Set(kStart);
    Prefs().SetString("zvk_KeyFirstRunTime_AppOpenCountManager", saved);
    // Since the day number is otherwise never lowered, this value would block the retention days
    // for good unless a readable first-run date replaces it. The index of 1 below shows that it
    // does.
    Prefs().SetInt("zvk_KeyDayNum_AppOpenCountManager", 739676);
    clock->Set(kStart + 86400);
    Start();
    EXPECT_FALSE(A().IsNewPlayer());
    EXPECT_EQ(A().GetDayIndex(), 1);
    EXPECT_EQ(CountEvent("Retention_D1"), 2);
  }
  // Not a date at all: counted from now, not from year 1.
  Prefs().DeleteAll();
  Prefs().SetString("zvk_KeyFirstRunTime_AppOpenCountManager", "yesterday");
  Start();
  EXPECT_TRUE(A().IsInFirst24Hours());
  // The key was there, if unreadable, so this is a returning player even though the count begins
  // now.
  EXPECT_FALSE(A().IsNewPlayer());
  clock->Advance(3 * 86400);
  Start();
  // The D3 event three days later shows that the substitute date was saved and not taken afresh at
  // each start.
  EXPECT_EQ(CountEvent("Retention_D3"), 2);
}

TEST_F(AppOpenTest, PlayerFromBeforeTheNewPlayerKeyIsNotNew) {
  // Only the old date key is set, with no new-player key, as a save from an earlier release would
  // have it.
  Prefs().SetString("zvk_KeyFirstRunTime_AppOpenCountManager", FormatIso8601(static_cast<UnixSeconds>(kStart) - 86400 * 30));
  Start();
  EXPECT_FALSE(A().IsNewPlayer());
}

TEST_F(AppOpenTest, ChristmasPushesAheadOfNowAreScheduledOnce) {
  clock->Set(FromCivil({2021, 12, 11, 9, 31, 0}));
  Start();
  EXPECT_EQ(CountEvent("push_setting"), 2) << "11 December is less than two hours away";
  EXPECT_EQ(Prefs().GetInt("zvk_KeyHasPush_AppOpenCountManager_2021_12_1"), 1);
  // The clock has not moved, so it is the saved flags that stop this start from scheduling the
  // pushes again.
  Start();
  EXPECT_EQ(CountEvent("push_setting"), 0);
}

}  // namespace
}  // namespace pf::test
