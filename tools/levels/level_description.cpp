/*
 * Turns a JSON level description into a LevelFile and settles which of its empty cells need a
 * cube. BuildLevel reads each board character through the letter tables, lays covers over the same
 * cells, then adds goals, drops, limits and the optional curtain. FillUnreachedCells runs on that
 * result, since it starts a real board from the file to see where the opening fill arrives.
 * WriteBytes stores the bytes of a finished file.
 */
#include "level_description.hpp"

#include <fstream>

#include "board/core/game_play.hpp"
#include "board/core/kind_rules.hpp"
#include "board/files/level_texts.hpp"

namespace pf::authoring {
namespace {

using nlohmann::json;

constexpr int kLeftColumn = 46;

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

// Cover letters are a separate alphabet from the board's: 'C' is a cage of 2 here but a rocket in
// a board row. An unlisted character lays nothing.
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

}  // namespace

LevelFile BuildLevel(const json& desc) {
  LevelFile f;
  const auto& rows = desc.at("board");
  int bottom = desc.value("bottom_row", 79);
  int height = int(rows.size());
  for (int x = 0; x < 9; ++x)
    for (int r = 0; r < height; ++r) {
      std::string row = rows[size_t(r)].get<std::string>();
      // A row shorter than nine characters is padded with ' ', so its missing right end has no
      // cells; characters past the ninth are not read.
      char ch = x < int(row.size()) ? row[size_t(x)] : ' ';
      if (ch == ' ') continue;
      LevelCellData c;
      c.x = kLeftColumn + x;
      // Rows are listed top first while y grows upward: with bottom_row 79 and 10 rows, row 0
      // lands at y 88 and row 9 at y 79.
      c.y = bottom + (height - 1 - r);
      // Colours are tested first, then rockets, bomb, digits and obstacles. A character that
      // matches none of them, '.' included, still makes a cell, one with no kind set.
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
          c.counter = uint8_t(desc.value("bomb_moves", 15));
          c.colour = uint8_t(EColorType::autoMax);
        }
        if (k == EItemType::compass) c.dir = uint8_t(EDir::up);
      }
      // Covers are matched by the same row and column as the board. A ' ' on the board has already
      // been skipped, so a cover there has no effect, and short or missing cover rows are allowed.
      if (desc.contains("covers") && r < int(desc["covers"].size())) {
        std::string cover = desc["covers"][size_t(r)].get<std::string>();
        if (x < int(cover.size())) LayCover(c, cover[size_t(x)]);
      }
      f.cells.push_back(c);
    }
  // Goals without a kind count cubes. The list is padded with blank slots up to four before it is
  // formatted.
  std::vector<TargetData> slots;
  for (const auto& g : desc.at("goals"))
    slots.push_back({ParseItemType(g.value("kind", "cube")), ParseColorType(g.value("colour", "none")), 0, 0,
                     g.at("count").get<int>()});
  while (slots.size() < 4) slots.push_back({});
  f.targetText = LevelTexts::FormatTargets(slots);
  std::vector<DropEntry> drops;
  for (const auto& c : desc.at("colours")) {
    DropEntry d;
    d.kind = EItemType::cube;
    d.colour = ParseColorType(c.get<std::string>());
    d.variant = 1;
    d.weight = 100;
    drops.push_back(d);
  }
  // Extra kinds carry their own weight, next to the fixed 100 each listed colour has.
  for (const auto& extra : desc.value("drops", json::array())) {
    DropEntry d;
    d.kind = ParseItemType(extra.at("kind").get<std::string>());
    d.colour = EColorType::none;
    d.variant = 1;
    d.weight = extra.at("weight").get<int>();
    drops.push_back(d);
  }
  f.dropText = LevelTexts::FormatDrops(drops);
  // A "moves" that is not a number, such as "auto", gives 99 until a caller sets a tuned limit.
  f.moves = desc.at("moves").is_number() ? desc.at("moves").get<int>() : 99;
  int total = desc.value("score", 5000);
  f.scores = {total, total, total};
  f.dropNumber = desc.value("drop_number", 0);
  f.direction = int(EDir::down);
  if (desc.contains("curtain")) {
    const auto& cu = desc["curtain"];
    LevelCurtain c;
    c.x = kLeftColumn + cu.at("x").get<int>();
    // The curtain's y counts up from the bottom row, unlike the board's row order: y 3 over
    // bottom_row 79 gives 82.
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
  // When the board cannot start from the file, f is left unchanged.
  if (!board.StartLevelFromFile(info, f)) return;
  board.Advance();
  for (auto& c : f.cells) {
    const CellData* cell = board.GetCell({c.x, c.y});
    // Only a cell that the file leaves empty, that exists on the board, is not locked and still
    // holds no element after the opening fill gets a cube. Cells the fill did reach stay empty in
    // the file.
    if (c.kind != int(EItemType::none) || !cell || cell->Locked() || board.ElementOnCell({c.x, c.y})) continue;
    c.kind = int(EItemType::cube);
    c.colour = uint8_t(EColorType::autoMax);
  }
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace pf::authoring
