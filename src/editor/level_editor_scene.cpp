/*
 * Keeps a level as a grid of cells plus header data and moves it between level files, the brush
 * and a test play. Loading runs through ReadFile, LoadLevelBytes and RefreshCells; saving through
 * SaveFile, BuildLevelFile and SaveOrder. A pointer stroke goes Press, Hold, Release and paints
 * through ApplyCard, which changes cells without recomputing the bounds. Those bounds,
 * info_.usedBounds, are shared by placement, clearing and the camera, so UpdateUsedBounds has to
 * run after cells change. CellsChanged and LevelChanged then tell listeners to show the new state.
 */
#include "editor/level_editor_scene.hpp"

#include <cmath>
#include <cstdint>

#include "board/core/game_play.hpp"
#include "board/files/level_paths.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// Both limits are inclusive, hence the + 1: 60 - 40 + 1 = 21 columns and 290 - 10 + 1 = 281 rows,
// 5901 cells in all.
constexpr int kAreaW = LevelEditorScene::kEditorArea.maxX - LevelEditorScene::kEditorArea.minX + 1;
constexpr int kAreaH = LevelEditorScene::kEditorArea.maxY - LevelEditorScene::kEditorArea.minY + 1;

}  // namespace

bool LevelEditorScene::IsPointerOverUI() { return Pointer().IsOverUi(Pointer().PrimaryPosition()); }

// The grid is filled here already, so Cell() has storage to point into before Start() runs.
LevelEditorScene::LevelEditorScene() {
  sInstance = this;
  ResetGrid();
}

LevelEditorScene::~LevelEditorScene() {
  // If a newer editor has registered itself by now, its pointer must stay; clearing it regardless
  // would make that editor unreachable.
  if (sInstance == this) sInstance = nullptr;
}

void LevelEditorScene::Start() {
  // Ids count from 1, indices from 0. The id must be in place before CurrentLevelName() builds the
  // file name from it below; without level info it keeps its current value.
  if (GamePlay::mLevelInfo) info_.levelId = GamePlay::mLevelInfo->levelIndex + 1;
  info_.targets.assign(EditorLevelInfo::kTargetSlots, LevelItemCount{});
  info_.BuildDefaultDrops();
  ResetGrid();
  ReadFile(CurrentLevelName());
}

EditorCell* LevelEditorScene::Cell(int x, int y) {
  if (!InEditorArea({x, y})) return nullptr;
  // Columns lie one after another, 281 rows each: (41, 12) is at 1 * 281 + 2 = 283. Without the
  // area check above, a row past the end would land silently in the next column.
  return &grid_[size_t((x - kEditorArea.minX) * kAreaH + (y - kEditorArea.minY))];
}

const EditorCell* LevelEditorScene::Cell(int x, int y) const {
  return const_cast<LevelEditorScene*>(this)->Cell(x, y);
}

void LevelEditorScene::ResetGrid() {
  // This replaces the whole vector, so cell pointers taken earlier must not be used afterwards.
  // Each cell then gets its own coordinates back, because the bounds and the clearing read them
  // from the cell, not from its index.
  grid_.assign(size_t(kAreaW * kAreaH), EditorCell{});
  for (int x = kEditorArea.minX; x <= kEditorArea.maxX; ++x)
    for (int y = kEditorArea.minY; y <= kEditorArea.maxY; ++y) {
      EditorCell& c = *Cell(x, y);
      c.x = x;
      c.y = y;
    }
}

// Cells are cleared in place, without reallocating the grid. Both orders go too, or the next save
// would follow the order of the previous file.
void LevelEditorScene::ResetLevel() {
  for (auto& c : grid_) c.Clear();
  cellOrder_.clear();
  curtainOrder_.clear();
  info_.ResetLevel();
  LevelChanged.Emit();
}

// Switches on 81 cells but leaves the bounds stale; the callers follow up with CenterCamera and
// RefreshCells.
void LevelEditorScene::MakeDefaultBoard() {
  for (int x = 46; x <= 54; ++x)
    for (int y = 45; y <= 53; ++y) Cell(x, y)->exists = 1;
}

void LevelEditorScene::ShowTip(const std::string& text) {
  // Stored before the signal goes out, so a TipShown listener that asks LastTip() gets this text.
  lastTip_ = text;
  Log::Info("editor: " + text);
  ShowInfoTip(text);
  TipShown.Emit(text);
}

