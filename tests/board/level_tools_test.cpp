/*
 * Runs the level command, the simulator and the board driver on the project's own level files and
 * on small levels built in place. The command tests go through RunCli, which captures both output
 * streams and returns the exit code: 0 for success, 1 for a file that is refused, 2 for bad
 * arguments. The simulator tests let a bot play and hold its win rate within bounds, while the
 * driver tests tap cells on a live board and read its state back as JSON. Broken levels are first
 * written to the temporary folder, because the command and the driver take paths.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "board/core/board_rules.hpp"
#include "board/files/guide_data.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/board_driver.hpp"
#include "board/tools/level_cli.hpp"
#include "board/tools/level_simulator.hpp"
#include "board_fixture.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
const std::string kLevels = std::string(POPFALL_SOURCE_DIR) + "/data/LevelData";

// args is a copy, so argv can point into its strings for the length of the call. The first entry
// is the subcommand, not a program name. Both stream buffers are put back before the texts are
// handed over, and out and err are overwritten, so one string can serve several calls.
int RunCli(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::ostringstream captured, captured_err;
  auto* old = std::cout.rdbuf(captured.rdbuf());
  auto* old_err = std::cerr.rdbuf(captured_err.rdbuf());
  int rc = RunLevelCommand(int(argv.size()), argv.data());
  std::cout.rdbuf(old);
  std::cerr.rdbuf(old_err);
  if (out) *out = captured.str();
  if (err) *err = captured_err.str();
  return rc;
}

// The name matters as well as the bytes: the reports quote it. A file of the same name from an
// earlier run is overwritten.
std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::path p = fs::temp_directory_path() / name;
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return p.string();
}

TEST(LevelToolsTest, CheckReportsEveryFileAndFailsOnARejectedOne) {
  std::string out;
  EXPECT_EQ(RunCli({"check", kLevels, "--json"}, &out), 0) << out;
  std::istringstream lines(out);
  std::string line;
  int levels = 0, guides = 0;
  // With --json the output is one object per line, so each line has to parse by itself.
  while (std::getline(lines, line)) {
    auto j = nlohmann::json::parse(line);
    for (const char* key : {"file", "bounds", "cells", "targets", "moves", "warnings", "errors"})
      EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_TRUE(j["errors"].empty()) << line;
    // The shipped levels leave their cells to the start refill: that is not "few cubes".
    EXPECT_EQ(j["warnings"].dump().find("cube cells"), std::string::npos) << line;
    (j["kind"] == "guide" ? guides : levels)++;
  }
  EXPECT_GE(levels, 60);
  EXPECT_GE(guides, 1);

  LevelFile bad = test::MakeLevel({"rr"});
  // No moves is an error and not a warning, so the exit code turns to 1. The two cells give the
  // bounds x 0-1 y 0-0.
  bad.moves = 0;
  std::string path = WriteTemp("zvkland_level_9999.bytes", bad.Write());
  EXPECT_EQ(RunCli({"check", path}, &out), 1);
  EXPECT_NE(out.find("zvkland_level_9999.bytes: REJECTED  bounds x 0-1 y 0-0"), std::string::npos) << out;
  EXPECT_NE(out.find("\nzvkland_level_9999.bytes: error: moves 0"), std::string::npos) << out;
  auto truncated = bad.Write();
  truncated.resize(30);
  const std::string truncatedPath = WriteTemp("zvkland_level_9998.bytes", truncated);
  EXPECT_EQ(RunCli({"check", truncatedPath, "--json"}, &out), 1);
  EXPECT_NE(out.find("unreadable: cell count"), std::string::npos) << out;
  // A file that did not read has no bounds, cells or moves to show.
  EXPECT_EQ(RunCli({"check", truncatedPath}, &out), 1);
  // Searching backwards from position 0 can only match at the start, so this is a test for how the
  // output begins. The two line ends counted next show that nothing follows.
  EXPECT_EQ(out.rfind("zvkland_level_9998.bytes: REJECTED\nzvkland_level_9998.bytes: error: unreadable: cell count", 0), 0u)
      << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST(LevelToolsTest, CheckOfADirectoryCountsWhatItSkipped) {
  fs::path dir = fs::temp_directory_path() / ("popfall_check_dir_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // A folder with the right ending is still no level file. Together with notes.txt it makes the 2
  // skipped, which do not change the exit code.
  fs::create_directories(dir / "sub.bytes");
  fs::copy_file(kLevels + "/zvkland_level_0001.bytes", dir / "zvkland_level_0001.bytes");
  std::ofstream(dir / "notes.txt") << "x";
  std::string out, err;
  EXPECT_EQ(RunCli({"check", dir.string()}, &out), 0) << out;
  EXPECT_NE(out.find(": 1 files checked, 1 ok, 0 rejected, 2 skipped (not .bytes files)\n"), std::string::npos) << out;
  // Under --json the summary stays off standard output.
  EXPECT_EQ(RunCli({"check", dir.string(), "--json"}, &out, &err), 0);
  // parse accepts one value and no text after it, so a summary line on standard output would fail
  // here.
  EXPECT_TRUE(nlohmann::json::parse(out).is_object()) << out;
  EXPECT_NE(err.find("2 skipped"), std::string::npos) << err;
  fs::remove_all(dir);
}

TEST(LevelToolsTest, SimAndCheckReadTheirOptionsStrictly) {
  const std::string file = kLevels + "/zvkland_level_0005.bytes";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // 18446744073709551616 is 2 to the power 64, one more than a 64-bit seed can hold; the largest
  // that fits is accepted below. 3x shows that a number with text behind it is refused whole.
  const Case cases[] = {
      {{"sim", file, "--seed", "abc"}, "bad --seed"},
      {{"sim", file, "--seed", "-1"}, "bad --seed"},
      {{"sim", file, "--seed", "18446744073709551616"}, "bad --seed"},
      {{"sim", file, "--seed", "1", "--runs", "0"}, "bad --runs"},
      {{"sim", file, "--seed", "1", "--runs", "3x"}, "bad --runs"},
      {{"sim", file, "--seed"}, "--seed needs a value"},
      {{"sim", file, "--seed", "1", "--bot", "smart"}, "unknown bot smart"},
      {{"sim", file, "--seed", "1", "--sed", "2"}, "unknown option --sed"},
      {{"sim", file, file, "--seed", "1"}, "not also"},
      {{"check", kLevels, "--jsn"}, "unknown option --jsn"},
      {{"check", kLevels, kLevels}, "not also"},
      {{"chek", kLevels}, "one of: check, sim"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(RunCli(c.args, &out, &err), 2) << c.message;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // A usage error leaves standard output empty, so a script reading the JSON gets no half
    // report.
    EXPECT_TRUE(out.empty()) << out;
  }
  std::string out;
  EXPECT_EQ(RunCli({"sim", file, "--seed", "18446744073709551615", "--json"}, &out), 0);
  // Without --runs the level is played once.
  EXPECT_EQ(nlohmann::json::parse(out)["runs"].size(), 1u);
}

TEST(LevelToolsTest, OutsideFilesNeverAbortTheJsonReport) {
  // Not UTF-8: the file name and the texts the report quotes.
  LevelFile level = test::MakeLevel({"rr"});
  // The bytes ff and fe do not occur in UTF-8, and c3 opens a two-byte character that is cut short
  // by the end of the text.
  level.targetText = "10,\xff\xfe;junk\xc3";
  level.dropText = "\xe9\xe9";
  fs::path dir = fs::temp_directory_path() / ("pf-levels-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string odd = (dir / "zvkland_level_\xe9t\xe9.bytes").string();
  std::ofstream(odd, std::ios::binary) << std::string(reinterpret_cast<const char*>(level.Write().data()), level.ByteSize());
  std::string good = (dir / "zvkland_level_0001.bytes").string();
  fs::copy_file(kLevels + "/zvkland_level_0001.bytes", good);
  // Too large: refused before it is read, as is a device that never ends.
  std::ofstream(dir / "zvkland_level_0002.bytes", std::ios::binary) << std::string(LevelFile::kMaxFileBytes + 1, '\0');

  std::string out;
  EXPECT_EQ(RunCli({"check", dir.string(), "--json"}, &out), 1);
  std::istringstream lines(out);
  int reports = 0;
  for (std::string line; std::getline(lines, line); ++reports) {
    // With exceptions turned off, a line that does not parse gives a discarded value, which is no
    // object, so the assertion names the line instead of the test ending in a throw.
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object()) << line;
    if (j["file"] == "zvkland_level_0002.bytes") { EXPECT_NE(j["errors"].dump().find("too large"), std::string::npos) << line; }
  }
  EXPECT_EQ(reports, 3);
  // Both forms must agree on the exit code. The two calls may run in either order, but only one of
  // them writes to out.
  EXPECT_EQ(RunCli({"check", odd, "--json"}, &out), RunCli({"check", odd}));
  // The stray byte comes out as ef bf bd, the UTF-8 form of the replacement character, and the t
  // after it is kept.
  EXPECT_NE(out.find("zvkland_level_\xef\xbf\xbdt"), std::string::npos) << out;
  EXPECT_EQ(RunCli({"sim", good, "--seed", "1", "--json"}, &out), 0);
  std::string renamed = (dir / "\xff.bytes").string();
  fs::rename(good, renamed);
  EXPECT_EQ(RunCli({"sim", renamed, "--seed", "1", "--json"}, &out), 0);
  EXPECT_TRUE(nlohmann::json::parse(out, nullptr, false).is_object()) << out;

  // A device has no end to read to, so it must be turned down for what it is before any reading.
  // sim and the driver below have to refuse it in the same way.
  EXPECT_EQ(RunCli({"check", "/dev/zero", "--json"}, &out), 1);
  EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;
  EXPECT_EQ(RunCli({"sim", "/dev/zero", "--seed", "1"}), 1);
  GameStatus status;
  GamePlay board(status);
  BoardDriver driver(board);
  std::string error;
  EXPECT_FALSE(driver.StartLevelFile("/dev/zero", &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  fs::remove_all(dir);
}

TEST(LevelToolsTest, SimReplaysASeedExactly) {
  std::string file = kLevels + "/zvkland_level_0005.bytes";
  std::string a, b, c;
  ASSERT_EQ(RunCli({"sim", file, "--seed", "42", "--runs", "5", "--json"}, &a), 0);
  ASSERT_EQ(RunCli({"sim", file, "--seed", "42", "--runs", "5", "--json"}, &b), 0);
  // The seed and the bot both differ from the first two calls, so this shows that the output
  // depends on its options, not which of them made the difference.
  ASSERT_EQ(RunCli({"sim", file, "--seed", "43", "--runs", "5", "--bot", "random", "--json"}, &c), 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  auto j = nlohmann::json::parse(a);
  // Written by hand, the text is still what the JSON library writes for those values.
  EXPECT_EQ(j.dump() + "\n", a);
  std::string twoGoals;
  // Level 60 has two goals, so the comparison also covers the separators inside a targets list.
  ASSERT_EQ(RunCli({"sim", kLevels + "/zvkland_level_0060.bytes", "--seed", "3", "--runs", "3", "--json"}, &twoGoals), 0);
  EXPECT_EQ(nlohmann::json::parse(twoGoals).dump() + "\n", twoGoals);
  EXPECT_EQ(nlohmann::json::parse(twoGoals)["runs"][0]["targets"].size(), 2u);
  ASSERT_EQ(j["runs"].size(), 5u);
  for (const char* key : {"result", "moves_used", "targets", "score"}) EXPECT_TRUE(j["runs"][0].contains(key)) << key;
  EXPECT_GE(j["win_rate"].get<double>(), 0.0);
  EXPECT_LE(j["win_rate"].get<double>(), 1.0);
  EXPECT_EQ(RunCli({"sim", file}), 2) << "a seed is required";
}

TEST(LevelToolsTest, GreedyBotWinsEveryStarterLevel) {
  Log::SetMinimumLevel(LogLevel::Error);
  for (int n = 1; n <= 30; ++n) {
    // Pads to four digits: 7 becomes 0007 and 12 becomes 0012.
    std::string name = "zvkland_level_" + std::string(n < 10 ? "000" : "00") + std::to_string(n);
    auto bytes = ReadDataFile("LevelData/" + name + ".bytes");
    ASSERT_TRUE(bytes) << name;
    auto read = LevelFile::Read(*bytes);
    ASSERT_TRUE(read.file) << name;
    auto s = LevelSimulator::Play(LevelSimulator::InfoForFile(name), *read.file, 1000, 200, LevelBot::Kind::greedy);
    EXPECT_GE(s.winRate, 0.6) << name;
  }
}

TEST(LevelToolsTest, GreedyBotWinsObstacleLevelsOftenButNotAlways) {
  Log::SetMinimumLevel(LogLevel::Error);
  for (int n = 31; n <= 60; ++n) {
    // MapLevelName counts from 0, so n 31 passes index 30 and gets the name ending in 0031.
    std::string name = LevelPaths::MapLevelName(n - 1);
    auto bytes = ReadDataFile("LevelData/" + name + LevelPaths::kExtension);
    ASSERT_TRUE(bytes) << name;
    auto read = LevelFile::Read(*bytes);
    ASSERT_TRUE(read.file) << name;
    EXPECT_TRUE(LevelValidator::Check(*read.file, name).Ok()) << name;
    auto s = LevelSimulator::Play(LevelSimulator::InfoForFile(name), *read.file, 1, 200, LevelBot::Kind::greedy);
    EXPECT_GE(s.winRate, 0.4) << name;
    // The upper bound matters as much as the lower one: an obstacle level that the bot nearly
    // always wins fails too.
    EXPECT_LE(s.winRate, 0.9) << name;
  }
}

// A player sees every cage and rope on a cube, and no board starts with holes the refill
// cannot reach (under boxes, clocks, snowmen ...). Only a closed curtain hides empty cells.
TEST(LevelToolsTest, EveryMapLevelStartsWithEveryCellFilled) {
  Log::SetMinimumLevel(LogLevel::Error);
  for (int n = 1; n <= 60; ++n) {
    const std::string name = LevelPaths::MapLevelName(n - 1);
    auto bytes = ReadDataFile("LevelData/" + name + LevelPaths::kExtension);
    ASSERT_TRUE(bytes) << name;
    auto read = LevelFile::Read(*bytes);
    ASSERT_TRUE(read.file) << name;
    GameStatus status;
    GamePlay board(status);
    ASSERT_TRUE(board.StartLevelFromFile(LevelSimulator::InfoForFile(name), *read.file)) << name;
    // One step has to run before the cells are looked at, since the start refill fills cells that
    // the file leaves empty.
    board.Advance();
    const BoardBounds& b = board.mBorder();
    for (int y = b.minY; y <= b.maxY; ++y)
      for (int x = b.minX; x <= b.maxX; ++x) {
        const CellData* c = board.GetCell({x, y});
        // Places inside the bounds may have no cell at all, and a cell behind a closed curtain may
        // be empty.
        if (!c || c->curtainLock > 0) continue;
        EXPECT_TRUE(board.ElementOnCell({x, y})) << name << " (" << x << "," << y << ") starts empty"
                                                 << (c->cageLevel || c->ropeLevel ? " under a cover" : "");
      }
  }
}

TEST(LevelToolsTest, FirstLevelGuideHighlightsItsFirstGroup) {
  auto bytes = ReadDataFile("LevelData/guide_0001.bytes");
  ASSERT_TRUE(bytes);
  auto g = GuideData::Read(*bytes);
  ASSERT_TRUE(g.guide);
  // The guide file and the constant in the rules name the same cells, in the same order. Changing
  // one without the other fails here.
  EXPECT_EQ(g.guide->cells, std::vector<GridPos>(std::begin(BoardRules::kFirstLevelGuideCells),
                                                 std::end(BoardRules::kFirstLevelGuideCells)));
  for (const auto& t : g.guide->texts) EXPECT_FALSE(t.empty());
}

// Counts the calls, so a test can tell that a screen was shown once and not twice.
struct GuideScreens : BoardScreens {
  int guides = 0, errors = 0;
  void ShowSimpleGuide(const GuideData&) override { ++guides; }
  void ShowLevelError(std::string_view) override { ++errors; }
};

TEST(LevelToolsTest, DriverPlaysAMapLevelToAWin) {
  Log::SetMinimumLevel(LogLevel::Error);
  GameStatus status;
  GamePlay board(status);
  GuideScreens screens;
  board.SetScreens(&screens);
  // Seeded before the level starts, so the same cubes fall on each run of the test.
  board.Seed(3);
  BoardDriver driver(board);
  ASSERT_TRUE(driver.StartMapLevel(1));
  EXPECT_EQ(screens.guides, 1);
  EXPECT_EQ(status.GuideCells.size(), 3u);
  auto j = driver.Board();
  EXPECT_EQ(j["moves_used"], 0);
  EXPECT_EQ(j["targets"][0]["kind"], "cube");
  // The guided group is the only one at the start.
  EXPECT_TRUE(driver.TapCell(50, 83));
  EXPECT_EQ(driver.Board()["targets"][0]["collected"], 3);
  // The bot gets its own random source, apart from the board's.
  BoardRandom rng(1);
  // Ends on a win or a loss; the check after it tells which. If the bot finds no tap while the
  // game is still open, the assertion stops the loop.
  while (board.Result() == GamePlay::Outcome::playing) {
    auto tap = LevelBot::ChooseTap(board, LevelBot::Kind::greedy, rng);
    ASSERT_TRUE(tap);
    ASSERT_TRUE(driver.TapCell(tap->x, tap->y));
  }
  EXPECT_EQ(driver.Board()["result"], "win");

  EXPECT_FALSE(driver.StartMapLevel(9999)) << "past the map, so no file";
  EXPECT_EQ(screens.errors, 1) << "a missing level reports and leaves";
}

TEST(LevelToolsTest, DriverPlaysALevelFileToALoss) {
  Log::SetMinimumLevel(LogLevel::Error);
  GameStatus status;
  GamePlay board(status);
  int lives = 0;
  BoardHooks hooks;
  hooks.useLife = [&] { ++lives; };
  board.SetHooks(hooks);
  BoardDriver driver(board);
  // Two moves cannot bring 20 red cubes: the board starts with two, and the drop line names
  // yellow.
  std::string path = WriteTemp("zvkland_level_9997.bytes", test::MakeLevel({"ybyb", "rrbb"}, "cube,red,20,\n",
                                                                           "cube,yellow,1,1,\n", 2).Write());
  ASSERT_TRUE(driver.StartLevelFile(path));
  EXPECT_TRUE(driver.TapCell(0, 0));
  // The refused tap must not use up a move, because the second real tap still has to be the one
  // that ends the game.
  EXPECT_FALSE(driver.TapCell(9, 9)) << "no cell there";
  EXPECT_TRUE(driver.TapCell(2, 0));
  EXPECT_EQ(driver.Board()["result"], "lose");
  // The hook runs once for the whole lost game, not once for each move.
  EXPECT_EQ(lives, 1);

  std::string error;
  LevelFile bad = test::MakeLevel({"rr"});
  // The driver checks a level before it starts, so an empty drop table comes back as false with
  // the reason in error.
  bad.dropText.clear();
  EXPECT_FALSE(driver.StartLevelFile(WriteTemp("zvkland_level_9996.bytes", bad.Write()), &error));
  EXPECT_NE(error.find("drop table is empty"), std::string::npos) << error;
}

}  // namespace
}  // namespace pf
