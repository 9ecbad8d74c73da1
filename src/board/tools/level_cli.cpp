/*
 * Runs the two level commands: check validates one file or a directory of them, and sim plays a
 * file with a bot from a given seed. RunLevelCommand picks the command, which parses its own
 * arguments before it opens a file. Results go to standard output; usage and read problems, and
 * timing under --json, go to standard error. The return value is 0 for success, 1 for a file that
 * failed and 2 for a wrong command line.
 */
#include "board/tools/level_cli.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/files/level_validator.hpp"
#include "board/tools/board_json.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"
#include "engine/number_text.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Every warning and error line starts with its file, so a directory run can be grepped; a file
// that did not read shows no board figures (they would all be zero).
void PrintReport(const LevelReport& r) {
  std::cout << r.file << ": " << (r.Ok() ? "ok" : "REJECTED");
  // A guide without highlighted cells is still labelled as one, while a level without cells gets
  // no figures.
  if (r.isGuide) {
    std::cout << "  guide";
    if (r.cells > 0) std::cout << ", " << r.cells << " highlighted cells";
  } else if (r.cells > 0) {
    std::cout << "  bounds x " << r.bounds.minX << "-" << r.bounds.maxX << " y " << r.bounds.minY << "-"
              << r.bounds.maxY << ", " << r.cells << " cells, " << r.moves << " moves";
  }
  std::cout << "\n";
  // A negative region means the goal belongs to no curtain, so the curtain prefix is left out.
  for (const auto& t : r.targets)
    std::cout << "  goal " << (t.region >= 0 ? "curtain " + std::to_string(t.region) + " " : "")
              << ItemTypeName(t.kind) << " " << ColorTypeName(t.colour) << ": required " << t.required
              << ", provided " << t.provided << "\n";
  for (const auto& w : r.warnings) std::cout << r.file << ": warning: " << w << "\n";
  for (const auto& e : r.errors) std::cout << r.file << ": error: " << e << "\n";
}

int Usage(const std::string& problem, const char* usage) {
  std::cerr << "popfall level: " << problem << "\nusage: " << usage << "\n";
  return 2;
}

constexpr const char* kCheckUsage = "popfall level check FILE|DIR [--json]";
constexpr const char* kSimUsage = "popfall level sim FILE --seed S [--runs N] [--bot greedy|random] [--json | --trace]";
constexpr int kMaxRuns = 100000;

int Check(const std::vector<std::string>& args) {
  std::string target;
  bool json = false;
  // rfind with position 0 can match only at the very start, so it serves as a prefix test: "--x"
  // is an option, "a--x" a path.
  for (const auto& a : args) {
    if (a == "--json") json = true;
    else if (a.rfind("--", 0) == 0) return Usage("unknown option " + a, kCheckUsage);
    else if (target.empty()) target = a;
    else return Usage("one FILE or DIR, not also " + a, kCheckUsage);
  }
  if (target.empty()) return Usage("no FILE or DIR", kCheckUsage);
  std::vector<fs::path> files;
  int skipped = 0;
  std::error_code ec;
  // A path that does not exist also gives false here. It is then handled as a single file, and the
  // failed read shows up as a rejected report.
  const bool directory = fs::is_directory(target, ec);
  if (directory) {
    // If the directory cannot be opened, the iterator equals the end iterator and the loop body
    // never runs, so ec is tested after it. Subdirectories are not entered; they count as skipped.
    for (const auto& entry : fs::directory_iterator(target, ec)) {
      // A separate error code keeps trouble with one entry out of ec. Such an entry is skipped and
      // does not end the whole check.
      std::error_code type;
      if (entry.is_regular_file(type) && entry.path().extension() == ".bytes") files.push_back(entry.path());
      else ++skipped;
    }
    if (ec) {
      std::cerr << target << ": cannot be listed: " << ec.message() << "\n";
      return 1;
    }
    // Directory iteration order is unspecified; sorting makes the output repeatable.
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(target);
  }
  int rejected = 0;
  for (const auto& p : files) {
    std::string name = p.stem().string();
    std::string bytes, why;
    LevelReport r;
    if (!ReadLevelFileBytes(p.string(), bytes, &why)) {
      r.file = p.filename().string();
      r.errors.push_back(why);
    } else {
      // The file name alone decides the validator: "guide_7.bytes" has the stem "guide_7" and is
      // read as a guide.
      r = name.rfind("guide_", 0) == 0 ? LevelValidator::CheckGuideBytes(bytes, name)
                                       : LevelValidator::CheckBytes(bytes, name);
      // Set after the validator, whose result replaces the whole report. It was given the stem,
      // and this puts the name with its extension into the output.
      r.file = p.filename().string();
    }
    rejected += r.Ok() ? 0 : 1;
    if (json) std::cout << DumpJson(BoardJson::Report(r)) << "\n";
    else PrintReport(r);
  }
  if (directory) {
    // Stays off standard output under --json, which holds one report per line.
    std::ostream& summary = json ? std::cerr : std::cout;
    summary << target << ": " << files.size() << " files checked, " << files.size() - size_t(rejected) << " ok, "
            << rejected << " rejected, " << skipped << " skipped (not .bytes files)\n";
  }
  // Only a directory can get here with an empty list, since a single target is always added.
  // Finding nothing to check counts as a failure, so a mistyped directory does not pass.
  if (files.empty()) {
    std::cerr << "no level files in " << target << "\n";
    return 1;
  }
  return rejected ? 1 : 0;
}

