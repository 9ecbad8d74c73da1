#include "board/damage/board_damage.hpp"

#include <algorithm>
#include <array>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "board/core/branch_free.hpp"
#include "board/core/game_play.hpp"
#include "board/core/grid_neighbours.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/effects/booster_effects.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage {
namespace {


}  // namespace

BoardDamage::BoardDamage(DamageBoard& board, BoardEvents& events)
    : mGame(board),
      mPlay(dynamic_cast<GamePlay*>(&board)),
      mEvents(&events),
      mQuietEvents(typeid(events) == typeid(BoardEvents)),
      mRules(ElementRuleTable::Default()),
      mCubeRule(mRules.Get(EItemType::cube)) {
  for (int k = 1; k < kItemTypeCount; ++k)
    if (mRules.Get(EItemType(k)).turn != TurnAction::none) mTurnKinds.push_back(EItemType(k));
}

void BoardDamage::SetEvents(BoardEvents& events) {
  mEvents = &events;
  mQuietEvents = typeid(events) == typeid(BoardEvents);
}

inline CellData* BoardDamage::CellAt(GamePlay* play, GridPos p) { return play ? play->GetCell(p) : mGame.GetCell(p); }
inline CellData* BoardDamage::CellAt(GridPos p) { return CellAt(mPlay, p); }
inline const CellData* BoardDamage::CellAt(GridPos p) const {
  return mPlay ? std::as_const(*mPlay).GetCell(p) : std::as_const(mGame).GetCell(p);
}
inline ElementData* BoardDamage::ElementAt(GamePlay* play, int index) {
  return play ? play->ElementAt(index) : mGame.ElementAt(index);
}
inline ElementData* BoardDamage::ElementAt(int index) { return ElementAt(mPlay, index); }
inline const ElementData* BoardDamage::ElementAt(int index) const {
  return mPlay ? std::as_const(*mPlay).ElementAt(index) : std::as_const(mGame).ElementAt(index);
}
inline ElementData* BoardDamage::ElementOnCell(GridPos p) {
  return mPlay ? mPlay->ElementOnCell(p) : mGame.ElementOnCell(p);
}
inline const ElementData* BoardDamage::ElementOnCell(GridPos p) const {
  return mPlay ? std::as_const(*mPlay).ElementOnCell(p) : std::as_const(mGame).ElementOnCell(p);
}

inline void BoardDamage::RemoveFromBoard(int index) {
  mPlay ? mPlay->RemoveElement(index, false) : mGame.RemoveElement(index, false);
}
[[gnu::always_inline]] inline void BoardDamage::RemoveFromBoard(ElementData& element, CellData* cell) {
  if (!mPlay) return mGame.RemoveElement(element.index, false);
  if (element.alive) mPlay->TakeOff(element, cell);
}
inline LevelGoals& BoardDamage::Goals() { return mPlay ? mPlay->Goals() : mGame.Goals(); }
[[gnu::always_inline]] inline bool BoardDamage::ViewsAnimate() const { return mPlay ? mPlay->ViewsAnimate() : mGame.ViewsAnimate(); }
inline int BoardDamage::AliveOfKind(EItemType kind) const {
  return mPlay ? mPlay->AliveOfKind(kind) : mGame.AliveOfKind(kind);
}
inline void BoardDamage::MarkUnsettled() { mPlay ? mPlay->MarkUnsettled() : mGame.MarkUnsettled(); }

inline const ElementRule& BoardDamage::RuleOf(EItemType kind) const {
  return kind == EItemType::cube ? mCubeRule : mRules.Get(kind);
}

void BoardDamage::Reset() {
  mNextSource = 1;
  mFrame = 1;
  mPending.clear();
  mRunning = false;
  mVirusHit = false;
  mBoostersFired = 0;
  mGroupColour = EColorType::none;
}

HitSource BoardDamage::NewSource(HitOrigin origin, EColorType colour, bool tortoise) {
  return HitSource{mNextSource++, origin, colour, tortoise};
}

void BoardDamage::AddScore(int points) { mPlay ? mPlay->AddScore(points) : mGame.AddScore(points); }

void BoardDamage::DamageCell(GridPos cell, int damage, bool tortoiseCredit) {
  DamageCell(cell, damage, NewSource(HitOrigin::tool, EColorType::none, tortoiseCredit));
}

void BoardDamage::CountGoal(EItemType kind, EColorType colour, GridPos at) { CountPiece(kind, colour, at); }

[[gnu::always_inline]] inline void BoardDamage::CountPiece(EItemType kind, EColorType colour, GridPos at) {
  if (kind == EItemType::none) return;
  if (!mQuietEvents) mEvents->OnCounted(kind, colour, at);
  LevelGoals& goals = Goals();
  goals.CountTargetHit(kind, colour, at, [this] { return ViewsAnimate(); }, [&](const LevelGoals::Counted& counted) {
    if (counted.trail) mEvents->OnTrail(counted.slot, at);
    // Only curtains open here: most boards have none to ask about.
    if (!counted.reachedGoal || goals.Regions().empty()) return;
    for (int r : goals.MetRegions()) {
      mGame.OpenRegion(r);
      mEvents->OnRegionOpened(r);
    }
  });
}

[[gnu::always_inline]] inline void BoardDamage::Count(EItemType kind, EColorType colour, GridPos at,
                                                      const HitSource* source) {
  // The tortoise's credit asks about the goal before this piece is counted.
  const bool credit = source && source->tortoiseCredit && kind != EItemType::none &&
                      !Goals().IsTargetKindDone(kind) && mEvents->TortoiseHasCharges();
  CountPiece(kind, colour, at);
  if (credit) mEvents->TortoiseUseCharge(at);
}

void BoardDamage::CoverHit(GridPos cell, EItemType cover, int levelLeft) {
  ++mHitsLanded;
  if (!mQuietEvents) mEvents->OnCoverHit(cell, cover, levelLeft);
  // A cover gone may free its element to fall or join a group.
  MarkUnsettled();
}

void BoardDamage::DamageCell(GridPos p, int damage, const HitSource& source) {
  HitEach(&p, 1, damage, source);
  if (!mRunning) RunPending();
}

