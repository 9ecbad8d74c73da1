#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(AppFrameScenario, FreshProfileEntersLevelOneAndAReturningOneTheMap) {
  SaveDir save;
  auto first = RunPopfall(Headless(save), "scene\nseconds 2\nscene\n");
  ASSERT_EQ(first.status, 0) << first.err;
  auto j = first.Json();
  ASSERT_EQ(j.size(), 2u) << first.out;
  EXPECT_EQ(j[0]["scene"], "Boot");
  EXPECT_EQ(j[1]["index"], 5);

  auto second = RunPopfall(Headless(save), "seconds 2\nscene\nseconds 2\nscene\n");
  ASSERT_EQ(second.status, 0) << second.err;
  j = second.Json();
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0]["index"], 3);  // still behind the 3-second bar
  EXPECT_EQ(j[1]["index"], 4);
  EXPECT_EQ(j[1]["scene"], "level_Main");
}

TEST(AppFrameScenario, LanguageRelabelsAtOnceAndSurvivesARestart) {
  SaveDir save;
  RunPopfall(Headless(save), "seconds 1\n");  // the first run goes to level 1
  auto run = RunPopfall(Headless(save), "seconds 4\nlanguage fr\ntree\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The home screen's Play and level label.
  EXPECT_NE(run.out.find("\"Jouer\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Niveau 1\""), std::string::npos) << run.out;
  auto again = RunPopfall(Headless(save), "seconds 4\nlanguage\ntree\n");
  ASSERT_EQ(again.status, 0) << again.err;
  auto j = again.Json();
  EXPECT_EQ(j[0]["language"], "fr");
  EXPECT_NE(again.out.find("\"Jouer\""), std::string::npos);
}

TEST(AppFrameScenario, EveryListedWindowOpensAndClosesByScript) {
  auto list = RunPopfall("--list-windows");
  ASSERT_EQ(list.status, 0);
  std::istringstream in(list.out);
  std::vector<std::string> types;
  for (std::string t; std::getline(in, t);)
    if (!t.empty()) types.push_back(t);
  ASSERT_FALSE(types.empty());
  EXPECT_NE(std::find(types.begin(), types.end(), "LoadingWindow"), types.end());
  SaveDir save;
  // The level the fresh profile enters opens windows of its own (its goal dialog has left by
  // 5 s); each close takes away just the window it names.
  std::string script = "seconds 5\nwindows\n";
  for (const auto& t : types) script += "open " + t + "\nwindows\nclose " + t + "\nwindows\n";
  auto run = RunPopfall(Headless(save), script);
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 1 + 2 * types.size());
  // A floating tip a window shows when it opens (the editor's "file does not exist") leaves by
  // itself: it is no window the script opened or closed.
  auto names = [](const nlohmann::json& windows) {
    std::set<std::string> out;
    for (const auto& w : windows)
      if (w["name"] != "SimpleInfoTipWindow") out.insert(w["name"].get<std::string>());
    return out;
  };
  std::set<std::string> open = names(j[0]["windows"]);
  for (std::size_t i = 0; i < types.size(); ++i) {
    const auto& opened = j[1 + 2 * i]["windows"];
    ASSERT_FALSE(opened.empty()) << types[i];
    // On top of its sorting order: only windows ordered higher (the HUD over the overlays) lie above it.
    auto at = std::find_if(opened.begin(), opened.end(), [&](const nlohmann::json& w) { return w["name"] == types[i]; });
    ASSERT_NE(at, opened.end()) << types[i];
    for (auto above = opened.begin(); above != at; ++above)
      EXPECT_GT((*above)["sorting_order"].get<int>(), (*at)["sorting_order"].get<int>()) << types[i] << " under " << *above;
    open.erase(types[i]);
    EXPECT_EQ(names(j[2 + 2 * i]["windows"]), open) << types[i];
  }
}

TEST(AppFrameScenario, WindowsShowSortingOrdersAndCoversSwallowTheBackKey) {
  SaveDir save;
  auto run = RunPopfall(Headless(save), "seconds 1\nopen CurtainCoverWindow\nopen LoadingWindow\nwindows\nback\nwindows\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 2u);
  auto& top_first = j[0]["windows"];
  ASSERT_GE(top_first.size(), 2u);  // over the windows the level opened
  EXPECT_EQ(top_first[0]["name"], "LoadingWindow");
  EXPECT_EQ(top_first[1]["name"], "CurtainCoverWindow");
  EXPECT_GT(top_first[0]["sorting_order"].get<int>(), top_first[1]["sorting_order"].get<int>());
  EXPECT_EQ(j[1]["windows"], top_first);  // back swallowed: all still open
}

TEST(AppFrameScenario, ScriptErrorsStopWithStatusTwoAndTheLine) {
  SaveDir save;
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "script:2: unknown command: fly"},
      {"open NoSuchWindow\n", "script:1: unknown window type NoSuchWindow"},
      {"# comment\n\ntap-node NoSuchButton\n", "script:3: no active node NoSuchButton"},
      {"frames many\n", "script:1: bad frame count: many"},
      {"language xx\n", "script:1: unknown language xx"},
      {"close LoadingWindow\n", "script:1: window not open: LoadingWindow"},
  };
  for (const auto& c : cases) {
    auto run = RunPopfall(Headless(save), c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(AppFrameScenario, UnusableFoldersFailBeforeAnythingStarts) {
  auto bad_save = RunPopfall("--headless --save-dir /proc/popfall-no", "frames 1\n");
  EXPECT_EQ(bad_save.status, 1);
  EXPECT_NE(bad_save.err.find("/proc/popfall-no"), std::string::npos) << bad_save.err;
  SaveDir save;
  auto bad_data = RunPopfall(Headless(save, "--data-dir /nonexistent/popfall-data"), "frames 1\n");
  EXPECT_EQ(bad_data.status, 1);
  EXPECT_NE(bad_data.err.find("/nonexistent/popfall-data"), std::string::npos) << bad_data.err;
}

TEST(AppFrameScenario, PreferencesOfTheWrongTypeReadAsDefaults) {
  SaveDir save;
  // Garbage in the saved language and mute flags: English, unmuted, no crash.
  auto run = RunPopfall(Headless(save), "pref set zvk_KeyCurrentLanguageType garbage\npref set zvk_MusicMuteKey 7\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto next = RunPopfall(Headless(save), "seconds 1\nlanguage\n");
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.Json().back()["language"], "en");
}

}  // namespace
}  // namespace pf
