// Writes the authored map levels from a JSON description with the game's own level writer.
//
//   popfall_make_levels tools/levels/levels.json data/LevelData [--tune]
//
// A board is a list of row strings, top row first: '.' an empty cell the refill fills at the
// start, ' ' no cell, y r b g p o a cube of that colour, R/C (horizontal/vertical rocket),
// B bomb, digits 1-9 a teleport mark on an empty cell, and obstacles: X box, M metal box,
// L balloon, V virus, T time bomb (counting "bomb_moves"), K clock, P penguin, W cement wall,
// J jelly, N pumpkin, E painted eggshell, S snowman (2 x 2, its lowest-left cell; the rest of
// its footprint '.'), O oven, D pencil box, Q prop box, Y hopping pig, Z compass, A bear, G gold
// piece. An optional "drops" list ({"kind", "weight"}) adds other kinds to the refill.
// Obstacles take their kind's default layers. An optional "covers" list of rows of the same
// shape lays covers: c/C cage 1/2, h/H rope 1/2, g grass, n chain net, u bubble, '.' none.
// A '.' cell the opening fill cannot reach (below an element that never falls) is written as a
// cube of a random drop colour, so every board starts full.
// With --tune a level whose "moves" is "auto" gets the fewest moves at which the greedy bot
// wins "tune_rate" of 200 seeds.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/core/board_rules.hpp"
#include "board/core/game_play.hpp"
#include "board/core/kind_rules.hpp"
#include "board/files/guide_data.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"

using namespace pf;
using nlohmann::json;

