// Random driver lines, seeded: the game never crashes on them, and a line it cannot run ends
// the script with exit status 2 and "script:LINE: message" for that line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

// The usage of every command, read from --help so that new commands are fuzzed too.
std::vector<std::string> Usages() {
  auto help = RunPopfall("--help");
  std::vector<std::string> usages;
  std::istringstream in(help.out.substr(help.out.find("script commands")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.size() < 3) continue;
    usages.push_back(line.substr(2, line.find("  ", 2) - 2));
  }
  return usages;
}

class LineMaker {
 public:
  LineMaker(std::uint32_t seed, std::string saveDir) : rng_(seed), saveDir_(std::move(saveDir)) {}

  // Mostly lines shaped like a command's usage with odd values in its places, sometimes bent.
  std::string Line(const std::vector<std::string>& usages) {
    if (Chance(0.05)) return Garbage();
    std::string usage = Pick(usages);
    // "pref get KEY | pref set KEY VALUE [..]": one of the forms.
    std::vector<std::string> forms;
    for (std::size_t at = 0;;) {
      std::size_t bar = usage.find(" | ", at);
      forms.push_back(usage.substr(at, bar == std::string::npos ? bar : bar - at));
      if (bar == std::string::npos) break;
      at = bar + 3;
    }
    std::istringstream words(Pick(forms));
    std::vector<std::string> out;
    for (std::string w; words >> w;) {
      const bool optional = w.front() == '[';
      if (optional) w = w.substr(1, w.size() - 2);
      if (optional && Chance(0.5)) continue;
      std::vector<std::string> choices;
      for (std::size_t at = 0;;) {
        std::size_t bar = w.find('|', at);
        choices.push_back(w.substr(at, bar == std::string::npos ? bar : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
      }
      const std::string& part = Pick(choices);
      const bool placeholder = std::none_of(part.begin(), part.end(), [](unsigned char c) { return std::islower(c); });
      if (part == "FILE.png") out.push_back(saveDir_ + "/shot.png");
      else if (out.empty() || !placeholder) out.push_back(part);
      else out.push_back(part == "N" || part == "S" ? Count() : Value());
    }
    if (Chance(0.1)) out.push_back(Value());
    if (Chance(0.05) && out.size() > 1) out.pop_back();
    std::string line;
    for (const auto& w : out) line += (line.empty() ? "" : " ") + Quote(w);
    return line;
  }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng_)];
  }
  std::string Quote(const std::string& w) {
    return w.empty() || w.find_first_of(" \t#") != std::string::npos ? "\"" + w + "\"" : w;
  }
  // Frame counts, seconds and level numbers: small enough to run quickly when accepted.
  std::string Count() {
    static const std::vector<std::string> pool = {"0",   "1",     "2",  "3",    "0.5",     "-1",     "inf",
                                                  "nan", "1e300", "31", "3000", "5184001", "86401.5", "abc"};
    return Chance(0.05) ? Garbage() : Pick(pool);
  }
  // Any other value; numbers that take long to run only where a count is not read.
  std::string Value() {
    static const std::vector<std::string> pool = {
        "0", "1", "2", "3", "7", "48", "83", "-1", "0.5", "2.5", "1e300", "-1e300", "inf", "nan", "1e999",
        "2147483648", "-2147483649", "5184001", "86401", "0x10", "", "abc", "x", "set", "get", "next",
        "2026-12-30T12:00:00Z", "2026-02-30", "2026-12-30T12:00:00+99:99", "en", "de", "99",
        "LoadingWindow", "CurtainCoverWindow", "watchAdsToAddLive", "ButtonPlay", "GamePlay/Board",
        "PlayVideoComplete", "true", "/etc/passwd", "/nonexistent.bytes", "zvk_MusicMuteKey", "int", "string",
        "{\"a\":[[[[1]]]]}", "\xff\xfe", "caf\xc3\xa9", std::string(300, 'w')};
    if (Chance(0.1)) return Garbage();
    return Pick(pool);
  }
  std::string Garbage() {
    std::string s;
    const int n = std::uniform_int_distribution<int>(0, 24)(rng_);
    for (int i = 0; i < n; ++i) {
      char c = char(std::uniform_int_distribution<int>(1, 255)(rng_));
      if (c == '\n' || c == '\r') c = ' ';
      s += c;
    }
    return s;
  }

  std::mt19937 rng_;
  std::string saveDir_;
};

// Each seed makes one list of lines, played after a start that reaches the map or a level.
// A bad line ends a run; the next run goes on from the line after it, so every line is tried.
TEST(DriverFuzz, RandomLinesNeverCrashAndABadLineStopsWithItsNumber) {
  const auto usages = Usages();
  ASSERT_GE(usages.size(), 20u);
  const std::regex scriptError("(^|\n)script:([0-9]+): [^\n]+\n$");
  const std::vector<std::vector<std::string>> starts = {{}, {"seconds 4"}, {"level 2"}, {"level 31", "tap-cell 48 82"}};
  constexpr int kLines = 24, kRunsPerSeed = 12;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SaveDir save;
    LineMaker maker(seed, save.Path());
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(maker.Line(usages));
    const auto& start = starts[seed % starts.size()];
    std::size_t next = 0;
    for (int runs = 0; runs < kRunsPerSeed && next < lines.size(); ++runs) {
      std::string script;
      for (const auto& l : start) script += l + "\n";
      for (std::size_t i = next; i < lines.size(); ++i) script += lines[i] + "\n";
      auto run = RunPopfall(Headless(save), script);
      SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + script);
      ASSERT_TRUE(run.status == 0 || run.status == 2) << "status " << run.status << "\n" << run.err;
      if (run.status == 0) break;  // ran to its end or quit
      std::smatch m;
      ASSERT_TRUE(std::regex_search(run.err, m, scriptError)) << run.err;
      const std::size_t bad = std::stoul(m[2]);
      ASSERT_GT(bad, start.size()) << run.err;
      ASSERT_LE(bad, start.size() + lines.size() - next) << run.err;
      next += bad - start.size();
    }
  }
}

}  // namespace
}  // namespace pf
