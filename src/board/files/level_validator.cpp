/*
 * Checks a level or guide and gathers the findings in a LevelReport, where errors make it not Ok
 * and warnings do not. Check runs in a fixed order because later steps use earlier results: the
 * cell pass builds the sorted position keys, the footprint and track passes use them and fill the
 * map of covered cells, and the cube count reads that map. Drops are parsed before goals, since a
 * refilled kind can meet any goal count. CheckBytes reads raw bytes first and then calls Check,
 * while guides have a shorter check of their own.
 */
#include "board/files/level_validator.hpp"

#include <algorithm>
#include <map>

#include "board/core/board_rules.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/core/kind_rules.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"

namespace pf {
namespace {

std::string CellName(const LevelCellData& c) { return "cell (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

bool ColourIsNone(uint8_t c) { return c == 0; }

// How many of a goal the level's cells can give, as the level checker counts them.
int ProvidedCount(const TargetData& t, const std::vector<LevelCellData>& cells, const std::vector<DropEntry>& drops) {
  using K = EItemType;
  auto any = [&](std::initializer_list<K> kinds) {
    return std::any_of(cells.begin(), cells.end(), [&](const LevelCellData& c) {
      return std::find(kinds.begin(), kinds.end(), K(c.kind)) != kinds.end();
    });
  };
  auto count = [&](auto pred) { return int(std::count_if(cells.begin(), cells.end(), pred)); };
  auto ofKind = [&](K k) { return count([&](const LevelCellData& c) { return K(c.kind) == k; }); };
  // Only coloured and colourless cells are told apart: a goal for one colour counts the cells of
  // this kind in every colour except none.
  auto colourSplit = [&](K k) {
    bool wantNone = t.colour == EColorType::none;
    return count([&](const LevelCellData& c) { return K(c.kind) == k && ColourIsNone(c.colour) == wantNone; });
  };
  // A kind the drop table refills can always be had.
  for (const auto& d : drops)
    if (d.weight > 0 && d.kind == t.kind && (t.colour == EColorType::none || t.colour == EColorType::autoMax ||
                                             d.colour == t.colour || d.colour == EColorType::autoMax))
      return t.required;
  // Sources without a fixed yield, such as launchers and machines, return the required number
  // itself, so the goal gives neither an error nor a surplus warning.
  switch (t.kind) {
    case K::cube:
    case K::gold_element: return t.required;
    case K::balloon:
      if (t.colour == EColorType::none && any({K::balloonLauncher_left, K::balloonLauncher_right})) return t.required;
      return colourSplit(K::balloon);
    case K::box: return colourSplit(K::box);
    case K::bowling: return 10 * colourSplit(K::bowling);
    case K::pencil: return any({K::pencil_box}) ? t.required : 0;
    case K::bread: return any({K::breadMachine}) ? t.required : 0;
    case K::cake: return any({K::oven}) ? t.required : 0;
    // Both bear goals are stored as kind bear and differ only by size: 1 counts for bear, 2 for
    // bigDog.
    case K::bear: return count([](const LevelCellData& c) { return K(c.kind) == K::bear && c.size == 1; });
    case K::bigDog: return count([](const LevelCellData& c) { return K(c.kind) == K::bear && c.size == 2; });
    // Covers lie on top of a cell's element, so these goals count cells by their cover field and
    // not by kind. A cage of level 2 still counts once.
    case K::cage: return count([](const LevelCellData& c) { return c.cage != 0; });
    case K::bubble:
      if (any({K::bubbleCannon_left, K::bubbleCannon_right})) return t.required;
      // Three bubbled cells and two containers provide 3 + 5 * 2 = 13.
      return count([](const LevelCellData& c) { return c.bubble != 0; }) + 5 * ofKind(K::bubbleContainer);
    case K::chains: return count([](const LevelCellData& c) { return c.chain != 0; });
    case K::grass: return count([](const LevelCellData& c) { return c.grass > 0; });
    case K::chainNet: return count([](const LevelCellData& c) { return c.chainNet > 0; });
    case K::huoJian:
    case K::dieHanTa:
    case K::paint_box: return 4 * ofKind(t.kind);
    case K::gold_box: return 6 * ofKind(t.kind);
    case K::colorChange_3_3:
    case K::nuclear_device: return 8 * ofKind(t.kind);
    case K::can_group: return 9 * ofKind(t.kind);
    // One loose ball and three baskets provide 1 + 2 * 3 = 7.
    case K::ball: return ofKind(K::ball) + 2 * ofKind(K::ball_basket);
    case K::small_panda: return ofKind(K::small_panda) + ofKind(K::big_panda);
    // A goal for ice_breaker_up stands for machines facing in all four directions.
    case K::ice_breaker_up:
      return ofKind(K::ice_breaker_up) + ofKind(K::ice_breaker_down) + ofKind(K::ice_breaker_left) +
             ofKind(K::ice_breaker_right);
    default: return ofKind(t.kind);
  }
}

// Used for the level's own goals, with region -1, and for each curtain's. The cells are those of
// the whole level in both cases. Providing too little is an error, too much only a warning, and
// the goal is added to the report either way.
void CheckTargets(LevelReport& r, const std::vector<TargetData>& targets, int region,
                  const std::vector<LevelCellData>& cells, const std::vector<DropEntry>& drops) {
  std::string where = region < 0 ? "level" : "curtain " + std::to_string(region);
  if (int(targets.size()) > BoardRules::kMaxTargets)
    r.errors.push_back(where + " has " + std::to_string(targets.size()) + " goals, at most 4 are played");
  for (const auto& t : targets) {
    LevelReport::Target rt{t.kind, t.colour, t.required, ProvidedCount(t, cells, drops), region};
    std::string name = std::string(ItemTypeName(t.kind)) + " " + std::string(ColorTypeName(t.colour));
    if (t.kind == EItemType::autoMax) r.errors.push_back(where + " goal names no kind");
    else if (rt.provided < rt.required)
      r.errors.push_back(where + " goal " + name + " needs " + std::to_string(rt.required) + " but the level provides " +
                         std::to_string(rt.provided));
    else if (rt.provided > rt.required)
      r.warnings.push_back(where + " goal " + name + " needs " + std::to_string(rt.required) +
                           ", the level provides " + std::to_string(rt.provided));
    r.targets.push_back(rt);
  }
}

}  // namespace

LevelReport LevelValidator::Check(const LevelFile& file, std::string_view name) {
  LevelReport r;
  r.file = std::string(name);
  r.moves = file.moves;
  auto err = [&](std::string s) { r.errors.push_back(std::move(s)); };
  auto warn = [&](std::string s) { r.warnings.push_back(std::move(s)); };
  using K = EItemType;

  // A copy, because smallChicken cells are rewritten below and the caller's file must stay as it
  // was.
  std::vector<LevelCellData> cells = file.cells;
  bool anyExisting = false;
  r.bounds = {};
  std::vector<int64_t> keys;
  keys.reserve(cells.size());
  for (auto& c : cells) {
    // An off-grid cell is reported once; it gets no key, does not widen the bounds and skips the
    // field checks below.
    if (c.x < 0 || c.x >= BoardRules::kGridWidth || c.y < 0 || c.y >= BoardRules::kGridHeight) {
      err(CellName(c) + " lies off the grid");
      continue;
    }
    // One sortable number per position. It is unique only while y is below the grid height, which
    // the check above ensures; dividing by the height gives x back, and the remainder gives y.
    keys.push_back(int64_t(c.x) * BoardRules::kGridHeight + c.y);
    // Done before the kind checks, so that they, the footprints and the goal counts all see a
    // cakeBox with four layers.
    if (c.kind == int(K::smallChicken)) {
      c.kind = int(K::cakeBox);
      c.layers = 4;
    }
    if (c.exists > 1) err(CellName(c) + " exists byte " + std::to_string(c.exists));
    // The range test comes first so that the rule table is not asked about a number outside the
    // enum. The chain gives at most one kind error per cell.
    if (c.kind < 0 || c.kind >= int(K::autoMax)) err(CellName(c) + " kind " + std::to_string(c.kind) + " is unknown");
    else if (K(c.kind) == K::bowling || K(c.kind) == K::birdHouse || K(c.kind) == K::mouse)
      err(CellName(c) + " holds retired kind " + std::string(ItemTypeName(K(c.kind))));
    else if (!KindRules::Get(K(c.kind)).playable)
      err(CellName(c) + " kind " + std::string(ItemTypeName(K(c.kind))) + " has no board behaviour yet");
    if (c.colour > uint8_t(EColorType::autoMax)) err(CellName(c) + " colour " + std::to_string(c.colour));
    if (c.rocketType > uint8_t(ERocketType::randomDir)) err(CellName(c) + " rocket type " + std::to_string(c.rocketType));
    if (c.dir > uint8_t(EDir::left)) err(CellName(c) + " direction " + std::to_string(c.dir));
    if (c.openStatus > uint8_t(EOpenStatus::close)) err(CellName(c) + " open status " + std::to_string(c.openStatus));
    if (c.size < 1 || c.size > 3) err(CellName(c) + " size " + std::to_string(c.size));
    if (c.cage > 2) err(CellName(c) + " cage level " + std::to_string(c.cage));
    if (c.chain > 2) err(CellName(c) + " chain level " + std::to_string(c.chain));
    if (c.bubble > 1) err(CellName(c) + " bubble byte " + std::to_string(c.bubble));
    if (c.teleport > BoardRules::kMaxTeleportMark) err(CellName(c) + " teleport mark " + std::to_string(c.teleport));
    if (c.grass < 0 || c.chainNet < 0) err(CellName(c) + " negative grass or chain net");
    // Covers have entries of their own in the rule table, and the kind check above looks only at
    // the element, so each cover present is looked up here.
    struct Cover { bool on; K kind; };
    for (Cover cv : {Cover{c.bubble > 0, K::bubble}, Cover{c.cage > 0, K::cage}, Cover{c.chain > 0, K::chains},
                     Cover{c.grass > 0, K::grass}, Cover{c.chainNet > 0, K::chainNet}})
      if (cv.on && !KindRules::Get(cv.kind).cover)
        err(CellName(c) + " cover " + std::string(ItemTypeName(cv.kind)) + " has no board behaviour yet");
    if (c.exists == 1) {
      // The first board cell sets both ends of the box, so the default bounds don't leak into it.
      // Cells (2,3) and (5,1) give x 2 to 5 and y 1 to 3.
      if (!anyExisting) r.bounds = {c.x, c.x, c.y, c.y};
      anyExisting = true;
      r.bounds.minX = std::min(r.bounds.minX, c.x);
      r.bounds.maxX = std::max(r.bounds.maxX, c.x);
      r.bounds.minY = std::min(r.bounds.minY, c.y);
      r.bounds.maxY = std::max(r.bounds.maxY, c.y);
      ++r.cells;
    } else if (c.kind != int(K::none)) {
      warn(CellName(c) + " holds an element but is not on the board; ignored");
    }
  }
  if (!anyExisting) err("the level has no board cell");
  // Sorting puts equal positions side by side for the duplicate check and allows the binary search
  // in find. A position listed three times gives two errors.
  std::vector<int64_t> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i] == sorted[i - 1])
      err("cell (" + std::to_string(sorted[i] / BoardRules::kGridHeight) + "," +
          std::to_string(sorted[i] % BoardRules::kGridHeight) + ") appears twice");

