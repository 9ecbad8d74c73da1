// Levels that cannot be played, and offers whose answers arrive twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(GameplayScenario, UnplayableLevelsShowTheNoticeAndGoBackToTheMap) {
  SaveDir save;
  std::filesystem::create_directories(save.Path());
  const std::string level1 = std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/zvkland_level_0001.bytes";
  const std::string bytes = test::ReadAll(level1);
  ASSERT_GT(bytes.size(), 200u);
  const std::string truncated = save.Path() + "/truncated.bytes";
  std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 3);

  struct Case {
    const char* name;
    std::string command;
  };
  const Case cases[] = {
      {"truncated file", "level-file " + truncated},
      {"missing file", "level-file " + save.Path() + "/none.bytes"},
      {"map level without a file", "level 3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = RunPopfall(Headless(save), "seconds 5\n" + c.command + "\ntree\nseconds 4\nscene\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto j = run.Json();
    ASSERT_EQ(j.size(), 3u) << run.out;
    EXPECT_EQ(j[0]["started"], false);
    EXPECT_NE(j[1].dump().find("This level could not be opened"), std::string::npos);
    EXPECT_EQ(j[2]["scene"], "level_Main");
  }
}

TEST(GameplayScenario, TheRejectNoticeSpeaksThePlayersLanguage) {
  SaveDir save;
  auto run = RunPopfall(Headless(save), "seconds 5\nlanguage de\nlevel-file /nonexistent.bytes\ntree\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Dieses Level konnte nicht geöffnet werden"), std::string::npos) << run.out;
}

TEST(GameplayScenario, RepeatedVideoAndPurchaseAnswersPayOnce) {
  SaveDir save;
  auto run = RunPopfall(Headless(save),
                        "seconds 5\nevents\n"
                        "ads next paid\nvideo watchAdsToAddLive\nseconds 1\ncallback PlayVideoComplete true\n"
                        "seconds 1\nevents t_\n"
                        "player\nstore next success\nbuy 20\nseconds 1\nplayer\n"
                        "callback BuyCoinsOk_CallBack 20\nseconds 1\nplayer\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_GE(j.size(), 10u) << run.out;
  nlohmann::json milestones;
  std::vector<int> paid;  // purchases recorded (the continue pack needs no shop table)
  for (const auto& line : j) {
    if (line.contains("events") && milestones.is_null() && line != j[0]) milestones = line["events"];
    if (line.contains("inventory")) paid.push_back(line["inventory"]["payCount"]);
  }
  int completions = 0;
  for (const auto& e : milestones)
    if (e.value("name", "") == "t_2nwdo7") ++completions;  // the video-completed token
  EXPECT_EQ(completions, 1) << milestones.dump();
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(paid[1], paid[0] + 1);
  EXPECT_EQ(paid[2], paid[1]);
}

}  // namespace
}  // namespace pf
