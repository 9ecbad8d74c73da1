/*
 * Turns a tap on a cell into a move. HandleBoardTap refuses it while the board is busy, lets
 * covers and devices answer, then spends it on an aimed booster, a booster group or a cube group.
 * Only an accepted tap reaches AfterMove, which counts the move and asks for a settle. tapGroup_
 * and tapCells_ are buffers reused from tap to tap.
 */
#include "board/core/game_play.hpp"

#include <climits>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"
#include "board/damage/board_damage.hpp"
#include "board/damage/board_events.hpp"

namespace pf {
namespace {
// The report a booster made from a tapped group sends: the day task counts these.
const char* BoosterReportName(EItemType prop) {
  switch (prop) {
    case EItemType::rocket: return "createRocket";
    case EItemType::bomb: return "createBomb";
    case EItemType::colorBall: return "createColorBall";
    default: return "";
  }
}
}  // namespace

// A tap on the board: covers, devices, aimed boosters, boosters and cube groups.

bool GamePlay::HandleBoardTap(GridPos pos) {
  // Returns true only when the tap cost a move; a tap that merely drew feedback returns false.
  GameStatus& s = status_;
  if (outcome_ != Outcome::playing || s.levelOver || s.levelEndPending || s.shuffleBusy) return false;
  if (s.effectCount > 0 || s.inputLock > 0 || s.movingCount > 0 || s.petSkillRunning || !IsBoardStable())
    return false;
  // Runs before the cell is looked at, so even a tap on an empty spot restarts the idle wait.
  ClearCubeHints();
  CellData* cell = GetCell(pos);
  if (!cell || cell->curtainLock > 0) return false;
  // Covers answer the tap; a cage or a rope keeps the element under it from acting.
  if (cell->cageLevel > 0) {
    view_->OnCoverFeedback(pos, EItemType::cage);
    return false;
  }
  if (cell->ropeLevel > 0) {
    view_->OnCoverFeedback(pos, EItemType::chains);
    return false;
  }
  if (cell->grass > 0) view_->OnCoverFeedback(pos, EItemType::grass);
  if (cell->chainNet > 0) view_->OnCoverFeedback(pos, EItemType::chainNet);

  ElementData* e = ElementAt(cell->elementIndex);
  // Comes before the aimed booster: a tap on such an element leaves the aim set and unspent.
  if (e && KindRules::Get(e->kind).tapFeedback) {
    view_->OnDeviceTap(*e);
    return false;
  }
  bool accepted = false;
  bool cubeTap = false;
  if (s.aimedBooster != AimedBooster::none) {
    AimedBooster b = s.aimedBooster;
    // ApplyAimedBooster can succeed without hitting anything, so the hit count is compared before
    // and after. On no change the aim stays set for another tap.
    const long landed = damage_->HitsLanded();
    if (!effects_->ApplyAimedBooster(*this, b, pos)) return false;
    // A booster that reached nothing is not spent and costs no move.
    if (damage_->HitsLanded() == landed) return false;
    if (b == AimedBooster::hammer) ++s.hammerUsed;
    if (b == AimedBooster::crossRocket) ++s.crossRocketUsed;
    screens_->UseBooster(int(b), pos);
    s.aimedBooster = AimedBooster::none;
    GuideNext();
    accepted = true;
  } else if (!e) {
    return false;
  } else if (KindRules::Get(e->kind).booster) {
    if (e->busy) return false;
    FindBoosterGroup(pos, tapGroup_);
    effects_->FireBoosters(*this, tapGroup_);
    accepted = true;
  } else if (e->kind == EItemType::cube) {
    accepted = ClickOneCube(e->index);
    cubeTap = accepted;
  }
  if (!accepted) return false;
  AfterMove();
  // Only accepted cube taps raise tapCount: with a threshold of 5 the fifth one shows the box. If
  // the hook says no, the threshold stays and the next cube tap asks again.
  if (cubeTap && ++s.tapCount >= s.giftTapThreshold && (!hooks_.giftBoxEnabled || hooks_.giftBoxEnabled())) {
    // Out of reach from here on, so the box shows at most once per level start.
    s.giftTapThreshold = INT_MAX;
    if (hooks_.onGiftBoxShown) hooks_.onGiftBoxShown();
    screens_->ShowGiftBox(pos);
  }
  return true;
}

void GamePlay::AfterMove() {
  ++status_.movesUsed;
  status_.movesLeft = status_.movesAllowed - status_.movesUsed;
  if (hooks_.onMoveMade) hooks_.onMoveMade();
  GuideNext();
  needsSettle_ = true;
}

bool GamePlay::ClickOneCube(int elementIndex) {
  ElementData* e = ElementAt(elementIndex);
  if (!e || e->kind != EItemType::cube) return false;
  // Position and colour are copied now because the element is removed before the new booster needs
  // them.
  GridPos at = e->Pos();
  EColorType colour = e->colour;
  FindGroup(at, tapGroup_);
  const int groupSize = int(tapGroup_.size());
  if (groupSize < BoardRules::kMinGroup) {
    view_->OnGroupWobble({at});
    return false;
  }
  std::vector<GridPos>& cleared = tapCells_;
  cleared.clear();
  // Cells are gathered before RemoveGroup, while the elements still stand on them.
  for (int i : tapGroup_) cleared.push_back(elements_[size_t(i)].Pos());
  damage_->RemoveGroup(cleared);
  effects_->DamageNeighbours(*this, cleared);
  damage_->RunPendingBoosters();
  EItemType prop = BoardRules::BoosterForGroup(groupSize);
  // Created last, so the new booster is not yet on the board while the neighbours take damage and
  // pending boosters run. A negative index means none was made, and neither report nor guide
  // follows.
  const bool made = prop != EItemType::none && CreatePropElement(prop, colour, at) >= 0;
  if (made) damage_->Events().OnReport(BoosterReportName(prop), at);
  if (made && !goals_.AreTargetsComplete() && hooks_.propGuidePending && hooks_.propGuidePending()) {
    if (hooks_.onPropGuideShown) hooks_.onPropGuideShown();
    screens_->OpenPropGuide();
  }
  needsSettle_ = true;
  return true;
}

void GamePlay::ClearCubeHints() {
  idleTime_ = 0;
  if (hintShown_) {
    view_->ClearHighlights();
    hintShown_ = false;
  }
}

}  // namespace pf
