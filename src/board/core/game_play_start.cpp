/*
 * Takes a level from its file to a playable board. StartLevel finds and parses the bytes,
 * StartLevelFromFile validates them, and StartAcceptedLevel clears the old board, builds the new
 * one, resets the status and opens the screens. Nothing of the old board is touched until the file
 * has been accepted. startCache_ outlives ClearBoard, so a restart can reuse the parsed targets
 * and the fall map.
 */
#include "board/core/game_play.hpp"

#include <algorithm>
#include <climits>

#include "board/core/board_rules.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/booster_effects.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// What the fall map reads of a cell: whether it exists and its teleport.
int FallKey(const CellData& c) { return c.exists ? 1 | c.teleportKind << 1 | c.teleportPair << 3 : 0; }

// The key holds the four bounds, then one value per cell. The bounds are needed because a 2 by 6
// and a 3 by 4 board both have 12 cells. Before the first build the key is empty, so the size test
// fails and the map is built.
bool FallShapeIs(const std::vector<int>& key, const std::vector<CellData>& cells, const BoardBounds& b) {
  if (key.size() != cells.size() + 4 || key[0] != b.minX || key[1] != b.minY || key[2] != b.maxX || key[3] != b.maxY)
    return false;
  for (size_t i = 0; i < cells.size(); ++i)
    if (key[i + 4] != FallKey(cells[i])) return false;
  return true;
}

}  // namespace

// Level start: reading the level, building cells, elements, goals, curtains and gravity.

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
  std::optional<std::string> bytes;
  // A level file named by the editor hook takes precedence. If it can't be read, bytes stays empty
  // and the resolved file is used instead.
  if (std::string editorPath = hooks_.editorLevelFile ? hooks_.editorLevelFile(info) : std::string();
      !editorPath.empty()) {
    std::string read, why;
    if (ReadLevelFileBytes(editorPath, read, &why)) {
      path = editorPath;
      bytes = std::move(read);
      // ResolveLevelFile's answer described the other file, so the flag is taken from the level
      // info here.
      variant = info.variant != 0;
    }
  }
  if (!bytes) bytes = ReadDataFile(path);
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
  // Written before validation, and StartAcceptedLevel does not reset it.
  status_.usedVariantFile = variant;
  (void)replay;  // a restart rebuilds from the file the same way; ClearBoard runs either way
  return StartLevelFromFile(info, *read.file);
}

// Returns false with the running board and status_ left as they were when the validator finds an
// error; the message goes to the log, the screens and, if given, the error string.
bool GamePlay::StartLevelFromFile(const LevelInfo& info, const LevelFile& file, std::string* error) {
  LevelReport report = LevelValidator::Check(file, info.fileName);
  if (!report.Ok()) {
    std::string msg = "Level " + info.fileName + " rejected: " + report.errors.front();
    Log::Error(msg);
    if (error) *error = msg;
    screens_->ShowLevelError(msg);
    return false;
  }
  StartAcceptedLevel(info, file, error);
  return true;
}

void GamePlay::StartAcceptedLevel(const LevelInfo& info, const LevelFile& file, std::string* error) {
  ClearBoard();
  // Must come before BuildBoard, which reads the level's kind for the goals and its file name for
  // warnings.
  levelInfo_ = info;
  outcome_ = Outcome::playing;
  damage_->Reset();
  BuildBoard(file, error);

  GameStatus& s = status_;
  s.movesUsed = 0;
  // The start sequence adds startExtraMoves as it shows them flying to the counter.
  s.movesAllowed = file.moves;
  s.movesLeft = s.movesAllowed;
  s.score = 0;
  s.scoreTarget = file.scores[2];
  s.aimedBooster = AimedBooster::none;
  s.effectCount = s.inputLock = s.movingCount = 0;
  // A pet attack cut short by the last level's end holds nothing here.
  s.petSkillRunning = false;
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
  // Not 0: ShuffleCubes refuses when movesUsed equals this, and a board may need a shuffle before
  // the first move.
  s.lastShuffleMove = -1;
  s.tapCount = 0;
  s.winSaved = false;
  s.starsBefore = info.stars;
  s.winCoins = 0;
  int progress = hooks_.currentLevelIndex ? hooks_.currentLevelIndex() : info.levelIndex;
  s.progressBefore = s.progressAfter = progress;
  bool timeLimited = info.kind == LevelKind::time_limited_level;
  screens_->ResetPendingOverlays();
  // INT_MAX keeps the gift box from showing in a time limited level, as tapCount can't reasonably
  // reach it.
  s.giftTapThreshold = timeLimited ? INT_MAX : rng_.Range(BoardRules::kGiftTapMin, BoardRules::kGiftTapMax);
  settledMove_ = 0;
  groupsStale_ = false;
  idleTime_ = 0;
  hintShown_ = false;
  shuffleBusyTime_ = 0;
  needsSettle_ = true;

  if (hooks_.onLevelStart) hooks_.onLevelStart(levelInfo_);
  collectMarkSprite_ = hooks_.collectMarkSprite ? hooks_.collectMarkSprite(levelInfo_) : std::string();
  LoadGuideCells();
  // The view and the HUD are told only now, when both the board and the status counters hold the
  // new level's values.
  view_->OnBoardBuilt(*this);
  screens_->OpenLevelHud(*this, timeLimited);
  if (timeLimited) {
    CheckGuide();
  } else {
    // Goal dialog, then the start boosters if there is something to apply, then the guide. The
    // boosters are looked up when the dialog closes, so a choice made while it is open still
    // counts. The callbacks hold this, which must still be alive when they run.
    screens_->OpenGoalDialog([this] {
      if (hooks_.onGoalDialogClosed) hooks_.onGoalDialogClosed(levelInfo_);
      if (!status_.chosenBoosters.empty() || status_.startExtraMoves > 0)
        screens_->OpenStartBoosters([this] { CheckGuide(); });
      else
        CheckGuide();
    });
  }
}

