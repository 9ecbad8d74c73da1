// Writes the authored map levels from a JSON description with the game's own level writer.
//
//   popfall_make_levels tools/levels/levels.json data/LevelData [--tune]
//
// The level description is given in level_description.hpp. With --tune a level whose "moves" is
// "auto" gets the fewest moves at which the greedy bot wins "tune_rate" of 200 seeds.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "board/files/guide_data.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"
#include "level_description.hpp"

using namespace pf;
using namespace pf::authoring;
using nlohmann::json;

namespace {

// Win rates here move in steps of 1/200, so a tune_rate of 0.75 needs 150 wins.
constexpr int kTuneSeeds = 200;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: popfall_make_levels LEVELS.json OUT_DIR [--tune]\n";
    return 2;
  }
  // The flag is recognised only as the third argument.
  bool tune = argc > 3 && std::string(argv[3]) == "--tune";
  Log::SetMinimumLevel(LogLevel::Error);
  std::ifstream in(argv[1]);
  json doc = json::parse(in);
  std::string outDir = argv[2];
  int failures = 0;
  for (auto& desc : doc.at("levels")) {
    int number = desc.at("number").get<int>();
    std::string name = LevelPaths::MapLevelName(number - 1);
    LevelFile f = BuildLevel(desc);
    LevelInfo info = LevelSimulator::InfoForFile(name);
    // Filling comes before tuning and checking, so both see the same board that is written out.
    FillUnreachedCells(f, info);
    if (tune && desc.at("moves").is_string()) {
      double rate = desc.value("tune_rate", 0.75);
      // Stops at the first limit that reaches the rate: 148 wins at 22 moves (0.74) goes on, 150
      // at 23 (0.75) ends there. If none does, f.moves stays at 60.
      for (int moves = 5; moves <= 60; ++moves) {
        f.moves = moves;
        auto s = LevelSimulator::Play(info, f, 1, kTuneSeeds, LevelBot::Kind::greedy);
        if (s.winRate >= rate) break;
      }
      // desc refers into doc, so the number found here is saved with it at the end, and a later
      // --tune run skips this level.
      desc["moves"] = f.moves;
    }
    LevelReport r = LevelValidator::Check(f, name);
    for (const auto& e : r.errors) std::cerr << name << ": " << e << "\n";
    // Counts refused levels, not single errors; the run goes on and exits with 1.
    failures += !r.Ok();
    auto s = LevelSimulator::Play(info, f, 1, kTuneSeeds, LevelBot::Kind::greedy);
    std::printf("%s moves %d win_rate %.3f mean_moves_left %.2f\n", name.c_str(), f.moves, s.winRate,
                s.meanMovesLeft);
    WriteBytes(outDir + "/" + name + LevelPaths::kExtension, f.Write());
  }
  for (const auto& g : doc.value("guides", json::array())) {
    GuideData guide;
    guide.textX = g.value("text_x", 0);
    guide.textY = g.value("text_y", GuideData::kNewTextY);
    for (const auto& c : g.at("cells")) guide.cells.push_back({c.at(0).get<int>(), c.at(1).get<int>()});
    // The order fixes which slot of guide.texts each language fills. A guide lacking one of the
    // codes read below throws.
    const char* codes[] = {"en", "zh-Hans", "zh-Hant", "fr", "de", "ru", "it", "es", "ja", "ko", "pt", "tr"};
    for (int i = 0; i < GuideData::kLanguages; ++i) guide.texts[size_t(i)] = g.at("texts").at(codes[i]).get<std::string>();
    WriteBytes(outDir + "/" + LevelPaths::GuideName(g.at("level").get<int>() - 1) + LevelPaths::kExtension,
              guide.Write());
  }
  // The description is rewritten only after every level and guide has been handled, so an
  // exception earlier leaves it as it was.
  if (tune) {
    std::ofstream out(argv[1]);
    out << doc.dump(2) << "\n";
  }
  return failures ? 1 : 0;
}
