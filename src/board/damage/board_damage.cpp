#include "board/damage/board_damage.hpp"

#include <algorithm>

#include "board/effects/booster_effects.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage {
namespace {

constexpr std::array<GridPos, 4> kSides{GridPos{1, 0}, GridPos{-1, 0}, GridPos{0, 1}, GridPos{0, -1}};

GridPos Anchor(const Element& e) { return {e.gridX, e.gridY}; }

}  // namespace

BoardDamage::BoardDamage(Board& board, BoardEvents& events)
    : mBoard(board), mEvents(events), mCounter(board, events) {}

HitSource BoardDamage::NewSource(HitOrigin origin, EColorType colour, bool tortoise) {
  return HitSource{mNextSource++, origin, colour, tortoise};
}

void BoardDamage::DamageCell(GridPos cell, int damage, bool tortoiseCredit) {
  DamageCell(cell, damage, NewSource(HitOrigin::tool, EColorType::none, tortoiseCredit));
}

void BoardDamage::Count(EItemType kind, EColorType colour, GridPos at, const HitSource* source) {
  // The tortoise's credit asks about the goal before this piece is counted.
  const bool credit = source && source->tortoiseCredit && kind != EItemType::none &&
                      !mCounter.IsTargetKindDone(kind) && mEvents.TortoiseHasCharges();
  mCounter.CountTargetHit(kind, colour, at);
  if (credit) mEvents.TortoiseUseCharge(at);
}

void BoardDamage::DamageCell(GridPos p, int damage, const HitSource& source) {
  Cell* cell = mBoard.CellAt(p);
  if (!cell || cell->curtainLock > 0 || damage < 1) return;
  if (cell->lastHitSource == source.id) return;
  cell->lastHitSource = source.id;

  Element* element = mBoard.ElementAt(p);
  // Covers take the hit before the element, one cover layer per hit.
  if (cell->cageLevel > 0) {
    --cell->cageLevel;
    mEvents.OnCoverHit(p, EItemType::cage, cell->cageLevel);
    if (cell->cageLevel == 0) Count(EItemType::cage, EColorType::none, p, &source);
  } else if (cell->ropeLevel > 0) {
    --cell->ropeLevel;
    mEvents.OnCoverHit(p, EItemType::chains, cell->ropeLevel);
    if (cell->ropeLevel == 0) Count(EItemType::chains, EColorType::none, p, &source);
  } else if (cell->chainNet > 0) {
    cell->chainNet = 0;
    mEvents.OnCoverHit(p, EItemType::chainNet, 0);
    Count(EItemType::chainNet, EColorType::none, p, &source);
  } else if (cell->grass > 0 && source.origin != HitOrigin::group) {
    cell->grass = 0;
    mEvents.OnCoverHit(p, EItemType::grass, 0);
    Count(EItemType::grass, EColorType::none, p, &source);
  } else if (element) {
    HitElement(*element, p, damage, source);
  } else if (cell->bubble > 0) {
    cell->bubble = 0;
    mEvents.OnCoverHit(p, EItemType::bubble, 0);
    Count(EItemType::bubble, EColorType::none, p, &source);
  }
  if (!mRunning) RunPending();
}

void BoardDamage::HitElement(Element& element, GridPos cell, int damage, const HitSource& source) {
  const ElementRule& rule = mBoard.Rules().Get(element.kind);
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
  element.lastHitSource = source.id;
  element.hitThisMove = true;
  if (element.kind == EItemType::virus) mVirusHit = true;

  switch (rule.onHit) {
    case HitAction::fire:
      QueueBooster(element);
      return;
    case HitAction::givePencil:
      mEvents.OnElementHit(element);
      Count(EItemType::pencil, EColorType::none, cell, &source);
      return;
    case HitAction::giveCake:
      // Every second hit bakes a cake.
      element.toggle = !element.toggle;
      mEvents.OnElementHit(element);
      if (!element.toggle) Count(EItemType::cake, EColorType::none, cell, &source);
      return;
    case HitAction::bubbleCannon:
    case HitAction::balloonLauncher:
    case HitAction::breadMachine:
      DeviceReaction(element, source);
      return;
    case HitAction::bigRocket:
      return;
    default:
      break;
  }
  // Toggling kinds only give while open.
  if (rule.turn == TurnAction::toggle) {
    if (element.kind == EItemType::clock && element.layers >= 2) return;
    if (element.kind != EItemType::clock && element.openStatus == EOpenStatus::close) return;
    if (element.kind == EItemType::clock) damage = element.layers;
  }
  RemoveLayers(element, damage, source);
}