// Every hit lands here, one cell or a booster's whole area: the loop keeps the source and the
// board at hand from one cell to the next.
void BoardDamage::HitEach(const GridPos* cells, size_t count, int damage, const HitSource& source) {
  if (damage < 1) return;
  // Answered once for the whole hit rather than for each cube it reaches: whether this source
  // takes cubes, and whether a cube's hit is plain (no reaction, parts or toggling of its own).
  const bool plainCubes = mPlay && source.origin != HitOrigin::neighbour &&
                          (source.origin == HitOrigin::group || mCubeRule.HitByBooster()) && PlainCubeRule();
  // Held here: nothing a hit does changes the source or the board it is on, yet each store
  // could as far as the compiler knows.
  const uint32_t id = source.id;
  const bool grassCovers = source.origin != HitOrigin::group;
  GamePlay* const play = mPlay;
  bool batch = BatchesPlainCubes(plainCubes, source);
  for (size_t i = 0; i < count; ++i) {
    const GridPos p = cells[i];
    CellData* cell = CellAt(play, p);
    if (!cell || cell->curtainLock > 0) continue;
    if (cell->lastHitSource == id) continue;
    cell->lastHitSource = id;

    ElementData* element = ElementAt(play, cell->elementIndex);
    // Covers take the hit before the element, one cover layer per hit.
    if (element && !CoverTakesHit(*cell, grassCovers)) {
      if (plainCubes && element->kind == EItemType::cube && element->size == 1) {
        // Marked now, taken off with the rest of the batch: a cube its hit destroys, on its own
        // cell, with no bubble to pop.
        if (batch && element->layers == 1 && cell->bubble == 0 && element->gridX == p.x && element->gridY == p.y &&
            element->lastHitSource != id) {
          MarkHit(*element, source, false);
          element->layers = 0;
          mPlainBatch.emplace_back(element, cell);
          continue;
        }
        FlushPlainBatch();
        HitCube(*element, *cell, damage, source);
      } else {
        FlushPlainBatch();
        HitElement(*element, *cell, p, damage, source);
      }
    } else {
      FlushPlainBatch();
      HitCover(*cell, p, element == nullptr, source);
    }
    // What that hit did may have changed the answer.
    batch = BatchesPlainCubes(plainCubes, source);
  }
  FlushPlainBatch();
}

// A headless board (nothing to tell of each cube), a hit that gives no tortoise credit, no
// curtain a goal could open under the next cell and no big rocket to feed: the order between
// one cube's removal and the next cube's hit is then nobody's to see.
inline bool BoardDamage::BatchesPlainCubes(bool plainCubes, const HitSource& source) const {
  return plainCubes && mQuietEvents && !source.tortoiseCredit && mPlay->Goals().Regions().empty() &&
         mPlay->AliveOfKind(EItemType::big_rocket) == 0;
}

// The batch's cubes taken off and then counted, each in the hit's order, as DestroyIn would.
void BoardDamage::RemovePlainBatch() {
  GamePlay* const play = mPlay;
  play->AddScore(mCubeRule.score * int(mPlainBatch.size()));
  for (const auto& [element, cell] : mPlainBatch) play->TakeOffOneCell(*element, *cell);
  const EItemType counted = mCubeRule.CountedKind(1);
  for (const auto& [element, cell] : mPlainBatch) CountPiece(counted, element->colour, element->Pos());
  mPlainBatch.clear();
}

inline bool BoardDamage::CoverTakesHit(const CellData& c, bool grassCovers) {
  return c.cageLevel > 0 || c.ropeLevel > 0 || c.chainNet > 0 || (c.grass > 0 && grassCovers);
}

// Apart from the element's hit, which most hits are: most cells have no cover.
[[gnu::noinline]] void BoardDamage::HitCover(CellData& c, GridPos p, bool empty, const HitSource& source) {
  if (c.cageLevel > 0) {
    --c.cageLevel;
    CoverHit(p, EItemType::cage, c.cageLevel);
    if (c.cageLevel == 0) Count(EItemType::cage, EColorType::none, p, &source);
  } else if (c.ropeLevel > 0) {
    --c.ropeLevel;
    CoverHit(p, EItemType::chains, c.ropeLevel);
    if (c.ropeLevel == 0) Count(EItemType::chains, EColorType::none, p, &source);
  } else if (c.chainNet > 0) {
    c.chainNet = 0;
    CoverHit(p, EItemType::chainNet, 0);
    Count(EItemType::chainNet, EColorType::none, p, &source);
  } else if (c.grass > 0 && source.origin != HitOrigin::group) {
    c.grass = 0;
    CoverHit(p, EItemType::grass, 0);
    Count(EItemType::grass, EColorType::none, p, &source);
  } else if (empty && c.bubble > 0) {
    PopBubble(c, p, &source);
  }
}

[[gnu::noinline]] void BoardDamage::PopBubble(CellData& c, GridPos p, const HitSource* source) {
  c.bubble = 0;
  CoverHit(p, EItemType::bubble, 0);
  Count(EItemType::bubble, EColorType::none, p, source);
}

[[gnu::always_inline]] inline void BoardDamage::HitElement(ElementData& element, CellData& hitCell, GridPos cell,
                                                           int damage, const HitSource& source) {
  const ElementRule& rule = RuleOf(element.kind);
  if (element.lastHitSource == source.id) return;  // a big element takes one hit per effect
  const bool neighbour = source.origin == HitOrigin::neighbour;
  if (neighbour) {
    if (!rule.HitByNeighbour()) return;
    if (rule.colourKey && element.colour != EColorType::none && element.colour != EColorType::autoMax &&
        element.colour != source.colour) {
      return;
    }
  } else if (source.origin != HitOrigin::group && !rule.HitByBooster()) {
    return;
  }
  MarkHit(element, source, true);
  if (element.kind == EItemType::virus) mVirusHit = true;

  if (rule.onHit != HitAction::none && ReactToHit(element, rule, cell, source)) return;
  // Toggling kinds only give while open.
  if (rule.turn == TurnAction::toggle) {
    if (element.kind == EItemType::clock && element.layers >= 2) return;
    if (element.kind != EItemType::clock && element.openStatus == EOpenStatus::close) return;
    if (element.kind == EItemType::clock) damage = element.layers;
  }
  RemoveLayers(element, rule, damage, source, &hitCell);
}

