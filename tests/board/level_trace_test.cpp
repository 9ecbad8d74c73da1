/*
 * Runs the simulator's level command in process, captures the trace it prints and parses it back,
 * so the writer and the reader are held to one text format. Hand-written traces then pin which
 * input is refused and with what message. The last test pins the text that reports two steps that
 * differ.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "board/tools/level_cli.hpp"
#include "board/tools/level_trace.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

std::optional<LevelTrace> Parse(const std::string& text, std::string* error = nullptr) {
  std::istringstream in(text);
  return LevelTrace::Parse(in, error);
}

TEST(LevelTrace, TheSimulatorsTraceReadsBackAsItWasPlayed) {
  std::string level = std::string(POPFALL_SOURCE_DIR) + "/data/LevelData/zvkland_level_0005.bytes";
  std::vector<std::string> args = {"sim", level, "--seed", "3", "--trace"};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not grow or change once argv is
  // filled.
  for (auto& a : args) argv.push_back(a.data());
  std::ostringstream captured;
  auto* old = std::cout.rdbuf(captured.rdbuf());
  const int rc = RunLevelCommand(int(argv.size()), argv.data());
  // std::cout must get its buffer back before an ASSERT can return, or it would keep writing into
  // the destroyed captured stream.
  std::cout.rdbuf(old);
  ASSERT_EQ(rc, 0);

  std::string error;
  auto trace = Parse(captured.str(), &error);
  ASSERT_TRUE(trace) << error << "\n" << captured.str();
  EXPECT_EQ(trace->level, level);
  EXPECT_EQ(trace->seed, 3u);
  ASSERT_FALSE(trace->steps.empty());
  // Every tap is a move, and the last step is the end.
  for (size_t i = 0; i < trace->steps.size(); ++i) EXPECT_EQ(trace->steps[i].movesUsed, int(i + 1));
  EXPECT_EQ(trace->steps.back().result, trace->result);
  EXPECT_EQ(trace->movesUsed, trace->steps.back().movesUsed);
  // Holds only if the command prints nothing but the trace, exactly as ToText writes it.
  EXPECT_EQ(trace->ToText(), captured.str());
}

TEST(LevelTrace, BadTracesAreRefusedWithTheLine) {
  const std::string head = "level a.bytes\nseed 1\n";
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {head + "tap 1 2 moves 1 goals 3/4 playing\n", "a trace needs a level, a seed and an end"},
      {"seed 1\nend win moves 0\n", "a trace needs a level, a seed and an end"},
      {"level a\nseed x\nend win moves 0\n", "line 2: bad seed x"},
      {head + "tap 1 2 moves 1 goals 3-4 playing\nend win moves 1\n", "line 3: bad goal 3-4"},
      {head + "tap 1 2 moves 1 goals 3/4 sleeping\nend win moves 1\n", "line 3: expected: tap"},
      {head + "tap 1 moves 1 goals 3/4 playing\nend win moves 1\n", "line 3: expected: tap"},
      {head + "end win moves 1\ntap 1 2 moves 1 goals playing\n", "line 4: nothing may follow the end"},
      {head + "jump 1 2\nend win moves 1\n", "line 3: unknown record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error));
    // rfind from position 0 tests for a prefix, so a message may go on after the expected part.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // Comments, blank lines and a level without goals are fine.
  auto ok = Parse("# a game\n" + head + "\ntap 1 2 moves 1 goals win  # the only tap\nend win moves 1\n");
  ASSERT_TRUE(ok);
  ASSERT_EQ(ok->steps.size(), 1u);
  EXPECT_TRUE(ok->steps[0].goals.empty());
}

TEST(LevelTrace, TheDifferenceNamesBothSteps) {
  LevelTrace::Step a{{1, 2}, 3, {{4, 5}}, "playing"};
  LevelTrace::Step b = a;
  EXPECT_EQ(LevelTrace::Difference(a, b), "");
  b.goals[0].first = 5;
  b.result = "win";
  EXPECT_EQ(LevelTrace::Difference(a, b),
            "traced \"tap 1 2 moves 3 goals 4/5 playing\", played \"tap 1 2 moves 3 goals 5/5 win\"");
}

}  // namespace
}  // namespace pf