bool LevelEditorScene::ReadFile(const std::string& name) {
  // The reset comes before either read, so the previous level is dropped even when no file is
  // found.
  ResetLevel();
  std::string path = LevelFilePaths::LevelFilePath(name);
  std::string bytes, why;
  if (!ReadLevelFileBytes(path, bytes, &why) &&
      !ReadLevelFileBytes(DataDir() + "/" + LevelPaths::kMainFolder + name + LevelPaths::kExtension, bytes)) {
    ShowTip("Level file does not exist:" + name);
    MakeDefaultBoard();
    CenterCamera();
    RefreshCells();
    return false;
  }
  LoadLevelBytes(bytes, name);
  return true;
}

// Does not reset the grid itself: cells that the bytes don't list keep what they hold, so ReadFile
// calls ResetLevel first. The two orders are cleared here in either case.
void LevelEditorScene::LoadLevelBytes(std::string_view bytes, const std::string& name) {
  LevelReadResult read = LevelFile::Read(bytes);
  if (!read.file) {
    // The board would refuse it too; show a fresh board rather than a half-read one.
    ShowTip("Level file cannot be read:" + name + " (" + read.error + ")");
    MakeDefaultBoard();
    CenterCamera();
    RefreshCells();
    return;
  }
  const LevelFile& f = *read.file;
  cellOrder_.clear();
  curtainOrder_.clear();
  int skipped = 0;
  // Taken over all records, skipped ones included, to work out the drop and scroll groups further
  // down. 64 bits keep the subtractions there from overflowing on extreme rows.
  int64_t minRecordY = INT32_MAX, maxRecordY = INT32_MIN;
  for (LevelCellData rec : f.cells) {
    // A smallChicken record is turned into a cakeBox with 4 layers, so a later save writes it in
    // that form.
    if (rec.kind == int32_t(EItemType::smallChicken)) {
      rec.kind = int32_t(EItemType::cakeBox);
      rec.layers = 4;
    }
    minRecordY = std::min<int64_t>(minRecordY, rec.y);
    maxRecordY = std::max<int64_t>(maxRecordY, rec.y);
    EditorCell* cell = Cell(rec.x, rec.y);
    if (!cell) {
      ++skipped;
      continue;
    }
    // Only the LevelCellData part is overwritten; the editor's own curtain state is reset
    // separately below. When two records name the same cell the later one wins, and SaveOrder
    // drops the repeated position.
    static_cast<LevelCellData&>(*cell) = rec;
    cellOrder_.push_back({rec.x, rec.y});
    cell->curtain = false;
    cell->ResetContents();
    if (rec.kind != 0 && (rec.size == 2 || rec.size == 3)) {
      // A footprint that runs past the editor area keeps the part inside.
      for (int dx = 0; dx < rec.size; ++dx)
        for (int dy = 0; dy < rec.size; ++dy)
          if (EditorCell* part = Cell(rec.x + dx, rec.y + dy)) part->anchor = {rec.x, rec.y};
    }
  }
  for (const LevelCurtain& c : f.curtains) {
    EditorCell* cell = Cell(c.x, c.y);
    if (!cell) {
      ++skipped;
      continue;
    }
    cell->curtain = true;
    curtainOrder_.push_back({c.x, c.y});
    cell->curtainWidth = c.width;
    cell->curtainHeight = c.height;
    // The reader consumed every stored entry; a region shows its first four.
    for (size_t e = 0; e < c.entries.size() && e < cell->contents.size(); ++e) cell->contents[e] = c.entries[e];
  }

  info_.targetText = f.targetText;
  info_.dropText = f.dropText;
  info_.moves = f.moves;
  info_.scores = f.scores;
  // The editor works with one total, taken from the third score; BuildLevelFile writes that total
  // to all three places.
  info_.totalScore = f.scores[2];
  info_.dropNumber = f.dropNumber;
  info_.direction = f.direction;
  int badTargets = 0;
  // Lines that can't be parsed are counted for the tip at the end. The list is then padded with
  // empty entries so that at least kTargetSlots slots can be indexed.
  info_.targets = EditorLevelInfo::ParseTargetText(f.targetText, &badTargets);
  while (info_.targets.size() < size_t(EditorLevelInfo::kTargetSlots)) info_.targets.push_back(LevelItemCount{});
  info_.ParseDropText(f.dropText);

  // Also recomputes usedBounds from the cells just loaded, which the group counts below compare
  // against.
  CenterCamera();
  const BoardBounds& b = info_.usedBounds;
  info_.dropGroups = 0;
  info_.scrollGroups = 0;
  if (b.maxY >= b.minY && !f.cells.empty()) {
    // Rows beyond the board are rounded up to whole groups of 9 above and 4 below. With a board on
    // rows 45..53, a record at row 60 gives ceil(7 / 9) = 1 drop group, and one at row 38 gives
    // ceil(7 / 4) = 2 scroll groups.
    if (maxRecordY > b.maxY) info_.dropGroups = int32_t(std::ceil(double(maxRecordY - b.maxY) / 9.0));
    if (minRecordY < b.minY) info_.scrollGroups = int32_t(std::ceil(double(b.minY - minRecordY) * 0.25));
  }
  if (skipped > 0) ShowTip("Records outside the editor area skipped:" + std::to_string(skipped));
  if (badTargets > 0) ShowTip("Unreadable target lines skipped:" + std::to_string(badTargets));
  // Has to come after the group counts are set: it clears cells outside the allowed rows, and with
  // both counts still 0 the records beyond the board would be lost.
  RefreshCells();
  LevelChanged.Emit();
}