// HitElement for a one-cell cube when PlainCubeRule holds and the source takes cubes: the same
// steps, without the questions the hit has already answered.
[[gnu::always_inline]] inline void BoardDamage::HitCube(ElementData& element, CellData& cell, int damage,
                                                        const HitSource& source) {
  if (element.lastHitSource == source.id) return;
  // Listed only when it stays: the turn step skips freed slots, and a slot taken again starts
  // unmarked, so a cube its hit destroys needs no mark to be cleared.
  MarkHit(element, source, element.layers > 1);
  --element.layers;
  if (!mQuietEvents) mEvents->OnElementHit(element);
  if (element.layers >= 1) {
    mGame.RefreshElementView(element.index);
    if (damage > 1) RemoveMoreLayers(element, mCubeRule, damage - 1, source, &cell);
    return;
  }
  DestroyIn<true>(element, mCubeRule, &source, true, &cell);
}

// The element takes this hit: one hit per effect, marked for the turn step (listed, when
// `listed`, unless it already is).
[[gnu::always_inline]] inline void BoardDamage::MarkHit(ElementData& element, const HitSource& source, bool listed) {
  element.lastHitSource = source.id;
  if (listed && !element.hit && element.hitCount == 0) mHitMarked.push_back(element.index);
  element.hit = true;
  ++mHitsLanded;
}

inline bool BoardDamage::PlainCubeRule() const {
  return mCubeRule.onHit == HitAction::none && mCubeRule.turn != TurnAction::toggle &&
         mCubeRule.partKey == PartKey::none;
}

// The kinds that do something of their own when hit; true when that was the whole hit.
[[gnu::noinline]] bool BoardDamage::ReactToHit(ElementData& element, const ElementRule& rule, GridPos cell,
                                               const HitSource& source) {
  switch (rule.onHit) {
    case HitAction::fire:
      QueueBooster(element);
      return true;
    case HitAction::givePencil:
      mEvents->OnElementHit(element);
      Count(EItemType::pencil, EColorType::none, cell, &source);
      return true;
    case HitAction::giveCake:
      // Every second hit bakes a cake.
      element.toggle = !element.toggle;
      mEvents->OnElementHit(element);
      mGame.RefreshElementView(element.index);
      if (!element.toggle) Count(EItemType::cake, EColorType::none, cell, &source);
      return true;
    case HitAction::bubbleCannon:
    case HitAction::balloonLauncher:
    case HitAction::breadMachine:
      DeviceReaction(element, source);
      return true;
    case HitAction::bigRocket:
      return true;
    case HitAction::iceBreaker:
      HitIceBreaker(element, source);
      return true;
    default:
      return false;
  }
}

// Nearly every hit takes a single layer: the rest of a stronger one goes apart.
[[gnu::always_inline]] inline void BoardDamage::RemoveLayers(ElementData& element, const ElementRule& rule, int damage,
                                                             const HitSource& source, CellData* cell) {
  if (damage < 1 || !element.alive) return;
  if (TakeLayer(element, rule, source, cell, element.Pos()) && damage > 1)
    RemoveMoreLayers(element, rule, damage - 1, source, cell);
}

[[gnu::noinline]] void BoardDamage::RemoveMoreLayers(ElementData& element, const ElementRule& rule, int damage,
                                                     const HitSource& source, CellData* cell) {
  const GridPos at = element.Pos();
  for (int i = 0; i < damage && element.alive; ++i)
    if (!TakeLayer(element, rule, source, cell, at)) return;
}

// One layer of a hit; false once the element is gone or the hit found nothing to take.
[[gnu::always_inline]] inline bool BoardDamage::TakeLayer(ElementData& element, const ElementRule& rule,
                                                          const HitSource& source, CellData* cell, GridPos at) {
  // Most kinds, cubes among them, have no parts: a hit takes a layer.
  if (rule.partKey == PartKey::none) --element.layers;
  else if (!TakePart(element, rule, source, at)) return false;
  if (!mQuietEvents) mEvents->OnElementHit(element);
  if (element.layers >= 1) {
    mGame.RefreshElementView(element.index);
    return true;
  }
  if (element.kind == EItemType::nuclear_device) BlowUp(element, rule, source);
  else Destroy(element, rule, &source, rule.partKey == PartKey::none, cell);
  return false;
}

// One layer off a kind with parts, counting the part it takes; false when a neighbour hit finds
// no part of its colour.
[[gnu::noinline]] bool BoardDamage::TakePart(ElementData& element, const ElementRule& rule, const HitSource& source,
                                             GridPos at) {
  if (rule.partKey == PartKey::colour && element.layers <= static_cast<int>(element.colours.size())) {
    // Past the cover each hit takes one coloured part: a group's own colour, a booster's first.
    auto it = element.colours.begin();
    if (source.origin == HitOrigin::neighbour) {
      it = std::find(element.colours.begin(), element.colours.end(), source.colour);
      if (it == element.colours.end()) return false;
    }
    element.colours.erase(it);
    --element.layers;
    --element.partsLeft;
    Count(rule.CountedKind(element.size), element.colour, at, &source);
    return true;
  }
  --element.layers;
  if (rule.partKey == PartKey::index && element.partsLeft > element.layers && element.partsLeft > 0) {
    --element.partsLeft;
    Count(rule.CountedKind(element.size), element.colour, at, &source);
  }
  return true;
}

// The nuclear device's last layer: it goes uncounted and its blast follows.
[[gnu::noinline]] void BoardDamage::BlowUp(ElementData& device, const ElementRule& rule, const HitSource& source) {
  const GridPos at = device.Pos();
  Destroy(device, rule, &source, false);
  NuclearBlast(at);
}

