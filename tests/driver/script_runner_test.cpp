#include "app/driver/script_runner.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/boot/app_options.hpp"

namespace pf {
namespace {

CommandTable TestTable(std::vector<std::string>& log) {
  CommandTable t;
  t.Register({"say", "say WORD", "echo a word", [&log](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 1, 1, "say WORD");
                log.push_back(a[0]);
                out << "{\"said\":\"" << a[0] << "\"}\n";
              }});
  t.Register({"count", "count N", "needs a number", [&log](const ScriptArgs& a, std::ostream&) {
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

TEST(AppOptionsTest, ParsesAndRejects) {
  struct Case { std::vector<const char*> argv; bool ok; };
  const Case cases[] = {
      {{"popfall", "--headless", "--script", "-", "--seed", "7", "--clock", "2026-12-30T12:00:00Z"}, true},
      {{"popfall", "--script", "x.txt", "--window", "360x640"}, true},  // a script watched in a window
      {{"popfall", "--clock", "noon"}, false},
      {{"popfall", "--seed"}, false},
      {{"popfall", "--frobnicate"}, false},
      {{"popfall", "level", "check", "data/LevelData"}, true},
      {{"popfall", "--window", "360x640"}, true},
  };
  for (const auto& c : cases) {
    AppOptions o;
    std::string error;
    std::vector<char*> argv;
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    EXPECT_EQ(ParseAppOptions(static_cast<int>(argv.size()), argv.data(), o, error), c.ok) << c.argv[1];
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
  AppOptions o;
  std::string error;
  const char* argv[] = {"popfall", "--headless", "--seed", "7", "--clock", "2026-12-30T12:00:00Z"};
  ASSERT_TRUE(ParseAppOptions(6, const_cast<char**>(argv), o, error));
  EXPECT_EQ(o.seed.value_or(0), 7u);
  EXPECT_EQ(o.clock_utc.value_or(0), 1798632000);
}

}  // namespace
}  // namespace pf