  // Footprints of big elements: every covered cell on the board, empty, covered once.
  auto find = [&](int x, int y) -> const LevelCellData* {
    // The binary search turns away most missing positions cheaply. A y past the grid edge can
    // produce the key of a cell in the next column, so the scan compares x and y themselves. With
    // duplicates, the first in file order is returned.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), int64_t(x) * BoardRules::kGridHeight + y);
    if (it == sorted.end() || *it != int64_t(x) * BoardRules::kGridHeight + y) return nullptr;
    for (const auto& c : cells)
      if (c.x == x && c.y == y) return &c;
    return nullptr;
  };
  // Counts the footprints and tracks lying on each position. The track check adds to it, and the
  // cube count later tests whether a position is present at all.
  std::map<std::pair<int, int>, int> covered;
  for (const auto& c : cells) {
    // Single cells need no footprint check, and sizes outside 1 to 3 were already reported.
    if (c.kind == int(K::none) || c.exists != 1 || c.size < 2 || c.size > 3) continue;
    for (int dx = 0; dx < c.size; ++dx)
      for (int dy = 0; dy < c.size; ++dy) {
        // The stored cell is the corner with the lowest x and y: size 2 at (3,4) covers (3,4),
        // (3,5), (4,4) and (4,5).
        int x = c.x + dx, y = c.y + dy;
        const LevelCellData* f = find(x, y);
        if (!f || f->exists != 1) {
          err(CellName(c) + " footprint leaves the board at (" + std::to_string(x) + "," + std::to_string(y) + ")");
          continue;
        }
        // The element's own cell is left out here, as it naturally holds a kind. It still enters
        // the covered map, so another footprint reaching it is noticed.
        if ((dx || dy) && f->kind != int(K::none)) err(CellName(c) + " footprint overlaps " + CellName(*f));
        if (++covered[{x, y}] > 1) err("footprints overlap at (" + std::to_string(x) + "," + std::to_string(y) + ")");
      }
  }

