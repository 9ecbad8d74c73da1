/*
 * Keeps the board's cells and elements in step: cells hold element indexes, elements hold their
 * anchor cell, and creating, placing, swapping or clearing has to change both sides. Hits and
 * counted removals are passed to the damage rules, and boosters to the effects. Calls that may
 * leave gaps or move elements set needsSettle_ rather than run the fall themselves. The queries
 * near the end scan cells or elements afresh on each call, so their results go stale once the
 * board changes.
 */
#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/ice_breaker_track.hpp"
#include "board/core/kind_rules.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/damage_board_effects.hpp"
#include "engine/log.hpp"

namespace pf {

GameStatus GamePlay::mGameStatus;
std::optional<LevelInfo> GamePlay::mLevelInfo;
std::atomic<GamePlay*> GamePlay::sInstance{nullptr};

// The board's own effects and event sink are made first, because effects_ and damage_ point at
// them from the start; SetEffects and SetDamageEvents return to them when given null.
GamePlay::GamePlay(GameStatus& status) : status_(status) {
  ownEffects_ = std::make_unique<DamageBoardEffects>();
  effects_ = ownEffects_.get();
  nullEvents_ = std::make_unique<damage::BoardEvents>();
  damage_ = std::make_unique<damage::BoardDamage>(*this, *nullEvents_);
  // Tools build boards on worker threads: the first board registers, the others leave it be.
  GamePlay* none = nullptr;
  sInstance.compare_exchange_strong(none, this);
}

GamePlay::~GamePlay() {
  // The exchange compares with a variable, and clears the registration only when it names this
  // board; the end of another board leaves it standing.
  GamePlay* self = this;
  sInstance.compare_exchange_strong(self, nullptr);
}

// Only the pointer is kept, so a passed object must stay alive until another one or null is set.
void GamePlay::SetEffects(BoardEffects* effects) { effects_ = effects ? effects : ownEffects_.get(); }

void GamePlay::SetDamageEvents(damage::BoardEvents* events) { damage_->SetEvents(events ? *events : *nullEvents_); }

// ---------------------------------------------------------------- cells and elements

bool GamePlay::IsShelf(GridPos p) const {
  int i = CellIndex(p);
  return i >= 0 && shelfGrid_[size_t(i)];
}

bool GamePlay::IsCementWall(GridPos p) const {
  int i = CellIndex(p);
  return i >= 0 && cementWallGrid_[size_t(i)];
}

// Points each cell of the footprint at the element: size 2 anchored at (4,7) takes (4,7), (4,8),
// (5,7) and (5,8). An ice breaker then lays its track as well.
void GamePlay::PlaceFootprint(ElementData& e, int index) {
  for (int dx = 0; dx < e.size; ++dx)
    for (int dy = 0; dy < e.size; ++dy)
      if (CellData* c = GetCell({e.gridX + dx, e.gridY + dy})) c->elementIndex = index;
  if (!IceBreakerTrack::Is(e.kind)) return;
  // The track is part of the device: nothing falls into it or refills it until a hit frees it.
  e.trackLength = std::max(0, e.layers);
  // Cells off the board or not existing are skipped without shortening trackLength, so later walks
  // along the track have to test each cell again.
  for (int k = 1; k <= e.trackLength; ++k) {
    CellData* c = GetCell(IceBreakerTrack::Cell(e, k));
    if (!c || !c->exists) continue;
    // Only a level file can lay a track over an element (PlaceElement refuses); the track wins.
    if (ElementData* other = ElementAt(c->elementIndex); other && other->index != index) {
      Log::Warning("level " + levelInfo_.fileName + ": element on an ice breaker's track at (" +
                   std::to_string(c->gridX) + "," + std::to_string(c->gridY) + ") dropped");
      // The displaced element's cells are cleared before its slot goes on the free list, as a slot
      // there may be taken again while a stale cell would still point at it. It leaves without
      // passing through the damage rules.
      ClearElementFromCells(*other);
      other->alive = false;
      --aliveOfKind_[KindSlot(other->kind)];
      freeSlots_.push_back(other->index);
    }
    c->elementIndex = index;
  }
}

void GamePlay::ClearFootprint(const ElementData& e) {
  // A track cell may have been freed before (the damage rules free them one by one): every
  // column may now hold a gap.
  MarkColumnsOpen();
  // A cell is emptied only while it still refers to this element, so a track cell freed earlier
  // and since taken by another element keeps its new occupant.
  for (int dx = 0; dx < e.size; ++dx)
    for (int dy = 0; dy < e.size; ++dy)
      if (CellData* c = GetCell({e.gridX + dx, e.gridY + dy}); c && c->elementIndex == e.index) c->elementIndex = -1;
  for (int k = 1; k <= e.trackLength; ++k)
    if (CellData* c = GetCell(IceBreakerTrack::Cell(e, k)); c && c->elementIndex == e.index) c->elementIndex = -1;
}

int GamePlay::CreateElement(EItemType kind, EColorType colour, GridPos cell, int layers, int size) {
  return CreateElementIn(nullptr, kind, colour, cell, layers, size);
}

GamePlay::NewElement GamePlay::NewOfKind(EItemType kind, int layers, int size) {
  NewElement made{ElementData::Fresh()};
  made.colourParts = SetKind(made.fields, kind, layers, size);
  return made;
}

// Fills in what follows from the kind's rule; position and colour are left to the caller. Negative
// layers mean the rule's default, while 0 is kept as 0. The colour lists are not part of
// ElementFields, so the number of colour parts is returned for the caller to add once there is a
// full element.
int GamePlay::SetKind(ElementFields& e, EItemType kind, int layers, int size) {
  const KindRule& rule = KindRules::Get(kind);
  e.alive = true;
  e.kind = kind;
  e.size = std::clamp(size, 1, 3);
  e.layers = layers >= 0 ? layers : rule.defaultLayers;
  e.score = rule.score;
  e.blocking = rule.blocking;
  e.partsLeft = rule.parts;
  if (rule.startsOpen) e.openStatus = EOpenStatus::open;
  return rule.colourParts ? rule.parts : 0;
}

// Takes a slot reset to fresh fields, sets the kind in it, then places it. It does not check
// whether the cell is free; PlaceElement and CreatePropElement do that before they come here.
int GamePlay::CreateElementIn(CellData* at, EItemType kind, EColorType colour, GridPos cell, int layers, int size) {
  // The fields set in the slot itself: set apart and copied over, the copy would wait on the
  // stores that just set them.
  ElementData& e = TakeSlot(ElementData::Fresh());
  const int colourParts = SetKind(e, kind, layers, size);
  return PlaceNew(at, e, colour, cell, colourParts);
}

void GamePlay::AddSlot() {
  // The size before the append is the new slot's index, so it must be read first: with 12 slots,
  // 12 goes on the free list and slot 12 is then added.
  freeSlots_.push_back(int(elements_.size()));
  elements_.emplace_back();
}

// Appends to the list and does not clear it. Eight parts get the colour values 1 to 6, then 1 and
// 2.
void GamePlay::AddColourParts(ElementData& e, int parts) {
  // Colour-keyed parts run through the six cube colours in order.
  for (int i = 0; i < parts; ++i) e.colours.push_back(EColorType(1 + i % 6));
}

// Settles only what is still open: a cube or colour ball that already has a cube colour, or a
// rocket with a fixed direction, stays as it is and uses up no random number.
void GamePlay::ResolveRandoms(ElementData& e) {
  if ((e.kind == EItemType::cube || e.kind == EItemType::colorBall) && !IsCubeColour(e.colour))
    e.colour = drops_.RandomCubeColour(rng_);
  if (e.kind == EItemType::rocket && e.rocketDir == ERocketType::randomDir)
    e.rocketDir = rng_.NextInt(2) ? ERocketType::vertical : ERocketType::horizontal;
}

// Returns -1 when the cell is off the board or taken. The colour is kept for a colour ball only.
int GamePlay::CreatePropElement(EItemType kind, EColorType colour, GridPos cell, bool /*flag*/) {
  CellData* c = GetCell(cell);
  if (!c || c->elementIndex >= 0) return -1;
  int i = CreateElement(kind, kind == EItemType::colorBall ? colour : EColorType::none, cell);
  ElementData& e = elements_[size_t(i)];
  // Marked random and rolled on the next line, so the view is told of a rocket whose direction is
  // already decided.
  if (kind == EItemType::rocket) e.rocketDir = ERocketType::randomDir;
  ResolveRandoms(e);
  view_->OnElementCreated(e);
  return i;
}

// Makes all its checks before creating anything, so a refusal (-1) leaves the board unchanged. A
// size of 0 or less takes the kind's default. Sizes above 3 are refused here because SetKind would
// clamp them, and the element would then be smaller than the area checked.
int GamePlay::PlaceElement(EItemType kind, EColorType colour, GridPos anchor, int size, int layers) {
  if (size <= 0) size = KindRules::Get(kind).defaultSize;
  if (size > 3) return -1;
  for (int dx = 0; dx < size; ++dx)
    for (int dy = 0; dy < size; ++dy) {
      const CellData* c = GetCell({anchor.x + dx, anchor.y + dy});
      if (!c || c->elementIndex >= 0) return -1;
    }
  if (IceBreakerTrack::Is(kind)) {
    // Stands in for the element not yet created, since the track's cells are worked out from an
    // element's kind and position. The length follows the same rule as SetKind, so the cells
    // checked are the ones PlaceFootprint will lay.
    ElementData probe;
    probe.kind = kind;
    probe.gridX = anchor.x;
    probe.gridY = anchor.y;
    const int length = layers >= 0 ? layers : KindRules::Get(kind).defaultLayers;
    for (int k = 1; k <= length; ++k)
      if (const CellData* c = GetCell(IceBreakerTrack::Cell(probe, k)); c && c->exists && c->elementIndex >= 0)
        return -1;
  }
  int i = CreateElement(kind, colour, anchor, layers, size);
  view_->OnElementCreated(elements_[size_t(i)]);
  needsSettle_ = true;
  return i;
}

bool GamePlay::SwapElements(GridPos a, GridPos b) {
  CellData* ca = GetCell(a);
  CellData* cb = GetCell(b);
  ElementData* ea = ElementOnCell(a);
  ElementData* eb = ElementOnCell(b);
  // Big elements are refused: several cells refer to them, and the swap below exchanges just one
  // cell on each side.
  if (!ca || !cb || !ea || !eb || ea->size != 1 || eb->size != 1) return false;
  // Both directions change together. If element 3 stands on a and element 8 on b, afterwards a
  // refers to 8 and b to 3, and each element's grid position names its new cell.
  std::swap(ca->elementIndex, cb->elementIndex);
  std::swap(ea->gridX, eb->gridX);
  std::swap(ea->gridY, eb->gridY);
  view_->OnShuffled({{ea->index, ea->Pos()}, {eb->index, eb->Pos()}});
  needsSettle_ = true;
  return true;
}

void GamePlay::RemoveElement(int index, bool count) {
  ElementData* e = ElementAt(index);
  if (!e) return;
  if (count) {
    // The rules destroy it: goal, score and what its breaking sets off; they come back here.
    damage_->DestroyElement(index, true);
    return;
  }
  TakeOff(*e);
}

void GamePlay::FreeSlotGrowing(int index) { freeSlots_.push_back(index); }

void GamePlay::ReleaseTrackHolds(const ElementData& e) {
  // Its view opens each freed cell once the ice has slid out of it; should the device go some
  // other way first, the cells still waiting open now.
  for (int k = 0; k <= e.trackLength; ++k)
    if (CellData* c = GetCell(IceBreakerTrack::Cell(e, k)); c && c->holdCount > 0 && c->elementIndex < 0)
      HoldCells({c->Pos()}, true);
}

void GamePlay::DamageCell(GridPos cell, int damage, bool tortoiseCredit) {
  damage_->DamageCell(cell, damage, tortoiseCredit);
  needsSettle_ = true;
}

int GamePlay::HitCell(GridPos cell, EItemType newKind, EColorType colour, bool flag, bool count) {
  const int index = damage_->HitCell(cell, newKind, colour, flag, count);
  needsSettle_ = true;
  return index;
}

// Returns false and changes nothing for a dead index or a kind that is no booster.
bool GamePlay::TriggerProp(int index) {
  ElementData* e = ElementAt(index);
  if (!e || !KindRules::Get(e->kind).booster) return false;
  effects_->FireBoosters(*this, {index});
  needsSettle_ = true;
  return true;
}

bool GamePlay::TriggerFirstProp(const std::vector<int>& indexes) {
  bool fired = damage_->TriggerFirstProp(indexes);
  if (fired) needsSettle_ = true;
  return fired;
}

// ---------------------------------------------------------------- board queries

std::vector<GridPos> GamePlay::GetEmptyCells() const {
  std::vector<GridPos> out;
  for (const CellData& c : cells_)
    if (c.exists && c.elementIndex < 0 && !c.bubble && !c.cageLevel && !c.grass && !c.chainNet && !c.ropeLevel &&
        !c.curtainLock)
      out.push_back(c.Pos());
  return out;
}

// Cells without an element qualify too, and so do caged, roped or grassy ones; only a bubble
// already there, a closed curtain or an element kind that blocks covers rules a cell out.
std::vector<GridPos> GamePlay::BubbleTargetCells() const {
  std::vector<GridPos> out;
  for (const CellData& c : cells_) {
    if (!c.exists || c.bubble || c.curtainLock > 0) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (e && damage::BoardDamage::BlocksCovers(e->kind)) continue;
    out.push_back(c.Pos());
  }
  return out;
}

std::vector<GridPos> GamePlay::GetTargetCells(EItemType kind) const {
  std::vector<GridPos> out;
  for (int x = border_.minX; x <= border_.maxX; ++x)
    for (int y = border_.minY; y <= border_.maxY; ++y) {
      const CellData* c = GetCell({x, y});
      if (!c) continue;
      bool hit = false;
      switch (kind) {
        case EItemType::cage: hit = c->cageLevel > 0; break;
        case EItemType::bubble: {
          const ElementData* e = ElementAt(c->elementIndex);
          // A bubble counts as a target only while a cube is in it; over an empty cell or another
          // kind it is left out.
          hit = c->bubble > 0 && e && e->kind == EItemType::cube;
          break;
        }
        case EItemType::chains: hit = c->ropeLevel > 0; break;
        case EItemType::grass: hit = c->grass > 0; break;
        case EItemType::chainNet: hit = c->chainNet > 0; break;
        // Any other kind ends the scan at the first cell found, with the list still empty.
        default: return out;
      }
      if (hit) out.push_back({x, y});
    }
  return out;
}

// Covers are read on the anchor cell alone, so a size 2 element with grass on another of its cells
// counts as uncovered. Ropes have their own switch, and a bubble never excludes an element. The
// pointers lead into elements_, so use them before slots are added.
std::vector<ElementData*> GamePlay::FindElementsOfKind(EItemType kind, bool includeBusy, bool includeCovered,
                                                        bool includeChained) {
  std::vector<ElementData*> out;
  for (auto& e : elements_) {
    if (!e.alive || e.kind != kind || (e.busy && !includeBusy)) continue;
    const CellData* c = GetCell(e.Pos());
    if (c && !includeCovered && (c->cageLevel > 0 || c->grass > 0 || c->chainNet > 0 || c->curtainLock > 0)) continue;
    if (c && !includeChained && c->ropeLevel > 0) continue;
    out.push_back(&e);
  }
  return out;
}

std::vector<ElementData*> GamePlay::FindCubesOfColor(EColorType colour, bool includeCovered, bool includeChained) {
  std::vector<ElementData*> out;
  // Busy cubes are included whatever the caller asks, so a cube still in motion can be returned.
  for (ElementData* e : FindElementsOfKind(EItemType::cube, true, includeCovered, includeChained))
    if (e->colour == colour) out.push_back(e);
  return out;
}

void GamePlay::RefreshElementView(int index) {
  if (const ElementData* e = ElementAt(index)) view_->OnElementRefreshed(*e);
}

void GamePlay::AddBigRocketPower(int index) {
  if (ElementData* e = ElementAt(index)) {
    ++e->power;
    view_->OnElementRefreshed(*e);
  }
}

}  // namespace pf