// The result points into grid_, so it is good only until the grid is reassigned.
std::vector<const EditorCell*> LevelEditorScene::SaveOrder(const std::vector<GridPos>& readOrder,
                                                           bool (*keep)(const EditorCell&)) const {
  std::vector<const EditorCell*> out;
  std::vector<bool> taken(grid_.size(), false);
  auto add = [&](const EditorCell* c) {
    if (!c || !keep(*c)) return;
    // The pointer's offset in grid_ serves as the cell's identity, so a cell listed twice, or
    // listed and then met again in the sweep, is written once.
    size_t i = size_t(c - grid_.data());
    if (taken[i]) return;
    taken[i] = true;
    out.push_back(c);
  };
  for (GridPos p : readOrder) add(Cell(p.x, p.y));
  // Cells the file did not list go in the shipped files' order: columns left to right, each
  // from the top row down.
  for (int x = kEditorArea.minX; x <= kEditorArea.maxX; ++x)
    for (int y = kEditorArea.maxY; y >= kEditorArea.minY; --y) add(Cell(x, y));
  return out;
}

// The checks stop at the first refusal, and each one tips its own reason. The target and drop
// texts in info_ are rebuilt before moves and score are checked, so they change even if one of
// those refuses.
std::optional<LevelFile> LevelEditorScene::BuildLevelFile() {
  bool targetOk = false;
  for (const auto& t : info_.targets) {
    // gold_element passes without a count because CheckTargets sets its count to 0.
    if ((t.kind != 0 && t.count > 0) || t.kind == int32_t(EItemType::gold_element)) {
      targetOk = true;
      break;
    }
  }
  if (!targetOk) {
    ShowTip("No level target set");
    return std::nullopt;
  }
  bool dropOk = false;
  for (const auto& d : info_.drops) dropOk = dropOk || d.weight >= 1;
  if (!dropOk) {
    ShowTip("Drop data not set");
    return std::nullopt;
  }
  info_.targetText = info_.BuildTargetText();
  info_.dropText = info_.BuildDropText();
  if (info_.moves < 1) {
    ShowTip("The number of operation steps is not set");
    return std::nullopt;
  }
  if (info_.totalScore <= 0) {
    ShowTip("Total score not set");
    return std::nullopt;
  }
  LevelFile f;
  f.header = "zvkland";
  // Cells come out in record order, filtered by Saved(); the curtains below are picked by their
  // own flag and order, so one cell can appear in both sections.
  for (const EditorCell* c : SaveOrder(cellOrder_, [](const EditorCell& c) { return c.Saved(); }))
    f.cells.push_back(static_cast<const LevelCellData&>(*c));
  f.targetText = info_.targetText;
  f.dropText = info_.dropText;
  f.moves = info_.moves;
  f.scores = {info_.totalScore, info_.totalScore, info_.totalScore};
  f.dropNumber = info_.dropNumber;
  f.direction = info_.direction;
  f.hasCurtainSection = true;
  for (const EditorCell* cp : SaveOrder(curtainOrder_, [](const EditorCell& c) { return c.curtain; })) {
    const EditorCell& c = *cp;
    LevelCurtain lc;
    lc.x = c.x;
    lc.y = c.y;
    lc.width = c.curtainWidth;
    lc.height = c.curtainHeight;
    lc.entries.assign(c.contents.begin(), c.contents.end());
    f.curtains.push_back(std::move(lc));
  }
  return f;
}

