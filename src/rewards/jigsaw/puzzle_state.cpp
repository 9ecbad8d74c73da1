/*
 * Keeps one jigsaw puzzle's progress: which pieces are bought, where they lie, how many are placed
 * and which prize boxes are taken. Four preference entries whose names start with saveKey_ hold
 * it; the constructor reads them and the mutators write them back at once. Piece layouts are made
 * on demand from positions_, and a move made on a layout reaches positions_ and the preferences
 * only through SavePiecePositions. Rising place progress opens the boxes that GetBox pays out.
 */
#include "rewards/jigsaw/puzzle_state.hpp"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/preferences.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

namespace pf {
namespace {

// The comma-separated parts of a saved list, empty parts dropped; a part that is no whole
// number is kept as nothing so its neighbours stay in their pairs.
std::vector<std::optional<int>> Parts(std::string_view text) {
  std::vector<std::optional<int>> out;
  std::size_t start = 0;
  // The test is <= so that text ending in a comma still gets a last, empty part, which is then
  // dropped; start = end + 1 passes size() after the final part and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\r')) part.remove_suffix(1);
    if (!part.empty()) {
      int v = 0;
      auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
      // The whole part must be used up: "12a" stops early and "99999999999" overflows int, and
      // both are kept as nothing.
      out.push_back(ec == std::errc() && ptr == part.data() + part.size() ? std::optional<int>(v) : std::nullopt);
    }
    start = end + 1;
  }
  return out;
}

void Line(std::vector<PrizeLabelText>& out, int count, const char* icon) {
  // A count of zero or less adds no line, so GetPrizeTexts can pass every field without checking
  // it.
  if (count > 0) out.push_back({icon, "\u00d7" + std::to_string(count)});
}

}  // namespace

std::vector<PrizeLabelText> GetPrizeTexts(const PuzzleBoxPrizeList& b) {
  std::vector<PrizeLabelText> out;
  Line(out, b.gold, "qox_shopItem_Coin");
  Line(out, b.rocket, "qox_shopItem_Rocket");
  Line(out, b.bomb, "qox_shopItem_Bomb");
  Line(out, b.colorBall, "qox_shopItem_ColorBall");
  Line(out, b.hammer, "qox_shopItem_Hammer");
  Line(out, b.crossRocket, "qox_shopItem_CrossRocket");
  Line(out, b.ferrisWheel, "qox_shopItem_FerrisWheel");
  if (b.infiniteMinutes > 0) out.push_back({"qox_heart_Infinite", std::to_string(b.infiniteMinutes) + "m"});
  return out;
}

PuzzleState::PuzzleState(int id, std::string nameKey, std::string pictureName, std::string saveKey)
    : id_(id), nameKey_(std::move(nameKey)), pictureName_(std::move(pictureName)), saveKey_(std::move(saveKey)) {
  // Until SetShapes is called each piece has the value that GetShape also returns for a bad index.
  shapes_.fill(jigsaw_grid::kShapeCount);
  prizeRecord_ = Prefs().GetString(Key("_HasGetPrize"));
  // Clamping keeps a damaged saved number from opening boxes with a negative or oversized count;
  // 70 is read as 64, which IsComplete takes as finished.
  placeProgress_ = std::clamp(ReadSavedCount(Key("_PlaceProgress")), 0, jigsaw_grid::kPieceCount);
  LoadPieces();
  ResetPieces();
}

void PuzzleState::LoadPieces() {
  unlocked_.clear();
  // Damaged entries (no number, out of 0..63, repeated) are dropped before the stars are counted.
  for (const auto& v : Parts(Prefs().GetString(Key("_HasGet"))))
    if (v && *v >= 0 && *v < jigsaw_grid::kPieceCount && !IsUnlocked(*v)) unlocked_.push_back(*v);
  positions_.assign(jigsaw_grid::kPieceCount, GridCell{});
  const auto parts = Parts(Prefs().GetString(Key("_PiecePos")));
  // Entries 2i and 2i+1 are the column and row of piece i, so p = 6 fills piece 3. A lone last
  // number and pairs beyond the last piece are ignored.
  for (std::size_t p = 0; p + 1 < parts.size() && p / 2 < positions_.size(); p += 2) {
    // A bad pair leaves its piece at the default cell while later pairs keep their places:
    // "3,x,5,6" skips piece 0 and puts piece 1 at (5, 6).
    if (!parts[p] || !parts[p + 1] || !jigsaw_grid::InPicture(*parts[p], *parts[p + 1])) continue;
    positions_[p / 2] = {*parts[p], *parts[p + 1]};
  }
}

// Destroys the layouts, so pointers from GetPiece die here, as do moves not yet saved. The clear
// matters, since resize alone would keep the existing layouts; positions_ stays and places the
// remade ones.
void PuzzleState::ResetPieces() {
  pieces_.clear();
  pieces_.resize(jigsaw_grid::kPieceCount);
}

GridCell PuzzleState::SavedPosition(int index) const {
  return index >= 0 && index < int(positions_.size()) ? positions_[std::size_t(index)] : GridCell{};
}