void BoardDamage::HitIceBreaker(ElementData& element, const HitSource& source) {
  if (element.layers < 1) return;  // no ice left: the machine is making its last step
  const bool viewsAnimate = ViewsAnimate();
  const GridPos freed = IceBreakerTrack::Cell(element, element.layers);
  if (CellData* c = CellAt(freed); c && c->elementIndex == element.index) c->elementIndex = -1;
  --element.layers;
  mEvents->OnElementHit(element);
  // An animating view opens the freed cell once the sliding ice has left it; without one it
  // opens at once.
  if (viewsAnimate) mGame.HoldCells({freed}, false);
  MarkUnsettled();
  if (element.layers >= 1) {
    mGame.RefreshElementView(element.index);
    return;
  }
  if (!viewsAnimate) {
    Destroy(element, &source, true);
    return;
  }
  // The view plays the machine's last step, then counts it and takes it off; until then its
  // cell is held, so the move is not decided without it.
  mGame.HoldCells({element.Pos()}, false);
  mGame.RefreshElementView(element.index);
}

// A cube under a cover or a closed curtain stays: the hit goes to what covers it.
// As one test of the largest: the dense walk asks it of every cell without a branch.
[[gnu::always_inline]] inline bool BoardDamage::OpenToColourBall(const CellData& c) {
  return std::max(std::max(std::max(c.cageLevel, c.ropeLevel), std::max(c.chainNet, c.grass)), c.curtainLock) <= 0;
}
[[gnu::always_inline]] inline bool BoardDamage::ColourBallTakes(const CellData& c, const ElementData* e) {
  return e && e->kind == EItemType::cube && OpenToColourBall(c);
}
[[gnu::always_inline]] inline bool BoardDamage::ColourBallTakes(const CellData& c) const {
  return ColourBallTakes(c, ElementAt(c.elementIndex));
}

void BoardDamage::ReportColourBallTargets(const std::vector<GridPos>& cells) {
  Scratch<GridPos> cubes(mTargetCells);
  cubes->reserve(cells.size());
  for (GridPos p : cells)
    if (const CellData* c = CellAt(p); c && ColourBallTakes(*c)) cubes->push_back(p);
  if (!cubes->empty()) mEvents->OnColourBallTargets(*cubes);
}

void BoardDamage::DestroyElement(int index, bool count) {
  if (ElementData* e = ElementAt(index)) Destroy(*e, nullptr, count);
}

void BoardDamage::Destroy(ElementData& element, const HitSource* source, bool count, CellData* cell) {
  DestroyIn<false>(element, RuleOf(element.kind), source, count, cell);
}

[[gnu::always_inline]] inline void BoardDamage::Destroy(ElementData& element, const ElementRule& rule,
                                                        const HitSource* source, bool count, CellData* known) {
  DestroyIn<false>(element, rule, source, count, known);
}

namespace {
// What a device does as it goes (OnDestroyedDevice); everything else leaves nothing behind.
bool ActsWhenDestroyed(HitAction action) {
  switch (action) {
    case HitAction::rocketBox:
    case HitAction::ballBasket:
    case HitAction::bubbleContainer:
    case HitAction::bubbleBox:
    case HitAction::grassGenerator:
    case HitAction::propBox: return true;
    default: return false;
  }
}
}  // namespace

// Every removal a hit or a group makes: the devices' rarer way out is kept apart (DestroyDevice).
// `plainOneCell`: a one-cell cube on the level's board, PlainCubeRule holding, `known` the cell
// it was found on (never null: a cube of a group or a hit); what it counts as is a one-cell piece.
template <bool plainOneCell>
[[gnu::always_inline]] inline void BoardDamage::DestroyIn(ElementData& element, const ElementRule& rule,
                                                          const HitSource* source, bool count, CellData* known) {
  const GridPos at = element.Pos();
  const bool own = (plainOneCell || known) && known->gridX == at.x && known->gridY == at.y;
  CellData* cell = own ? known : CellAt(at);
  if (cell && cell->bubble > 0) PopBubble(*cell, at, source);
  // Held apart from mPlay, which every call the board makes may have changed as far as the
  // compiler knows: asked again after each of them otherwise.
  GamePlay* const play = mPlay;
  if (plainOneCell) play->AddScore(rule.score);
  else AddScore(rule.score);
  if (!plainOneCell && ActsWhenDestroyed(rule.onHit)) {
    DestroyDevice(element, rule, source, count);
    return;
  }
  const EItemType kind = element.kind;
  const EColorType colour = element.colour;
  const int size = element.size;
  // Removing only clears the slot's alive mark, so the slot itself shows the element as it
  // stood; nothing runs between the two that could reuse it. Most destroyed elements are cubes,
  // and a copy of each cost more than the rest of its removal.
  const bool wasAlive = element.alive;
  if (plainOneCell && own) {
    if (wasAlive) play->TakeOffOneCell(element, *cell);
  } else {
    RemoveFromBoard(element, cell);
  }
  element.alive = wasAlive;
  if (!mQuietEvents) mEvents->OnElementDestroyed(element);
  element.alive = false;
  if (plainOneCell && !source) __builtin_unreachable();  // its hit or its group's
  if (count) Count(rule.CountedKind(plainOneCell ? 1 : size), colour, at, source);
  // Every cleared cube asks; most boards have no big rocket to feed.
  if ((plainOneCell || kind == EItemType::cube) && (plainOneCell ? play->AliveOfKind(EItemType::big_rocket) : AliveOfKind(EItemType::big_rocket)) != 0)
    FeedBigRocket(colour, at);
}

void BoardDamage::DestroyDevice(ElementData& element, const ElementRule& rule, const HitSource* source, bool count) {
  // A device acts on the board after it has gone, and what it makes may take its slot.
  const ElementData copy = element;
  const GridPos at = copy.Pos();
  RemoveFromBoard(element.index);
  mEvents->OnElementDestroyed(copy);
  if (count) Count(rule.CountedKind(copy.size), copy.colour, at, source);
  if (copy.kind == EItemType::cube) FeedBigRocket(copy.colour, at);
  OnDestroyedDevice(copy, rule);
}

