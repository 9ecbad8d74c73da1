// The counters behind bonus levels, timed levels and the in-level gift box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level_ui/gift_box_in_game_manager.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "level_ui/gold_level_victory_window.hpp"
#include "level_ui/gold_level_widget.hpp"
#include "level_ui/special_windows.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// Checks the rules and counters of bonus levels, the in-level gift box and timed levels without a
// running game. SetUp puts a headless device behind the platform bridge and then resets the three
// managers, so that a test does not inherit their state from the one before. The fixture tests
// drive a manager through remote settings, inventory, clock and scripted videos, then read the
// outcome from its getters, the store or the event log. The plain TEST cases call static functions
// with numbers alone and need no fixture.
class SpecialFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    device = std::make_shared<HeadlessDevice>(StandInSettings{});
    SetPlatform(std::make_shared<PlatformBridge>(device));
    GoldLevelManager::ResetForTest();
    GiftBoxInGameManager::ResetForTest();
    TimeLimitedLevelManager::ResetForTest();
  }
  void TearDown() override {
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Gives three stars to indices 0 to index - 1, so index itself is the next to play:
  // ReachLevel(19) fills 0 to 18. A later call with a larger index starts at 0 again and extends
  // the row.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // ASSERT_TRUE returns from this helper alone. After a refused setting the test is marked failed,
  // but its body runs on.
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  // Whole names are compared, so a count for the milestone ending in _1 does not pick up the one
  // ending in _10. The comparison binds tighter than +=, so an event adds 0 or 1.
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& e : Platform().Log().Events()) n += e.value("name", "") == name;
    return n;
  }
  std::shared_ptr<HeadlessDevice> device;
};

using GoldLevels = SpecialFixture;

// Bonus slots lie at 9 + 20k and take file number k mod 3. For slot 3649, k is 182 and 182 mod 3
// is 2, which gives the third file. From k = 3 (slot 69) on, the files repeat without their
// guides.
TEST_F(GoldLevels, SlotsUseTheFilesInTurnAndOnlyTheFirstPassHasGuides) {
  auto& gold = GoldLevelManager::Instance();
  const std::set<std::string> files = {"zvkland_level_20001", "zvkland_level_20002", "zvkland_level_20003"};
  gold.BuildLevels([&](const std::string& name) { return files.count(name) > 0; });
  struct Case {
    int slot;
    const char* file;
    const char* guide;
  };
  const Case cases[] = {
      {9, "zvkland_level_20001", "guide_20001"},  {29, "zvkland_level_20002", "guide_20002"},
      {49, "zvkland_level_20003", "guide_20003"}, {69, "zvkland_level_20001", ""},
      {89, "zvkland_level_20002", ""},            {3649, "zvkland_level_20003", ""},
  };
  for (const Case& c : cases) {
    const LevelInfo* level = gold.GetLevel(c.slot);
    ASSERT_NE(level, nullptr) << c.slot;
    EXPECT_EQ(level->fileName, c.file) << c.slot;
    EXPECT_EQ(level->guideFileName, c.guide) << c.slot;
    EXPECT_EQ(level->kind, LevelKind::gold_level);
    EXPECT_EQ(level->levelText, std::to_string(c.slot + 1));
  }
  // 8 and 10 are the neighbours of a bonus slot, while -1 and 3650 lie just past the ends. A
  // lookup there must give null rather than the nearest level.
  for (int empty : {-1, 0, 8, 10, 3650}) EXPECT_EQ(gold.GetLevel(empty), nullptr) << empty;
  // Slots 9 to 3649 in steps of 20: (3649 - 9) / 20 + 1 = 183.
  EXPECT_EQ(gold.GetLevels().size(), 183u);
  // No bonus file at all: every slot plays 20001, none with a guide.
  gold.BuildLevels([](const std::string&) { return false; });
  EXPECT_EQ(gold.GetLevel(29)->fileName, "zvkland_level_20001");
  // Slot 9 had a guide after the first build, so this also shows that a rebuild replaces the old
  // list.
  EXPECT_EQ(gold.GetLevel(9)->guideFileName, "");
}

