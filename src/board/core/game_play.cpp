#include "board/core/game_play.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "board/core/board_rules.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/core/kind_rules.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/damage_board_effects.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {

GameStatus GamePlay::mGameStatus;
std::optional<LevelInfo> GamePlay::mLevelInfo;
GamePlay* GamePlay::sInstance = nullptr;

namespace {
constexpr GridPos kNeighbours[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
GridPos Add(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
}  // namespace

GamePlay::GamePlay(GameStatus& status) : status_(status) {
  ownEffects_ = std::make_unique<DamageBoardEffects>();
  effects_ = ownEffects_.get();
  nullEvents_ = std::make_unique<damage::BoardEvents>();
  damage_ = std::make_unique<damage::BoardDamage>(*this, *nullEvents_);
  if (!sInstance) sInstance = this;
}

GamePlay::~GamePlay() {
  if (sInstance == this) sInstance = nullptr;
}

void GamePlay::SetEffects(BoardEffects* effects) { effects_ = effects ? effects : ownEffects_.get(); }

void GamePlay::SetDamageEvents(damage::BoardEvents* events) { damage_->SetEvents(events ? *events : *nullEvents_); }

// ---------------------------------------------------------------- cells and elements

int GamePlay::CellIndex(GridPos p) const {
  if (!border_.Contains(p)) return -1;
  return (p.y - border_.minY) * border_.Width() + (p.x - border_.minX);
}

CellData* GamePlay::GetCell(GridPos p) {
  int i = CellIndex(p);
  return i >= 0 && cells_[size_t(i)].exists ? &cells_[size_t(i)] : nullptr;
}

const CellData* GamePlay::GetCell(GridPos p) const {
  int i = CellIndex(p);
  return i >= 0 && cells_[size_t(i)].exists ? &cells_[size_t(i)] : nullptr;
}

ElementData* GamePlay::ElementAt(int index) {
  if (index < 0 || index >= int(elements_.size()) || !elements_[size_t(index)].alive) return nullptr;
  return &elements_[size_t(index)];
}

const ElementData* GamePlay::ElementAt(int index) const {
  if (index < 0 || index >= int(elements_.size()) || !elements_[size_t(index)].alive) return nullptr;
  return &elements_[size_t(index)];
}

ElementData* GamePlay::ElementOnCell(GridPos p) {
  CellData* c = GetCell(p);
  return c ? ElementAt(c->elementIndex) : nullptr;
}

const ElementData* GamePlay::ElementOnCell(GridPos p) const {
  const CellData* c = GetCell(p);
  return c ? ElementAt(c->elementIndex) : nullptr;
}

bool GamePlay::IsShelf(GridPos p) const {
  int i = CellIndex(p);
  return i >= 0 && shelfGrid_[size_t(i)];
}

bool GamePlay::IsCementWall(GridPos p) const {
  int i = CellIndex(p);
  return i >= 0 && cementWallGrid_[size_t(i)];
}

void GamePlay::PlaceElementOnCells(ElementData& e, int index) {
  for (int dx = 0; dx < e.size; ++dx)
    for (int dy = 0; dy < e.size; ++dy)
      if (CellData* c = GetCell({e.gridX + dx, e.gridY + dy})) c->elementIndex = index;
  if (!IceBreakerTrack::Is(e.kind)) return;
  // The track is part of the device: nothing falls into it or refills it until a hit frees it.
  e.trackLength = std::max(0, e.layers);
  for (int k = 1; k <= e.trackLength; ++k) {
    CellData* c = GetCell(IceBreakerTrack::Cell(e, k));
    if (!c || !c->exists) continue;
    // Only a level file can lay a track over an element (PlaceElement refuses); the track wins.
    if (ElementData* other = ElementAt(c->elementIndex); other && other->index != index) {
      Log::Warning("level " + levelInfo_.fileName + ": element on an ice breaker's track at (" +
                   std::to_string(c->gridX) + "," + std::to_string(c->gridY) + ") dropped");
      ClearElementFromCells(*other);
      other->alive = false;
      freeSlots_.push_back(other->index);
    }
    c->elementIndex = index;
  }
}

void GamePlay::ClearElementFromCells(const ElementData& e) {
  for (int dx = 0; dx < e.size; ++dx)
    for (int dy = 0; dy < e.size; ++dy)
      if (CellData* c = GetCell({e.gridX + dx, e.gridY + dy}); c && c->elementIndex == e.index) c->elementIndex = -1;
  for (int k = 1; k <= e.trackLength; ++k)
    if (CellData* c = GetCell(IceBreakerTrack::Cell(e, k)); c && c->elementIndex == e.index) c->elementIndex = -1;
}

int GamePlay::CreateElement(EItemType kind, EColorType colour, GridPos cell, int layers, int size) {
  const KindRule& rule = KindRules::Get(kind);
  int index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
    elements_[size_t(index)] = ElementData{};
  } else {
    index = int(elements_.size());
    elements_.emplace_back();
  }
  ElementData& e = elements_[size_t(index)];
  e.alive = true;
  e.index = index;
  e.kind = kind;
  e.colour = colour;
  e.gridX = cell.x;
  e.gridY = cell.y;
  e.size = std::clamp(size, 1, 3);
  e.layers = layers >= 0 ? layers : rule.defaultLayers;
  e.score = rule.score;
  e.blocking = rule.blocking;
  e.partsLeft = rule.parts;
  // Colour-keyed parts run through the six cube colours in order.
  if (rule.colourParts)
    for (int i = 0; i < rule.parts; ++i) e.colours.push_back(EColorType(1 + i % 6));
  if (rule.startsOpen) e.openStatus = EOpenStatus::open;
  PlaceElementOnCells(e, index);
  return index;
}

EColorType GamePlay::RandomCubeColour() {
  return cubeColours_[size_t(rng_.NextInt(int(cubeColours_.size())))];
}

void GamePlay::ResolveRandoms(ElementData& e) {
  if ((e.kind == EItemType::cube || e.kind == EItemType::colorBall) && !IsCubeColour(e.colour))
    e.colour = RandomCubeColour();
  if (e.kind == EItemType::rocket && e.rocketDir == ERocketType::randomDir)
    e.rocketDir = rng_.NextInt(2) ? ERocketType::vertical : ERocketType::horizontal;
}

int GamePlay::CreatePropElement(EItemType kind, EColorType colour, GridPos cell, bool /*flag*/) {
  CellData* c = GetCell(cell);
  if (!c || c->elementIndex >= 0) return -1;
  int i = CreateElement(kind, kind == EItemType::colorBall ? colour : EColorType::none, cell);
  ElementData& e = elements_[size_t(i)];
  if (kind == EItemType::rocket) e.rocketDir = ERocketType::randomDir;
  ResolveRandoms(e);
  view_->OnElementCreated(e);
  return i;
}

int GamePlay::PlaceElement(EItemType kind, EColorType colour, GridPos anchor, int size, int layers) {
  if (size <= 0) size = KindRules::Get(kind).defaultSize;
  if (size > 3) return -1;
  for (int dx = 0; dx < size; ++dx)
    for (int dy = 0; dy < size; ++dy) {
      const CellData* c = GetCell({anchor.x + dx, anchor.y + dy});
      if (!c || c->elementIndex >= 0) return -1;
    }
  if (IceBreakerTrack::Is(kind)) {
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
  if (!ca || !cb || !ea || !eb || ea->size != 1 || eb->size != 1) return false;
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
  ClearElementFromCells(*e);
  if (IceBreakerTrack::Is(e->kind)) {
    // Its view opens each freed cell once the ice has slid out of it; should the device go
    // some other way first, the cells still waiting open now.
    for (int k = 0; k <= e->trackLength; ++k)
      if (CellData* c = GetCell(IceBreakerTrack::Cell(*e, k)); c && c->holdCount > 0 && c->elementIndex < 0)
        HoldCells({c->Pos()}, true);
  }
  view_->OnElementRemoved(*e);
  e->alive = false;
  freeSlots_.push_back(index);
  needsSettle_ = true;
}

void GamePlay::DamageCell(GridPos cell, int damage) {
  damage_->DamageCell(cell, damage);
  needsSettle_ = true;
}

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

// ---------------------------------------------------------------- level start

bool GamePlay::GameStart(int replay) {
  if (!mLevelInfo) {
    Log::Error("GameStart without a level");
    return false;
  }
  return StartLevel(*mLevelInfo, replay);
}

bool GamePlay::StartLevel(const LevelInfo& info, int replay) {
  LevelPaths paths(hooks_.levelSetGroup ? hooks_.levelSetGroup() : 1);
  bool variant = false;
  std::string path = paths.ResolveLevelFile(info, &variant);
  auto bytes = ReadDataFile(path);
  if (!bytes) {
    std::string msg = "Level file missing: " + path;
    Log::Error(msg);
    screens_->ShowLevelError(msg);
    return false;
  }
  auto read = LevelFile::Read(*bytes);
  if (!read.file) {
    std::string msg = "Level file " + path + " rejected: " + read.error;
    Log::Error(msg);
    screens_->ShowLevelError(msg);
    return false;
  }
  status_.usedVariantFile = variant;
  (void)replay;  // a restart rebuilds from the file the same way; ClearBoard runs either way
  return StartLevelFromFile(info, *read.file);
}

bool GamePlay::StartLevelFromFile(const LevelInfo& info, const LevelFile& file, std::string* error) {
  LevelReport report = LevelValidator::Check(file, info.fileName);
  if (!report.Ok()) {
    std::string msg = "Level " + info.fileName + " rejected: " + report.errors.front();
    Log::Error(msg);
    if (error) *error = msg;
    screens_->ShowLevelError(msg);
    return false;
  }
  ClearBoard();
  levelInfo_ = info;
  outcome_ = Outcome::playing;
  damage_->Reset();
  BuildBoard(file, error);

  GameStatus& s = status_;
  s.movesUsed = 0;
  s.movesAllowed = file.moves + s.startExtraMoves;
  s.movesLeft = s.movesAllowed;
  s.score = 0;
  s.scoreTarget = file.scores[2];
  s.aimedBooster = AimedBooster::none;
  s.effectCount = s.inputLock = s.movingCount = 0;
  s.fallDirection = BoardRules::kPlayedFallDirection;
  s.fallPaths.clear();
  s.doubleColorBallCount = 0;
  s.levelOver = false;
  s.levelEndPending = false;
  s.lostByTimeBomb = false;
  s.continueCount = 0;
  s.continueDeclined = false;
  s.shuffleBusy = false;
  s.forcedShuffle = false;
  s.lastShuffleMove = -1;
  s.tapCount = 0;
  int progress = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : info.levelIndex;
  s.progressBefore = s.progressAfter = progress;
  bool timeLimited = info.kind == LevelKind::time_limited_level;
  screens_->ResetPendingOverlays();
  s.giftTapThreshold = timeLimited ? INT_MAX : rng_.Range(BoardRules::kGiftTapMin, BoardRules::kGiftTapMax);
  settledMove_ = 0;
  groupsStale_ = false;
  idleTime_ = 0;
  hintShown_ = false;
  shuffleBusyTime_ = 0;
  needsSettle_ = true;

  if (hooks_.onLevelStart) hooks_.onLevelStart(levelInfo_);
  LoadGuideCells();
  view_->OnBoardBuilt(*this);
  screens_->OpenLevelHud(*this, timeLimited);
  if (timeLimited) {
    CheckGuide();
  } else {
    screens_->OpenGoalDialog([this] {
      if (hooks_.onGoalDialogClosed) hooks_.onGoalDialogClosed(levelInfo_);
      if (!status_.chosenBoosters.empty() || status_.startExtraMoves > 0)
        screens_->OpenStartBoosters([this] { CheckGuide(); });
      else
        CheckGuide();
    });
  }
  return true;
}

bool GamePlay::BuildBoard(const LevelFile& file, std::string* /*error*/) {
  bool first = true;
  for (const auto& c : file.cells) {
    if (c.exists != 1) continue;
    if (first) border_ = {c.x, c.x, c.y, c.y};
    first = false;
    border_.minX = std::min(border_.minX, c.x);
    border_.maxX = std::max(border_.maxX, c.x);
    border_.minY = std::min(border_.minY, c.y);
    border_.maxY = std::max(border_.maxY, c.y);
  }
  size_t n = size_t(border_.Width()) * size_t(border_.Height());
  cells_.assign(n, CellData{});
  shelfGrid_.assign(n, 0);
  cementWallGrid_.assign(n, 0);
  visit_.assign(n, 0);
  visitStamp_ = 0;
  for (int y = border_.minY; y <= border_.maxY; ++y)
    for (int x = border_.minX; x <= border_.maxX; ++x) {
      CellData& c = cells_[size_t(CellIndex({x, y}))];
      c.gridX = x;
      c.gridY = y;
    }
  for (const auto& r : file.cells) {
    if (r.exists != 1) continue;
    CellData& c = cells_[size_t(CellIndex({r.x, r.y}))];
    c.exists = true;
    c.bubble = r.bubble;
    c.cageLevel = r.cage;
    c.grass = r.grass;
    c.chainNet = r.chainNet;
    c.ropeLevel = r.chain;
    c.teleportKind = r.teleport == 0 ? 0 : (r.teleport % 2 ? 1 : 2);
    c.teleportPair = (r.teleport + 1) / 2;
  }

  // Drops first: random colours resolve against the level's cube colours.
  drops_.clear();
  for (const auto& d : LevelTexts::ParseDropLines(file.dropText))
    if (d.ok && d.entry.weight > 0) drops_.push_back(d.entry);
  if (drops_.empty()) drops_ = BoardRules::FallbackDrops();
  cubeColours_.clear();
  for (const auto& d : drops_)
    if (d.kind == EItemType::cube && IsCubeColour(d.colour) &&
        std::find(cubeColours_.begin(), cubeColours_.end(), d.colour) == cubeColours_.end())
      cubeColours_.push_back(d.colour);
  if (cubeColours_.empty())
    cubeColours_ = {EColorType::yellow, EColorType::red, EColorType::blue, EColorType::green};
  dropNumber_ = std::min(file.dropNumber, file.moves);
  if (file.direction != int(BoardRules::kPlayedFallDirection))
    Log::Warning("level " + levelInfo_.fileName + ": fall direction " + std::to_string(file.direction) +
                 " played as down");

  for (const auto& r : file.cells) {
    if (r.exists != 1 || r.kind == int(EItemType::none)) continue;
    EItemType kind = r.kind == int(EItemType::smallChicken) ? EItemType::cakeBox : EItemType(r.kind);
    int layers = r.layers;
    if (IceBreakerTrack::Is(kind) && layers < 1) {
      Log::Warning("level " + levelInfo_.fileName + ": ice breaker without track; given one cell");
      layers = 1;
    }
    if (const ElementData* holder = ElementOnCell({r.x, r.y}); holder && IceBreakerTrack::Is(holder->kind)) {
      Log::Warning("level " + levelInfo_.fileName + ": element on an ice breaker's track at (" + std::to_string(r.x) +
                   "," + std::to_string(r.y) + ") dropped");
      continue;
    }
    int i = CreateElement(kind, EColorType(r.colour), {r.x, r.y}, layers, r.size);
    ElementData& e = elements_[size_t(i)];
    e.dir = EDir(r.dir);
    e.openStatus = EOpenStatus(r.openStatus);
    e.countdown = r.counter;
    e.rocketDir = ERocketType(r.rocketType);
    ResolveRandoms(e);
    int ci = CellIndex({r.x, r.y});
    if (kind == EItemType::shelf) shelfGrid_[size_t(ci)] = 1;
    if (kind == EItemType::cementWall) cementWallGrid_[size_t(ci)] = 1;
  }
  for (const auto& e : elements_)
    if (e.alive) view_->OnElementCreated(e);

  targets_ = LevelTexts::FilterTargets(LevelTexts::ParseTargetLines(file.targetText));
  regions_.clear();
  for (const auto& cu : file.curtains) {
    BoardRegion region{cu.x, cu.y, cu.width, cu.height, {}, false};
    for (const auto& e : cu.entries)
      if (e.kind != 0 && e.count > 0 && int(region.targets.size()) < BoardRules::kMaxTargets)
        region.targets.push_back({EItemType(e.kind), EColorType(e.colour), 0, 0, e.count});
    AddRegion(std::move(region));
  }
  BuildGravity();
  RefreshGroupSizes();
  return true;
}

void GamePlay::BuildGravity() {
  source_.assign(cells_.size(), -1);
  fillOrder_.clear();
  std::vector<int> entrance(BoardRules::kMaxTeleportMark + 1, -1);
  for (size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].exists && cells_[i].teleportKind == 1) entrance[size_t(cells_[i].teleportPair)] = int(i);
  for (int y = border_.minY; y <= border_.maxY; ++y)
    for (int x = border_.minX; x <= border_.maxX; ++x) {
      int i = CellIndex({x, y});
      const CellData& c = cells_[size_t(i)];
      if (!c.exists) continue;
      fillOrder_.push_back(i);
      if (c.teleportKind == 2 && entrance[size_t(c.teleportPair)] >= 0) {
        source_[size_t(i)] = entrance[size_t(c.teleportPair)];
        continue;
      }
      // Falls continue across gaps in a column; what enters a teleport leaves at its exit.
      for (int yy = y + 1; yy <= border_.maxY; ++yy) {
        const CellData* above = GetCell({x, yy});
        if (!above) continue;
        if (above->teleportKind != 1) source_[size_t(i)] = CellIndex({x, yy});
        break;
      }
    }
}

void GamePlay::ClearBoard() {
  for (const auto& e : elements_)
    if (e.alive) view_->OnElementRemoved(e);
  view_->OnBoardCleared();
  cells_.clear();
  elements_.clear();
  freeSlots_.clear();
  targets_.clear();
  regions_.clear();
  source_.clear();
  fillOrder_.clear();
  border_ = {};
  needsSettle_ = false;
}

// ---------------------------------------------------------------- input

bool GamePlay::HandleBoardTap(GridPos pos) {
  GameStatus& s = status_;
  if (outcome_ != Outcome::playing || s.levelOver || s.levelEndPending || s.shuffleBusy) return false;
  if (s.effectCount > 0 || s.inputLock > 0 || s.movingCount > 0 || s.petSkillRunning || !IsBoardStable())
    return false;
  idleTime_ = 0;
  if (hintShown_) {
    view_->ClearHighlights();
    hintShown_ = false;
  }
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
  if (e && KindRules::Get(e->kind).tapFeedback) {
    view_->OnDeviceTap(*e);
    return false;
  }
  bool accepted = false;
  bool cubeTap = false;
  if (s.aimedBooster != AimedBooster::none) {
    AimedBooster b = s.aimedBooster;
    if (!effects_->ApplyAimedBooster(*this, b, pos)) return false;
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
    std::vector<int> group = FindBoosterGroup(pos);
    effects_->FireBoosters(*this, group);
    accepted = true;
  } else if (e->kind == EItemType::cube) {
    accepted = ClickOneCube(e->index);
    cubeTap = accepted;
  }
  if (!accepted) return false;
  AfterMove();
  if (cubeTap && ++s.tapCount >= s.giftTapThreshold && (!hooks_.giftBoxEnabled || hooks_.giftBoxEnabled())) {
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
  GridPos at = e->Pos();
  EColorType colour = e->colour;
  std::vector<int> group = FindGroup(at);
  if (int(group.size()) < BoardRules::kMinGroup) {
    view_->OnGroupWobble({at});
    return false;
  }
  std::vector<GridPos> cleared;
  cleared.reserve(group.size());
  for (int i : group) cleared.push_back(elements_[size_t(i)].Pos());
  damage_->RemoveGroup(cleared);
  effects_->DamageNeighbours(*this, cleared);
  damage_->RunPendingBoosters();
  EItemType prop = BoardRules::BoosterForGroup(int(group.size()));
  if (prop != EItemType::none && CreatePropElement(prop, colour, at) >= 0 && !AreTargetsComplete() &&
      hooks_.propGuidePending && hooks_.propGuidePending()) {
    if (hooks_.onPropGuideShown) hooks_.onPropGuideShown();
    screens_->OpenPropGuide();
  }
  needsSettle_ = true;
  return true;
}

// ---------------------------------------------------------------- groups

bool GamePlay::CubeGroupable(const CellData& c, const ElementData* e) const {
  return e && e->kind == EItemType::cube && !e->busy && IsCubeColour(e->colour) && !c.HoldsElement();
}

std::vector<int> GamePlay::FindGroup(GridPos start) const {
  std::vector<int> out;
  const CellData* c0 = GetCell(start);
  if (!c0) return out;
  const ElementData* e0 = ElementAt(c0->elementIndex);
  if (!CubeGroupable(*c0, e0)) return out;
  uint32_t stamp = ++visitStamp_;
  stack_.clear();
  stack_.push_back(CellIndex(start));
  visit_[size_t(stack_.back())] = stamp;
  while (!stack_.empty()) {
    int ci = stack_.back();
    stack_.pop_back();
    const CellData& c = cells_[size_t(ci)];
    out.push_back(c.elementIndex);
    for (GridPos d : kNeighbours) {
      int ni = CellIndex(Add(c.Pos(), d));
      if (ni < 0 || visit_[size_t(ni)] == stamp) continue;
      const CellData& n = cells_[size_t(ni)];
      if (!n.exists) continue;
      const ElementData* ne = ElementAt(n.elementIndex);
      if (!CubeGroupable(n, ne) || ne->colour != e0->colour) continue;
      visit_[size_t(ni)] = stamp;
      stack_.push_back(ni);
    }
  }
  return out;
}

std::vector<int> GamePlay::FindBoosterGroup(GridPos start) const {
  std::vector<int> out;
  auto isBooster = [&](const CellData& c) {
    const ElementData* e = ElementAt(c.elementIndex);
    return e && !e->busy && KindRules::Get(e->kind).booster && !c.HoldsElement();
  };
  const CellData* c0 = GetCell(start);
  if (!c0 || !isBooster(*c0)) return out;
  uint32_t stamp = ++visitStamp_;
  std::vector<int> queue{CellIndex(start)};
  visit_[size_t(queue[0])] = stamp;
  for (size_t q = 0; q < queue.size(); ++q) {
    const CellData& c = cells_[size_t(queue[q])];
    if (std::find(out.begin(), out.end(), c.elementIndex) == out.end()) out.push_back(c.elementIndex);
    for (GridPos d : kNeighbours) {
      int ni = CellIndex(Add(c.Pos(), d));
      if (ni < 0 || visit_[size_t(ni)] == stamp || !cells_[size_t(ni)].exists || !isBooster(cells_[size_t(ni)]))
        continue;
      visit_[size_t(ni)] = stamp;
      queue.push_back(ni);
    }
  }
  return out;
}

bool GamePlay::HasAnyGroup() const {
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!CubeGroupable(c, e)) continue;
    for (GridPos d : {GridPos{1, 0}, GridPos{0, 1}}) {
      const CellData* n = GetCell(Add(c.Pos(), d));
      if (n && CubeGroupable(*n, ElementAt(n->elementIndex)) && ElementAt(n->elementIndex)->colour == e->colour)
        return true;
    }
  }
  return false;
}