void BoardDamage::OnDestroyedDevice(const ElementData& e, const ElementRule& rule) {
  const GridPos at = e.Pos();
  switch (rule.onHit) {
    case HitAction::rocketBox: {
      // Seeking rockets go for cells whose goal is still open, else anywhere with something.
      std::vector<GridPos> goals;
      for (const ElementData& other : mGame.Elements()) {
        if (other.alive && !Goals().IsTargetKindDone(mRules.Get(other.kind).CountedKind(other.size))) {
          goals.push_back(other.Pos());
        }
      }
      if (goals.empty()) goals = FreeCubeCells();
      std::vector<GridPos> picked;
      for (int i = 0; i < kRocketBoxRockets; ++i) {
        if (auto p = PickCell(goals)) {
          picked.push_back(*p);
          goals.erase(std::find(goals.begin(), goals.end(), *p));
        }
      }
      mEvents->OnDevice(rule.onHit, e, picked);
      for (GridPos p : picked) DamageCell(p, 1);
      break;
    }
    case HitAction::ballBasket: {
      // Each ball goes to a cube, else to an empty cell (the clear that broke the basket may
      // have taken every cube); a ball with nowhere to go needs one ball less for the goal,
      // so the level stays winnable.
      std::vector<GridPos> cells;
      auto cubes = FreeCubeCells();
      auto empty = mGame.GetEmptyCells();
      for (int i = 0; i < kBasketBalls; ++i) {
        std::vector<GridPos>& from = cubes.empty() ? empty : cubes;
        if (auto p = PickCell(from)) {
          cells.push_back(*p);
          from.erase(std::find(from.begin(), from.end(), *p));
        } else {
          Goals().ReduceTargetRequired(EItemType::ball);
        }
      }
      mEvents->OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) HitCellByLauncher(p, EItemType::ball);
      break;
    }
    case HitAction::bubbleContainer: {
      std::vector<GridPos> cells;
      for (int i = 0; i < kContainerBubbles; ++i) {
        if (auto p = PickCell(mGame.BubbleTargetCells())) {
          cells.push_back(*p);
          HitCellByCannon(*p, false);
        }
      }
      mEvents->OnDevice(rule.onHit, e, cells);
      break;
    }
    case HitAction::bubbleBox: {
      // The 4 x 4 block around the 2 x 2 box, by row then column.
      std::vector<GridPos> cells;
      for (int y = at.y - 1; y <= at.y + 2; ++y) {
        for (int x = at.x - 1; x <= at.x + 2; ++x) {
          const CellData* c = CellAt({x, y});
          if (!c || c->bubble > 0) continue;
          const ElementData* held = ElementAt(c->elementIndex);
          if (held && (held->size != 1 || BlocksCovers(held->kind))) continue;
          cells.push_back({x, y});
        }
      }
      mEvents->OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) HitCellByCannon(p, false);
      break;
    }
    case HitAction::grassGenerator: {
      std::vector<GridPos> cells;
      for (int dy = -1; dy <= 1; ++dy) {
        const GridPos p{at.x, at.y + dy};
        const CellData* c = CellAt(p);
        if (!c || c->grass > 0) continue;
        const ElementData* held = ElementAt(c->elementIndex);
        if (held && (held->size != 1 || BlocksCovers(held->kind))) continue;
        cells.push_back(p);
      }
      mEvents->OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) PlaceGrass(p, false);
      break;
    }
    case HitAction::propBox: {
      static constexpr std::array<EItemType, 3> kPrizes{EItemType::rocket, EItemType::bomb, EItemType::colorBall};
      const EItemType prize = kPrizes[size_t(mGame.Random().NextInt(int(kPrizes.size())))];
      mEvents->OnDevice(rule.onHit, e, {at});
      CreatePropElement(prize, BoosterEffects::MostCommonCubeColour(mGame), at, true);
      break;
    }
    default:
      break;
  }
}

void BoardDamage::DeviceReaction(ElementData& e, const HitSource& source) {
  (void)source;
  if (mFrame <= e.cooldownFrame) return;  // reacts only once the stored frame is past
  e.cooldownFrame = mFrame + kDeviceCooldownFrames;
  e.cooldownLength = kDeviceCooldownFrames;
  if (!e.hit && e.hitCount == 0) mHitMarked.push_back(e.index);
  ++e.hitCount;
  const ElementRule& rule = mRules.Get(e.kind);
  mEvents->OnElementHit(e);
  if (rule.onHit == HitAction::bubbleCannon) {
    if (!mGame.NeedMoreBubbles()) return;
    if (auto p = PickCell(mGame.BubbleTargetCells())) {
      mEvents->OnDevice(rule.onHit, e, {*p});
      HitCellByCannon(*p, false);
    }
  } else if (rule.onHit == HitAction::balloonLauncher) {
    if (!mGame.NeedMoreBalloons()) return;
    std::vector<GridPos> cubes = FreeCubeCells();
    if (auto p = PickCell(cubes.empty() ? mGame.GetEmptyCells() : cubes)) {
      mEvents->OnDevice(rule.onHit, e, {*p});
      HitCellByLauncher(*p, EItemType::balloon);
    }
  } else if (rule.onHit == HitAction::breadMachine) {
    const bool wasReady = e.breadReady;
    e.breadReady = !e.breadReady;
    mGame.RefreshElementView(e.index);
    if (wasReady) {
      if (auto p = PickCell(FreeCubeCells())) {
        mEvents->OnDevice(rule.onHit, e, {*p});
        PlaceBread(*p);
      }
    }
  }
}

bool BoardDamage::BlocksCovers(EItemType kind) {
  return kind == EItemType::pencil_box || kind == EItemType::breadMachine ||
         kind == EItemType::bubbleCannon_left || kind == EItemType::bubbleCannon_right ||
         kind == EItemType::balloonLauncher_left || kind == EItemType::balloonLauncher_right;
}

