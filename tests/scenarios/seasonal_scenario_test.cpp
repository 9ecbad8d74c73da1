// The holiday looks by the wall clock: the home screen's Play button in its New Year, normal and
// Christmas looks at the bounds of their windows.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

TEST(SeasonalScenario, TheHomeScreenWearsTheLookOfTheDayItOpensOn) {
  struct Case {
    const char* clock;
    const char* shown;
  };
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12), 0);
  for (const Case& c : {Case{"2024-01-01T12:00:00Z", "NewYear_2023"}, Case{"2024-01-03T12:00:00Z", "Normal"},
                        Case{"2023-12-07T23:59:50Z", "Normal"}, Case{"2023-12-08T00:00:02Z", "Chrismas_2022"}}) {
    PopfallSession game(Headless(save, std::string("--clock ") + c.clock));
    game.Do("seconds 5");
    const json tree = game.Ask("tree MainWindow");
    const json* skin = test::FindNode(tree, "SeasonalSkin");
    ASSERT_NE(skin, nullptr);
    for (const char* part : {"Normal", "Chrismas_2022", "NewYear_2023"}) {
      const json* n = test::FindNode(*skin, part);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->value("active", false), std::string(part) == c.shown) << c.clock << " " << part;
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