  // An ice breaker's track: one board cell per layer, free of other elements and footprints.
  for (const auto& c : cells) {
    if (c.exists != 1 || !IceBreakerTrack::Is(K(c.kind))) continue;
    if (c.layers < 1) err(CellName(c) + " ice breaker has no track");
    // IceBreakerTrack::Cell takes an element, so a temporary one carries the kind and position.
    ElementData machine;
    machine.kind = K(c.kind);
    machine.gridX = c.x;
    machine.gridY = c.y;
    for (int k = 1; k <= c.layers; ++k) {
      const GridPos p = IceBreakerTrack::Cell(machine, k);
      const LevelCellData* f = find(p.x, p.y);
      const std::string at = "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
      // The order matters: the pointer is tested before use, and only an empty board cell is
      // marked as covered. The first track through a cell finds 0 and passes; a second one, or a
      // track over a footprint, finds 1 and is reported.
      if (!f || f->exists != 1) err(CellName(c) + " ice breaker track leaves the board at " + at);
      else if (f->kind != int(K::none) || covered[{p.x, p.y}]++ > 0) err(CellName(c) + " ice breaker track overlaps " + at);
    }
  }

  // Teleports come in pairs: odd mark in, the next even mark out.
  std::map<int, int> marks;
  for (const auto& c : cells)
    if (c.teleport > 0 && c.teleport <= BoardRules::kMaxTeleportMark && ++marks[c.teleport] > 1)
      err("teleport mark " + std::to_string(c.teleport) + " is used twice");
  for (auto [mark, n] : marks) {
    // Mark 3 looks for 4, and 4 looks for 3. The lookup uses count because indexing would insert
    // the missing mark into the map being walked.
    int other = mark % 2 ? mark + 1 : mark - 1;
    if (!marks.count(other)) err("teleport mark " + std::to_string(mark) + " has no partner");
  }