void BoardDamage::DamageNeighbours(const std::vector<GridPos>& cleared, EColorType colour) {
  const HitSource source = NewSource(HitOrigin::neighbour, colour);
  const bool wasRunning = mRunning;
  mRunning = true;
  // The cleared cells marked on the board: a big group asked a list search for every neighbour.
  const BoardBounds& bounds = mGame.mBorder();
  const size_t cellCount = size_t(std::max(0, bounds.Width())) * size_t(std::max(0, bounds.Height()));
  if (mClearedMark.size() != cellCount) mClearedMark.assign(cellCount, 0);
  if (++mClearedStamp == 0) {
    std::fill(mClearedMark.begin(), mClearedMark.end(), 0);
    mClearedStamp = 1;
  }
  bool marked = true;
  for (GridPos p : cleared) {
    const int i = bounds.IndexOf(p);
    if (i < 0) marked = false;
    else mClearedMark[size_t(i)] = mClearedStamp;
  }
  const uint32_t stamp = mClearedStamp;
  // Listed first and hit in one go, in the same order: which cells are cleared is the list's
  // to say, whatever the hits do meanwhile, and the loop of hits starts once instead of per cell.
  Scratch<GridPos> around(mNeighbourCells, cleared.size() * std::size(kNeighbours));
  GridPos* next = around->data();
  if (marked) {
    // Each neighbour written and kept by stepping on: whether it was cleared too is a coin toss
    // a branch would lose. One off the board reads the mark of cell 0 and is kept; the hit
    // passes over it.
    const uint32_t* mark = mClearedMark.data();
    const int width = bounds.Width();
    for (GridPos p : cleared) {
      for (GridPos d : kNeighbours) {
        const GridPos n{p.x + d.x, p.y + d.y};
        const bool inside = (n.x >= bounds.minX) & (n.x <= bounds.maxX) & (n.y >= bounds.minY) & (n.y <= bounds.maxY);
        const int i = Select(inside, (n.y - bounds.minY) * width + (n.x - bounds.minX), 0);
        *next = n;
        next += !(inside & (mark[i] == stamp));
      }
    }
  } else {
    for (GridPos p : cleared) {
      for (GridPos d : kNeighbours) {
        const GridPos n{p.x + d.x, p.y + d.y};
        if (std::find(cleared.begin(), cleared.end(), n) == cleared.end()) *next++ = n;
      }
    }
  }
  around->resize(size_t(next - around->data()));
  HitEach(around->data(), around->size(), 1, source);
  mRunning = wasRunning;
  if (!mRunning) RunPending();
}

void BoardDamage::RemoveGroup(const std::vector<GridPos>& group) {
  if (group.empty()) return;
  const ElementData* first = ElementOnCell(group.front());
  mGroupColour = first ? first->colour : EColorType::none;
  const HitSource source = NewSource(HitOrigin::group, mGroupColour);
  const bool wasRunning = mRunning;
  mRunning = true;
  const bool plainCubes = mPlay && PlainCubeRule();
  for (size_t i = 0; i < group.size(); ++i) {
    const GridPos p = group[i];
    CellData* cell = CellAt(p);
    ElementData* e = ElementOnCell(p);
    if (!cell || !e || e->kind != EItemType::cube) continue;
    mGroupRank = int(i);
    cell->lastHitSource = source.id;
    if (cell->grass > 0) {
      // The group's own cells lose their grass along with the cube.
      cell->grass = 0;
      CoverHit(p, EItemType::grass, 0);
      Count(EItemType::grass, EColorType::none, p, &source);
    }
    if (plainCubes && e->size == 1) DestroyIn<true>(*e, mCubeRule, &source, true, cell);
    else Destroy(*e, &source, true, cell);
  }
  mGroupRank = -1;
  mRunning = wasRunning;
}

void BoardDamage::ClearGroup(const std::vector<GridPos>& group) {
  if (group.empty()) return;
  RemoveGroup(group);
  DamageNeighbours(group, mGroupColour);
}

void BoardDamage::RunPendingBoosters() {
  if (!mRunning) RunPending();
}

int BoardDamage::HitCell(GridPos p, EItemType newKind, EColorType colour, bool flag, bool count) {
  CellData* cell = CellAt(p);
  if (!cell) return -1;
  ElementData* e = ElementAt(cell->elementIndex);
  if (e && e->busy) return -1;  // checked before anything changes
  if (newKind != EItemType::none && cell->ropeLevel > 0) {
    cell->ropeLevel = 0;
    CoverHit(p, EItemType::chains, 0);
    CountGoal(EItemType::chains, EColorType::none, p);
    AddScore(kChainsScore);
  }
  if (e) Destroy(*e, nullptr, count);
  if (cell->bubble > 0) {
    cell->bubble = 0;
    CoverHit(p, EItemType::bubble, 0);
    if (count) CountGoal(EItemType::bubble, EColorType::none, p);
  }
  if (newKind == EItemType::none) return -1;
  return CreatePropElement(newKind, colour, p, flag);
}

int BoardDamage::CreatePropElement(EItemType kind, EColorType colour, GridPos p, bool flag) {
  return mGame.CreatePropElement(kind, colour, p, flag);
}

void BoardDamage::HitCellByLauncher(GridPos p, EItemType kind) {
  CellData* cell = CellAt(p);
  if (!cell) return;
  ElementData* e = ElementAt(cell->elementIndex);
  if (e && e->kind == EItemType::cube) {
    Destroy(*e, nullptr, true);
    e = nullptr;
  }
  if (!e) {
    mGame.PlaceElement(kind, EColorType::none, p);
  } else if (kind == EItemType::ball) {
    Goals().ReduceTargetRequired(EItemType::ball);
  }
}

void BoardDamage::HitCellByCannon(GridPos p, bool goalFlag) {
  CellData* cell = CellAt(p);
  if (!cell || cell->bubble > 0) return;
  cell->bubble = 1;
  mEvents->OnCoverHit(p, EItemType::bubble, 1);
  if (goalFlag) {
    Goals().RaiseTargetRequired(EItemType::bubble);
  }
}

void BoardDamage::PlaceGrass(GridPos p, bool goalFlag) {
  CellData* cell = CellAt(p);
  if (!cell || cell->grass > 0) return;
  cell->grass = 1;
  mEvents->OnCoverHit(p, EItemType::grass, 1);
  if (goalFlag) {
    Goals().RaiseTargetRequired(EItemType::grass);
  }
}

void BoardDamage::PlaceBread(GridPos p) {
  if (!CellAt(p)) return;
  if (ElementData* e = ElementOnCell(p)) Destroy(*e, nullptr, true);
  mGame.PlaceElement(EItemType::bread, EColorType::none, p);
}

void BoardDamage::AddThiefRope(GridPos p) {
  if (CellData* cell = CellAt(p)) {
    cell->ropeLevel = 2;
    mEvents->OnCoverHit(p, EItemType::chains, 2);
  }
}