// The lock is not stored with the level: it follows progressPrizeLevel in the inventory.
// GoldLevelRecord turns the same state into stars, 0 while locked and 3 once won, and gives no
// record for an index that is not a bonus slot.
TEST_F(GoldLevels, TheShippedFilesAreFoundAndALevelIsLockedUntilItsMarkerIsSet) {
  auto& gold = GoldLevelManager::Instance();
  gold.Load();
  EXPECT_EQ(gold.GetLevel(9)->fileName, "zvkland_level_20001");
  EXPECT_EQ(gold.GetLevel(9)->guideFileName, "guide_20001");
  EXPECT_TRUE(gold.IsLocked(9));
  EXPECT_EQ(GoldLevelRecord(9)->stars, 0) << "the map's badge stays until the bonus level is won";
  // This is a copy, so the new marker has no effect until SetInventory hands it back.
  PlayerInventory inv = Data().Inventory();
  inv.progressPrizeLevel = 9;
  Data().SetInventory(inv);
  EXPECT_FALSE(gold.IsLocked(9));
  EXPECT_TRUE(gold.IsLocked(29));
  EXPECT_EQ(GoldLevelRecord(9)->stars, 3);
  EXPECT_EQ(GoldLevelRecord(9)->kind, LevelKind::gold_level);
  EXPECT_EQ(GoldLevelRecord(29)->stars, 0);
  EXPECT_FALSE(GoldLevelRecord(10).has_value());
}

// An offer needs two things: fewer shows today than the cap, and a victory count that is a
// multiple of frequency + 1. With frequency 2, two victories give no offer and three do. With
// frequency 0 the divisor is 1, so any count passes, 0 included.
TEST_F(GoldLevels, DoubleOfferFollowsTheDailyCapAndEveryFrequencyPlusOneEnds) {
  struct Case {
    const char* maxTime;
    const char* frequency;
    int shown, victories;
    bool offered;
  };
  // The cap is exclusive: with 2 allowed, one show leaves room and two do not. A cap of -1 turns
  // the offer off, since even 0 shows are not below it.
  const Case cases[] = {
      {"999", "0", 0, 0, true},  {"999", "2", 0, 2, false}, {"999", "2", 0, 3, true},
      {"2", "0", 1, 0, true},    {"2", "0", 2, 0, false},   {"-1", "0", 0, 0, false},
  };
  auto& gold = GoldLevelManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxTime) + "/" + c.frequency);
    Remote(GoldLevelManager::kMaxTimeName, c.maxTime);
    Remote(GoldLevelManager::kFrequencyName, c.frequency);
    gold.SetAdsShowCount(c.shown);
    gold.SetVictoryCount(c.victories);
    EXPECT_EQ(gold.CanShowDoubleAd(), c.offered);
  }
}

TEST_F(GoldLevels, ANewDayZeroesOnlyTheShowCountAndCoinsNeverGoNegative) {
  auto& gold = GoldLevelManager::Instance();
  gold.Load();
  // Runs ahead of the setters, so a reset caused by the day stored before cannot wipe the 3 set
  // next.
  gold.ResetDaily();
  gold.SetAdsShowCount(3);
  gold.SetVictoryCount(2);
  gold.SetGoldNum(-5);
  EXPECT_EQ(gold.GoldNum(), 0);
  EXPECT_EQ(store->GetInt(GoldLevelManager::kGoldNumKey), 0);
  gold.SetGoldNum(25);
  gold.SetGoldNumAds(25);
  clock->Advance(3600);
  gold.ResetDaily();
  EXPECT_EQ(gold.AdsShowCount(), 3) << "same day";
  // A clock that moves backwards must not count as a new day, or setting it back would renew the
  // allowance.
  clock->Advance(-5 * 86400);
  gold.ResetDaily();
  EXPECT_EQ(gold.AdsShowCount(), 3) << "clock set back";
  // Together the steps come to one day and one hour after the start, so this is the first reset on
  // a later day.
  clock->Advance(6 * 86400);
  gold.ResetDaily();
  EXPECT_EQ(gold.AdsShowCount(), 0);
  EXPECT_EQ(gold.VictoryCount(), 2);
  EXPECT_EQ(gold.GoldNum() + gold.GoldNumAds(), 50);
}

// CreditCoins adds both parts to the inventory, returns their sum and clears them. The second call
// finds 0 + 0, so a repeated call is harmless. The stored value is cleared too, which keeps a
// reload from bringing the coins back.
TEST_F(GoldLevels, CreditingPaysBothPartsOnceWithTheirSources) {
  auto& gold = GoldLevelManager::Instance();
  gold.Load();
  const int before = Data().Inventory().gold;
  gold.SetGoldNum(25);
  gold.SetGoldNumAds(25);
  EXPECT_EQ(gold.CreditCoins(), 50);
  EXPECT_EQ(Data().Inventory().gold, before + 50);
  EXPECT_EQ(gold.CreditCoins(), 0) << "nothing is credited twice";
  EXPECT_EQ(Data().Inventory().gold, before + 50);
  EXPECT_EQ(store->GetInt(GoldLevelManager::kGoldNumAdsKey), 0);
}