bool GamePlay::HasAnyBooster() const {
  for (const CellData& c : cells_) {
    if (!c.exists || c.HoldsElement()) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (e && KindRules::Get(e->kind).booster) return true;
  }
  return false;
}

void GamePlay::RefreshGroupSizes() {
  for (auto& e : elements_) e.groupSize = 0;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->groupSize || !CubeGroupable(c, e)) continue;
    std::vector<int> g = FindGroup(c.Pos());
    for (int i : g) elements_[size_t(i)].groupSize = int(g.size());
  }
}

std::vector<int> GamePlay::LargestGroup() const {
  std::vector<int> best;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (e && CubeGroupable(c, e) && e->groupSize > int(best.size())) {
      std::vector<int> g = FindGroup(c.Pos());
      if (g.size() > best.size()) best = std::move(g);
    }
  }
  return int(best.size()) >= BoardRules::kMinGroup ? best : std::vector<int>{};
}

void GamePlay::ShowIdleHint(float dt) {
  if (outcome_ != Outcome::playing || hintShown_) return;
  idleTime_ += dt;
  if (idleTime_ < BoardRules::kIdleHintSeconds) return;
  std::vector<int> g = LargestGroup();
  if (g.empty()) return;
  view_->ShowHighlight(g);
  hintShown_ = true;
}