bool LevelEditorScene::SaveFile(const std::string& name) {
  std::optional<LevelFile> f = BuildLevelFile();
  if (!f) return false;
  std::vector<uint8_t> bytes = f->Write();
  std::string error;
  // A size mismatch is caught before anything is written, and the tip then carries no detail since
  // error is still empty.
  if (bytes.size() != f->ByteSize() || !LevelFilePaths::WriteFile(LevelFilePaths::LevelFilePath(name), bytes, &error)) {
    ShowTip("Save failed:" + name + (error.empty() ? "" : " (" + error + ")"));
    return false;
  }
  ShowTip("Saved successfully:" + name);
  return true;
}

// Replaces the counts in the list with what the board holds. The kinds skipped first keep the
// count they came with, and so do bubble and balloon while a matching cannon or launcher is on the
// grid.
void LevelEditorScene::CheckTargets(std::vector<LevelItemCount>& list) const {
  auto anyOf = [&](EItemType a, EItemType b) {
    for (const auto& c : grid_)
      if (c.kind == int32_t(a) || c.kind == int32_t(b)) return true;
    return false;
  };
  for (auto& e : list) {
    EItemType k = EItemType(e.kind);
    if (k == EItemType::none || k == EItemType::cube || k == EItemType::pencil || k == EItemType::bread ||
        k == EItemType::cake || k == EItemType::flyBird)
      continue;
    if (k == EItemType::gold_element) {
      e.count = 0;
      continue;
    }
    if (k == EItemType::bubble && anyOf(EItemType::bubbleCannon_left, EItemType::bubbleCannon_right)) continue;
    if (k == EItemType::balloon && anyOf(EItemType::balloonLauncher_left, EItemType::balloonLauncher_right)) continue;
    e.count = CountOnBoard(k, EColorType(e.colour));
  }
}

// Counts goal units, not cells: one bubbleContainer plus one separate cell with a bubble gives 5 +
// 1 = 6. ApplyCard stores the kind of a big element only in its anchor cell, so a painted one
// counts once.
int LevelEditorScene::CountOnBoard(EItemType kind, EColorType colour) const {
  using K = EItemType;
  int n = 0;
  const int32_t k = int32_t(kind);
  for (const auto& c : grid_) {
    auto is = [&](K kk) { return c.kind == int32_t(kk); };
    switch (kind) {
      case K::balloon:
      case K::box:
        // Colour works as a yes or no here: none counts the uncoloured ones, while a given colour
        // counts the coloured ones of every colour.
        if (c.kind == k) n += colour == EColorType::none ? (c.colour == 0) : (c.colour != 0);
        break;
      case K::bear: n += is(K::bear) && c.size == 1; break;
      // bigDog has no cells of its own kind in this count; it is a bear of size 2, and the bear
      // goal takes size 1.
      case K::bigDog: n += is(K::bear) && c.size == 2; break;
      case K::cage: n += c.cage != 0; break;
      case K::bubble: n += (c.bubble != 0) + (is(K::bubbleContainer) ? 5 : 0); break;
      case K::bowling:
        if (is(K::bowling)) n += (colour == EColorType::none ? (c.colour == 0) : (c.colour != 0)) ? 10 : 0;
        break;
      case K::huoJian:
      case K::dieHanTa:
      case K::paint_box: n += c.kind == k ? 4 : 0; break;
      case K::chains: n += c.chain != 0; break;
      case K::can_group: n += is(K::can_group) ? 9 : 0; break;
      case K::grass: n += c.grass > 0; break;
      case K::chainNet: n += c.chainNet > 0; break;
      case K::colorChange_3_3:
      case K::nuclear_device: n += c.kind == k ? 8 : 0; break;
      case K::ball: n += is(K::ball) ? 1 : is(K::ball_basket) ? 2 : 0; break;
      case K::small_panda: n += is(K::small_panda) || is(K::big_panda); break;
      case K::ice_breaker_up:
        n += is(K::ice_breaker_up) || is(K::ice_breaker_down) || is(K::ice_breaker_left) || is(K::ice_breaker_right);
        break;
      case K::gold_box: n += is(K::gold_box) ? 6 : 0; break;
      default: n += c.kind == k; break;
    }
  }
  return n;
}