namespace {

constexpr int kLeftColumn = 46;
constexpr int kTuneSeeds = 200;

EColorType ColourOf(char ch) {
  switch (ch) {
    case 'y': return EColorType::yellow;
    case 'r': return EColorType::red;
    case 'b': return EColorType::blue;
    case 'g': return EColorType::green;
    case 'p': return EColorType::purple;
    case 'o': return EColorType::orange;
    default: return EColorType::none;
  }
}

EItemType ObstacleOf(char ch) {
  switch (ch) {
    case 'X': return EItemType::box;
    case 'M': return EItemType::metalBox;
    case 'L': return EItemType::balloon;
    case 'V': return EItemType::virus;
    case 'T': return EItemType::timeBomb;
    case 'K': return EItemType::clock;
    case 'P': return EItemType::penguin;
    case 'W': return EItemType::cementWall;
    case 'J': return EItemType::jelly;
    case 'N': return EItemType::nanGua;
    case 'E': return EItemType::paintedEggshell;
    case 'S': return EItemType::snowman;
    case 'O': return EItemType::oven;
    case 'D': return EItemType::pencil_box;
    case 'Q': return EItemType::propBox;
    case 'Y': return EItemType::movingPig;
    case 'Z': return EItemType::compass;
    case 'A': return EItemType::bear;
    case 'G': return EItemType::gold_element;
    default: return EItemType::none;
  }
}

void LayCover(LevelCellData& c, char ch) {
  switch (ch) {
    case 'c': c.cage = 1; break;
    case 'C': c.cage = 2; break;
    case 'h': c.chain = 1; break;
    case 'H': c.chain = 2; break;
    case 'g': c.grass = 1; break;
    case 'n': c.chainNet = 1; break;
    case 'u': c.bubble = 1; break;
    default: break;
  }
}

LevelFile Build(const json& spec) {
  LevelFile f;
  const auto& rows = spec.at("board");
  int bottom = spec.value("bottom_row", 79);
  int height = int(rows.size());
  for (int x = 0; x < 9; ++x)
    for (int r = 0; r < height; ++r) {
      std::string row = rows[size_t(r)].get<std::string>();
      char ch = x < int(row.size()) ? row[size_t(x)] : ' ';
      if (ch == ' ') continue;
      LevelCellData c;
      c.x = kLeftColumn + x;
      c.y = bottom + (height - 1 - r);
      if (ColourOf(ch) != EColorType::none) {
        c.kind = int(EItemType::cube);
        c.colour = uint8_t(ColourOf(ch));
      } else if (ch == 'R' || ch == 'C') {
        c.kind = int(EItemType::rocket);
        c.rocketType = ch == 'R' ? 0 : 1;
      } else if (ch == 'B') {
        c.kind = int(EItemType::bomb);
      } else if (ch >= '1' && ch <= '9') {
        c.teleport = uint8_t(ch - '0');
      } else if (EItemType k = ObstacleOf(ch); k != EItemType::none) {
        const KindRule& rule = KindRules::Get(k);
        c.kind = int(k);
        c.layers = uint8_t(rule.defaultLayers);
        c.size = uint8_t(rule.defaultSize);
        if (k == EItemType::timeBomb) {
          c.counter = uint8_t(spec.value("bomb_moves", 15));
          c.colour = uint8_t(EColorType::autoMax);
        }
        if (k == EItemType::compass) c.dir = uint8_t(EDir::up);
      }
      if (spec.contains("covers") && r < int(spec["covers"].size())) {
        std::string cover = spec["covers"][size_t(r)].get<std::string>();
        if (x < int(cover.size())) LayCover(c, cover[size_t(x)]);
      }
      f.cells.push_back(c);
    }
  std::vector<TargetData> slots;
  for (const auto& g : spec.at("goals"))
    slots.push_back({ParseItemType(g.value("kind", "cube")), ParseColorType(g.value("colour", "none")), 0, 0,
                     g.at("count").get<int>()});
  while (slots.size() < 4) slots.push_back({});
  f.targetText = LevelTexts::FormatTargets(slots);
  std::vector<DropEntry> drops;
  for (const auto& c : spec.at("colours")) drops.push_back({EItemType::cube, ParseColorType(c.get<std::string>()), 1, 100});
  for (const auto& d : spec.value("drops", json::array()))
    drops.push_back({ParseItemType(d.at("kind").get<std::string>()), EColorType::none, 1, d.at("weight").get<int>()});
  f.dropText = LevelTexts::FormatDrops(drops);
  f.moves = spec.at("moves").is_number() ? spec.at("moves").get<int>() : 99;
  int total = spec.value("score", 5000);
  f.scores = {total, total, total};
  f.dropNumber = spec.value("drop_number", 0);
  f.direction = int(EDir::down);
  if (spec.contains("curtain")) {
    const auto& cu = spec["curtain"];
    LevelCurtain c;
    c.x = kLeftColumn + cu.at("x").get<int>();
    c.y = bottom + cu.at("y").get<int>();
    c.width = uint8_t(cu.at("w").get<int>());
    c.height = uint8_t(cu.at("h").get<int>());
    for (const auto& g : cu.at("goals"))
      c.entries.push_back({int(EItemType::cube), uint8_t(ParseColorType(g.at("colour").get<std::string>())),
                           g.at("count").get<int>()});
    while (c.entries.size() < 4) c.entries.push_back({});
    f.curtains.push_back(c);
  }
  return f;
}

// The board's own opening fill decides which empty cells it reaches; the rest get a random cube.
void FillUnreachedCells(LevelFile& f, const LevelInfo& info) {
  GameStatus status;
  GamePlay board(status);
  if (!board.StartLevelFromFile(info, f)) return;
  board.Advance();
  for (auto& c : f.cells) {
    const CellData* cell = board.GetCell({c.x, c.y});
    if (c.kind != int(EItemType::none) || !cell || cell->Locked() || board.ElementOnCell({c.x, c.y})) continue;
    c.kind = int(EItemType::cube);
    c.colour = uint8_t(EColorType::autoMax);
  }
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: popfall_make_levels LEVELS.json OUT_DIR [--tune]\n";
    return 2;
  }
  bool tune = argc > 3 && std::string(argv[3]) == "--tune";
  Log::SetMinimumLevel(LogLevel::Error);
  std::ifstream in(argv[1]);
  json doc = json::parse(in);
  std::string outDir = argv[2];
  int failures = 0;
  for (auto& spec : doc.at("levels")) {
    int number = spec.at("number").get<int>();
    std::string name = LevelPaths::MapLevelName(number - 1);
    LevelFile f = Build(spec);
    LevelInfo info = LevelSimulator::InfoForFile(name);
    FillUnreachedCells(f, info);
    if (tune && spec.at("moves").is_string()) {
      double rate = spec.value("tune_rate", 0.75);
      for (int moves = 5; moves <= 60; ++moves) {
        f.moves = moves;
        auto s = LevelSimulator::Play(info, f, 1, kTuneSeeds, LevelBot::Kind::greedy);
        if (s.winRate >= rate) break;
      }
      spec["moves"] = f.moves;
    }
    LevelReport r = LevelValidator::Check(f, name);
    for (const auto& e : r.errors) std::cerr << name << ": " << e << "\n";
    failures += !r.Ok();
    auto s = LevelSimulator::Play(info, f, 1, kTuneSeeds, LevelBot::Kind::greedy);
    std::printf("%s moves %d win_rate %.3f mean_moves_left %.2f\n", name.c_str(), f.moves, s.winRate,
                s.meanMovesLeft);
    WriteFile(outDir + "/" + name + LevelPaths::kExtension, f.Write());
  }
  for (const auto& g : doc.value("guides", json::array())) {
    GuideData guide;
    guide.textX = g.value("text_x", 0);
    guide.textY = g.value("text_y", GuideData::kNewTextY);
    for (const auto& c : g.at("cells")) guide.cells.push_back({c.at(0).get<int>(), c.at(1).get<int>()});
    const char* codes[] = {"en", "zh-Hans", "zh-Hant", "fr", "de", "ru", "it", "es", "ja", "ko", "pt", "tr"};
    for (int i = 0; i < GuideData::kLanguages; ++i) guide.texts[size_t(i)] = g.at("texts").at(codes[i]).get<std::string>();
    WriteFile(outDir + "/" + LevelPaths::GuideName(g.at("level").get<int>() - 1) + LevelPaths::kExtension,
              guide.Write());
  }
  if (tune) {
    std::ofstream out(argv[1]);
    out << doc.dump(2) << "\n";
  }
  return failures ? 1 : 0;
}
