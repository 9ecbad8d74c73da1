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
#include <vector>

#include "board/files/level_validator.hpp"
#include "board/tools/board_json.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;


void PrintReport(const LevelReport& r) {
  std::cout << r.file << ": " << (r.Ok() ? "ok" : "REJECTED");
  if (r.isGuide) {
    std::cout << "  guide, " << r.cells << " highlighted cells\n";
  } else {
    std::cout << "  bounds x " << r.bounds.minX << "-" << r.bounds.maxX << " y " << r.bounds.minY << "-"
              << r.bounds.maxY << ", " << r.cells << " cells, " << r.moves << " moves\n";
    for (const auto& t : r.targets)
      std::cout << "  goal " << (t.region >= 0 ? "curtain " + std::to_string(t.region) + " " : "")
                << ItemTypeName(t.kind) << " " << ColorTypeName(t.colour) << ": required " << t.required
                << ", provided " << t.provided << "\n";
  }
  for (const auto& w : r.warnings) std::cout << "  warning: " << w << "\n";
  for (const auto& e : r.errors) std::cout << "  error: " << e << "\n";
}

int Check(const std::vector<std::string>& args) {
  std::string target;
  bool json = false;
  for (const auto& a : args) {
    if (a == "--json") json = true;
    else if (target.empty()) target = a;
  }
  if (target.empty()) {
    std::cerr << "usage: popfall level check FILE|DIR [--json]\n";
    return 2;
  }
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    for (const auto& entry : fs::directory_iterator(target, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".bytes") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(target);
  }
  bool anyRejected = false;
  for (const auto& p : files) {
    std::string name = p.stem().string();
    std::string bytes, why;
    LevelReport r;
    if (!ReadLevelFileBytes(p.string(), bytes, &why)) {
      r.file = p.filename().string();
      r.errors.push_back(why);
    } else {
      r = name.rfind("guide_", 0) == 0 ? LevelValidator::CheckGuideBytes(bytes, name)
                                       : LevelValidator::CheckBytes(bytes, name);
      r.file = p.filename().string();
    }
    anyRejected |= !r.Ok();
    if (json) std::cout << DumpJson(BoardJson::Report(r)) << "\n";
    else PrintReport(r);
  }
  if (files.empty()) {
    std::cerr << "no level files in " << target << "\n";
    return 1;
  }
  return anyRejected ? 1 : 0;
}

int Sim(const std::vector<std::string>& args) {
  std::string file;
  uint64_t seed = 0;
  bool haveSeed = false;
  int runs = 1;
  LevelBot::Kind bot = LevelBot::Kind::greedy;
  bool json = false;
  bool trace = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool hasValue = i + 1 < args.size();
    if (a == "--json") json = true;
    else if (a == "--trace") trace = true;
    else if (a == "--seed" && hasValue) {
      seed = std::strtoull(args[++i].c_str(), nullptr, 10);
      haveSeed = true;
    } else if (a == "--runs" && hasValue) runs = std::max(1, std::atoi(args[++i].c_str()));
    else if (a == "--bot" && hasValue) {
      std::string b = args[++i];
      if (b != "greedy" && b != "random") {
        std::cerr << "unknown bot " << b << "\n";
        return 2;
      }
      bot = b == "greedy" ? LevelBot::Kind::greedy : LevelBot::Kind::random;
    } else if (file.empty()) file = a;
  }
  if (file.empty() || !haveSeed) {
    std::cerr << "usage: popfall level sim FILE --seed S [--runs N] [--bot greedy|random] [--json | --trace]\n";
    return 2;
  }
  if (trace && (runs != 1 || json)) {
    std::cerr << "--trace prints one run: it takes neither --runs nor --json\n";
    return 2;
  }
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
    LevelSimulator::PlayOnce(LevelSimulator::InfoForFile(file), *read.file, seed, bot, &error, &t);
    if (!error.empty()) {
      std::cerr << file << ": " << error << "\n";
      return 1;
    }
    std::cout << t.ToText();
    return 0;
  }
  auto start = std::chrono::steady_clock::now();
  auto summary = LevelSimulator::Play(LevelSimulator::InfoForFile(file), *read.file, seed, runs, bot);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!summary.error.empty()) {
    std::cerr << file << ": " << summary.error << "\n";
    return 1;
  }
  double mps = seconds > 0 ? summary.moves / seconds : 0;
  if (json) {
    std::cout << DumpJson(LevelSimulator::ToJson(summary, fs::path(file).filename().string(), seed, bot)) << "\n";
    std::cerr << "moves per second: " << long(mps) << "\n";  // timing stays out of the JSON
  } else {
    for (const auto& r : summary.runs) {
      std::cout << "seed " << r.seed << ": " << BoardJson::OutcomeName(r.result) << ", moves " << r.movesUsed << "/"
                << r.movesAllowed << ", score " << r.score;
      for (const auto& t : r.targets)
        std::cout << ", " << ItemTypeName(t.kind) << " " << ColorTypeName(t.colour) << " " << t.collected << "/"
                  << t.required;
      std::cout << "\n";
    }
    std::printf("win_rate %.3f  mean_moves_left %.2f  moves per second %ld\n", summary.winRate,
                summary.meanMovesLeft, long(mps));
  }
  return 0;
}

}  // namespace

int RunLevelCommand(int argc, char** argv) {
  if (argc < 1) {
    std::cerr << "usage: popfall level check|sim ...\n";
    return 2;
  }
  std::string command = argv[0];
  std::vector<std::string> args(argv + 1, argv + argc);
  if (command == "check") return Check(args);
  if (command == "sim") return Sim(args);
  std::cerr << "unknown level command " << command << "\n";
  return 2;
}

}  // namespace pf