// `started`: when the command began. The rate it prints is over the command's whole time, so it
// tells what a caller waits, not only the play.
int Sim(const std::vector<std::string>& args, std::chrono::steady_clock::time_point started) {
  std::string file;
  uint64_t seed = 0;
  bool haveSeed = false;
  int runs = 1;
  LevelBot::Kind bot = LevelBot::Kind::greedy;
  bool json = false;
  bool trace = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--seed" || a == "--runs" || a == "--bot";
    // Checked once for the three options that take a value, so the ++i in their branches cannot
    // run past the end.
    if (takesValue && i + 1 >= args.size()) return Usage(a + " needs a value", kSimUsage);
    if (a == "--json") {
      json = true;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--seed") {
      if (!ParseNumber(std::string_view(args[++i]), seed))
        return Usage("bad --seed (want a whole number 0-18446744073709551615): " + args[i], kSimUsage);
      // Zero is a valid seed, so a flag and not the value records that one was given.
      haveSeed = true;
    } else if (a == "--runs") {
      if (!ParseNumber(std::string_view(args[++i]), runs) || runs < 1 || runs > kMaxRuns)
        return Usage("bad --runs (want 1-" + std::to_string(kMaxRuns) + "): " + args[i], kSimUsage);
    } else if (a == "--bot") {
      const std::string& b = args[++i];
      if (b != "greedy" && b != "random") return Usage("unknown bot " + b + "; one of: greedy, random", kSimUsage);
      bot = b == "greedy" ? LevelBot::Kind::greedy : LevelBot::Kind::random;
    } else if (a.rfind("--", 0) == 0) {
      return Usage("unknown option " + a, kSimUsage);
    } else if (file.empty()) {
      file = a;
    } else {
      return Usage("one FILE, not also " + a, kSimUsage);
    }
  }
  // These tests wait until all arguments are read, so the order of options does not matter.
  if (file.empty()) return Usage("no FILE", kSimUsage);
  if (!haveSeed) return Usage("no --seed", kSimUsage);
  if (trace && (runs != 1 || json)) return Usage("--trace prints one run: it takes neither --runs nor --json", kSimUsage);
  std::string bytes, why;
  if (!ReadLevelFileBytes(file, bytes, &why)) {
    std::cerr << file << ": " << why << "\n";
    return 1;
  }
  auto read = LevelFile::Read(bytes);
  if (!read.file) {
    std::cerr << file << ": rejected: " << read.error << "\n";
    return 1;
  }
  // The board's own log lines would drown the report.
  Log::SetMinimumLevel(LogLevel::Error);
  if (trace) {
    LevelTrace t;
    t.level = file;
    std::string error;
    // PlayOnce reports failure through the error text, so an empty string is what marks the trace
    // as usable.
    LevelSimulator::PlayOnce(LevelSimulator::InfoForFile(file), *read.file, seed, bot, &error, &t);
    if (!error.empty()) {
      std::cerr << file << ": " << error << "\n";
      return 1;
    }
    std::cout << t.ToText();
    return 0;
  }
  auto summary = LevelSimulator::Play(LevelSimulator::InfoForFile(file), *read.file, seed, runs, bot,
                                      LevelSimulator::ThreadsFor(runs));
  if (!summary.error.empty()) {
    std::cerr << file << ": " << summary.error << "\n";
    return 1;
  }
  // Reads the clock when called, so printing done before the call is included. 5000 moves after
  // 0.5 seconds give 10000; the test for zero avoids a division by zero on a coarse clock.
  auto movesPerSecond = [&] {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return seconds > 0 ? long(double(summary.moves) / seconds) : 0L;
  };
  if (json) {
    std::cout << LevelSimulator::JsonText(summary, fs::path(file).filename().string(), seed, bot) << "\n"
              << std::flush;
    std::cerr << "moves per second: " << movesPerSecond() << "\n";  // timing stays out of the JSON
  } else {
    // One line per run, with each goal as collected/required, so a lost run shows which goal fell
    // short.
    for (const auto& r : summary.runs) {
      std::cout << "seed " << r.seed << ": " << BoardJson::OutcomeName(r.result) << ", moves " << r.movesUsed << "/"
                << r.movesAllowed << ", score " << r.score;
      for (const auto& t : r.targets)
        std::cout << ", " << ItemTypeName(t.kind) << " " << ColorTypeName(t.colour) << " " << t.collected << "/"
                  << t.required;
      std::cout << "\n";
    }
    // The next line goes through printf. Flushing first keeps the run lines ahead of it even if
    // the two stream libraries buffer separately.
    std::cout << std::flush;
    std::printf("win_rate %.3f  mean_moves_left %.2f  moves per second %ld\n", summary.winRate,
                summary.meanMovesLeft, movesPerSecond());
  }
  return 0;
}

}  // namespace

int RunLevelCommand(int argc, char** argv) {
  // Taken before anything else, so the rate from sim also covers argument parsing and file
  // reading.
  const auto started = std::chrono::steady_clock::now();
  if (argc < 1) return Usage("check or sim?", "popfall level check|sim ...");
  // Here argv[0] is the subcommand, not the program name, so the caller must pass the arguments
  // with the leading words removed.
  std::string command = argv[0];
  std::vector<std::string> args(argv + 1, argv + argc);
  if (command == "check") return Check(args);
  if (command == "sim") return Sim(args, started);
  return Usage("unknown level command " + command + "; one of: check, sim", "popfall level check|sim ...");
}

}  // namespace pf
