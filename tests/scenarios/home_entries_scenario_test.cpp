// The home screen's entries over the calendar: the shop's gift shows with its clock and leaves
// when the day rolls over while the screen is open, as the day's launch count starts again.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

struct Entry {
  bool shown = false;
  std::string clock;
};

Entry GiftEntry(PopfallSession& game) {
  const json tree = game.Ask("tree MainWindow");
  const json* frame = FindNode(tree, "GiftPackage");
  const json* clock = FindNode(tree, "TextGiftPackageCountDown");
  return {frame && (*frame)["active"].get<bool>(), clock ? clock->value("text", "") : ""};
}

TEST(HomeEntriesScenario, TheGiftEntryCountsDownAndLeavesWhenTheDayRollsOverOnTheHomeScreen) {
  SaveDir save;
  // The day's first launch; the gift waits for the second.
  std::string stars = "3";
  for (int i = 1; i < 25; ++i) stars += ",3";
  ASSERT_EQ(test::RunPopfall(Headless(save), "clock set 2027-03-10T10:00:00\nseconds 2\n"
                                             "pref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n")
                .status,
            0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-10T12:00:00");
  game.Do("seconds 5");
  if (test::TopWindow(game.Ask("windows")["windows"]) == "GiftPackageWindow") game.Do("back");
  game.Do("seconds 1.1");
  Entry gift = GiftEntry(game);
  EXPECT_TRUE(gift.shown);
  EXPECT_EQ(gift.clock.substr(0, 3), "23:") << gift.clock;
  game.Ask("clock set 2027-03-11T00:00:30");
  game.Do("seconds 1.1");
  EXPECT_FALSE(GiftEntry(game).shown) << "a new day's first launch has not come yet";
  EXPECT_EQ(game.Ask("pref get KeyOpenCountToday_GiftPackage")["value"], 1);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
