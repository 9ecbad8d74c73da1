// Checks the map's level files and plays each with the greedy bot over seeds 1-200, then holds
// every win rate against the band its difficulty mark names:
//
//   popfall_level_sweep DATA_DIR [--sample] [--threads T] [--csv OUT] [--compare CSV]
//
// The files are every map level of LevelData (1-3649), the "_K" variants the difficulty table
// names (each one band easier than the one before: a hard level's first variant is normal, a
// very hard level's first is hard and its second normal) and the B set in LevelData_B. --sample
// takes levels 1-60 and a fixed spread of the rest. The full sweep also plays the thief chase's
// 50 copy levels (very hard) and the variants its own table names, and the two holiday level
// sets (normal). --csv writes one row a file; --compare
// fails on any row that differs from the kept results (a rule change that moves a level shows
// there). Exit status 1 when a file is refused, falls outside its band or differs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/core/kind_rules.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"
#include "level_bands.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/level_text_tables.hpp"

using namespace pf;
using namespace pf::authoring;
namespace fs = std::filesystem;

namespace {

constexpr int kMapLevels = 3649;
constexpr int kSampleAuthored = 60;
constexpr int kSampleStep = 61;
constexpr int kThiefCopies = 50;  // 61, 122, ... every 61st level after the authored ones

struct Entry {
  std::string relative;  // "LevelData/zvkland_level_0065_3.bytes"
  int number = 0;
  Band band = Band::normal;
  // Results.
  bool checked = false;
  std::string problem;
  int moves = 0;
  double rate = 0;
  double movesLeft = 0;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool InSample(int n) { return n <= kSampleAuthored || n % kSampleStep == 0 || n == kMapLevels; }

std::string Row(const Entry& e) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s,%s,%d,%.3f,%.2f", e.relative.c_str(), BandName(e.band), e.moves, e.rate,
                e.movesLeft);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: popfall_level_sweep DATA_DIR [--sample] [--threads T] [--csv OUT] [--compare CSV]\n";
    return 2;
  }
  const std::string data = argv[1];
  bool sample = false;
  int threads = 6;
  std::string csvOut, compare;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--sample") sample = true;
    else if (a == "--threads" && i + 1 < argc) threads = std::max(1, std::atoi(argv[++i]));
    else if (a == "--csv" && i + 1 < argc) csvOut = argv[++i];
    else if (a == "--compare" && i + 1 < argc) compare = argv[++i];
    else {
      std::cerr << "popfall_level_sweep: unknown option " << a << "\n";
      return 2;
    }
  }
  Log::SetMinimumLevel(LogLevel::Error);
  (void)KindRules::Get(EItemType::cube);  // the rule table registers once, before the threads start

  const std::string folderA = LevelPaths::kMainFolder, folderB = LevelPaths::kBFolder;
  std::map<int, int> marks, marksB;
  std::map<int, std::vector<int>> variants;
  for (auto [n, mark] : level_tables::ParsePairs(ReadText(data + "/" + folderA + "level_hard_txt.txt"))) marks[n] = mark;
  marksB = marks;
  if (fs::exists(data + "/" + folderB + "level_hard_txt.txt"))
    for (auto [n, mark] : level_tables::ParsePairs(ReadText(data + "/" + folderB + "level_hard_txt.txt")))
      marksB[n] = mark;
  for (auto [n, k] : level_tables::ParsePairs(ReadText(data + "/" + folderA + "difficulty_revise_txt.txt")))
    variants[n].push_back(k);

  auto bandOf = [](int mark) { return mark >= 2 ? Band::veryHard : mark == 1 ? Band::hard : Band::normal; };
  std::vector<Entry> entries;
  auto add = [&](std::string relative, int n, Band band) {
    Entry e;
    e.relative = std::move(relative);
    e.number = n;
    e.band = band;
    entries.push_back(std::move(e));
  };
  for (int n = 1; n <= kMapLevels; ++n) {
    if (sample && !InSample(n)) continue;
    const std::string name = LevelPaths::MapLevelName(n - 1);
    int mark = marks.count(n) ? marks[n] : 0;
    add(folderA + name + LevelPaths::kExtension, n, bandOf(mark));
    auto ks = variants[n];
    std::sort(ks.begin(), ks.end());
    for (size_t i = 0; i < ks.size(); ++i)
      add(folderA + name + "_" + std::to_string(ks[i]) + LevelPaths::kExtension, n, bandOf(std::max(0, mark - int(i) - 1)));
    const std::string b = folderB + name + LevelPaths::kExtension;
    if (n <= FeatureUnlockConfig::kGroupLevelLimit && fs::exists(data + "/" + b)) add(b, n, bandOf(marksB.count(n) ? marksB[n] : 0));
  }

  // The thief chase's copy levels: very hard, their variants a band easier each.
  if (!sample) {
    std::map<int, std::vector<int>> thiefVariants;
    for (auto [n, k] : level_tables::ParsePairs(ReadText(data + "/" + folderA + "thief_difficulty_revise_txt.txt")))
      thiefVariants[n].push_back(k);
    for (int n = 1; n <= kThiefCopies; ++n) {
      const std::string name = LevelPaths::ThiefLevelName(n - 1);
      add(folderA + name + LevelPaths::kExtension, n, Band::veryHard);
      auto ks = thiefVariants[n];
      std::sort(ks.begin(), ks.end());
      for (size_t i = 0; i < ks.size(); ++i)
        add(folderA + name + "_" + std::to_string(ks[i]) + LevelPaths::kExtension, n, bandOf(std::max(0, 2 - int(i) - 1)));
    }
  }

  // The holiday level sets: normal boards without variants.
  if (!sample)
    for (int first : {10001, 11001})
      for (int i = 0; i < 30; ++i) add(folderA + LevelPaths::CopyLevelName(first, i) + LevelPaths::kExtension, first + i, Band::normal);

  // Files no table or rule plays: a variant the correction table does not name, a B file at or
  // past the B set's end.
  std::vector<std::string> unplayed;
  if (!sample) {
    for (const char* folder : {LevelPaths::kMainFolder, LevelPaths::kBFolder}) {
      if (!fs::exists(data + "/" + folder)) continue;
      for (const auto& f : fs::directory_iterator(data + "/" + folder)) {
        const std::string stem = f.path().stem().string(), prefix = "zvkland_level_";
        if (f.path().extension() != LevelPaths::kExtension || stem.rfind(prefix, 0) != 0) continue;
        const std::string relative = folder + f.path().filename().string();
        if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.relative == relative; }) &&
            std::atoi(stem.c_str() + prefix.size()) <= kMapLevels)
          unplayed.push_back(relative);
      }
    }
    for (const auto& u : unplayed) std::cerr << u << ": no level table or rule plays it\n";
  }

  const auto start = std::chrono::steady_clock::now();
  std::vector<long> moves(entries.size(), 0);
  ParallelFor(int(entries.size()), threads, [&](int i) {
    Entry& e = entries[size_t(i)];
    std::string bytes, why;
    if (!ReadLevelFileBytes(data + "/" + e.relative, bytes, &why)) {
      e.problem = "cannot be read: " + why;
      return;
    }
    const std::string stem = fs::path(e.relative).stem().string();
    LevelReport r = LevelValidator::CheckBytes(bytes, stem);
    if (!r.Ok()) {
      e.problem = "refused: " + r.errors.front();
      return;
    }
    auto file = LevelFile::Read(bytes);
    const LevelInfo info = LevelSimulator::InfoForFile(stem);
    auto s = LevelSimulator::Play(info, *file.file, kFirstSeed, kBandSeeds, LevelBot::Kind::greedy);
    if (!s.error.empty()) {
      e.problem = "not played: " + s.error;
      return;
    }
    e.checked = true;
    e.moves = file.file->moves;
    e.rate = s.winRate;
    e.movesLeft = s.meanMovesLeft;
    moves[size_t(i)] = s.moves;
    if (!RangeOf(e.band).Holds(s.winRate)) e.problem = "outside its band";
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.relative < b.relative; });
  int bad = int(unplayed.size());
  for (const auto& e : entries)
    if (!e.problem.empty()) {
      ++bad;
      std::cerr << e.relative << ": " << e.problem
                << (e.checked ? " (" + std::string(BandName(e.band)) + ", win rate " + std::to_string(e.rate) + ")" : "")
                << "\n";
    }

  int differ = 0;
  if (!compare.empty()) {
    std::map<std::string, std::string> kept;
    std::istringstream in(ReadText(compare));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || line.rfind("file,", 0) == 0) continue;
      kept[line.substr(0, line.find(','))] = line;
    }
    if (kept.empty()) {
      std::cerr << compare << ": no results to compare with\n";
      ++differ;
    }
    for (const auto& e : entries) {
      auto it = kept.find(e.relative);
      if (it == kept.end()) {
        std::cerr << e.relative << ": not in " << compare << "\n";
        ++differ;
      } else if (it->second != Row(e)) {
        std::cerr << e.relative << ": now " << Row(e) << ", kept " << it->second << "\n";
        ++differ;
      }
    }
    if (!sample)
      for (const auto& [file, row] : kept)
        if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.relative == file; })) {
          std::cerr << file << ": kept in " << compare << " but no longer swept\n";
          ++differ;
        }
  }

  if (!csvOut.empty()) {
    std::ofstream out(csvOut, std::ios::binary);
    out << "# popfall_level_sweep: greedy bot, seeds 1-" << kBandSeeds
        << "; bands normal 0.60-0.95, hard 0.30-0.60, very_hard 0.15-0.40\n";
    out << "file,band,moves,win_rate,mean_moves_left\n";
    for (const auto& e : entries) out << Row(e) << "\n";
  }
  long games = long(entries.size()) * kBandSeeds, taps = 0;
  for (long m : moves) taps += m;
  std::printf("%zu files, %d outside their band or refused, %d differ; %ld games, %ld moves in %.1f s on %d threads\n",
              entries.size(), bad, differ, games, taps, seconds, threads);
  return bad || differ ? 1 : 0;
}