// ---------------------------------------------------------------- gravity and refill

bool GamePlay::CellBlocksFall(const CellData& c) const {
  if (c.Locked() || c.HoldsElement()) return true;
  const ElementData* e = ElementAt(c.elementIndex);
  return e && (e->busy || e->size > 1 || !KindRules::Get(e->kind).falls);
}

DropEntry GamePlay::RollDrop() {
  // The opening moves draw evenly from the first entries, so a level's first moves are the
  // designer's; then the weights decide.
  if (dropNumber_ >= 1 && status_.movesUsed <= dropNumber_) {
    int n = std::min(int(drops_.size()), BoardRules::kOpeningDropChoices);
    return drops_[size_t(rng_.NextInt(n))];
  }
  int total = 0;
  for (const auto& d : drops_) total += std::max(0, d.weight);
  int r = rng_.NextInt(total);
  for (const auto& d : drops_) {
    if (d.weight <= 0) continue;
    if (r < d.weight) return d;
    r -= d.weight;
  }
  return drops_.front();
}

bool GamePlay::Settle() {
  const bool paths = view_ != &nullView_;
  const bool animate = view_->AnimatesMoves();
  bool any = false;
  std::vector<GridPos> path;
  for (size_t pass = 0; pass <= cells_.size(); ++pass) {
    bool changed = false;
    for (int ci : fillOrder_) {
      CellData& c = cells_[size_t(ci)];
      if (c.elementIndex >= 0 || c.Locked() || c.HoldsElement()) continue;
      if (paths) path.assign(1, c.Pos());
      int s = source_[size_t(ci)];
      int last = ci;
      size_t steps = 0;
      int mover = -1;
      while (s >= 0 && steps++ < cells_.size()) {
        const CellData& sc = cells_[size_t(s)];
        if (CellBlocksFall(sc)) break;
        if (paths) path.push_back(sc.Pos());
        if (sc.elementIndex >= 0) {
          mover = sc.elementIndex;
          break;
        }
        last = s;
        s = source_[size_t(s)];
      }
      ElementData* e = nullptr;
      if (mover >= 0) {
        e = &elements_[size_t(mover)];
        cells_[size_t(CellIndex(e->Pos()))].elementIndex = -1;
        e->gridX = c.gridX;
        e->gridY = c.gridY;
        c.elementIndex = mover;
      } else if (s < 0 && IsColumnTop(cells_[size_t(last)].gridX, cells_[size_t(last)].gridY)) {
        DropEntry d = RollDrop();
        int i = CreateElement(d.kind, d.colour, c.Pos(), d.kind == EItemType::cube ? 1 : d.variant);
        e = &elements_[size_t(i)];
        if (d.kind == EItemType::rocket) e->rocketDir = ERocketType::randomDir;
        ResolveRandoms(*e);
        view_->OnElementCreated(*e);
        if (paths) {
          const CellData& top = cells_[size_t(last)];
          path.push_back({top.gridX, top.gridY + 1});
        }
      } else {
        continue;
      }
      e->groupSize = 0;
      if (animate) e->busy = true;
      if (paths) {
        std::reverse(path.begin(), path.end());
        view_->OnElementFell(*e, path);
      }
      changed = true;
    }
    if (!changed) break;
    any = true;
  }
  // Always: a hop, a spread or a cover gone changes groups without anything falling.
  RefreshGroupSizes();
  return any;
}