TEST_F(GoldLevels, TotalVideoCountSendsItsMilestoneEvents) {
  auto& gold = GoldLevelManager::Instance();
  for (int n = 1; n <= 10; ++n) gold.SetAdsTotalCount(n);
  // At least one is asked for, not exactly one, so a milestone event may be logged more than once.
  for (int n : {1, 3, 5, 10}) EXPECT_GE(Events("BonusLevel_RV_" + std::to_string(n)), 1) << n;
  for (int n : {2, 4, 6, 9}) EXPECT_EQ(Events("BonusLevel_RV_" + std::to_string(n)), 0) << n;
}

// The win is required - collected of the gold goal, whose collected count runs below zero: 0 -
// (-37) = 37 and 5 - (-3) = 8. The cube goal's 10 - 4 is left out.
TEST(GoldLevelVictory, CoinsWonAreTheGoldGoalsLoweredCount) {
  auto goal = [](EItemType kind, int required, int collected) {
    TargetData t;
    t.kind = kind;
    t.required = required;
    t.collected = collected;
    return t;
  };
  EXPECT_EQ(GoldLevelVictoryWindow::GetGoldWon({}), 0);
  EXPECT_EQ(GoldLevelVictoryWindow::GetGoldWon({goal(EItemType::cube, 10, 4)}), 0) << "no gold goal";
  EXPECT_EQ(GoldLevelVictoryWindow::GetGoldWon({goal(EItemType::cube, 10, 4), goal(EItemType::gold_element, 0, -37)}), 37);
  EXPECT_EQ(GoldLevelVictoryWindow::GetGoldWon({goal(EItemType::gold_element, 5, -3)}), 8);
}

// With marker 0 the way is current + 1 out of 10, since index 9 is the tenth level. After a win it
// is current - marker out of 20, so 28 with marker 9 gives 19.
TEST(GoldLevelPanel, WayToTheNextBonusLevelFromTheMarker) {
  struct Case {
    int current, marker, done, span;
  };
  const Case cases[] = {
      {5, 0, 6, 10},    // before the first: 6 of 10
      {9, 0, 10, 10},   // at it: full, the box opens
      {10, 9, 1, 20},   // won: 20 to the next
      {28, 9, 19, 20},  {29, 29, 0, 20}, {49, 29, 20, 20},
  };
  for (const Case& c : cases) {
    const auto p = GoldLevelWidget::ProgressTo(c.current, c.marker);
    EXPECT_EQ(p.done, c.done) << c.current << " " << c.marker;
    EXPECT_EQ(p.span, c.span) << c.current << " " << c.marker;
  }
}

using GiftBoxes = SpecialFixture;

// All the conditions must hold together, so each step breaks one and then restores it. Relative to
// the saved pop time the clock stands at 120, 121, -479 and again 121 seconds.
TEST_F(GiftBoxes, InLevelBoxNeedsLevelTwentyOneAVideoADailyAllowanceAndTwoMinutes) {
  auto& gifts = GiftBoxInGameManager::Instance();
  ReachLevel(19);
  gifts.Load();
  EXPECT_FALSE(gifts.IsEnabled()) << "level index 19";
  ReachLevel(20);
  EXPECT_TRUE(gifts.IsEnabled());
  device->SetNextVideo(ScriptedVideo::unavailable);
  EXPECT_FALSE(gifts.IsEnabled()) << "no video ready";
  device->SetNextVideo(ScriptedVideo::paid);
  gifts.SaveLastPopTime();
  clock->Advance(120);
  EXPECT_FALSE(gifts.IsEnabled()) << "exactly two minutes is not enough";
  clock->Advance(1);
  EXPECT_TRUE(gifts.IsEnabled());
  clock->Advance(-600);
  EXPECT_FALSE(gifts.IsEnabled()) << "the last box lies ahead of the clock";
  clock->Advance(600);
  // Opens the day's count before the five videos, so that they fall under the current day.
  gifts.ResetDaily();
  for (int i = 0; i < 5; ++i) gifts.OnInGameAdRewarded();
  EXPECT_EQ(store->GetInt(GiftBoxInGameManager::kDailyCountKey), 5);
  EXPECT_FALSE(gifts.IsEnabled()) << "five gift videos today";
  clock->Advance(86400);
  gifts.ResetDaily();
  EXPECT_TRUE(gifts.IsEnabled()) << "a new day";
  EXPECT_EQ(store->GetInt(GiftBoxInGameManager::kCountInGameKey), 5) << "the lifetime count stays";
}