PuzzleBoardLayout* PuzzleState::GetPiece(int index) {
  if (index < 0 || index >= jigsaw_grid::kPieceCount) return nullptr;
  auto& slot = pieces_[std::size_t(index)];
  if (!slot) {
    // The shape is read when the layout is made; a slot already filled is returned without passing
    // it a later SetShapes.
    slot = std::make_unique<PuzzleBoardLayout>(id_, index, GetShape(index));
    const GridCell saved = SavedPosition(index);
    // A negative column means no saved cell, and the layout then keeps the cell it was constructed
    // with.
    if (saved.column >= 0) slot->current = saved;
  }
  return slot.get();
}

PuzzleBoardLayout* PuzzleState::PieceIfMade(int index) const {
  return index >= 0 && index < int(pieces_.size()) ? pieces_[std::size_t(index)].get() : nullptr;
}

// Makes every layout, which SavePiecePositions needs before it writes anything. A finished puzzle
// is skipped, though GetPiece still makes single layouts for it.
void PuzzleState::PreparePieces() {
  if (IsComplete()) return;
  for (int i = 0; i < jigsaw_grid::kPieceCount; ++i) GetPiece(i);
}

int PuzzleState::GetShape(int index) const {
  return index < 0 || index >= int(shapes_.size()) ? jigsaw_grid::kShapeCount : shapes_[std::size_t(index)];
}

bool PuzzleState::IsUnlocked(int index) const {
  return std::find(unlocked_.begin(), unlocked_.end(), index) != unlocked_.end();
}

bool PuzzleState::UnlockPiece(int index) {
  if (index < 0 || index >= jigsaw_grid::kPieceCount || IsUnlocked(index)) return false;
  unlocked_.push_back(index);
  SaveUnlocked();
  // The recount comes after the push so that the new piece is already in Unlocked().
  PuzzleActivityManager::Instance().RecountSpentStars();
  return true;
}

void PuzzleState::SaveUnlocked() {
  Prefs().SetString(Key("_HasGet"), reward_lists::Write(unlocked_));
  Prefs().Save();
}

void PuzzleState::SavePiecePositions() {
  std::vector<int> cells;
  cells.reserve(2 * jigsaw_grid::kPieceCount);
  for (const auto& p : pieces_) {
    // The list is positional, so one absent layout would shift all later pairs; returning here
    // leaves both positions_ and the saved text as they were.
    if (!p) return;
    cells.push_back(p->current.column);
    cells.push_back(p->current.row);
  }
  for (std::size_t i = 0; i < pieces_.size(); ++i) positions_[i] = pieces_[i]->current;
  Prefs().SetString(Key("_PiecePos"), reward_lists::Write(cells));
  Prefs().Save();
}

void PuzzleState::SetPlaceProgress(int n) {
  // Progress only grows. A repeated call with 64 stops here, so the finish below is not tracked
  // again.
  if (n <= placeProgress_) return;
  placeProgress_ = std::min(n, jigsaw_grid::kPieceCount);
  Prefs().SetInt(Key("_PlaceProgress"), placeProgress_);
  Prefs().Save();
  if (n == jigsaw_grid::kPieceCount) {
    jigsaw_milestones::Track("jigsaw_finished");
    PuzzleActivityManager::Instance().TrackCompletedCount();
  }
}

void PuzzleState::SetPrizeRecord(std::string text) {
  prizeRecord_ = std::move(text);
  Prefs().SetString(Key("_HasGetPrize"), prizeRecord_);
  Prefs().Save();
}

bool PuzzleState::IsBoxPending(int box) const {
  // Looks for the bare digit in a record such as "0,2,", where only box 1 is pending. This needs
  // one-digit box numbers: an entry "10," would also match boxes 0 and 1.
  return prizeRecord_.find(std::to_string(box)) == std::string::npos;
}

bool PuzzleState::CanGetBox(int box) const {
  if (box < 0 || box >= kBoxCount || !IsBoxPending(box)) return false;
  // With 30 pieces placed, boxes 0 and 1 (8 and 28) are open and box 2 (64) is not.
  return placeProgress_ >= kBoxNeeds[box];
}

PuzzleBoxPrizeList PuzzleState::GetBox(int box) {
  if (!CanGetBox(box)) return {};
  const PuzzleBoxPrizeList b = boxes_[std::size_t(box)];
  std::vector<GrantLine> lines;
  for (const GrantLine& l : std::initializer_list<GrantLine>{{ItemKind::gold, b.gold},
                                                             {ItemKind::prop_RandomPosRocket, b.rocket},
                                                             {ItemKind::prop_RandomPosBomb, b.bomb},
                                                             {ItemKind::prop_RandomPosBall, b.colorBall},
                                                             {ItemKind::prop_hammer, b.hammer},
                                                             {ItemKind::prop_rocket_cross, b.crossRocket},
                                                             {ItemKind::prop_ferrisWheel, b.ferrisWheel},
                                                             {ItemKind::live_Infinite, b.infiniteMinutes}})
    if (l.count > 0) lines.push_back(l);
  GrantRewards(lines, CoinGainSource::activity);
  // Appending the number makes IsBoxPending false, so the next GetBox for this box returns an
  // empty list and grants nothing.
  SetPrizeRecord(prizeRecord_ + std::to_string(box) + ",");
  jigsaw_milestones::Track("jigsaw_box", std::size_t(box));
  return b;
}

}  // namespace pf
