#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"
#include "map/event_window_state_managers.hpp"
#include "map/home_fixture.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

using Phase = EventWindowState::Phase;

UnixSeconds At(const std::string& iso) {
  UnixSeconds t = 0;
  EXPECT_TRUE(ParseIso8601(iso, t)) << iso;
  return t;
}

// The two seasonal periods over one store, a hand-set clock and the player at a chosen level.
class EventWindowStateTest : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    clock = &dynamic_cast<ManualWallClock&>(Wall());
    clock->Set(double(At("2023-11-01T12:00:00Z")));
    SetLevelIndex(40);
    Restart();
  }
  void TearDown() override {
    Christmas2023WindowManager::ResetForTest();
    NewYear2024WindowManager::ResetForTest();
    HomeTest::TearDown();
  }
  // A new process on the same saves, loading in start-up order.
  void Restart() {
    Christmas2023WindowManager::ResetForTest();
    NewYear2024WindowManager::ResetForTest();
    Christmas2023WindowManager::Instance().Load();
    NewYear2024WindowManager::Instance().Load();
  }
  // The map's refresh of the two periods, in its order.
  static void EnterMap() {
    Christmas2023WindowManager::Instance().CheckExpire();
    Christmas2023WindowManager::Instance().RefreshOpenState();
    NewYear2024WindowManager::Instance().CheckExpire();
    NewYear2024WindowManager::Instance().RefreshOpenState();
  }
  void EnterMapAt(const std::string& iso) {
    clock->Set(double(At(iso)));
    EnterMap();
  }
  static Phase Christmas() { return Christmas2023WindowManager::Instance().GetPhase(); }
  static Phase NewYear() { return NewYear2024WindowManager::Instance().GetPhase(); }

  ManualWallClock* clock = nullptr;
};

// Map entries one after another on the same saves, with the phases each leaves.
TEST_F(EventWindowStateTest, MapEntriesWalkBothPeriodsByDate) {
  struct Case {
    const char* at;
    Phase christmas, newYear;
  };
  const std::vector<Case> cases = {
      {"2023-12-07T23:59:59Z", Phase::notOpened, Phase::notOpened},
      {"2023-12-08T00:00:00Z", Phase::notOpened, Phase::notOpened},  // the start is exclusive
      {"2023-12-08T00:00:01Z", Phase::running, Phase::notOpened},
      {"2023-12-20T10:00:00Z", Phase::running, Phase::notOpened},
      {"2023-12-26T23:59:58Z", Phase::running, Phase::notOpened},
      {"2023-12-27T00:00:00Z", Phase::ended, Phase::notOpened},  // Christmas is over, New Year not yet begun
      {"2023-12-27T00:00:01Z", Phase::ended, Phase::running},
      {"2024-01-02T23:59:58Z", Phase::ended, Phase::running},
      {"2024-01-02T23:59:59Z", Phase::ended, Phase::ended},
      {"2024-02-01T00:00:00Z", Phase::ended, Phase::ended},
  };
  for (const Case& c : cases) {
    EnterMapAt(c.at);
    EXPECT_EQ(Christmas(), c.christmas) << c.at;
    EXPECT_EQ(NewYear(), c.newYear) << c.at;
  }
  EXPECT_EQ(Prefs().GetString(NewYear2024WindowManager::kOpenRecordKey), "qmr_NewYear2024_2023_12_27_to_1_2,");
  EXPECT_EQ(Prefs().GetInt(NewYear2024WindowManager::kIsValidKey, -1), 0);
}

TEST_F(EventWindowStateTest, RunningChristmasClosesAndNewYearOpensOnTheSameEntry) {
  EnterMapAt("2023-12-20T10:00:00Z");
  ASSERT_EQ(Christmas(), Phase::running);
  EnterMapAt("2023-12-28T09:00:00Z");
  EXPECT_EQ(Christmas(), Phase::ended);
  EXPECT_EQ(NewYear(), Phase::running);
}