// Follows the cell's anchor to the element's root, so erasing any covered cell of a big element
// removes its kind at the root as well.
void LevelEditorScene::EraseElement(int x, int y) {
  EditorCell* c = Cell(x, y);
  if (!c) return;
  c->kind = 0;
  c->colour = 0;
  c->size = 1;
  GridPos a = c->anchor;
  EditorCell* anchor = Cell(a);
  if (!anchor) return;
  int oldSize = anchor->size;
  anchor->kind = 0;
  anchor->size = 1;
  int span = oldSize == 3 ? 3 : 2;
  for (int dx = 0; dx < span; ++dx)
    for (int dy = 0; dy < span; ++dy)
      if (EditorCell* part = Cell(a.x + dx, a.y + dy)) part->anchor = {};
}

void LevelEditorScene::EraseElements(const std::vector<GridPos>& cells) {
  for (GridPos p : cells) EraseElement(p.x, p.y);
}

void LevelEditorScene::DeleteCell(EditorCell& c, int x, int y) {
  c.exists = 0;
  c.bubble = 0;
  c.cage = 0;
  c.chain = 0;
  c.curtain = false;
  c.ResetContents();
  c.grass = 0;
  c.chainNet = 0;
  // If a big element covers this cell, its root is emptied too, even though the root cell itself
  // goes on existing.
  EraseElement(x, y);
}

GridPos LevelEditorScene::CellAt(float planeX, float planeY) {
  // 38.5 / 0.76 = 50.66 gives column 50. Truncation goes toward zero, so small negative values
  // give 0, which is outside the editor area anyway.
  return {int32_t(std::trunc(planeX / kCellSize)), int32_t(std::trunc(planeY / kCellSize))};
}

void LevelEditorScene::Press(GridPos p) {
  if (!selected_ || !InEditorArea(p)) return;
  EditorCell& c = *Cell(p);
  if (selected_->cellTool) {
    // The first cell decides for the whole stroke: starting on an existing cell erases, starting
    // on a gap adds, whatever the later cells hold.
    editMode_ = c.exists ? CellEditMode::erase : CellEditMode::add;
  } else if (selected_->panelTool) {
    OpenCellPanels(p);
    return;
  }
  Hold(p);
}

void LevelEditorScene::Hold(GridPos p) {
  // Hold can arrive repeatedly for the same cell; without the lastPainted_ test the eraser would
  // strip a new layer each time. Leaving the cell and coming back paints it again.
  if (!selected_ || selected_->panelTool || !InEditorArea(p) || p == lastPainted_) return;
  lastPainted_ = p;
  ApplyCard(*selected_, p);
}

void LevelEditorScene::Release() {
  editMode_ = CellEditMode::none;
  // Forgetting the last cell lets the next press paint the same spot again.
  lastPainted_ = {};
}

// Within the board's rows the cell must exist; beyond them the column range and the group rows
// decide. For rows 45..53 with 1 scroll and 2 drop groups, that allows rows 41..71. An empty board
// has inverted bounds, so nothing can be placed.
bool LevelEditorScene::CanPlaceAt(GridPos p) const {
  const BoardBounds& b = info_.usedBounds;
  if (p.y >= b.minY && p.y <= b.maxY) {
    const EditorCell* c = Cell(p.x, p.y);
    return c && c->exists;
  }
  int64_t low = int64_t(b.minY) - 4 * int64_t(std::max(0, info_.scrollGroups));
  int64_t high = int64_t(b.maxY) + 9 * int64_t(std::max(0, info_.dropGroups));
  return p.x >= b.minX && p.x <= b.maxX && p.y >= low && p.y <= high;
}