void BoardDamage::RemoveLayers(Element& element, int damage, const HitSource& source) {
  const ElementRule& rule = mBoard.Rules().Get(element.kind);
  const GridPos at = Anchor(element);
  for (int i = 0; i < damage && element.alive; ++i) {
    if (rule.partKey == PartKey::colour && element.layers <= static_cast<int>(element.colours.size())) {
      // Past the cover each hit takes one coloured part: a group's own colour, a booster's first.
      auto it = element.colours.begin();
      if (source.origin == HitOrigin::neighbour) {
        it = std::find(element.colours.begin(), element.colours.end(), source.colour);
        if (it == element.colours.end()) return;
      }
      element.colours.erase(it);
      --element.layers;
      --element.partsLeft;
      Count(rule.CountedKind(element.size), element.colour, at, &source);
    } else {
      --element.layers;
      if (rule.partKey == PartKey::index && element.partsLeft > element.layers && element.partsLeft > 0) {
        --element.partsLeft;
        Count(rule.CountedKind(element.size), element.colour, at, &source);
      }
    }
    mEvents.OnElementHit(element);
    if (element.kind == EItemType::nuclear_device && element.layers < 1) {
      const GridPos anchor = at;
      Destroy(element, &source, false);
      NuclearBlast(anchor);
      return;
    }
    if (element.layers < 1) {
      Destroy(element, &source, rule.partKey == PartKey::none);
      return;
    }
  }
}

void BoardDamage::Destroy(Element& element, const HitSource* source, bool count) {
  const ElementRule& rule = mBoard.Rules().Get(element.kind);
  const Element copy = element;
  const GridPos at = Anchor(element);
  if (Cell* cell = mBoard.CellAt(at); cell && cell->bubble > 0) {
    cell->bubble = 0;
    mEvents.OnCoverHit(at, EItemType::bubble, 0);
    Count(EItemType::bubble, EColorType::none, at, source);
  }
  mBoard.score += rule.score;
  mBoard.RemoveElement(element.index);
  mEvents.OnElementDestroyed(copy);
  if (count) Count(rule.CountedKind(copy.size), copy.colour, at, source);
  if (copy.kind == EItemType::cube) FeedBigRocket(copy.colour);
  OnDestroyedDevice(copy);
}

