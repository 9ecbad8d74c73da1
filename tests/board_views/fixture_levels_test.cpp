// The tiny device and obstacle levels under tests/data/board_views/, described here and written
// with the game's level writer. The scenario tests play the files through the driver.
//
// Regenerate after changing a description:
//   POPFALL_WRITE_FIXTURES=1 test_board_views --gtest_filter='FixtureLevels.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/core/kind_rules.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"
#include "board/level_rows.hpp"
#include "engine/log.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

struct Goal {
  EItemType kind;
  int count;
  EColorType colour = EColorType::none;
};

// Rows top first: y r b cubes, '.' an empty cell the refill fills (or an ice breaker's track),
// 'D' the device or obstacle (its kind's default layers unless `layers` is set), X a wooden
// box, S a shelf, W a cement wall, H and V a rocket across and up, K a bomb, C a red colour
// ball; covers by letter in `covers` (same shape): c cage, h rope,
// u bubble.
struct Fixture {
  const char* name;
  EItemType device;
  std::vector<std::string> rows;
  std::vector<Goal> goals;
  int moves = 15;
  int layers = 0;
  std::vector<std::string> covers = {};
};

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> all = {
      {"ball_launcher", EItemType::ball_basket,
       {"yyrrbb", "rrbbyy", "bbDyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::ball, 2}}},
      {"balloon_launcher", EItemType::balloonLauncher_right,
       {"yyrrbb", "rrbbyy", "Dbbyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::balloon, 2}}},
      {"bubble_cannon", EItemType::bubbleCannon_left,
       {"yyrrbb", "rrbbyy", "Dbbyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::bubble, 2}}},
      {"rocket_box", EItemType::rocketBox,
       {"yyrrbb", "rrbbyy", "bbDyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::rocketBox, 1}, {EItemType::cube, 10, EColorType::red}}},
      {"bread_machine", EItemType::breadMachine,
       {"yyrrbb", "rrbbyy", "bbDyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::bread, 1}}, 20},
      {"grass_generator", EItemType::grass_generator,
       {"yyrrbb", "rrbbyy", "bbDyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::grass_generator, 1}}},
      {"ice_breaker", EItemType::ice_breaker_up,
       {"yyDrbb", "rr.byy", "bb.yrr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::ice_breaker_up, 1}}, 15, 2},
      {"box", EItemType::box,
       {"yyrrbb", "rrbbyy", "bXDXyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::box, 3}}},
      {"virus", EItemType::virus,
       {"yyrrbb", "rrbbyy", "bbDyyr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::virus, 1}}},
      {"cage", EItemType::none,
       {"yyrrbb", "rrbbyy", "bbyyrr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::cage, 3}}, 15, 0,
       {"......", "......", ".ccc..", "......", "......", "......"}},
      {"rope", EItemType::none,
       {"yyrrbb", "rrbbyy", "bbyyrr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::chains, 3}}, 15, 0,
       {"......", "......", "......", ".hhh..", "......", "......"}},
      {"bubble", EItemType::none,
       {"yyrrbb", "rrbbyy", "bbyyrr", "yyrrbb", "rrbbyy", "bbyyrr"}, {{EItemType::bubble, 3}}, 15, 0,
       {"......", "......", "..uuu.", "......", "......", "......"}},
      // One colour everywhere: any tap clears the board and sets both launchers off.
      {"flights_restart", EItemType::ball_basket,
       {"Drrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrL"}, {{EItemType::ball, 2}, {EItemType::balloon, 1}}},
      // Shelves and cement walls joined into blocks and L shapes, side by side without joining.
      {"joins", EItemType::none,
       {"yyrrbby", "rSSWWyr", "bSSWWrb", "yyrrbSy", "rWbbySS", "WWyyrrb", "yyrrbby"},
       {{EItemType::shelf, 7}, {EItemType::cementWall, 7}}, 30},
      // The boosters as the player watches them go off: a rocket each way at the bottom corners,
      // a bomb, a red colour ball, and boxes in their way.
      {"boosters", EItemType::none,
       {"yyrrbbyyr", "rrbbyyrrb", "bbyyrrbby", "yyrXbbyyr", "rrbbyyCrb", "bbXyKrbby", "yyrrbbyXr", "rrbbyyrrb",
        "HbyyXrbbV"},
       {{EItemType::box, 4}, {EItemType::cube, 30, EColorType::red}}, 20},
      // Won by the first tap on the red pair with moves to spare: the moves left become
      // missiles, their rockets go off.
      {"end_bonus", EItemType::none,
       {"yybbyyb", "bbyybby", "yybbyyb", "bbyrrby", "yybbyyb", "bbyybby", "yybbyyb"},
       {{EItemType::cube, 2, EColorType::red}}, 6},
  };
  return all;
}

void PlaceKind(LevelCellData& c, EItemType kind, int layers) {
  const KindRule& rule = KindRules::Get(kind);
  c.kind = int(kind);
  c.layers = uint8_t(layers > 0 ? layers : rule.defaultLayers);
  c.size = uint8_t(rule.defaultSize);
}

void LayCover(LevelCellData& c, char ch) {
  if (ch == 'c') c.cage = 1;
  if (ch == 'h') c.chain = 1;
  if (ch == 'u') c.bubble = 1;
}

LevelFile Build(const Fixture& f) {
  LevelFile file;
  file.cells = test::CellsFromRows(f.rows, [&](char ch, LevelCellData& c) {
    if (ch == 'D') PlaceKind(c, f.device, f.layers);
    if (ch == 'X') PlaceKind(c, EItemType::box, 0);
    if (ch == 'S') PlaceKind(c, EItemType::shelf, 0);
    if (ch == 'W') PlaceKind(c, EItemType::cementWall, 0);
    if (ch == 'L') PlaceKind(c, EItemType::balloonLauncher_left, 0);
    if (ch == 'H' || ch == 'V') {
      PlaceKind(c, EItemType::rocket, 0);
      c.rocketType = uint8_t(ch == 'H' ? ERocketType::horizontal : ERocketType::vertical);
    }
    if (ch == 'K') PlaceKind(c, EItemType::bomb, 0);
    if (ch == 'C') {
      PlaceKind(c, EItemType::colorBall, 0);
      c.colour = uint8_t(EColorType::red);
    }
  });
  const int h = int(f.rows.size());
  for (LevelCellData& c : file.cells)
    if (!f.covers.empty()) LayCover(c, f.covers[size_t(h - 1 - c.y)][size_t(c.x)]);
  std::vector<TargetData> slots;
  for (const Goal& g : f.goals) slots.push_back({g.kind, g.colour, 0, 0, g.count});
  while (slots.size() < 4) slots.push_back({});
  file.targetText = LevelTexts::FormatTargets(slots);
  std::vector<DropEntry> drops;
  for (EColorType colour : {EColorType::yellow, EColorType::red, EColorType::blue}) {
    DropEntry d;
    d.colour = colour;
    d.weight = 100;
    drops.push_back(d);
  }
  file.dropText = LevelTexts::FormatDrops(drops);
  file.moves = f.moves;
  file.scores = {1000, 2000, 3000};
  file.direction = int(EDir::down);
  return file;
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FixtureLevels, EachFileIsItsDescriptionAndPassesTheLevelCheck) {
  Log::SetMinimumLevel(LogLevel::Error);
  const fs::path dir = fs::path(POPFALL_TEST_DATA_DIR) / "board_views";
  const bool write = std::getenv("POPFALL_WRITE_FIXTURES") != nullptr;
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    const LevelFile file = Build(f);
    const LevelReport report = LevelValidator::Check(file, f.name);
    EXPECT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors.front());
    const std::vector<uint8_t> bytes = file.Write();
    const fs::path path = dir / (std::string(f.name) + ".bytes");
    if (write) {
      fs::create_directories(dir);
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    EXPECT_EQ(ReadBytes(path), std::string(bytes.begin(), bytes.end())) << path << " is stale: regenerate it";
  }
}

}  // namespace
}  // namespace pf