  // Drops.
  std::vector<DropEntry> drops;
  for (const auto& d : LevelTexts::ParseDropLines(file.dropText)) {
    // A bad line is reported and left out, so one typing error doesn't hide problems in the
    // remaining lines.
    if (!d.ok) {
      err(d.problem);
      continue;
    }
    if (!d.kindKnown || !d.colourKnown) {
      err("drop line names an unknown kind or colour");
      continue;
    }
    // Kinds with weight 0 can't fall, so they may lack board behaviour.
    if (d.entry.weight > 0 && !KindRules::Get(d.entry.kind).playable)
      err("drop kind " + std::string(ItemTypeName(d.entry.kind)) + " has no board behaviour yet");
    // The entry is kept after this error; the tests that follow look for weights above 0 and pass
    // over it.
    if (d.entry.weight < 0) err("drop weight below 0");
    drops.push_back(d.entry);
  }
  if (std::none_of(drops.begin(), drops.end(), [](const DropEntry& d) { return d.weight > 0; }))
    err("the drop table is empty");

  // Cubes at the start: the file's cube cells and the empty board cells the first refill fills,
  // when the drops hold cubes (most levels leave every cell empty for the refill).
  const bool dropsCubes =
      std::any_of(drops.begin(), drops.end(), [](const DropEntry& d) { return d.weight > 0 && d.kind == K::cube; });
  // Empty cells under a big element or on a track are not refilled and so don't count. Take 5
  // cubes and 20 empty cells, 3 of them under a size 2 element: 5 + 17 = 22 when cubes drop, else
  // 5.
  int cubes = int(std::count_if(cells.begin(), cells.end(), [&](const LevelCellData& c) {
    if (c.exists != 1) return false;
    if (c.kind == int(K::cube)) return true;
    return dropsCubes && c.kind == int(K::none) && !covered.count({c.x, c.y});
  }));
  r.startCubes = cubes;
  if (cubes <= BoardRules::kFewCubesWarning) warn("only " + std::to_string(cubes) + " cube cells at the start");

  // Goals.
  auto lines = LevelTexts::ParseTargetLines(file.targetText);
  for (const auto& l : lines) {
    if (!l.ok) err(l.problem);
    else if (!l.kindKnown || !l.colourKnown) err("target line names an unknown kind or colour");
  }
  // An unknown kind with a count above 0 passes the filter as autoMax, so CheckTargets reports
  // that goal as well.
  auto targets = LevelTexts::FilterTargets(lines);
  if (targets.empty()) err("the level has no goal");
  CheckTargets(r, targets, -1, cells, drops);