bool GamePlay::CollectWalkers() {
  bool any = false;
  for (auto& e : elements_) {
    if (!e.alive || e.busy || !KindRules::Get(e.kind).collectAtBottom) continue;
    bool lowest = true;
    for (int y = e.gridY - 1; y >= border_.minY; --y)
      if (GetCell({e.gridX, y})) {
        lowest = false;
        break;
      }
    if (lowest) {
      RemoveElement(e.index, true);
      any = true;
    }
  }
  return any;
}

bool GamePlay::IsColumnTop(int x, int y) const {
  if (!GetCell({x, y})) return false;
  for (int yy = y + 1; yy <= border_.maxY; ++yy)
    if (GetCell({x, yy})) return false;
  return true;
}

int GamePlay::GetCellTeleportKind(GridPos p) const {
  const CellData* c = GetCell(p);
  return c ? c->teleportKind : 0;
}

bool GamePlay::IsBoardStable() const {
  for (const CellData& c : cells_)
    if (c.exists && (c.lockCount > 0 || c.holdCount > 0)) return false;
  for (const auto& e : elements_)
    if (e.alive && e.busy) return false;
  return status_.movingCount <= 0;
}

void GamePlay::LockCells(const std::vector<GridPos>& cells, bool unlock) {
  for (GridPos p : cells)
    if (CellData* c = GetCell(p)) c->lockCount = unlock ? std::max(0, c->lockCount - 1) : c->lockCount + 1;
  if (unlock) needsSettle_ = true;
}