void BoardDamage::OnDestroyedDevice(const Element& e) {
  const ElementRule& rule = mBoard.Rules().Get(e.kind);
  const GridPos at = Anchor(e);
  switch (rule.onHit) {
    case HitAction::rocketBox: {
      // Seeking rockets go for cells whose goal is still open, else anywhere with something.
      std::vector<GridPos> goals;
      for (const Element& other : mBoard.Elements()) {
        if (other.alive && !mCounter.IsTargetKindDone(mBoard.Rules().Get(other.kind).CountedKind(other.size))) {
          goals.push_back(Anchor(other));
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
      mEvents.OnDevice(rule.onHit, e, picked);
      for (GridPos p : picked) DamageCell(p, 1);
      break;
    }
    case HitAction::ballBasket: {
      std::vector<GridPos> cells;
      auto free = FreeCubeCells();
      for (int i = 0; i < kBasketBalls; ++i) {
        if (auto p = PickCell(free)) {
          cells.push_back(*p);
          free.erase(std::find(free.begin(), free.end(), *p));
        }
      }
      mEvents.OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) HitCellByLauncher(p, EItemType::ball);
      break;
    }
    case HitAction::bubbleContainer: {
      std::vector<GridPos> cells;
      for (int i = 0; i < kContainerBubbles; ++i) {
        if (auto p = PickCell(BubbleTargetCells())) {
          cells.push_back(*p);
          HitCellByCannon(*p, false);
        }
      }
      mEvents.OnDevice(rule.onHit, e, cells);
      break;
    }
    case HitAction::bubbleBox: {
      // The 4 x 4 block around the 2 x 2 box, by row then column.
      std::vector<GridPos> cells;
      for (int y = at.y - 1; y <= at.y + 2; ++y) {
        for (int x = at.x - 1; x <= at.x + 2; ++x) {
          const Cell* c = mBoard.CellAt({x, y});
          if (!c || c->bubble > 0) continue;
          const Element* held = mBoard.ElementByIndex(c->element);
          if (held && (held->size != 1 || BlocksCovers(held->kind))) continue;
          cells.push_back({x, y});
        }
      }
      mEvents.OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) HitCellByCannon(p, false);
      break;
    }
    case HitAction::grassGenerator: {
      std::vector<GridPos> cells;
      for (int dy = -1; dy <= 1; ++dy) {
        const GridPos p{at.x, at.y + dy};
        const Cell* c = mBoard.CellAt(p);
        if (!c || c->grass > 0) continue;
        const Element* held = mBoard.ElementByIndex(c->element);
        if (held && (held->size != 1 || BlocksCovers(held->kind))) continue;
        cells.push_back(p);
      }
      mEvents.OnDevice(rule.onHit, e, cells);
      for (GridPos p : cells) PlaceGrass(p, false);
      break;
    }
    case HitAction::propBox: {
      static constexpr std::array<EItemType, 3> kPrizes{EItemType::rocket, EItemType::bomb, EItemType::colorBall};
      const EItemType prize = kPrizes[std::uniform_int_distribution<int>(0, 2)(mBoard.rng)];
      mEvents.OnDevice(rule.onHit, e, {at});
      CreatePropElement(prize, BoosterEffects::MostCommonCubeColour(mBoard), at, true);
      break;
    }
    default:
      break;
  }
}