bool GamePlay::BuildBoard(const LevelFile& file, std::string* /*error*/) {
  startBallsPending_ = false;
  bool first = true;
  for (const auto& c : file.cells) {
    if (c.exists != 1) continue;
    // The first existing cell seeds the bounds, so the default border_ can't stretch them. Cells
    // at (2,1) and (4,5) give columns 2 to 4 and rows 1 to 5, 15 cells in all, including gaps the
    // file marks as not existing.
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
  // The group searches raise the stamp before using it, so the zeros in visit_ read as not
  // visited.
  visitStamp_ = 0;
  columnOpen_.assign(size_t(border_.Width()), 1);
  for (int y = border_.minY; y <= border_.maxY; ++y)
    for (int x = border_.minX; x <= border_.maxX; ++x) {
      // Gaps get their coordinates too, so every slot of the rectangle knows its place.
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
    // Odd and even numbers are the two kinds of one pair: 3 gives kind 1 and 4 gives kind 2, both
    // with pair 2. Zero gives kind 0 and pair 0. FallKey packs them above the exists bit, so 3
    // becomes 1 + 2 + 16 = 19.
    c.teleportKind = r.teleport == 0 ? 0 : (r.teleport % 2 ? 1 : 2);
    c.teleportPair = (r.teleport + 1) / 2;
  }

  // Drops first: random colours resolve against the level's cube colours.
  drops_.Build(file.dropText, file.dropNumber, file.moves);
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
    // An ice breaker's track can cover cells listed later in the file, so a later element may find
    // its cell taken.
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
    // A ball's colour depends on the cubes of the finished board, so it waits for
    // ColourStartBalls; other elements resolve their random values now.
    if (kind == EItemType::colorBall && !IsCubeColour(e.colour)) {
      e.colour = EColorType::none;
      startBallsPending_ = true;
    } else {
      ResolveRandoms(e);
    }
    int ci = CellIndex({r.x, r.y});
    if (kind == EItemType::shelf) shelfGrid_[size_t(ci)] = 1;
    if (kind == EItemType::cementWall) cementWallGrid_[size_t(ci)] = 1;
  }
  // Announced after the loop, when directions, countdowns and resolved colours are all filled in.
  for (const auto& e : elements_)
    if (e.alive) view_->OnElementCreated(e);

  StartCache& cache = startCache_;
  // targetsRead tells a cached empty text from a cache never filled.
  if (!cache.targetsRead || cache.targetText != file.targetText) {
    cache.targets = LevelTexts::FilterTargets(LevelTexts::ParseTargetLines(file.targetText));
    cache.targetText = file.targetText;
    cache.targetsRead = true;
  }
  goals_.Start(cache.targets, levelInfo_.kind);
  for (const auto& cu : file.curtains) {
    BoardRegion region{cu.x, cu.y, cu.width, cu.height, {}, false};
    // Entries without a kind or with no count are skipped, and those past kMaxTargets are left
    // out.
    for (const auto& e : cu.entries)
      if (e.kind != 0 && e.count > 0 && int(region.targets.size()) < BoardRules::kMaxTargets)
        region.targets.push_back({EItemType(e.kind), EColorType(e.colour), 0, 0, e.count});
    AddRegion(std::move(region));
  }
  // The map depends only on the bounds, which cells exist and their teleports, so a level of the
  // same shape copies the cached one. ClearBoard empties fall_, not the cache.
  if (FallShapeIs(cache.fallKey, cells_, border_)) {
    fall_ = cache.fall;
  } else {
    fall_.Build(cells_, border_);
    cache.fall = fall_;
    cache.fallKey = {border_.minX, border_.minY, border_.maxX, border_.maxY};
    for (const CellData& c : cells_) cache.fallKey.push_back(FallKey(c));
  }
  // Needs the finished cells and elements; LargestGroup relies on these sizes to choose where to
  // search.
  RefreshGroupSizes();
  return true;
}

// The pending flag drops first, so a board without cubes is not tried again. Balls that already
// have a cube colour keep it.
void GamePlay::ColourStartBalls() {
  startBallsPending_ = false;
  const EColorType colour = damage::BoosterEffects::MostCommonCubeColour(*this);
  if (colour == EColorType::none) return;  // no cubes: the ball picks its colour when it fires
  for (auto& e : elements_)
    if (e.alive && e.kind == EItemType::colorBall && !IsCubeColour(e.colour)) {
      e.colour = colour;
      view_->OnElementRefreshed(e);
    }
}

void GamePlay::ClearBoard() {
  // The view hears of each removal while the element still exists, so this comes before the
  // clears.
  for (const auto& e : elements_)
    if (e.alive) view_->OnElementRemoved(e);
  view_->OnBoardCleared();
  cells_.clear();
  elements_.clear();
  aliveOfKind_.fill(0);
  // These are indexes into elements_ and must go with it: RefreshGroupSizes writes through them
  // and would reach past the end of a shorter new list.
  freeSlots_.clear();
  columnOpen_.clear();
  goals_.Clear();
  fall_.Clear();
  border_ = {};
  needsSettle_ = false;
}

}  // namespace pf