void GamePlay::HoldCells(const std::vector<GridPos>& cells, bool release) {
  for (GridPos p : cells)
    if (CellData* c = GetCell(p)) c->holdCount = release ? std::max(0, c->holdCount - 1) : c->holdCount + 1;
  if (release) needsSettle_ = true;
}

void GamePlay::EndEffect() {
  status_.effectCount = std::max(0, status_.effectCount - 1);
  if (status_.effectCount == 0) needsSettle_ = true;
}

void GamePlay::EndInputLock() { status_.inputLock = std::max(0, status_.inputLock - 1); }

// ---------------------------------------------------------------- goals

bool GamePlay::TargetMatches(const TargetData& t, EItemType kind, EColorType colour) {
  if (t.kind != kind) return false;
  if (kind == EItemType::cube)
    return t.colour == colour || t.colour == EColorType::none || t.colour == EColorType::autoMax;
  // Coloured kinds: a colourless goal takes the colourless ones, a coloured goal any colour.
  if (t.colour == EColorType::none) return colour == EColorType::none;
  return colour != EColorType::none;
}

void GamePlay::CountTargetHit(EItemType kind, EColorType colour) { CountTargetHit(kind, colour, GridPos{}); }

void GamePlay::CountTargetHit(EItemType kind, EColorType colour, GridPos at) {
  damage_->Counter().CountTargetHit(kind, colour, at, FliesGoals());
}