TEST_F(EventWindowStateTest, ClockSetBackIntoAnEndedPeriodNeverReopensIt) {
  EnterMapAt("2023-12-28T09:00:00Z");
  EnterMapAt("2024-01-05T09:00:00Z");
  ASSERT_EQ(NewYear(), Phase::ended);
  Restart();
  EnterMapAt("2023-12-30T09:00:00Z");
  EXPECT_EQ(NewYear(), Phase::ended);
  EXPECT_EQ(NewYear2024WindowManager::Instance().IsOpen(), 0);
  EXPECT_EQ(Prefs().GetString(NewYear2024WindowManager::kOpenRecordKey), "qmr_NewYear2024_2023_12_27_to_1_2,");
}

TEST_F(EventWindowStateTest, GatesKeepThePeriodShut) {
  // Below the unlock level nothing opens; the next entry after reaching it does.
  SetLevelIndex(29);
  EnterMapAt("2023-12-10T09:00:00Z");
  EXPECT_EQ(Christmas(), Phase::notOpened);
  SetLevelIndex(30);
  EnterMapAt("2023-12-10T09:00:01Z");
  EXPECT_EQ(Christmas(), Phase::running);
  // A running novice star competition holds both periods back for as long as it lasts.
  Links().noviceStarCompetitionValid = [] { return true; };
  EnterMapAt("2023-12-28T09:00:00Z");
  EnterMapAt("2024-01-02T12:00:00Z");
  EXPECT_EQ(Christmas(), Phase::ended);
  EXPECT_EQ(NewYear(), Phase::notOpened);
}

TEST_F(EventWindowStateTest, EachPeriodYieldsToTheOtherWhileItRuns) {
  // A saved New Year run (as a clock set back would leave it) keeps Christmas from opening.
  Prefs().SetInt(NewYear2024WindowManager::kIsValidKey, 1);
  Prefs().SetString(NewYear2024WindowManager::kEndTimeKey, "2030-01-01T00:00:00Z");
  Restart();
  EnterMapAt("2023-12-10T09:00:00Z");
  EXPECT_EQ(Christmas(), Phase::notOpened);
  EXPECT_EQ(NewYear2024WindowManager::Instance().IsOpen(), 1);
}

TEST_F(EventWindowStateTest, EndTimeIsStoredInvariantAndReadBack) {
  clock->SetLocalOffset(3600);  // a device an hour east of UTC: the window is in its local time
  EnterMapAt("2023-12-26T23:30:00Z");  // 00:30 on the 27th there
  ASSERT_EQ(NewYear(), Phase::running);
  EXPECT_EQ(Prefs().GetString(NewYear2024WindowManager::kEndTimeKey), "2024-01-02T22:59:59Z");
  Restart();
  EXPECT_EQ(NewYear2024WindowManager::Instance().endTime, At("2024-01-02T22:59:59Z"));
  EnterMapAt("2024-01-02T22:59:59Z");
  EXPECT_EQ(NewYear(), Phase::ended);
}

TEST_F(EventWindowStateTest, UnreadableOrMissingEndClosesAStoredRunAtLoad) {
  for (const char* text : {"", "not a date", "2023-13-40 99:99"}) {
    Prefs().SetInt(Christmas2023WindowManager::kIsValidKey, 1);
    Prefs().SetString(Christmas2023WindowManager::kEndTimeKey, text);
    Restart();
    EXPECT_EQ(Christmas2023WindowManager::Instance().IsOpen(), 0) << text;
    EXPECT_EQ(Prefs().GetInt(Christmas2023WindowManager::kIsValidKey, -1), 0) << text;
  }
  // An end written by an older build in a locale's own form still reads.
  Prefs().SetInt(Christmas2023WindowManager::kIsValidKey, 1);
  Prefs().SetString(Christmas2023WindowManager::kEndTimeKey, "12/26/2023 23:59:59");
  clock->Set(double(At("2023-12-20T00:00:00Z")));
  Restart();
  EXPECT_EQ(Christmas2023WindowManager::Instance().IsOpen(), 1);
}

}  // namespace
}  // namespace pf