bool BoardDamage::TriggerFirstProp(const std::vector<int>& ids) {
  for (int id : ids) {
    ElementData* e = ElementAt(id);
    if (!e || !IsBoosterKind(e->kind) || e->firing) continue;
    if (e->busy) return true;  // still falling: try again later, without firing
    FireBooster(id);
    return true;
  }
  return false;
}

std::optional<GridPos> BoardDamage::TryGetElementPos(int index) {
  const ElementData* e = ElementAt(index);
  if (!e) return std::nullopt;
  return e->Pos();
}

void BoardDamage::QueueBooster(ElementData& e) {
  if (e.firing) return;
  e.firing = true;
  mGame.BeginEffect();
  mPending.push_back(e.index);
}

void BoardDamage::FireBooster(int index) {
  ElementData* e = ElementAt(index);
  if (!e || !IsBoosterKind(e->kind) || e->firing) return;
  QueueBooster(*e);
  if (!mRunning) RunPending();
}

// Only while running (an area or a fired booster): what the hits set off waits its turn.
void BoardDamage::HitCells(const std::vector<GridPos>& cells, const HitSource& source) {
  HitEach(cells.data(), cells.size(), 1, source);
}

// Out of line: every hit ends asking for it, and almost always it has nothing to run.
[[gnu::noinline]] void BoardDamage::RunPending() {
  mRunning = true;
  while (!mPending.empty()) {
    const int index = mPending.front();
    mPending.pop_front();
    ElementData* e = ElementAt(index);
    if (!e) {
      mGame.EndEffect();
      continue;
    }
    const ElementData booster = *e;
    const GridPos at = booster.Pos();
    AddScore(mRules.Get(booster.kind).score);
    RemoveFromBoard(index);
    mEvents->OnElementDestroyed(booster);
    ++mBoostersFired;
    // Kept between boosters: nothing a hit sets off runs this loop again while it is in use.
    std::vector<GridPos>& cells = mFiredCells;
    cells.clear();
    switch (booster.kind) {
      case EItemType::rocket:
        BoosterEffects::Rocket(mGame, at, booster.rocketDir == ERocketType::vertical, cells);
        break;
      case EItemType::bomb:
        BoosterEffects::Square(mGame, at, BoosterEffects::kBombRadius, cells);
        break;
      case EItemType::colorBall: {
        const EColorType colour = IsCubeColour(booster.colour) ? booster.colour
                                                               : BoosterEffects::MostCommonCubeColour(mGame);
        BoosterEffects::CubesOfColour(mGame, colour, cells);
        ReportColourBallTargets(cells);
        cells.push_back(at);
        break;
      }
      default:
        break;
    }
    mEvents->OnBoosterFired(booster.kind, at, cells);
    HitCells(cells, NewSource(HitOrigin::booster));
    mGame.EndEffect();
  }
  mRunning = false;
}

void BoardDamage::FireCombination(int tappedIndex, const std::vector<int>& group) {
  ElementData* tapped = ElementAt(tappedIndex);
  if (!tapped || !IsBoosterKind(tapped->kind) || tapped->firing) return;
  int balls = 0, bombs = 0, rockets = 0;
  Scratch<ElementData> used(mCombined);
  // The tapped booster first, then its partners in the group's order.
  auto join = [&](int id) {
    ElementData* e = ElementAt(id);
    if (!e || !IsBoosterKind(e->kind) || e->firing) return;
    balls += e->kind == EItemType::colorBall;
    bombs += e->kind == EItemType::bomb;
    rockets += e->kind == EItemType::rocket;
    used->push_back(*e);
  };
  join(tappedIndex);
  for (int id : group) {
    if (id != tappedIndex) join(id);
  }
  const GridPos at = tapped->Pos();
  if (used->size() < 2) {
    FireBooster(tappedIndex);
    return;
  }
  const std::string_view cls = BoosterEffects::ComboClass(balls, bombs, rockets);
  mEvents->OnReport(cls, at);
  mGame.BeginEffect();
  const bool wasRunning = mRunning;
  mRunning = true;
  // The partners merge into the tapped booster: they leave without firing on their own.
  for (const ElementData& e : *used) {
    AddScore(mRules.Get(e.kind).score);
    RemoveFromBoard(e.index);
    mEvents->OnElementDestroyed(e);
  }
  ++mBoostersFired;
  if (cls == "doubleBall") {
    // Reporting changes nothing on the board: one walk over the cells lists both every cell and
    // the cubes among them it reports.
    const BoardBounds& b = mGame.mBorder();
    const size_t area = size_t(std::max(0, b.Width())) * size_t(std::max(0, b.Height()));
    // Sized for the whole board and cut back after: the walk writes without a check per cell.
    Scratch<GridPos> everything(mAreaCells, area), cubes(mTargetCells, area);
    GridPos* cell = everything->data();
    GridPos* cube = cubes->data();
    // The board's cells are dense over its bounds, row by row as this walk goes: read in turn,
    // with the elements at hand (nothing changes while it walks).
    const size_t elementCount = mPlay ? std::as_const(*mPlay).Elements().size() : 0;
    if (mPlay && mPlay->Cells().size() == area && elementCount > 0) {
      // Written whatever the cell holds and kept by stepping on: no branch on the board's contents.
      const CellData* dense = mPlay->Cells().data();
      const ElementData* elements = std::as_const(*mPlay).Elements().data();
      // The cubes are only listed for events that show them.
      auto walk = [&](auto listCubes) {
        size_t i = 0;
        for (int y = b.minY; y <= b.maxY; ++y)
          for (int x = b.minX; x <= b.maxX; ++x, ++i) {
            const CellData& c = dense[i];
            *cell = {x, y};
            cell += c.exists;
            if constexpr (listCubes) {
              const size_t e = size_t(unsigned(c.elementIndex));
              const bool inRange = e < elementCount;
              const ElementData& element = elements[inRange ? e : 0];
              *cube = {x, y};
              cube += c.exists & inRange & element.alive & (element.kind == EItemType::cube) & OpenToColourBall(c);
            }
          }
      };
      if (mQuietEvents) walk(std::false_type{});
      else walk(std::true_type{});
    } else {
      for (int y = b.minY; y <= b.maxY; ++y)
        for (int x = b.minX; x <= b.maxX; ++x)
          if (const CellData* c = CellAt({x, y})) {
            *cell++ = {x, y};
            if (ColourBallTakes(*c, ElementAt(c->elementIndex))) *cube++ = {x, y};
          }
    }
    everything->resize(size_t(cell - everything->data()));
    cubes->resize(size_t(cube - cubes->data()));
    if (!cubes->empty()) mEvents->OnColourBallTargets(*cubes);
    HitArea(EItemType::colorBall_2, at, *everything);
  } else if (cls == "colorBall_Bomb" || cls == "colorBall_Rocket") {
    const bool bomb = cls == "colorBall_Bomb";
    const EColorType colour = BoosterEffects::MostCommonCubeColour(mGame);
    Scratch<GridPos> cubes(mAreaCells);
    BoosterEffects::CubesOfColour(mGame, colour, *cubes);
    ReportColourBallTargets(*cubes);
    mEvents->OnBoosterFired(bomb ? EItemType::colorBall_bomb : EItemType::colorBall_rocket, at, *cubes);
    Scratch<int> made(mMadeBoosters);
    for (GridPos p : *cubes) {
      const int id = HitCell(p, bomb ? EItemType::bomb : EItemType::rocket, colour, true, true);
      if (id >= 0) {
        made->push_back(id);
        mEvents->OnReport(bomb ? "createBomb" : "createRocket", p);
      }
    }
    for (int id : *made) {
      if (ElementData* e = ElementAt(id)) QueueBooster(*e);
    }
  } else if (cls == "bomb_Bomb") {
    Scratch<GridPos> cells(mAreaCells);
    BoosterEffects::Square(mGame, at, BoosterEffects::kBombBombRadius, *cells);
    HitArea(EItemType::bomb_bomb, at, *cells);
  } else if (cls == "rocket_Bomb") {
    HitArea(EItemType::rocket_bomb, at, BoosterEffects::Cross(mGame, at, BoosterEffects::kRocketBombHalf));
  } else {
    HitArea(EItemType::rocket_rocket, at, BoosterEffects::Cross(mGame, at, 0));
  }
  mRunning = wasRunning;
  mGame.EndEffect();
  if (!mRunning) RunPending();
}