void BoardDamage::DeviceReaction(Element& e, const HitSource& source) {
  if (mBoard.frame <= e.cooldownFrame) return;  // reacts only once the stored frame is past
  e.cooldownFrame = mBoard.frame + kDeviceCooldownFrames;
  ++e.hitCount;
  const ElementRule& rule = mBoard.Rules().Get(e.kind);
  mEvents.OnElementHit(e);
  if (rule.onHit == HitAction::bubbleCannon) {
    if (!NeedMoreBubbles()) return;
    if (auto p = PickCell(BubbleTargetCells())) {
      mEvents.OnDevice(rule.onHit, e, {*p});
      HitCellByCannon(*p, false);
    }
  } else if (rule.onHit == HitAction::balloonLauncher) {
    if (!NeedMoreBalloons()) return;
    if (auto p = PickCell(FreeCubeCells())) {
      mEvents.OnDevice(rule.onHit, e, {*p});
      HitCellByLauncher(*p, EItemType::balloon);
    }
  } else if (rule.onHit == HitAction::breadMachine) {
    const bool wasReady = e.breadReady;
    e.breadReady = !e.breadReady;
    if (wasReady) {
      if (auto p = PickCell(FreeCubeCells())) {
        mEvents.OnDevice(rule.onHit, e, {*p});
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
  for (GridPos p : cleared) {
    for (GridPos d : kSides) {
      const GridPos n{p.x + d.x, p.y + d.y};
      if (std::find(cleared.begin(), cleared.end(), n) != cleared.end()) continue;
      DamageCell(n, 1, source);
    }
  }
  mRunning = wasRunning;
  if (!mRunning) RunPending();
}

void BoardDamage::ClearGroup(const std::vector<GridPos>& group) {
  if (group.empty()) return;
  const Element* first = mBoard.ElementAt(group.front());
  const EColorType colour = first ? first->colour : EColorType::none;
  const HitSource source = NewSource(HitOrigin::group, colour);
  mRunning = true;
  for (GridPos p : group) {
    Cell* cell = mBoard.CellAt(p);
    Element* e = mBoard.ElementAt(p);
    if (!cell || !e || e->kind != EItemType::cube) continue;
    cell->lastHitSource = source.id;
    if (cell->grass > 0) {
      // The group's own cells lose their grass along with the cube.
      cell->grass = 0;
      mEvents.OnCoverHit(p, EItemType::grass, 0);
      Count(EItemType::grass, EColorType::none, p, &source);
    }
    Destroy(*e, &source, true);
  }
  mRunning = false;
  DamageNeighbours(group, colour);
}

int BoardDamage::HitCell(GridPos p, EItemType newKind, EColorType colour, bool flag, bool count) {
  Cell* cell = mBoard.CellAt(p);
  if (!cell) return -1;
  Element* e = mBoard.ElementAt(p);
  if (e && e->busy) return -1;  // checked before anything changes
  if (newKind != EItemType::none && cell->ropeLevel > 0) {
    cell->ropeLevel = 0;
    mEvents.OnCoverHit(p, EItemType::chains, 0);
    mCounter.CountTargetHit(EItemType::chains, EColorType::none, p);
    mBoard.score += kChainsScore;
  }
  if (e) Destroy(*e, nullptr, count);
  if (cell->bubble > 0) {
    cell->bubble = 0;
    mEvents.OnCoverHit(p, EItemType::bubble, 0);
    if (count) mCounter.CountTargetHit(EItemType::bubble, EColorType::none, p);
  }
  if (newKind == EItemType::none) return -1;
  return CreatePropElement(newKind, colour, p, flag);
}

int BoardDamage::CreatePropElement(EItemType kind, EColorType colour, GridPos p, bool flag) {
  const int index = mBoard.AddElement(kind, colour, p);
  if (Element* e = mBoard.ElementByIndex(index); e && kind == EItemType::rocket) {
    e->rocketDir = std::uniform_int_distribution<int>(0, 1)(mBoard.rng) ? ERocketType::vertical
                                                                       : ERocketType::horizontal;
  }
  return index;
}

void BoardDamage::HitCellByLauncher(GridPos p, EItemType kind) {
  Cell* cell = mBoard.CellAt(p);
  if (!cell) return;
  Element* e = mBoard.ElementAt(p);
  if (e && e->kind == EItemType::cube) {
    Destroy(*e, nullptr, true);
    e = nullptr;
  }
  if (!e) {
    mBoard.AddElement(kind, EColorType::none, p);
  } else if (kind == EItemType::ball) {
    mCounter.ReduceTargetRequired(EItemType::ball);
  }
}

void BoardDamage::HitCellByCannon(GridPos p, bool goalFlag) {
  Cell* cell = mBoard.CellAt(p);
  if (!cell || cell->bubble > 0) return;
  cell->bubble = 1;
  if (goalFlag) {
    for (auto& t : mBoard.Targets()) {
      if (t.kind == EItemType::bubble) ++t.required;
    }
  }
}

void BoardDamage::PlaceGrass(GridPos p, bool goalFlag) {
  Cell* cell = mBoard.CellAt(p);
  if (!cell || cell->grass > 0) return;
  cell->grass = 1;
  if (goalFlag) {
    for (auto& t : mBoard.Targets()) {
      if (t.kind == EItemType::grass) ++t.required;
    }
  }
}

void BoardDamage::PlaceBread(GridPos p) {
  if (!mBoard.CellAt(p)) return;
  if (Element* e = mBoard.ElementAt(p)) Destroy(*e, nullptr, true);
  mBoard.AddElement(EItemType::bread, EColorType::none, p);
}

void BoardDamage::AddThiefRope(GridPos p) {
  if (Cell* cell = mBoard.CellAt(p)) cell->ropeLevel = 2;
}

bool BoardDamage::TriggerFirstProp(const std::vector<int>& ids) {
  for (int id : ids) {
    Element* e = mBoard.ElementByIndex(id);
    if (!e || !IsBoosterKind(e->kind) || e->firing) continue;
    if (e->busy) return true;  // still falling: try again later, without firing
    FireBooster(id);
    return true;
  }
  return false;
}

std::optional<GridPos> BoardDamage::TryGetElementPos(int index) {
  const Element* e = mBoard.ElementByIndex(index);
  if (!e) return std::nullopt;
  return Anchor(*e);
}

void BoardDamage::QueueBooster(Element& e) {
  if (e.firing) return;
  e.firing = true;
  mBoard.BeginEffect();
  mPending.push_back(e.index);
}

void BoardDamage::FireBooster(int index) {
  Element* e = mBoard.ElementByIndex(index);
  if (!e || !IsBoosterKind(e->kind) || e->firing) return;
  QueueBooster(*e);
  if (!mRunning) RunPending();
}

void BoardDamage::HitCells(const std::vector<GridPos>& cells, const HitSource& source) {
  for (GridPos p : cells) DamageCell(p, 1, source);
}

void BoardDamage::RunPending() {
  mRunning = true;
  while (!mPending.empty()) {
    const int index = mPending.front();
    mPending.pop_front();
    Element* e = mBoard.ElementByIndex(index);
    if (!e) {
      mBoard.EndEffect();
      continue;
    }
    const Element booster = *e;
    const GridPos at = Anchor(booster);
    mBoard.score += mBoard.Rules().Get(booster.kind).score;
    mBoard.RemoveElement(index);
    mEvents.OnElementDestroyed(booster);
    ++mBoostersFired;
    std::vector<GridPos> cells;
    switch (booster.kind) {
      case EItemType::rocket:
        cells = BoosterEffects::Rocket(mBoard, at, booster.rocketDir == ERocketType::vertical);
        break;
      case EItemType::bomb:
        cells = BoosterEffects::Square(mBoard, at, BoosterEffects::kBombRadius);
        break;
      case EItemType::colorBall: {
        const EColorType colour = IsCubeColour(booster.colour) ? booster.colour
                                                               : BoosterEffects::MostCommonCubeColour(mBoard);
        cells = BoosterEffects::CubesOfColour(mBoard, colour);
        cells.push_back(at);
        break;
      }
      default:
        break;
    }
    mEvents.OnBoosterFired(booster.kind, at, cells);
    HitCells(cells, NewSource(HitOrigin::booster));
    mBoard.EndEffect();
  }
  mRunning = false;
}

void BoardDamage::FireCombination(int tappedIndex, const std::vector<int>& group) {
  Element* tapped = mBoard.ElementByIndex(tappedIndex);
  if (!tapped || !IsBoosterKind(tapped->kind) || tapped->firing) return;
  int balls = 0, bombs = 0, rockets = 0;
  std::vector<int> members{tappedIndex};
  for (int id : group) {
    if (id != tappedIndex) members.push_back(id);
  }
  std::vector<Element> used;
  for (int id : members) {
    Element* e = mBoard.ElementByIndex(id);
    if (!e || !IsBoosterKind(e->kind) || e->firing) continue;
    balls += e->kind == EItemType::colorBall;
    bombs += e->kind == EItemType::bomb;
    rockets += e->kind == EItemType::rocket;
    used.push_back(*e);
  }
  const GridPos at = Anchor(*tapped);
  if (used.size() < 2) {
    FireBooster(tappedIndex);
    return;
  }
  const std::string_view cls = BoosterEffects::ComboClass(balls, bombs, rockets);
  mEvents.OnReport(cls, at);
  mBoard.BeginEffect();
  const bool wasRunning = mRunning;
  mRunning = true;
  // The partners merge into the tapped booster: they leave without firing on their own.
  for (const Element& e : used) {
    mBoard.score += mBoard.Rules().Get(e.kind).score;
    mBoard.RemoveElement(e.index);
    mEvents.OnElementDestroyed(e);
  }
  ++mBoostersFired;
  std::vector<GridPos> cells;
  EItemType fired = EItemType::none;
  if (cls == "doubleBall") {
    fired = EItemType::colorBall_2;
    cells = BoosterEffects::Everything(mBoard);
  } else if (cls == "colorBall_Bomb" || cls == "colorBall_Rocket") {
    const bool bomb = cls == "colorBall_Bomb";
    fired = bomb ? EItemType::colorBall_bomb : EItemType::colorBall_rocket;
    const EColorType colour = BoosterEffects::MostCommonCubeColour(mBoard);
    const std::vector<GridPos> cubes = BoosterEffects::CubesOfColour(mBoard, colour);
    mEvents.OnBoosterFired(fired, at, cubes);
    std::vector<int> made;
    for (GridPos p : cubes) {
      const int id = HitCell(p, bomb ? EItemType::bomb : EItemType::rocket, colour, true, true);
      if (id >= 0) {
        made.push_back(id);
        mEvents.OnReport(bomb ? "createBomb" : "createRocket", p);
      }
    }
    for (int id : made) {
      if (Element* e = mBoard.ElementByIndex(id)) QueueBooster(*e);
    }
    fired = EItemType::none;
  } else if (cls == "bomb_Bomb") {
    fired = EItemType::bomb_bomb;
    cells = BoosterEffects::Square(mBoard, at, BoosterEffects::kBombBombRadius);
  } else if (cls == "rocket_Bomb") {
    fired = EItemType::rocket_bomb;
    cells = BoosterEffects::Cross(mBoard, at, BoosterEffects::kRocketBombHalf);
  } else {
    fired = EItemType::rocket_rocket;
    cells = BoosterEffects::Cross(mBoard, at, 0);
  }
  if (fired != EItemType::none) {
    mEvents.OnBoosterFired(fired, at, cells);
    HitCells(cells, NewSource(HitOrigin::booster));
  }
  mRunning = wasRunning;
  mBoard.EndEffect();
  if (!mRunning) RunPending();
}

void BoardDamage::UseHammer(GridPos cell) { DamageCell(cell, 1); }

void BoardDamage::UseCrossRocket(GridPos cell) {
  if (!mBoard.CellAt(cell)) return;
  mBoard.BeginEffect();
  const auto cells = BoosterEffects::Cross(mBoard, cell, 0);
  mEvents.OnBoosterFired(EItemType::rocket_rocket, cell, cells);
  const bool wasRunning = mRunning;
  mRunning = true;
  HitCells(cells, NewSource(HitOrigin::booster));
  mRunning = wasRunning;
  mBoard.EndEffect();
  if (!mRunning) RunPending();
}

void BoardDamage::UseFerrisWheel(GridPos cell) {
  const Element* e = mBoard.ElementAt(cell);
  if (!e || e->kind != EItemType::cube) return;
  mBoard.BeginEffect();
  auto cells = BoosterEffects::CubesOfColour(mBoard, e->colour);
  mEvents.OnBoosterFired(EItemType::colorBall, cell, cells);
  const bool wasRunning = mRunning;
  mRunning = true;
  HitCells(cells, NewSource(HitOrigin::booster));
  mRunning = wasRunning;
  mBoard.EndEffect();
  if (!mRunning) RunPending();
}

void BoardDamage::NuclearBlast(GridPos anchor) {
  // The device is 3 x 3: the blast centres on its middle cell.
  const GridPos centre{anchor.x + 1, anchor.y + 1};
  mBoard.BeginEffect();
  const auto cells = BoosterEffects::Square(mBoard, centre, kNuclearRadius);
  mEvents.OnBoosterFired(EItemType::nuclear_device, centre, cells);
  const bool wasRunning = mRunning;
  mRunning = true;
  HitCells(cells, NewSource(HitOrigin::booster));
  mRunning = wasRunning;
  mBoard.EndEffect();
}

void BoardDamage::FeedBigRocket(EColorType colour) {
  Element* best = nullptr;
  for (Element& e : mBoard.Elements()) {
    if (e.alive && e.kind == EItemType::big_rocket && e.colour == colour && e.layers > 0 &&
        (!best || e.gridY > best->gridY)) {
      best = &e;
    }
  }
  if (!best) return;
  ++best->power;
  --best->layers;
  if (best->layers >= 1) return;
  // Charged: it flies off along its direction, hitting every cell on the way.
  const Element rocket = *best;
  const GridPos at = Anchor(rocket);
  mBoard.RemoveElement(rocket.index);
  mEvents.OnElementDestroyed(rocket);
  std::vector<GridPos> cells;
  const GridPos step = rocket.dir == EDir::up ? GridPos{0, 1} : rocket.dir == EDir::down ? GridPos{0, -1}
                       : rocket.dir == EDir::left ? GridPos{-1, 0} : GridPos{1, 0};
  for (GridPos p{at.x + step.x, at.y + step.y};
       p.x >= 0 && p.y >= 0 && p.x < mBoard.Width() && p.y < mBoard.Height(); p = {p.x + step.x, p.y + step.y}) {
    if (mBoard.CellAt(p)) cells.push_back(p);
  }
  mBoard.BeginEffect();
  mEvents.OnBoosterFired(EItemType::big_rocket, at, cells);
  HitCells(cells, NewSource(HitOrigin::booster));
  mBoard.EndEffect();
}

std::vector<GridPos> BoardDamage::BubbleTargetCells() const {
  std::vector<GridPos> cells;
  for (int y = 0; y < mBoard.Height(); ++y) {
    for (int x = 0; x < mBoard.Width(); ++x) {
      const Cell* c = mBoard.CellAt({x, y});
      if (!c || c->bubble > 0 || c->curtainLock > 0) continue;
      const Element* e = const_cast<Board&>(mBoard).ElementByIndex(c->element);
      if (e && BlocksCovers(e->kind)) continue;
      cells.push_back({x, y});
    }
  }
  return cells;
}

bool BoardDamage::NeedMoreBubbles() const {
  for (const Target& t : mBoard.Targets()) {
    if (t.kind != EItemType::bubble) continue;
    int onBoard = 0;
    for (int y = 0; y < mBoard.Height(); ++y) {
      for (int x = 0; x < mBoard.Width(); ++x) {
        const Cell* c = mBoard.CellAt({x, y});
        onBoard += c && c->bubble > 0;
      }
    }
    return onBoard + t.collected < t.required;
  }
  return false;
}

bool BoardDamage::NeedMoreBalloons() const {
  for (const Target& t : mBoard.Targets()) {
    if (t.kind != EItemType::balloon || t.colour != EColorType::none) continue;
    int onBoard = 0;
    for (const Element& e : mBoard.Elements()) {
      onBoard += e.alive && e.kind == EItemType::balloon && e.colour == EColorType::none;
    }
    return onBoard + t.collected < t.required;
  }
  return false;
}

std::vector<GridPos> BoardDamage::FreeCubeCells() const {
  std::vector<GridPos> cells;
  for (const Element& e : mBoard.Elements()) {
    if (!e.alive || e.kind != EItemType::cube || e.busy || e.firing) continue;
    const Cell* c = mBoard.CellAt(Anchor(e));
    if (c && !c->HasHitCover() && c->curtainLock == 0) cells.push_back(Anchor(e));
  }
  return cells;
}

std::optional<GridPos> BoardDamage::PickCell(std::vector<GridPos> cells) {
  if (cells.empty()) return std::nullopt;
  return cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(mBoard.rng)];
}

}  // namespace pf::damage
