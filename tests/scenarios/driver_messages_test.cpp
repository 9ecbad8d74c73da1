// What a new user meets at the command line and in the driver: one clear message per mistake.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

// Stderr is compared whole, not searched, so a second line or a changed word fails the case.
// Stdout has to stay empty, which keeps errors out of the way of a caller that reads the output.
TEST(DriverMessages, AnOptionErrorIsOneLinePointingAtHelp) {
  struct Case {
    std::string args;
    std::string error;
  };
  const Case cases[] = {
      {"--frobnicate", "popfall: unknown option: --frobnicate (see popfall --help)\n"},
      {"--window 720x1280junk",
       "popfall: bad --window (want WIDTHxHEIGHT, at least 100x100): 720x1280junk (see popfall --help)\n"},
      {"--headless --seed 1", "popfall: --headless needs --script FILE|- (see popfall --help)\n"},
      {"--seed -1", "popfall: bad --seed (want a whole number 0-18446744073709551615): -1 (see popfall --help)\n"},
      {"level", "popfall: level needs check or sim (see popfall --help)\n"},
  };
  for (const Case& c : cases) {
    // Status 2 marks a command line that cannot be used. The display test below expects 1 for a
    // valid command line that cannot start.
    auto run = RunPopfall(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
}

TEST(DriverMessages, AWindowWithoutADisplaySaysSoAndEnds) {
  SaveDir save;
  // Headless() is left out here, so the run has to ask for a window.
  auto run = RunPopfall("--save-dir '" + save.Path() + "'");  // the runner's video driver draws nowhere
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("popfall: no display found"), std::string::npos) << run.err;
  // The play script says it before it builds anything.
  const std::string play = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(POPFALL_SOURCE_DIR) +
                           "/scripts/play' >/dev/null 2>&1";
  // std::system returns a wait status, not the exit code, so WIFEXITED has to hold before
  // WEXITSTATUS means anything. The env prefix removes both display variables, which makes the
  // result the same on a desktop machine.
  int raw = std::system(play.c_str());
  EXPECT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
}

TEST(DriverMessages, TheLevelToolsRunWithoutTheGameAndAMissingGameIsOneError) {
  // popfall plays `level` itself and hands everything else to the game beside it.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("popfall_front_" + std::to_string(::getpid()));
  // The process id in the name keeps test processes that run at once apart. A folder left behind
  // is accepted, and overwrite_existing does the same for the copy below.
  std::filesystem::create_directories(dir);
  const std::filesystem::path front = dir / "popfall";
  std::filesystem::copy_file(POPFALL_BINARY, front, std::filesystem::copy_options::overwrite_existing);
  const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
  // Each call truncates both output files, so they hold the last run only and must be read before
  // the next one. A shell that did not exit normally gives -1, which matches no expected status.
  auto run = [&](const std::string& args) {
    int raw = std::system(("'" + front.string() + "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(run("level check '" + std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/zvkland_level_0001.bytes'"), 0);
  EXPECT_NE(test::ReadAll(out).find("zvkland_level_0001.bytes: ok"), std::string::npos);
  for (const char* args : {"--help", "--list-windows", "--headless --script -"}) {
    EXPECT_EQ(run(args), 1) << args;
    const std::string e = test::ReadAll(err);
    // rfind with position 0 tests for a prefix. dir / "" adds the trailing separator, so the error
    // must name a path inside this folder.
    EXPECT_EQ(e.rfind("popfall: cannot start the game " + (dir / "").string(), 0), 0u) << e;
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
  }
  // EXPECT failures do not return from the test, so this cleanup is still reached after a failed
  // check.
  std::filesystem::remove_all(dir);
}

TEST(DriverMessages, OutOfRangeTimesAndCellsStopTheScript) {
  struct Case {
    std::string script;  // the last line is the bad one
    std::string message;
  };
  const Case cases[] = {
      {"frames 5184001", "frame count out of range (0-5184000): 5184001"},
      {"frames -1", "frame count out of range"},
      {"seconds inf", "bad seconds: inf"},
      {"clock advance inf", "bad seconds: inf"},
      {"clock advance nan", "bad seconds: nan"},
      {"clock advance 1e300", "clock advance 1e300 leaves the years 0000-9999"},
      {"clock advance -1e300", "clock advance -1e300 leaves the years 0000-9999"},
      {"clock set 2026-02-30", "bad time (want a date that exists"},
      {"clock set 2026-12-30T12:00:00+99:99", "bad time"},
      {"level 1\ntap-cell 0 0", "cell 0 0 is not on the board (x 46-54, y 79-89)"},
      {"level 1\ntap-cell 50 2147483647", "cell 50 2147483647 is not on the board"},
      {"video nope", "unknown placement nope; one of: freeCoin_ShopUI, freeCoin_LvUI,"},
      {"video autoMax", "unknown placement autoMax"},
      {"open Nope", "unknown window type Nope; one of: "},
      {"language xx", "unknown language xx; one of: en, zh-Hans, zh-Hant, fr,"},
  };
  // Each case has its own process and save folder, so a moved clock or a started level cannot
  // reach the next case.
  for (const Case& c : cases) {
    SaveDir save;
    auto run = RunPopfall(Headless(save), c.script + "\n");
    // The bad line's number is the count of newlines before it plus one: "level 1\ntap-cell 0 0"
    // holds one newline, so "script:2: " is expected. The newline added for the run is not
    // counted.
    const int line = int(std::count(c.script.begin(), c.script.end(), '\n')) + 1;
    EXPECT_EQ(run.status, 2) << c.script;
    // A search is used because many table entries hold only the start of the message.
    EXPECT_NE(run.err.find("script:" + std::to_string(line) + ": " + c.message), std::string::npos)
        << c.script << "\n" << run.err;
  }
  SaveDir save;
  auto window = RunPopfall(Headless(save), "open Nope\n");
  EXPECT_NE(window.err.find("LoadingWindow"), std::string::npos) << "the valid names are listed";
}

TEST(DriverMessages, TheClockMovesWithinRealDates) {
  SaveDir save;
  // Noon at +02:00 is 10:00 UTC. A day of 86400 seconds then leads from the leap day to 1 March,
  // and half a second back is 09:59:59.5, which prints with its fraction dropped.
  auto run = RunPopfall(Headless(save), "clock set 2028-02-29T12:00:00+02:00\nclock advance 86400\nclock advance -0.5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto j = run.Json();
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0]["clock"], "2028-02-29T10:00:00Z");
  EXPECT_EQ(j[1]["clock"], "2028-03-01T10:00:00Z");
  EXPECT_EQ(j[2]["clock"], "2028-03-01T09:59:59Z");
}

}  // namespace
}  // namespace pf