// One area effect: reported, then every cell hit once by a fresh source, boosters it sets off
// waiting until it is done.
void BoardDamage::HitArea(EItemType fired, GridPos at, const std::vector<GridPos>& cells) {
  mGame.BeginEffect();
  mEvents->OnBoosterFired(fired, at, cells);
  const bool wasRunning = mRunning;
  mRunning = true;
  HitCells(cells, NewSource(HitOrigin::booster));
  mRunning = wasRunning;
  mGame.EndEffect();
}

void BoardDamage::UseHammer(GridPos cell) { DamageCell(cell, 1); }

void BoardDamage::UseCrossRocket(GridPos cell) {
  if (!CellAt(cell)) return;
  HitArea(EItemType::rocket_rocket, cell, BoosterEffects::Cross(mGame, cell, 0));
  if (!mRunning) RunPending();
}

void BoardDamage::UseFerrisWheel(GridPos cell) {
  const ElementData* e = ElementOnCell(cell);
  if (!e || e->kind != EItemType::cube) return;
  const std::vector<GridPos> cubes = BoosterEffects::CubesOfColour(mGame, e->colour);
  ReportColourBallTargets(cubes);
  HitArea(EItemType::colorBall, cell, cubes);
  if (!mRunning) RunPending();
}

void BoardDamage::NuclearBlast(GridPos anchor) {
  // The device is 3 x 3: the blast centres on its middle cell.
  const GridPos centre{anchor.x + 1, anchor.y + 1};
  HitArea(EItemType::nuclear_device, centre, BoosterEffects::Square(mGame, centre, kNuclearRadius));
}

void BoardDamage::FeedBigRocket(EColorType colour, GridPos from) {
  if (AliveOfKind(EItemType::big_rocket) == 0) return;  // every cleared cube asks
  ElementData* best = nullptr;
  for (ElementData& e : mGame.Elements()) {
    if (e.alive && e.kind == EItemType::big_rocket && e.colour == colour && e.layers > 0 &&
        (!best || e.gridY > best->gridY)) {
      best = &e;
    }
  }
  if (!best) return;
  ++best->power;
  --best->layers;
  mEvents->OnBigRocketFed(*best, from, mGroupRank);
  mGroupRank = -1;  // what a charged rocket clears does not count as the group
  if (best->layers >= 1) {
    mGame.RefreshElementView(best->index);
    return;
  }
  // Charged: it flies off along its direction, hitting every cell on the way.
  const ElementData rocket = *best;
  const GridPos at = rocket.Pos();
  RemoveFromBoard(rocket.index);
  mEvents->OnElementDestroyed(rocket);
  std::vector<GridPos> cells;
  const GridPos step = rocket.dir == EDir::up ? GridPos{0, 1} : rocket.dir == EDir::down ? GridPos{0, -1}
                       : rocket.dir == EDir::left ? GridPos{-1, 0} : GridPos{1, 0};
  const BoardBounds& b = mGame.mBorder();
  for (GridPos p{at.x + step.x, at.y + step.y}; b.Contains(p); p = {p.x + step.x, p.y + step.y}) {
    if (CellAt(p)) cells.push_back(p);
  }
  HitArea(EItemType::big_rocket, at, cells);
  if (!mRunning) RunPending();
}

std::vector<GridPos> BoardDamage::FreeCubeCells() const {
  std::vector<GridPos> cells;
  for (const ElementData& e : mGame.Elements()) {
    if (!e.alive || e.kind != EItemType::cube || e.busy || e.firing) continue;
    const CellData* c = CellAt(e.Pos());
    if (c && !c->HasHitCover() && c->curtainLock == 0) cells.push_back(e.Pos());
  }
  return cells;
}

std::optional<GridPos> BoardDamage::PickCell(const std::vector<GridPos>& cells) {
  if (cells.empty()) return std::nullopt;
  return cells[size_t(mGame.Random().NextInt(int(cells.size())))];
}

}  // namespace pf::damage
