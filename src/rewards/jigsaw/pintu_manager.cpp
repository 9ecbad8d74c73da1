/*
 * Works out which pieces of the current puzzle have been joined, and hands out picture and outline
 * paths. Regroup sorts the placed pieces by how far they lie from home, and FindGroups splits each
 * such bucket into connected parts. The result is written back to the pieces as a group number, an
 * index into mGroupInfo that holds until the next Regroup. The grid and the cell list are scratch
 * space reused between calls.
 */
#include "rewards/jigsaw/pintu_manager.hpp"

#include <algorithm>
#include <map>

#include "rewards/jigsaw/puzzle_shapes.hpp"
#include "rewards/jigsaw/puzzle_state.hpp"

namespace pf {

using namespace jigsaw_grid;

PuzzleState* PinTuManager::mCurData = nullptr;

PinTuManager& PinTuManager::Instance() {
  static PinTuManager instance;
  return instance;
}

PinTuManager::PinTuManager() {
  for (int id = 0; id <= 10; ++id) mPicList.push_back("art/app/jigsaw/picture_" + std::to_string(id) + ".svg");
  ClearGrid();
  cells_.reserve(kPieceCount);
}

void PinTuManager::ClearGrid() {
  for (auto& column : grid_) column.fill(-1);
}

const std::string& PinTuManager::GetPicture(int puzzleId) const {
  if (puzzleId < 0 || puzzleId >= int(mPicList.size())) return mPicList.front();
  return mPicList[std::size_t(puzzleId)];
}

void PinTuManager::Relabel(int from, int to) {
  for (PieceCell& c : cells_)
    if (c.label == from) c.label = to;
}

std::vector<std::vector<int>> PinTuManager::FindGroups(const std::vector<int>& bucket) {
  // The grid still holds slots from the previous bucket, which would point into the list cleared
  // below.
  for (int c = mBorder[0]; c <= mBorder[1]; ++c)
    for (int r = mBorder[2]; r <= mBorder[3]; ++r) grid_[std::size_t(c)][std::size_t(r)] = -1;
  cells_.clear();
  for (int index : bucket) {
    if (index < 0 || index >= kPieceCount) continue;
    const GridCell home = PuzzleBoardLayout::HomeOf(index);
    grid_[std::size_t(home.column)][std::size_t(home.row)] = int(cells_.size());
    cells_.push_back({index, -1});
  }
  int next = -1;
  auto at = [this](int c, int r) -> PieceCell* {
    if (c < mBorder[0] || c > mBorder[1] || r < mBorder[2] || r > mBorder[3]) return nullptr;
    const int slot = grid_[std::size_t(c)][std::size_t(r)];
    return slot < 0 ? nullptr : &cells_[std::size_t(slot)];
  };
  // Labels spread to the four neighbours, and two labels that meet are merged. Take five pieces in
  // a U, its arms in one column and its base in the next: the arms start as 0 and 1, the base
  // carries 0 along until it meets 1, and Relabel turns the 1s into 0s.
  for (int c = mBorder[0]; c <= mBorder[1]; ++c)
    for (int r = mBorder[2]; r <= mBorder[3]; ++r) {
      PieceCell* cell = at(c, r);
      if (!cell) continue;
      if (cell->label == -1) cell->label = ++next;
      const int near[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
      for (const auto& n : near) {
        PieceCell* other = at(n[0], n[1]);
        if (!other || other->label == cell->label) continue;
        if (other->label == -1) other->label = cell->label;
        else Relabel(other->label, cell->label);
      }
    }
  // Merging leaves some labels unused; their empty lists are dropped below together with the
  // single pieces.
  std::vector<std::vector<int>> lists(std::size_t(next + 1));
  for (const PieceCell& c : cells_) lists[std::size_t(c.label)].push_back(c.index);
  std::vector<std::vector<int>> groups;
  for (auto& l : lists)
    if (l.size() > 1) groups.push_back(std::move(l));
  return groups;
}

void PinTuManager::Regroup(bool markShown) {
  mGroupInfo.clear();
  if (!mCurData) return;
  std::vector<int> keys;
  std::map<int, std::vector<int>> buckets;
  for (int i = 0; i < kPieceCount; ++i) {
    PuzzleBoardLayout* p = mCurData->PieceIfMade(i);
    if (!p) continue;
    // Pieces in the tray are reset as well, so no old group number outlives the list it pointed
    // into.
    p->group = -1;
    if (p->inTray || !p->IsPlaced()) continue;
    // One number stands for both offsets: two columns right and one row down in number gives 2 *
    // 1000 - 1 = 1999. Pieces with equal keys have kept their places relative to each other.
    const int key = (p->current.column - p->home.column) * 1000 + (p->current.row - p->home.row);
    auto [it, added] = buckets.try_emplace(key);
    if (added) keys.push_back(key);
    it->second.push_back(i);
  }
  // Buckets are taken in the order their first piece turned up, not in key order.
  for (int key : keys) {
    const auto& bucket = buckets[key];
    if (bucket.size() < 2) continue;
    for (auto& g : FindGroups(bucket)) mGroupInfo.push_back(std::move(g));
  }
  for (std::size_t g = 0; g < mGroupInfo.size(); ++g) {
    for (int index : mGroupInfo[g]) {
      PuzzleBoardLayout* p = mCurData->PieceIfMade(index);
      p->group = int(g);
      // A newly joined piece is marked for its effect once; one that already has hasTip keeps it
      // through later regroupings.
      if (p->tipState == PieceTipState::noTip) p->tipState = PieceTipState::toTip;
      if (markShown) p->tipState = PieceTipState::hasTip;
    }
    mCurData->SetPlaceProgress(int(mGroupInfo[g].size()));
  }
}

bool PinTuManager::AllInPlace() const {
  if (!mCurData) return false;
  for (int i = 0; i < kPieceCount; ++i) {
    const PuzzleBoardLayout* p = mCurData->PieceIfMade(i);
    // A piece whose layout was never made counts as not in place.
    if (!p || !p->IsHome()) return false;
  }
  return true;
}

PinTuMaterialManager& PinTuMaterialManager::Instance() {
  static PinTuMaterialManager instance;
  return instance;
}

PinTuMaterialManager::PinTuMaterialManager() {
  for (int s = 0; s < kShapeCount; ++s) {
    mMaterialList.push_back("art/app/jigsaw/masks/" + puzzle_shapes::Name(s) + ".svg");
    mMaterialList_DeColor.push_back("art/app/jigsaw/masks/" + puzzle_shapes::Name(s) + "_decolor.svg");
  }
}

const std::string& PinTuMaterialManager::GetMaterial(int shape) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return shape < 0 || shape >= int(mMaterialList.size()) ? none : mMaterialList[std::size_t(shape)];
}

const std::string& PinTuMaterialManager::GetDecolorMaterial(int shape) const {
  static const std::string none;
  return shape < 0 || shape >= int(mMaterialList_DeColor.size()) ? none : mMaterialList_DeColor[std::size_t(shape)];
}

}  // namespace pf
