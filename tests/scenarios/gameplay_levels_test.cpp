// Levels that cannot be played, and offers whose answers arrive twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "popfall_run.hpp"
#include "scenario_queries.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

// A profile whose progress has passed level 60, and a data folder (links to the shipped one)
// whose level 61 has no file: the map's play button then opens a level without a file.
std::string PassLevel60WithLevel61Missing(const SaveDir& save) {
  namespace fs = std::filesystem;
  // Sixty comma-separated threes, one per passed level: i = 0 adds "3" and each later pass ",3",
  // so the next level on the map is 61.
  std::string stars;
  for (int i = 0; i < 60; ++i) stars += i ? ",3" : "3";
  // Must run before the map is opened with the reduced data folder, because the profile is written
  // here. EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that
  // returns a value; after a failure the helper still returns its arguments.
  EXPECT_EQ(RunPopfall(Headless(save), "seconds 2\npref set zvkland_KeyGameProgress_ProgressManager " + stars +
                                                "\npref set zvk_KeyPushLv_HasTip 1\n"
                                                "pref set zvk_KeyIsValid_PuzzleActivityManager 1\n"
                                                "pref set zvk_KeyPopCount_PuzzleActivityManager 1\n" + test::kFlamingoPopSeen +
                                                // the day's free videos already watched
                                                "pref set zvk_KeyProgress_FreeRewardManager 3\n"
                                                "pref set zvk_KeyEndTime_FreeRewardManager 2026-12-31T00:00:09Z string\n"
                                                // the star tournament already announced
                                                "pref set zvk_KeyIsValid_StarCollectActivityManager 1\n"
                                                "pref set zvk_KeyPopCount_StarCollectActivityManager 1\n"
                                                "pref set zvk_KeyEndTime_StarCollectActivityManager 2026-12-31T23:59:59Z string\n")
                .status,
            0);
  const fs::path shipped = fs::path(POPFALL_SOURCE_DIR) / "data";
  const fs::path data = fs::path(save.Path()) / "data";
  fs::create_directories(data / "LevelData");
  // LevelData is left out because it is already a real folder here, and linking over an existing
  // name would throw. It has to be real so that its files can be picked one by one below.
  for (const auto& e : fs::directory_iterator(shipped))
    if (e.path().filename() != "LevelData") fs::create_symlink(e.path(), data / e.path().filename());
  // rfind with position 0 can match only at the very start, so this is a prefix test:
  // zvkland_level_0061.bytes gets no link, zvkland_level_0060.bytes does.
  for (const auto& e : fs::directory_iterator(shipped / "LevelData"))
    if (e.path().filename().string().rfind("zvkland_level_0061", 0) != 0)
      fs::create_symlink(e.path(), data / "LevelData" / e.path().filename());
  return "--data-dir '" + data.string() + "'";
}

