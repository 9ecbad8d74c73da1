/*
 * Checks how text becomes actions: script lines into commands, argument strings into numbers, and
 * command-line words into options. The script tests run a stream through ScriptRunner with a small
 * table whose handlers append to a log, so each case can compare status, error text and the
 * commands that really ran. The number and option tests call the parsers directly with accepted
 * and refused inputs. Each test builds its own state, so their order does not matter.
 */
#include "app/driver/script_runner.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/boot/app_options.hpp"

namespace pf {
namespace {

// The handlers keep a reference to the log, so it must outlive the returned table.
CommandTable TestTable(std::vector<std::string>& log) {
  CommandTable t;
  t.Register({"say", "say WORD", "echo a word", [&log](const ScriptArgs& a, std::ostream& out) {
                // Runs before the log is touched: a bare "say" throws here and leaves the log
                // empty.
                ExpectArgs(a, 1, 1, "say WORD");
                log.push_back(a[0]);
                out << "{\"said\":\"" << a[0] << "\"}\n";
              }});
  t.Register({"count", "count N", "needs a number", [&log](const ScriptArgs& a, std::ostream&) {
                // ArgInt is evaluated before push_back, so "count x" throws without adding an
                // entry.
                log.push_back(std::to_string(ArgInt(a, 0, "count")));
              }});
  return t;
}

TEST(ScriptRunnerTest, RunsLinesSkipsCommentsAndStopsAtFirstBadLine) {
  struct Case { const char* script; int status; const char* err; std::vector<std::string> ran; };
  const Case cases[] = {
      {"say hi\n# note\n\nsay \"two words\" # trailing\n", 0, "", {"hi", "two words"}},
      {"say a\nfly away\nsay b\n", 2, "script:2: unknown command: fly\n", {"a"}},
      {"count 3\ncount x\n", 2, "script:2: bad count: x\n", {"3"}},
      {"say\n", 2, "script:1: usage: say WORD\n", {}},
      {"say \"open\n", 2, "script:1: unclosed quote\n", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> log;
    CommandTable table = TestTable(log);
    std::ostringstream out, err;
    std::istringstream in(c.script);
    ScriptRunner runner(table, out, err);
    EXPECT_EQ(runner.Run(in), c.status) << c.script;
    EXPECT_EQ(err.str(), c.err) << c.script;
    EXPECT_EQ(log, c.ran) << c.script;
  }
}

TEST(ScriptRunnerTest, NumbersAreReadWholeAndFinite) {
  struct Case { const char* text; bool isInt, isNumber; };
  // A number must fill the whole text, without a leading space or plus sign. 2147483648 is one
  // past the largest 32-bit int, so only the double reader takes it, while 1e999 is too large even
  // for a double.
  const Case cases[] = {
      {"42", true, true},      {"-3", true, true},      {"2.5", false, true},   {"1e3", false, true},
      {"", false, false},      {"3x", false, false},    {" 3", false, false},   {"+3", false, false},
      {"0x10", false, false},  {"inf", false, false},   {"nan", false, false},  {"1e999", false, false},
      {"2147483648", false, true},
  };
  for (const auto& c : cases) {
    ScriptArgs args{c.text};
    if (c.isInt) EXPECT_NO_THROW(ArgInt(args, 0, "n")) << c.text;
    else EXPECT_THROW(ArgInt(args, 0, "n"), ScriptError) << c.text;
    if (c.isNumber) EXPECT_NO_THROW(ArgDouble(args, 0, "n")) << c.text;
    else EXPECT_THROW(ArgDouble(args, 0, "n"), ScriptError) << c.text;
  }
  // UnknownName only builds the error, so its text can be checked without a throw.
  EXPECT_STREQ(UnknownName("window type", "Nope", {"A", "B"}).what(), "unknown window type Nope; one of: A, B");
}

TEST(AppOptionsTest, ParsesAndRejects) {
  struct Case { std::vector<const char*> argv; const char* error; };  // error nullptr: accepted
  // Errors are matched as substrings, so the parser may add detail around them.
  // 18446744073709551615 is the largest unsigned 64-bit value and still a valid seed; 30 February
  // has the right form but is no real day.
  const Case cases[] = {
      {{"popfall", "--headless", "--script", "-", "--seed", "7", "--clock", "2026-12-30T12:00:00Z"}, nullptr},
      {{"popfall", "--script", "x.txt", "--window", "360x640"}, nullptr},  // a script watched in a window
      {{"popfall", "--headless"}, "--headless needs --script"},
      {{"popfall", "--headless", "--list-windows"}, nullptr},
      {{"popfall", "--clock", "noon"}, "bad --clock"},
      {{"popfall", "--clock", "2026-02-30T12:00:00Z"}, "bad --clock"},
      {{"popfall", "--seed"}, "--seed needs a value"},
      {{"popfall", "--seed", "-1"}, "bad --seed"},
      {{"popfall", "--seed", "abc"}, "bad --seed"},
      {{"popfall", "--seed", "18446744073709551615"}, nullptr},
      {{"popfall", "--frobnicate"}, "unknown option: --frobnicate"},
      {{"popfall", "level", "check", "data/LevelData"}, nullptr},
      {{"popfall", "--window", "360x640"}, nullptr},
      {{"popfall", "--window", "720x1280junk"}, "at least 100x100"},
      {{"popfall", "--window", "50x640"}, "at least 100x100"},
      {{"popfall", "--server", "http://127.0.0.1:8787"}, nullptr},
      {{"popfall", "--server", "127.0.0.1:8787"}, "bad --server"},
      {{"popfall", "--server"}, "--server needs a value"},
  };
  for (const auto& c : cases) {
    AppOptions o;
    std::string error;
    std::vector<char*> argv;
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    // The label reads argv[1], so each row needs at least one word after the program name.
    EXPECT_EQ(ParseAppOptions(static_cast<int>(argv.size()), argv.data(), o, error), c.error == nullptr) << c.argv[1];
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  AppOptions o;
  std::string error;
  const char* argv[] = {"popfall", "--headless", "--script", "-", "--seed", "7", "--clock", "2026-12-30T12:00:00Z"};
  ASSERT_TRUE(ParseAppOptions(8, const_cast<char**>(argv), o, error));
  EXPECT_EQ(o.seed.value_or(0), 7u);
  // The --clock text is taken as UTC and held as seconds since the Unix epoch; reading it as local
  // time would shift this value.
  EXPECT_EQ(o.clock_utc.value_or(0), 1798632000);
}

}  // namespace
}  // namespace pf