// SetupCurtains: a region closes its cells until its goals are met; a region without goals is
// open from the start.
bool GamePlay::AddRegion(BoardRegion region) {
  if (int(region.targets.size()) > BoardRules::kMaxTargets || region.width < 1 || region.height < 1) return false;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (!GetCell({region.gridX + dx, region.gridY + dy})) return false;
  region.open = region.targets.empty();
  const int r = int(regions_.size());
  if (!region.open)
    for (int dx = 0; dx < region.width; ++dx)
      for (int dy = 0; dy < region.height; ++dy) {
        CellData* c = GetCell({region.gridX + dx, region.gridY + dy});
        ++c->curtainLock;
        c->regionIndex = r;
      }
  regions_.push_back(std::move(region));
  return true;
}

void GamePlay::OpenRegion(int r) {
  if (r < 0 || r >= int(regions_.size()) || regions_[size_t(r)].open) return;
  BoardRegion& region = regions_[size_t(r)];
  region.open = true;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (CellData* c = GetCell({region.gridX + dx, region.gridY + dy})) c->curtainLock = std::max(0, c->curtainLock - 1);
  view_->OnCurtainOpened(r);
  needsSettle_ = true;
}

bool GamePlay::AreTargetsComplete() const {
  if (levelInfo_.kind == LevelKind::gold_level) return false;
  for (const auto& t : targets_)
    if (t.kind != EItemType::gold_element && !t.Done()) return false;
  return true;
}

bool GamePlay::IsTargetKindDone(EItemType kind) const {
  for (const auto& t : targets_)
    if (t.kind == kind && !t.Done()) return false;
  return true;
}

void GamePlay::ReduceTargetRequired(EItemType kind) {
  for (auto& t : targets_)
    if (t.kind == kind) t.required = std::max(0, t.required - 1);
}

float GamePlay::GetMissingTargetFraction() const {
  int got = 0, need = 0;
  for (const auto& t : targets_) {
    got += std::clamp(t.collected, 0, std::max(0, t.required));
    need += std::max(0, t.required);
  }
  return std::clamp(1.f - float(got) / float(1 + need), 0.f, 1.f);
}

int GamePlay::GetContinuePrice(int currentMainLevelBase) const {
  int base = levelInfo_.kind == LevelKind::thief_copy_level ? currentMainLevelBase : levelInfo_.continueBasePrice;
  return std::max(base, base * status_.continueCount);
}

std::vector<GridPos> GamePlay::GetEmptyCells() const {
  std::vector<GridPos> out;
  for (const CellData& c : cells_)
    if (c.exists && c.elementIndex < 0 && !c.bubble && !c.cageLevel && !c.grass && !c.chainNet && !c.ropeLevel &&
        !c.curtainLock)
      out.push_back(c.Pos());
  return out;
}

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
          hit = c->bubble > 0 && e && e->kind == EItemType::cube;
          break;
        }
        case EItemType::chains: hit = c->ropeLevel > 0; break;
        case EItemType::grass: hit = c->grass > 0; break;
        case EItemType::chainNet: hit = c->chainNet > 0; break;
        default: return out;
      }
      if (hit) out.push_back({x, y});
    }
  return out;
}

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
  for (ElementData* e : FindElementsOfKind(EItemType::cube, true, includeCovered, includeChained))
    if (e->colour == colour) out.push_back(e);
  return out;
}

bool GamePlay::NeedMoreBalloons(int inFlight) const {
  for (const auto& t : targets_) {
    if (t.kind != EItemType::balloon || t.colour != EColorType::none) continue;
    int have = inFlight + t.collected;
    for (const auto& e : elements_)
      if (e.alive && e.kind == EItemType::balloon && e.colour == EColorType::none) ++have;
    return have < t.required;
  }
  return false;
}