void LevelEditorScene::ApplyCard(const EditorCard& card, GridPos p) {
  EditorCell* c = Cell(p);
  if (!c) return;
  using K = EItemType;
  if (card.cellTool) {
    // The mode comes from Press; with none set, a cell tool changes nothing.
    if (editMode_ == CellEditMode::add) c->exists = 1;
    else if (editMode_ == CellEditMode::erase) DeleteCell(*c, p.x, p.y);
    return;
  }
  if (card.kind == K::none) {
    if (card.teleport > 0) {
      if (c->exists) c->teleport = uint8_t(card.teleport);
      return;
    }
    // The eraser takes one layer per pass, the top one first.
    if (c->teleport) c->teleport = 0;
    else if (c->bubble) c->bubble = 0;
    else if (c->cage) c->cage = 0;
    else if (c->chain) c->chain = 0;
    else if (c->curtain) {
      c->curtain = false;
      c->ResetContents();
    } else if (c->grass) c->grass = 0;
    else if (c->chainNet) c->chainNet = 0;
    else EraseElement(p.x, p.y);
    return;
  }
  switch (card.kind) {
    // These layers sit beside the cell's kind, so placing one leaves the element under it alone.
    case K::cage: if (CanPlaceAt(p)) c->cage = card.layers; return;
    case K::chains: if (CanPlaceAt(p)) c->chain = card.layers; return;
    case K::grass: if (CanPlaceAt(p)) c->grass = card.layers; return;
    case K::chainNet: if (CanPlaceAt(p)) c->chainNet = card.layers; return;
    // Bubbles and teleports ask for an existing cell, so the group rows beyond the board that
    // CanPlaceAt allows don't take them unless a cell exists there.
    case K::bubble: if (c->exists) c->bubble = 1; return;
    case K::curtains: if (CanPlaceAt(p)) c->curtain = true; return;
    default: break;
  }
  if (!CanPlaceAt(p)) return;
  if (card.size <= 1) {
    // Removes the old element first, including the root of a big one that covers this cell.
    EraseElement(p.x, p.y);
    c->kind = int32_t(card.kind);
    c->colour = uint8_t(card.colour);
    c->layers = card.layers;
    c->size = card.size;
    c->dir = uint8_t(card.direction);
    c->rocketType = uint8_t(card.rocketType);
    c->openStatus = uint8_t(card.openStatus);
    c->counter = card.kind == K::timeBomb ? info_.timeBombCounter : 0;
    return;
  }
  // A big element fits whole: its anchor column and row leave room inside the editor area.
  if (p.x >= kEditorArea.maxX || p.y >= kEditorArea.maxY) return;
  int span = card.size == 3 ? 3 : 2;
  // The check above leaves room for two cells, this one for three: in columns, a span of 2 can
  // start at 59 at most and a span of 3 at 58.
  if (span == 3 && (p.x + 2 > kEditorArea.maxX || p.y + 2 > kEditorArea.maxY)) return;
  // The whole footprint is erased before anything is written, because EraseElement also clears
  // anchors and would undo the new ones. A 2 x 2 at (50, 50) goes when another is placed at (51,
  // 51), since they share that cell.
  for (int dx = 0; dx < span; ++dx)
    for (int dy = 0; dy < span; ++dy) EraseElement(p.x + dx, p.y + dy);
  c->kind = int32_t(card.kind);
  c->colour = uint8_t(card.colour);
  c->layers = card.layers;
  c->size = card.size;
  for (int dx = 0; dx < span; ++dx)
    for (int dy = 0; dy < span; ++dy) Cell(p.x + dx, p.y + dy)->anchor = p;
}