// Ten videos on one day go past the five at which the box is disabled. The limit sits in
// IsEnabled; the reward call goes on counting.
TEST_F(GiftBoxes, LifetimeVideoCountSendsItsMilestones) {
  auto& gifts = GiftBoxInGameManager::Instance();
  gifts.Load();
  for (int n = 1; n <= 10; ++n) gifts.OnInGameAdRewarded();
  for (int n : {1, 3, 5, 10}) EXPECT_GE(Events("Gift_In_Game_RV_" + std::to_string(n)), 1) << n;
  EXPECT_EQ(Events("Gift_In_Game_RV_6"), 0);
}

using TimedLevels = SpecialFixture;

TEST_F(TimedLevels, FourLevelsWithTheirFilesLimitsAndTheRemoteSwitch) {
  auto& timed = TimeLimitedLevelManager::Instance();
  timed.Load();
  const int limits[] = {60, 90, 45, 70};
  for (int i = 0; i < 4; ++i) {
    const LevelInfo* level = timed.GetLevel(i);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->fileName, "zvkland_level_" + std::to_string(21001 + i));
    EXPECT_EQ(level->guideFileName, "guide_" + std::to_string(21001 + i));
    EXPECT_EQ(level->timeLimit, limits[i]);
    EXPECT_EQ(level->kind, LevelKind::time_limited_level);
    EXPECT_TRUE(TimeLimitedLevelManager::LevelFileExists(level->fileName));
  }
  EXPECT_EQ(timed.GetLevel(-1), nullptr);
  EXPECT_EQ(timed.GetLevel(4), nullptr);
  for (auto [value, on] : {std::pair{"-1", true}, std::pair{"0", true}, std::pair{"1", false}, std::pair{"7", false}}) {
    Remote(TimeLimitedLevelManager::kEnableName, value);
    // Called for its side effect: it carries the remote value over into the static timeLimitOn,
    // which the next line reads. Values -1 and 0 leave the limit on, 1 and 7 turn it off.
    timed.IsEnabled();
    EXPECT_EQ(TimeLimitedLevelManager::timeLimitOn, on) << value;
  }
  // The loop ends with the flag off, and a static flag outlives this test, so it is switched back
  // on here.
  TimeLimitedLevelManager::timeLimitOn = true;
  timed.SetProgress(3);
  TimeLimitedLevelManager::ResetForTest();
  // Instance() is fetched anew after the reset instead of going through timed, and Load has to
  // bring back the progress of 3.
  TimeLimitedLevelManager::Instance().Load();
  EXPECT_EQ(TimeLimitedLevelManager::Instance().Progress(), 3);
}

// A limit of 0 or less gives fraction 0. The pitch fits 1 + 0.2 * (1 - f)^2: at f = 0.2 that is 1
// + 0.2 * 0.64 = 1.128.
TEST(TimedLevelClock, FractionPitchAndBarColourNeverDivideByZero) {
  EXPECT_FLOAT_EQ(TimeLimitedLevelGamingWindow::TimeFraction(9, 45), 0.2f);
  EXPECT_FLOAT_EQ(TimeLimitedLevelGamingWindow::TimeFraction(5, 0), 0.f);
  EXPECT_FLOAT_EQ(TimeLimitedLevelGamingWindow::TimeFraction(5, -1), 0.f);
  // The float literal matters: 9 / 45 in integers would be 0 and give the pitch 1.2.
  EXPECT_NEAR(TimeLimitedLevelGamingWindow::MusicPitch(9.f / 45), 1.128f, 1e-5);
  EXPECT_FLOAT_EQ(TimeLimitedLevelGamingWindow::MusicPitch(1), 1.f);
  EXPECT_FLOAT_EQ(TimeLimitedLevelGamingWindow::MusicPitch(0), 1.2f);
  struct Case {
    float f;
    Color colour;
  };
  // Red is min(1, 2 * (1 - f)) and green min(1, 2 * f), so the bar goes from green through yellow
  // to red. At 0.25 that makes red 1 and green 0.5.
  for (const Case& c : {Case{1, {0, 1, 0, 1}}, Case{0.5f, {1, 1, 0, 1}}, Case{0, {1, 0, 0, 1}}, Case{0.25f, {1, 0.5f, 0, 1}}}) {
    const Color got = TimeLimitedLevelGamingWindow::TimeBarColor(c.f);
    EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.f;
    EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.f;
    EXPECT_FLOAT_EQ(got.b, 0) << c.f;
  }
}

}  // namespace
}  // namespace pf