  if (file.moves <= 0) err("moves " + std::to_string(file.moves) + ": a level needs at least one");
  else if (file.moves > BoardRules::kMaxMovesBeforeWarning) warn(std::to_string(file.moves) + " moves");
  // The comparison needs valid moves; otherwise a level with 0 moves would get a second message
  // for the same cause.
  if (file.dropNumber < 0) err("drop number below 0");
  else if (file.dropNumber > file.moves && file.moves > 0) warn("drop number above the moves; played as the moves");
  if (file.scores[2] <= 0) warn("total score not set");
  // A direction outside the enum is an error, while a valid one that differs from the played
  // direction only warns.
  if (file.direction < 0 || file.direction > int(EDir::left)) err("direction " + std::to_string(file.direction));
  else if (file.direction != int(BoardRules::kPlayedFallDirection))
    warn("direction " + std::to_string(file.direction) + " is played as down");

  // Curtains.
  for (size_t i = 0; i < file.curtains.size(); ++i) {
    const auto& cu = file.curtains[i];
    std::string where = "curtain " + std::to_string(i);
    // A curtain without a size still has its goals checked.
    if (cu.width == 0 || cu.height == 0) err(where + " has no size");
    for (int dx = 0; dx < cu.width && cu.height > 0; ++dx)
      for (int dy = 0; dy < cu.height; ++dy) {
        const LevelCellData* f = find(cu.x + dx, cu.y + dy);
        if (!f || f->exists != 1) {
          err(where + " covers (" + std::to_string(cu.x + dx) + "," + std::to_string(cu.y + dy) + ") off the board");
          // Ends the outer loop too, so a curtain reaching off the board gives one error and not
          // one per cell.
          dx = cu.width;
          break;
        }
      }
    std::vector<TargetData> rt;
    for (const auto& e : cu.entries)
      if (e.kind != 0 && e.count > 0) {
        // Checked before the casts below, so that only values inside the enums reach CheckTargets.
        if (e.kind < 0 || e.kind >= int(K::autoMax) || e.colour > uint8_t(EColorType::autoMax)) {
          err(where + " goal kind " + std::to_string(e.kind) + " colour " + std::to_string(e.colour));
          continue;
        }
        rt.push_back({K(e.kind), EColorType(e.colour), 0, 0, e.count});
      }
    // Also reached when each entry was rejected above or has a count of 0.
    if (rt.empty()) warn(where + " has no goals and opens at the start");
    CheckTargets(r, rt, int(i), cells, drops);
  }

  // Applies only when the caller passes this exact name; with the default empty name the step is
  // skipped.
  if (name == LevelPaths::MapLevelName(0))
    for (GridPos p : BoardRules::kFirstLevelGuideCells) {
      const LevelCellData* f = find(p.x, p.y);
      if (!f || f->exists != 1)
        err("the first level's guide cell (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") is not on the board");
    }
  return r;
}

LevelReport LevelValidator::CheckBytes(std::string_view bytes, std::string_view name) {
  auto read = LevelFile::Read(bytes);
  if (!read.file) {
    // With no file to check, the report holds just the name and the read error, and the other
    // fields keep their defaults.
    LevelReport r;
    r.file = std::string(name);
    r.errors.push_back("unreadable: " + read.error);
    return r;
  }
  return Check(*read.file, name);
}

LevelReport LevelValidator::CheckGuideBytes(std::string_view bytes, std::string_view name) {
  LevelReport r;
  r.file = std::string(name);
  // Set before reading, so that a guide that can't be read is still reported as a guide.
  r.isGuide = true;
  auto read = GuideData::Read(bytes);
  if (!read.guide) {
    r.errors.push_back("unreadable: " + read.error);
    return r;
  }
  const GuideData& g = *read.guide;
  r.cells = int(g.cells.size());
  for (size_t i = 0; i < g.cells.size(); ++i) {
    const GridPos& p = g.cells[i];
    // The first cell starts the box. Off-grid cells are counted and widen it as well, unlike in
    // Check.
    if (i == 0) r.bounds = {p.x, p.x, p.y, p.y};
    r.bounds.minX = std::min(r.bounds.minX, p.x);
    r.bounds.maxX = std::max(r.bounds.maxX, p.x);
    r.bounds.minY = std::min(r.bounds.minY, p.y);
    r.bounds.maxY = std::max(r.bounds.maxY, p.y);
    if (p.x < 0 || p.x >= BoardRules::kGridWidth || p.y < 0 || p.y >= BoardRules::kGridHeight)
      r.errors.push_back("guide cell (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") lies off the grid");
  }
  // Texts are numbered from 1 in the message, and an empty one is only a warning.
  for (size_t i = 0; i < g.texts.size(); ++i)
    if (g.texts[i].empty()) r.warnings.push_back("guide text " + std::to_string(i + 1) + " is empty");
  return r;
}

}  // namespace pf