bool GamePlay::NeedMoreBubbles(int inFlight) const {
  for (const auto& t : targets_) {
    if (t.kind != EItemType::bubble) continue;
    int have = inFlight + t.collected;
    for (const CellData& c : cells_)
      if (c.exists && c.bubble) ++have;
    return have < t.required;
  }
  return false;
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

// ---------------------------------------------------------------- end of move

void GamePlay::Update(float dt) {
  if (outcome_ != Outcome::playing) return;
  damage_->NextFrame();
  if (status_.shuffleBusy) {
    shuffleBusyTime_ -= dt;
    if (shuffleBusyTime_ <= 0) status_.shuffleBusy = false;
  }
  ShowIdleHint(dt);
  EndOfMoveStep();
}

void GamePlay::Advance(int maxFrames) {
  for (int i = 0; i < maxFrames && outcome_ == Outcome::playing; ++i) {
    auto before = std::make_tuple(needsSettle_, settledMove_, status_.levelEndPending, status_.continueDeclined,
                                  status_.movesAllowed, status_.lastShuffleMove, status_.shuffleBusy);
    Update(0);
    if (outcome_ != Outcome::playing) break;
    auto after = std::make_tuple(needsSettle_, settledMove_, status_.levelEndPending, status_.continueDeclined,
                                 status_.movesAllowed, status_.lastShuffleMove, status_.shuffleBusy);
    if (before == after && !needsSettle_) break;
  }
}

bool GamePlay::PostMoveWaiting() const {
  return screens_->BalloonLauncherPending() || screens_->BallLauncherPending() || screens_->RocketBoxPending() ||
         screens_->BigRocketPowerPending();
}

void GamePlay::EndOfMoveStep() {
  GameStatus& s = status_;
  if (outcome_ != Outcome::playing || s.levelOver) return;
  if (s.shuffleBusy || s.effectCount > 0 || s.inputLock > 0 || s.petSkillRunning) return;
  if (needsSettle_) {
    needsSettle_ = false;
    Settle();
    while (CollectWalkers()) Settle();
    needsSettle_ = false;
  }
  if (!IsBoardStable()) {
    // Settle counts groups while the fallen cubes are still busy (busy cubes join no group) and
    // views clear busy on their own when a fall lands: count again once the board is still.
    groupsStale_ = true;
    return;
  }
  if (groupsStale_) {
    groupsStale_ = false;
    RefreshGroupSizes();
  }
  if (settledMove_ != s.movesUsed) {
    settledMove_ = s.movesUsed;
    effects_->PerTurnStep(*this);
    // A time bomb at 0 ends the level at once: lost like an out-of-moves level, no offer.
    if (s.lostByTimeBomb) {
      LoseWithoutMoves();
      return;
    }
    if (hooks_.onMoveSettled) hooks_.onMoveSettled();
    if (needsSettle_ || s.effectCount > 0 || !IsBoardStable()) return;
  }
  if (PostMoveWaiting()) return;
  TryToTriggerCombineGuide();
  if (screens_->BubbleCannonPending() || screens_->TimeLimitedPending()) return;
  if (AreTargetsComplete()) {
    if (s.levelEndPending) return;
    s.levelEndPending = true;
    if (levelInfo_.kind == LevelKind::time_limited_level) {
      if (!screens_->TimeUp()) screens_->EnableTimeLimitedStop();
    } else {
      HideLevelWindows();
      screens_->OpenEndRockets([this] { ShowWin(); });
    }
    return;
  }
  MovesNumTest();
  if (!s.levelEndPending && outcome_ == Outcome::playing) ShuffleCubes();
}

void GamePlay::MovesNumTest() {
  GameStatus& s = status_;
  if (screens_->ItemCollectPending() || screens_->RocketBoxPending() || screens_->BreadDropPending()) return;
  if (levelInfo_.kind == LevelKind::time_limited_level) return;  // the clock ends these levels
  if (s.movesUsed < s.movesAllowed || s.levelEndPending) return;
  s.levelEndPending = true;
  HideLevelWindows();
  if (levelInfo_.kind == LevelKind::gold_level) {
    outcome_ = Outcome::goldDone;
    s.levelOver = true;
    screens_->OpenGoldVictory();
    return;
  }
  if (!s.continueDeclined) {
    ++s.continueCount;
    screens_->OfferContinue(*this);
    return;
  }
  ShowFailUI();
  if (levelInfo_.kind != LevelKind::thief_copy_level && hooks_.useLife) hooks_.useLife();
}

void GamePlay::AcceptContinue() {
  status_.movesAllowed += BoardRules::kContinueMoves;
  status_.movesLeft = status_.movesAllowed - status_.movesUsed;
  status_.levelEndPending = false;
}

void GamePlay::DeclineContinue() {
  status_.continueDeclined = true;
  status_.levelEndPending = false;
}

void GamePlay::LoseWithoutMoves() {
  if (outcome_ != Outcome::playing) return;
  status_.levelEndPending = true;
  status_.continueDeclined = true;
  HideLevelWindows();
  ShowFailUI();
  if (levelInfo_.kind != LevelKind::thief_copy_level && hooks_.useLife) hooks_.useLife();
}

void GamePlay::ShowWin() {
  if (outcome_ != Outcome::playing) return;
  outcome_ = Outcome::won;
  status_.levelOver = true;
  status_.failsInRow = 0;
  for (auto& e : elements_) e.groupSize = 0;
  HideLevelWindows();
  if (hooks_.onLevelWon) hooks_.onLevelWon(levelInfo_, status_);
  screens_->OpenVictory();
}

void GamePlay::ShowFailUI() {
  if (outcome_ != Outcome::playing) return;
  outcome_ = Outcome::lost;
  status_.levelOver = true;
  screens_->OpenFail();
  ++status_.failsInRow;
  if (hooks_.onLevelLost) hooks_.onLevelLost(levelInfo_, status_);
}

// ---------------------------------------------------------------- shuffle

bool GamePlay::ShuffleCubes() {
  GameStatus& s = status_;
  if (s.effectCount > 0 || s.inputLock > 0 || !IsBoardStable() || s.movesUsed == s.lastShuffleMove) return false;
  if (screens_->StartBoostersBusy() || screens_->BalloonLauncherPending() || screens_->BallLauncherPending() ||
      screens_->RocketBoxPending())
    return false;
  const bool forced = s.forcedShuffle;
  if (!forced && HasAnyGroup()) return false;
  s.forcedShuffle = false;
  s.lastShuffleMove = s.movesUsed;
  s.shuffleBusy = true;

  // Movable: every cube (busy ones too) not on a covered or chained cell.
  std::vector<int> movable;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->kind != EItemType::cube) continue;
    if (c.cageLevel > 0 || c.grass > 0 || c.chainNet > 0 || c.curtainLock > 0 || c.ropeLevel > 0) continue;
    movable.push_back(e->index);
  }
  std::vector<int> others;
  std::vector<GridPos> spots;
  for (int pass = 0; pass < BoardRules::kShufflePasses; ++pass) {
    others.clear();
    if (forced && pass > 0) {
      // Keep every group as large as the largest of its colour in place.
      RefreshGroupSizes();
      std::array<int, kColorTypeCount> largest{};
      for (int i : movable) {
        const ElementData& e = elements_[size_t(i)];
        largest[size_t(e.colour)] = std::max(largest[size_t(e.colour)], e.groupSize);
      }
      for (int i : movable) {
        const ElementData& e = elements_[size_t(i)];
        int l = largest[size_t(e.colour)];
        if (!(l >= BoardRules::kMinGroup && e.groupSize == l)) others.push_back(i);
      }
    } else {
      others = movable;
    }
    spots.clear();
    for (int i : others) spots.push_back(elements_[size_t(i)].Pos());
    for (size_t k = spots.size(); k > 1; --k) std::swap(spots[k - 1], spots[size_t(rng_.NextInt(int(k)))]);
    for (size_t k = 0; k < others.size(); ++k) {
      ElementData& e = elements_[size_t(others[k])];
      e.gridX = spots[k].x;
      e.gridY = spots[k].y;
      GetCell(spots[k])->elementIndex = e.index;
    }
    if (!forced && HasAnyGroup()) break;
  }
  if (!HasAnyGroup() && !HasAnyBooster() && !ShuffleRecolourFallback()) {
    s.shuffleBusy = false;
    LoseWithoutMoves();
    return true;
  }
  RefreshGroupSizes();
  std::vector<std::pair<int, GridPos>> moved;
  for (int i : movable) moved.emplace_back(i, elements_[size_t(i)].Pos());
  view_->OnShuffled(moved);
  shuffleBusyTime_ = view_->AnimatesMoves() ? BoardRules::kShuffleBusySeconds : 0.f;
  if (shuffleBusyTime_ <= 0) s.shuffleBusy = false;
  return true;
}

