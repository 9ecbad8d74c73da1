/*
 * Checks what the analytics calls send out, seen from two sides: the events in the bridge's log
 * and the calls recorded by the headless device. The platform fixture supplies the bridge, the
 * device and the game values that tracking events read. Log entries name a channel such as design
 * or attribution, which is how the tests tell the paths apart. Tests that look at an exact event
 * position or count depend on an empty log, so those that loop clear it between cases.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/data_dir.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"

namespace pf::test {
namespace {

// Adds nothing to the platform fixture; it gives these tests a suite name of their own.
class AnalyticsTest : public PlatformTest {};

TEST_F(AnalyticsTest, MilestoneTableHas554UniqueWellFormedTokens) {
  auto doc = nlohmann::json::parse(*ReadDataFile("platform/milestones.json"));
  ASSERT_EQ(doc["milestones"].size(), 554u);
  // The file's row count and the loaded count are compared separately, because a malformed row
  // could be dropped on loading while the file still holds 554.
  EXPECT_EQ(bridge->Analytics().MilestoneCount(), 554u) << "no row was refused";
  std::set<std::string> all;
  for (const auto& row : doc["milestones"]) all.insert(row[0].get<std::string>());
  // Kept in a named variable because items() refers to the object it is called on, which must
  // outlive the loop.
  auto unlisted = nlohmann::json::parse(*ReadDataFile("platform/tokens.json"));
  for (const auto& [key, value] : unlisted.items()) {
    if (value.is_string()) all.insert(value.get<std::string>());
    // For a value that is no array the loop runs over an empty one, so single strings are not
    // added a second time and other kinds are skipped.
    for (const auto& t : value.is_array() ? value : nlohmann::json::array()) all.insert(t.get<std::string>());
  }
  // 554 listed (14 of them the bell activities', 7 the Halloween pack's and pumpkins', 19 the staged events'); unlisted: 36 in lists, 8 single, 4 more single, 100 first-session and first-day passes,
  // 9 of the shop's, the rating, 9 of the jigsaw's, the treasure chest's video offer and click for its two kinds,
  // 4 of the weekend chain and week sign-in and their 21 gift days, the novice competition's 5 places and its
  // more-stars offer's 2, the copy events' openings and first claims (2 each), their first list, the
  // prize box's opening and the copy prizes' five later claims, the holiday gift's first egg, video offer and click.
  EXPECT_EQ(all.size(), 554u + 36u + 8u + 4u + 100u + 9u + 1u + 9u + 4u + 4u + 21u + 5u + 2u + 6u + 5u + 3u)
      << "listed and unlisted tokens never collide";
  // An unlisted token is looked up by its list name and a position in that list.
  EXPECT_EQ(bridge->Analytics().UnlistedToken("interstitial_day", 5).size(), 6u);
}

// A milestone may be given as a listed token, an unknown token or the milestone's name. The first
// is translated to its name; the other two pass through unchanged, and each gets the "t_" prefix.
TEST_F(AnalyticsTest, MilestoneGoesOutAsOneNamedDesignEvent) {
  struct Case {
    std::string token, event;
  };
  const std::string lv1 = Token("1_lv1_start_lv");
  for (const Case& c : {Case{lv1, "t_1_lv1_start_lv"}, Case{"zz99zz", "t_zz99zz"},
                        Case{"1_lv1_start_lv", "t_1_lv1_start_lv"}}) {
    ClearEvents();
    bridge->Native().TrackMilestone(c.token);
    ASSERT_EQ(bridge->Log().Events().size(), 1u) << c.token;
    EXPECT_EQ(bridge->Log().Events()[0]["channel"], "design");
    EXPECT_EQ(bridge->Log().Events()[0]["name"], c.event);
  }
  ClearEvents();
  bridge->Native().TrackMilestone(lv1);
  bridge->Native().TrackMilestone(lv1);
  EXPECT_EQ(CountEvent("t_1_lv1_start_lv"), 2) << "no deduplication here";
}

// The order is checked in the log and again in the device's calls, since one could be right
// without the other.
TEST_F(AnalyticsTest, AttributionGoesBeforeTheDesignEventOfTheSameName) {
  bridge->Analytics().TrackAttributionAndDesignEvent("Retention_D1");
  EXPECT_EQ(EventNames("attribution"), std::vector<std::string>{"Retention_D1"});
  ASSERT_EQ(bridge->Log().Events().size(), 2u);
  EXPECT_EQ(bridge->Log().Events()[0]["channel"], "attribution");
  EXPECT_EQ(bridge->Log().Events()[1]["channel"], "design");
  auto calls = device->TakeRecordedCalls();
  EXPECT_EQ(calls[0]["call"], "TrackAttributionEvent");
  EXPECT_EQ(calls[1]["call"], "TrackDesignEvent");
}

TEST_F(AnalyticsTest, TrackingIsSilentUntilEnabledThenCarriesTheCommonProperties) {
  // TrackEvent fills the caller's own property map in place. While tracking is disabled it must
  // leave that map untouched as well as log nothing.
  TrackingProperties before{{"view_reason", "x"}};
  bridge->Tracking().TrackEvent("ad_start", before);
  EXPECT_TRUE(bridge->Log().Events().empty());
  EXPECT_FALSE(before.contains("current_gold"));

  bridge->Tracking().Enable();
  // The game values are changed after Enable, so the event has to read them when it is sent.
  game.levelIndex = 7;
  game.gold = 320;
  bridge->Tracking().TrackEvent("level_enter");
  auto props = bridge->Log().Events().back()["properties"];
  EXPECT_EQ(props["current_level"], 7) << "on the map: levels passed";
  EXPECT_EQ(props["current_gold"], 320);
  EXPECT_EQ(props["current_start_times"], 0);
  EXPECT_EQ(props["ab_test_value"], "A");

  game.levelInPlay = 12;
  TrackingProperties own{{"current_level", 99}};
  bridge->Tracking().TrackEvent("level_fail", own);
  EXPECT_EQ(own["current_level"], 99);
  // The caller's level of 99 wins over the common one, and gold, start times and the test group
  // are added: 1 + 3 = 4 entries.
  EXPECT_EQ(own.size(), 4u);
  bridge->Tracking().TrackEvent("level_exit");
  EXPECT_EQ(bridge->Log().Events().back()["properties"]["current_level"], 12) << "within a level: its number";

  auto calls = device->TakeRecordedCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back()["call"], "com.popfall.game.QuillonProSDK.TrackEvent");
  EXPECT_EQ(calls.back()["args"][0], "level_exit");
  // The device receives the properties as JSON text inside a string argument, so they have to be
  // parsed a second time.
  EXPECT_EQ(nlohmann::json::parse(calls.back()["args"][1].get<std::string>())["current_gold"], 320);
}

TEST_F(AnalyticsTest, AbGroupTwoIsB) {
  StandInSettings s;
  s.abTestConfigType = 2;
  // The test group comes from the device's settings, so a new device and bridge are built.
  // Tracking on the new bridge starts disabled and has to be enabled again.
  bridge = std::make_unique<PlatformBridge>(std::make_shared<HeadlessDevice>(s), Host());
  bridge->Tracking().Enable();
  bridge->AdFunnel().TrackAdEnd(RewardedVideoPlacement::turnTableAds, false);
  auto props = bridge->Log().Events().back()["properties"];
  EXPECT_EQ(props["ab_test_value"], "B");
  EXPECT_EQ(props["view_reason"], "turnTableAds");
  EXPECT_EQ(props["view_complete"], false);
}

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndRotated) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() / ("pf_analytics_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "analytics.jsonl").string();
  bridge->Log().SetFilePath(path);
  bridge->Log().SetRotateBytes(400);
  for (int i = 0; i < 10; ++i) bridge->Native().TrackMilestone(Token("1_lv1_pass_lv"));
  EXPECT_TRUE(std::filesystem::exists(path + ".1"));
  // The size limit holds for the live file after ten events; the older lines have moved to the
  // ".1" file.
  EXPECT_LE(std::filesystem::file_size(path), 400u);
  std::ifstream in(path);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    // Each line must parse by itself, which would fail if rotation cut an event in two.
    EXPECT_EQ(nlohmann::json::parse(line)["name"], "t_1_lv1_pass_lv");
    ++lines;
  }
  // Without this an empty file would pass, as the loop would check nothing.
  EXPECT_GT(lines, 0);
  std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsTest, EventsCommandFiltersByNamePrefix) {
  bridge->Native().TrackMilestone(Token("1_lv2_start_lv"));
  // A second event whose name lacks the prefix, so the filter has something to leave out; with no
  // argument both come back.
  bridge->Analytics().TrackProgressionEvent(ProgressionStatus::Start, "2", 0);
  auto r = PlatformCommands::Events(*bridge, {"t_1_lv"});
  ASSERT_TRUE(r.ok);
  auto list = nlohmann::json::parse(r.text);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["name"], "t_1_lv2_start_lv");
  EXPECT_EQ(nlohmann::json::parse(PlatformCommands::Events(*bridge, {}).text).size(), 2u);
}

}  // namespace
}  // namespace pf::test