TEST(GameplayScenario, AMapLevelWithoutAFileShowsTheNoticeAndGoesBackToTheMap) {
  SaveDir save;
  const std::string data = PassLevel60WithLevel61Missing(save);
  // Only tree and scene print JSON, which gives the two lines expected below. The tree is read two
  // seconds after the last tap, while the notice is up, and the scene four seconds later, once it
  // has gone.
  auto run = RunPopfall(Headless(save, data), "seconds 5\nback\nseconds 1\ntap-node ButtonPlay\nseconds 0.5\ntap-node ButtonPlay\ntap-node ButtonNoThanks\nseconds 2\ntree\nseconds 4\nscene\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 2u) << run.out;
  EXPECT_NE(j[0].dump().find("This level could not be opened"), std::string::npos);
  EXPECT_EQ(j[1]["scene"], "level_Main");
}

TEST(GameplayScenario, TheRejectNoticeSpeaksThePlayersLanguage) {
  SaveDir save;
  const std::string data = PassLevel60WithLevel61Missing(save);
  auto run = RunPopfall(Headless(save, data), "seconds 5\nlanguage de\nback\nseconds 1\ntap-node ButtonPlay\nseconds 0.5\ntap-node ButtonPlay\ntap-node ButtonNoThanks\nseconds 2\ntree\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Searched in the raw output, so the ö has to be printed as plain UTF-8; an escaped form would
  // not match.
  EXPECT_NE(run.out.find("Dieses Level konnte nicht geöffnet werden"), std::string::npos) << run.out;
}

// On a fresh profile the game's own first switch goes into level 1; a level command given first
// must still play what it names.
TEST(GameplayScenario, LevelCommandsPlayWhatTheyNameEvenFirstOnAFreshProfile) {
  // Holds only the level files and the trace; each run below gets its own SaveDir, so the profile
  // stays fresh. The folder is created first because copy_file makes no parent folders.
  SaveDir files;
  std::filesystem::create_directories(files.Path());
  const std::string levels = std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/";
  const std::string mine = files.Path() + "/mine.bytes";
  std::filesystem::copy_file(levels + "zvkland_level_0005.bytes", mine);
  // Named like a stock level, holding another one: the file is played, not the stock level.
  const std::string renamed = files.Path() + "/zvkland_level_0005.bytes";
  std::filesystem::copy_file(levels + "zvkland_level_0007.bytes", renamed);
  struct Case {
    std::string command;
    const char* file;
    int movesAllowed;  // levels 5 and 7 give 12 and 13
  };
  // The first and third cases report the same file name, so only the moves tell them apart: 13
  // shows that level 7's content was played, 12 would be the stock level 5.
  const Case cases[] = {
      {"level 5", "zvkland_level_0005", 12},
      {"level-file " + mine, "mine", 12},
      {"level-file " + renamed, "zvkland_level_0005", 13},
  };
  for (const Case& c : cases) {
    // An empty prefix makes the command the script's first line. *before is then the terminating
    // zero, which selects the " first" label.
    for (const char* before : {"", "seconds 5\n"}) {
      SCOPED_TRACE(c.command + (*before ? " after the boot" : " first"));
      SaveDir save;
      auto run = RunPopfall(Headless(save), before + c.command + "\nboard\n");
      ASSERT_EQ(run.status, 0) << run.err;
      auto j = run.Json();
      // Two lines with either prefix, as seconds prints none: the command's answer, then the
      // board.
      ASSERT_EQ(j.size(), 2u) << run.out;
      EXPECT_EQ(j[0]["started"], true);
      EXPECT_EQ(j[0]["file"], c.file);
      EXPECT_EQ(j[1]["moves_allowed"], c.movesAllowed);
    }
  }
  // A replayed game enters its level file the same way.
  auto trace = RunPopfall("level sim '" + renamed + "' --seed 1 --trace");
  ASSERT_EQ(trace.status, 0) << trace.err;
  const std::string traceFile = files.Path() + "/game.trace";
  // The temporary stream closes at the end of this statement, so the trace is fully on disk before
  // the replay reads it.
  std::ofstream(traceFile) << trace.out;
  SaveDir save;
  auto replay = RunPopfall(Headless(save), std::string(test::kGuidesSeen) + "replay " + traceFile + "\n");
  EXPECT_EQ(replay.status, 0) << replay.err;
}

TEST(GameplayScenario, ALevelThatCannotBePlayedStopsTheScript) {
  SaveDir files;
  std::filesystem::create_directories(files.Path());
  const std::string bytes = test::ReadAll(std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/zvkland_level_0001.bytes");
  // Guards the cut below: with at least 201 bytes, a third is 67 or more, so the truncated file is
  // never empty.
  ASSERT_GT(bytes.size(), 200u);
  const std::string truncated = files.Path() + "/truncated.bytes";
  std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
  struct Case {
    std::string command;
    std::string message;
  };
  // Messages are matched as substrings. The truncated case stops at "rejected: " and leaves the
  // reason open. Levels 3650 and 0 sit just outside the two ends of the range 1 to 3649.
  const Case cases[] = {
      {"level-file /etc/passwd", "level-file /etc/passwd was not played: /etc/passwd rejected: header at offset 0"},
      {"level-file " + truncated, "level-file " + truncated + " was not played: " + truncated + " rejected: "},
      {"level-file " + files.Path() + "/none.bytes", "was not played: " + files.Path() + "/none.bytes cannot be read"},
      {"level 3650", "no map level 3650 (levels 1-3649)"},
      {"level 0", "no map level 0 (levels 1-"},
  };
  for (const Case& c : cases) {
    for (const char* before : {"", "seconds 5\n"}) {
      SCOPED_TRACE(c.command + (*before ? " after the boot" : " first"));
      SaveDir save;
      auto run = RunPopfall(Headless(save), before + c.command + "\nboard\n");
      EXPECT_EQ(run.status, 2);
      // The board command after the refused one would have printed a line, so empty output shows
      // that the script stopped there.
      EXPECT_TRUE(run.Json().empty()) << run.out;
      // The error names the script line of the command: 2 when "seconds 5" comes before it,
      // otherwise 1.
      const std::string line = std::string("script:") + (*before ? "2" : "1") + ": ";
      EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
  }
}

TEST(GameplayScenario, RepeatedVideoAndPurchaseAnswersPayOnce) {
  SaveDir save;
  // Each answer arrives twice: once from the game's own video or purchase, then again through a
  // callback command sent by hand a second later. The player lines before the purchase, after it
  // and after the repeat give three counts to compare.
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
    // Takes the second events answer, the one filtered by t_, and passes over the first, which
    // covers the boot. If none is found, milestones stays null, the loop below runs zero times and
    // the check for one completion fails.
    if (line.contains("events") && milestones.is_null() && line != j[0]) milestones = line["events"];
    if (line.contains("inventory")) paid.push_back(line["inventory"]["payCount"]);
  }
  int completions = 0;
  for (const auto& e : milestones)
    if (e.value("name", "") == "t_2nwdo7") ++completions;  // the video-completed token
  EXPECT_EQ(completions, 1) << milestones.dump();
  // Checked before indexing. From a starting count of 0 the expected values are 0, 1, 1: the
  // purchase adds one and the repeated callback nothing.
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(paid[1], paid[0] + 1);
  EXPECT_EQ(paid[2], paid[1]);
}

}  // namespace
}  // namespace pf