bool GamePlay::ShuffleRecolourFallback() {
  // No arrangement gave a group: paint one movable cube like a neighbouring cube.
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->kind != EItemType::cube || c.cageLevel > 0 || c.grass > 0 || c.chainNet > 0 || c.curtainLock > 0 ||
        c.ropeLevel > 0)
      continue;
    for (GridPos d : kNeighbours) {
      const CellData* n = GetCell(Add(c.Pos(), d));
      if (!n) continue;
      const ElementData* ne = ElementAt(n->elementIndex);
      if (!CubeGroupable(*n, ne)) continue;
      e->colour = ne->colour;
      view_->OnElementRefreshed(*e);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- guides

void GamePlay::LoadGuideCells() {
  status_.GuideCells.clear();
  if (levelInfo_.levelIndex == 0 && levelInfo_.kind == LevelKind::normal)
    for (GridPos p : BoardRules::kFirstLevelGuideCells) status_.GuideCells.push_back(p);
}

void GamePlay::CheckGuide() {
  if (levelInfo_.kind == LevelKind::time_limited_level) {
    CheckGuide_TimeLimit();
    return;
  }
  if (levelInfo_.kind == LevelKind::gold_level) {
    CheckSimpleGuide();
    return;
  }
  int current = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : levelInfo_.levelIndex;
  // The in-level booster introductions belong to fixed levels.
  struct BoosterGuide {
    int level;
    const char* window;
  };
  for (BoosterGuide g : {BoosterGuide{16, "GuideWindow_FerrisWheel"}, BoosterGuide{12, "GuideWindow_CrossRocket"},
                         BoosterGuide{9, "GuideWindow_Hammer"}})
    if (current == g.level) {
      if (levelInfo_.levelIndex == g.level) screens_->OpenGuideWindow(g.window);
      return;
    }
  CheckSimpleGuide();
  if (hooks_.checkPetSkillGuide) hooks_.checkPetSkillGuide();
  if (hooks_.checkPetPowerGuide) hooks_.checkPetPowerGuide();
}

void GamePlay::CheckGuide_TimeLimit() {
  if (levelInfo_.levelIndex == 0) screens_->OpenGuideWindow("Guide_TimeLimit_1_Window");
  else CheckSimpleGuide();
}

void GamePlay::CheckSimpleGuide() {
  const LevelKind k = levelInfo_.kind;
  int current = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : levelInfo_.levelIndex;
  if (k == LevelKind::normal || k == LevelKind::gold_level) {
    if (levelInfo_.levelIndex != current) return;
  } else if (k != LevelKind::time_limited_level) {
    return;
  }
  LevelPaths paths(hooks_.levelSetGroup ? hooks_.levelSetGroup() : 1);
  auto path = paths.ResolveGuideFile(levelInfo_);
  if (!path) return;
  auto bytes = ReadDataFile(*path);
  if (!bytes) return;
  auto read = GuideData::Read(*bytes);
  if (!read.guide) {
    Log::Warning("guide " + *path + " unreadable: " + read.error);
    return;
  }
  if (k == LevelKind::time_limited_level) read.guide->textY = GuideData::kTimeLimitedTextY;
  screens_->ShowSimpleGuide(*read.guide);
}

}  // namespace pf