void LevelEditorScene::UpdateUsedBounds() {
  // Starts inverted, so the first existing cell sets all four limits. With none it stays inverted,
  // which is how maxY < minY marks an empty board elsewhere.
  BoardBounds b{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (const auto& c : grid_) {
    if (c.exists) {
      b.minX = std::min(b.minX, c.x);
      b.maxX = std::max(b.maxX, c.x);
      b.minY = std::min(b.minY, c.y);
      b.maxY = std::max(b.maxY, c.y);
    }
    // A separate range from the bounds: it follows Used(), not exists.
    if (c.Used()) {
      low = std::min(low, c.y);
      high = std::max(high, c.y);
    }
  }
  info_.usedBounds = b;
  info_.lowestUsedRow = low;
  info_.highestUsedRow = high;
}

void LevelEditorScene::ClearOutsideAllowedArea() {
  const BoardBounds& b = info_.usedBounds;
  // Same limits as in CanPlaceAt; change both together, or freshly painted cells get cleared at
  // the next refresh. With inverted bounds every cell is outside and gets cleared.
  int64_t low = int64_t(b.minY) - 4 * int64_t(std::max(0, info_.scrollGroups));
  int64_t high = int64_t(b.maxY) + 9 * int64_t(std::max(0, info_.dropGroups));
  for (auto& c : grid_)
    if (c.x < b.minX || c.x > b.maxX || c.y < low || c.y > high) c.Clear();
}

void LevelEditorScene::RefreshCells() {
  // The order matters: clearing relies on fresh bounds, and the views should redraw only after it.
  UpdateUsedBounds();
  ClearOutsideAllowedArea();
  CellsChanged.Emit();
}

float LevelEditorScene::CenteredY() const {
  const BoardBounds& b = info_.usedBounds;
  // No board to centre on, so the camera stays where it is.
  if (b.maxY < b.minY) return cameraY_;
  // Half a cell (0.38) moves from the row's lower edge to its middle. Rows 45..53 give 49 * 0.76 +
  // 0.38 - 0.5 = 37.12.
  return (float(b.minY) + float(b.maxY)) * 0.5f * kCellSize + 0.38f - 0.5f;
}

void LevelEditorScene::CenterCamera() {
  UpdateUsedBounds();
  cameraY_ = CenteredY();
}

// 0 is the top of the drop rows, 1 the bottom of the scroll rows. With one group of each, drop is
// 6.84 and range 9.88, so the camera goes from 6.84 above the centred position to 3.04 below it.
void LevelEditorScene::ScrollCamera(float a) {
  float drop = float(std::max(0, info_.dropGroups)) * 9 * kCellSize;
  float range = drop + float(std::max(0, info_.scrollGroups)) * 4 * kCellSize;
  cameraY_ = drop + CenteredY() - range * a;
}

// The inverse of ScrollCamera. It can also move the camera: when the groups shrink and leave it
// below the range, it is pulled back to the end. A position above the top is returned as a
// negative value.
float LevelEditorScene::GetCameraScroll() {
  float drop = float(std::max(0, info_.dropGroups)) * 9 * kCellSize;
  float range = drop + float(std::max(0, info_.scrollGroups)) * 4 * kCellSize;
  // Nothing to scroll over: the camera sits on the board.
  if (range <= 0) return 0;
  float top = drop + CenteredY();
  float a = (top - cameraY_) / range;
  if (a > 1) {
    cameraY_ = top - range;
    return 1;
  }
  return a;
}

// Maps 0..1 to camera sizes 7.5..18.5; values outside that range are not clamped.
void LevelEditorScene::ZoomCamera(float a) { cameraSize_ = a * 11 + 7.5f; }

// Writes no level file, so edits have to be saved separately beforehand.
bool LevelEditorScene::StartTestPlay() {
  int index = info_.levelId - 1;
  ProgressManager& progress = ProgressManager::Instance();
  if (index < 0 || !progress.GetLevel(index)) {
    ShowTip("No progress record for level " + std::to_string(info_.levelId) + ": it cannot be played");
    return false;
  }
  progress.SetLevelVariant(index, sFailNum);
  progress.ReadDifficultyRevise();
  // Copied after the variant and the difficulty calls, so the board starts from the record as they
  // leave it.
  GamePlay::mLevelInfo = *progress.GetLevel(index);
  GamePlay::mGameStatus.mapFromLevel = GamePlay::mGameStatus.mapToLevel = index;
  LevelManager::Instance().LoadScene(SceneId::Editor, SceneId::GamePlay);
  return true;
}

void LevelEditorScene::SetCellPanel(std::string type, CellPanelSetter set) {
  CellPanels()[std::move(type)] = std::move(set);
}

std::map<std::string, LevelEditorScene::CellPanelSetter>& LevelEditorScene::CellPanels() {
  // Created on first use, so a panel can register at any time, even before an editor exists.
  // Registering a type again replaces its setter.
  static std::map<std::string, CellPanelSetter> panels;
  return panels;
}

void LevelEditorScene::OpenCellPanels(GridPos p) {
  EditorCell& c = *Cell(p);
  auto open = [&](const char* type) {
    auto it = CellPanels().find(type);
    CellPanelSetter set = it == CellPanels().end() ? CellPanelSetter{} : it->second;
    // The setter and position are captured by value, so the callback doesn't depend on this call's
    // locals. With no setter registered the window still opens, but gets no cell.
    PanelHelper::Instance().OpenWindow(type, [set, p](Node* window) {
      if (set && window) set(*window, p);
    });
  };
  // Not exclusive: a curtain over an ice breaker opens both windows.
  if (c.curtain) open("EditorCurtainsWindow");
  EItemType k = EItemType(c.kind);
  if (k == EItemType::ice_breaker_up || k == EItemType::ice_breaker_down || k == EItemType::ice_breaker_left ||
      k == EItemType::ice_breaker_right)
    open("EditorIceBreakerWindow");
}

}  // namespace pf
