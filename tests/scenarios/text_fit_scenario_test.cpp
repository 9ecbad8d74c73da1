#include <gtest/gtest.h>

#include <sstream>

#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

constexpr int kLanguages = 12;

std::vector<std::string> ListedWindows() {
  const auto list = RunPopfall("--list-windows");
  std::vector<std::string> types;
  std::istringstream in(list.out);
  for (std::string t; std::getline(in, t);)
    if (!t.empty()) types.push_back(t);
  return types;
}

// Every window the game lists, opened on the map in each language, keeps its texts inside
// their boxes and off the pictures beside them. One session runs the whole round; a window that
// closes itself while it settles has nothing to measure.
TEST(TextFitScenario, EveryListedWindowFitsItsTextsInEveryLanguage) {
  const std::vector<std::string> types = ListedWindows();
  ASSERT_FALSE(types.empty());
  // A player 30 levels in: the boosters are open, so the preview and retry screens show prices.
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  std::string script = "seconds 5\n";
  for (int lang = 0; lang < kLanguages; ++lang) {
    script += "language " + std::to_string(lang) + "\nlanguage\n";
    // Each window opens, settles for 40 frames (its opening pop is over), is measured as it then stands and is hidden.
    for (const auto& t : types) script += "fit " + t + "\n";
  }
  const auto run = RunPopfall(Headless(save), script);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string language, problems;
  int reports = 0;
  for (const auto& j : run.Json()) {
    if (j.contains("language")) language = j["language"].get<std::string>();
    if (!j.contains("fit")) continue;
    ++reports;
    for (const auto& w : j["fit"]) {
      for (const auto& p : w["problems"])
        problems += language + " " + w["window"].get<std::string>() + " " + p["text"].get<std::string>() + " \"" +
                    p["string"].get<std::string>() + "\" box " + p["box"].dump() + " ink " + p["ink"].dump() +
                    (p.contains("over") ? " over " + p["over"].get<std::string>() : std::string(" outside")) + "\n";
    }
  }
  EXPECT_EQ(reports, kLanguages * static_cast<int>(types.size()));
  EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
}  // namespace pf
