#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/core/board_effects.hpp"
#include "board/core/board_hooks.hpp"
#include "board/core/board_random.hpp"
#include "board/core/board_region.hpp"
#include "board/core/board_screens.hpp"
#include "board/core/board_view.hpp"
#include "board/core/cell_data.hpp"
#include "board/core/drop_entry.hpp"
#include "board/core/drop_table.hpp"
#include "board/core/element_data.hpp"
#include "board/core/fall_map.hpp"
#include "board/core/game_status.hpp"
#include "board/core/group_labeler.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/core/level_goals.hpp"
#include "board/core/target_data.hpp"
#include "board/damage/damage_board.hpp"
#include "board/files/level_file.hpp"
#include "player/level_info.hpp"

namespace pf {

namespace damage {
class BoardDamage;
class BoardEvents;
}  // namespace damage

// The board of a level: its cells, elements and goals, tap handling, gravity and refill and
// the end-of-move state machine. It holds no views and no time of its own: views, windows,
// effects and the player state are reached through the interfaces it is given, and without
// views a tap settles within the next Update.
//
// Its parts of the turn live in their own sources: game_play_start (level start),
// game_play_input (taps), game_play_groups, game_play_gravity (falls and refill),
// game_play_end_of_move, game_play_goals (curtains and counting), game_play_shuffle and
// game_play_guides; game_play.cpp keeps the cells, elements and board queries. The goals
// are a LevelGoals, the refill draws from a DropTable and falls follow a FallMap. The damage
// rules reach the board only through DamageBoard.
class GamePlay final : public damage::DamageBoard {
 public:
  enum class Outcome { playing, won, lost, goldDone };

  // The game's process-wide status and level; a headless board may bring its own status.
  static GameStatus mGameStatus;
  static std::optional<LevelInfo> mLevelInfo;
  static GamePlay* Instance() { return sInstance.load(std::memory_order_relaxed); }
  static std::string GetLevelNamePrefix() { return "zvkland_level_"; }

  explicit GamePlay(GameStatus& status = mGameStatus);
  ~GamePlay();
  GamePlay(const GamePlay&) = delete;
  GamePlay& operator=(const GamePlay&) = delete;

  void SetView(BoardView* view) { view_ = view ? view : &nullView_; }
  void SetScreens(BoardScreens* screens) { screens_ = screens ? screens : &nullScreens_; }
  void SetEffects(BoardEffects* effects);
  void SetHooks(BoardHooks hooks) { hooks_ = std::move(hooks); }
  // New cubes carry the collect mark this often (in 100) while a collect activity counts.
  static constexpr int kCollectMarkChance = 10;
  const std::string& CollectMarkSprite() const { return collectMarkSprite_; }
  // What the damage rules report (cover hits, device shots, goal flights); null: nothing.
  void SetDamageEvents(damage::BoardEvents* events);
  // The hit, cover, counting and device rules of this board. Every hit goes through them,
  // whichever effects are set.
  damage::BoardDamage& Damage() { return *damage_; }
  void Seed(uint64_t seed) { rng_.Seed(seed); }
  BoardRandom& Random() override { return rng_; }

  // Starts mLevelInfo (or the given record) from the data folder. replay 1 restarts in the
  // same scene. A missing or rejected file shows ShowLevelError and returns false.
  bool GameStart(int replay);
  bool StartLevel(const LevelInfo& info, int replay = 0);
  // Starts a level from its file contents; used by GameStart, the tools and the driver.
  bool StartLevelFromFile(const LevelInfo& info, const LevelFile& file, std::string* error = nullptr);
  // The same for a file StartLevelFromFile has already accepted: a run of many games on one
  // file checks it once.
  void StartAcceptedLevel(const LevelInfo& info, const LevelFile& file, std::string* error = nullptr);
  void ClearBoard();

  // Pointer released on a cell. True when the tap counted as a move.
  bool HandleBoardTap(GridPos cell);
  bool ClickOneCube(int elementIndex);
  // One frame: settles the board, runs the end-of-move state machine, the idle hint.
  void Update(float dt);
  // Headless: runs frames until nothing is left to decide (no views attached).
  void Advance(int maxFrames = 1000);
  void EndOfMoveStep();
  void MovesNumTest();
  void ShowWin();
  // Saves the win once per level: when the last goal is met, or at ShowWin for levels that
  // skip the bonus.
  void SaveWin();
  void ShowFailUI();
  void HideLevelWindows() { screens_->HideLevelWindows(); }
  void GuideNext() { screens_->GuideNext(); }
  void AcceptContinue();
  void DeclineContinue();
  // A board that no shuffle can give a move is lost like an out-of-moves level without offer.
  void LoseWithoutMoves();

  // Guides.
  void CheckGuide();
  void CheckGuide_TimeLimit();
  void CheckSimpleGuide();
  void LoadGuideCells();
  // Between moves: the first group of two or more touching props is pointed out, once.
  void TryToTriggerCombineGuide();

  // Board state.
  const LevelInfo& Level() const { return levelInfo_; }
  GameStatus& Status() { return status_; }
  const GameStatus& Status() const { return status_; }
  Outcome Result() const { return outcome_; }
  const BoardBounds& mBorder() const override { return border_; }
  // The level's goals and the curtains' goals, with their counting rules.
  LevelGoals& Goals() override { return goals_; }
  const LevelGoals& Goals() const { return goals_; }

  // Every cell of the bounds, row by row from the bottom, left to right; holes do not exist.
  const std::vector<CellData>& Cells() const { return cells_; }
  CellData* GetCell(GridPos p) override;
  const CellData* GetCell(GridPos p) const override;
  std::vector<ElementData>& Elements() override { return elements_; }
  const std::vector<ElementData>& Elements() const override { return elements_; }
  // The element at an index, or none for -1, a freed slot or an index past the end.
  ElementData* ElementAt(int index) override;
  const ElementData* ElementAt(int index) const override;
  ElementData* ElementOnCell(GridPos p) override;
  int AliveOfKind(EItemType kind) const override { return aliveOfKind_[KindSlot(kind)]; }
  const ElementData* ElementOnCell(GridPos p) const override;
  bool IsShelf(GridPos p) const;
  bool IsCementWall(GridPos p) const;

  void BeginEffect() override { ++status_.effectCount; }
  void EndEffect() override;
  void BeginInputLock() { ++status_.inputLock; }
  void EndInputLock();
  void LockCells(const std::vector<GridPos>& cells, bool unlock);
  void HoldCells(const std::vector<GridPos>& cells, bool release) override;
  bool IsBoardStable() const;
  bool IsColumnTop(int x, int y) const;
  int GetCellTeleportKind(GridPos p) const;
  int GetContinuePrice(int currentMainLevelBase = 0) const;
  std::vector<GridPos> GetEmptyCells() const override;
  std::vector<GridPos> BubbleTargetCells() const override;
  std::vector<GridPos> GetTargetCells(EItemType kind) const;
  std::vector<ElementData*> FindElementsOfKind(EItemType kind, bool includeBusy, bool includeCovered,
                                               bool includeChained);
  std::vector<ElementData*> FindCubesOfColor(EColorType colour, bool includeCovered, bool includeChained);
  bool NeedMoreBalloons(int inFlight = 0) const override;
  bool NeedMoreBubbles(int inFlight = 0) const override;
  void RefreshElementView(int index) override;
  void AddBigRocketPower(int index);

  // Groups.
  std::vector<int> FindGroup(GridPos start) const;         // same-colour cubes, element indexes
  // The same into a buffer the caller keeps, so a search allocates nothing once it is warm.
  void FindGroup(GridPos start, std::vector<int>& out) const;
  void FindBoosterGroup(GridPos start, std::vector<int>& out) const;
  bool HasAnyGroup() const;
  bool HasAnyBooster() const;
  // Counts every cube's group (ElementData::groupSize) in one pass.
  void RefreshGroupSizes();
  // The group the last count put the cell's cube in, -1 for none. Groups are numbered in the
  // order of their first cell, row by row from the bottom, left to right.
  int GroupOf(GridPos p) const;
  // The same by index into Cells().
  int GroupOfCell(int cell) const;
  std::vector<int> LargestGroup() const;
  void ShowIdleHint(float dt);
  // The idle hint goes and its wait starts again (a tap on the board or the HUD's pet).
  void ClearCubeHints();

  // Creation, removal and counting, shared with the effects.
  int CreateElement(EItemType kind, EColorType colour, GridPos cell, int layers = -1, int size = 1);
  int CreatePropElement(EItemType kind, EColorType colour, GridPos cell, bool flag = false) override;
  // Places an element with its kind's defaults (size 0 and layers -1 keep them) and shows it;
  // -1 when the footprint leaves the board or is taken.
  int PlaceElement(EItemType kind, EColorType colour, GridPos anchor, int size = 0, int layers = -1) override;
  // Swaps two single-cell elements (hoppers).
  bool SwapElements(GridPos a, GridPos b);
  // Removes an element from the board. With count it is destroyed by the damage rules: its goal,
  // its score, the bubble under it and what its breaking sets off.
  void RemoveElement(int index, bool count) override;
  // The same uncounted for a live element the rules hold: inline, as nearly every hit's removal
  // is a one-cell element. `cell` may be its cell as the caller found it, saving the lookup.
  void TakeOff(ElementData& e, CellData* cell = nullptr);
  // TakeOff for a live one-cell element without a track (a cube) standing on `cell`, its own
  // cell: nothing of the general removal's footprint checks is left to ask.
  void TakeOffOneCell(ElementData& e, CellData& cell);
  // One hit by the damage rules: the cover first, then the element.
  // `tortoiseCredit`: the tortoise's strike, whose finishing hits on open goals give power back.
  void DamageCell(GridPos cell, int damage, bool tortoiseCredit = false);
  // The cell's element removed (counted when `count`) and a new booster made there; -1 for no
  // cell or a busy element.
  int HitCell(GridPos cell, EItemType newKind, EColorType colour, bool flag, bool count);
  bool TriggerProp(int index);
  bool TriggerFirstProp(const std::vector<int>& indexes);
  // Counts a destroyed element against the goals (flights, trails and curtains included).
  void CountTargetHit(EItemType kind, EColorType colour);
  void CountTargetHit(EItemType kind, EColorType colour, GridPos at);
  // Views that animate fly goal pieces (they land later) and finish some removals themselves
  // (the ice breaker's last step).
  bool ViewsAnimate() const override { return view_->AnimatesMoves(); }
  void AddScore(int points) override { status_.score += points; }
  // Adds a curtain, closing its cells until its goals are met; false past four goals or when
  // a cell is missing.
  bool AddRegion(BoardRegion region);
  // Opens a curtain whose goals are met.
  void OpenRegion(int region) override;
  const DropEntry& RollDrop();
  bool ShuffleCubes();
  void MarkUnsettled() override { needsSettle_ = true; }
  // Drops and refills until nothing moves; true when anything moved or appeared.
  bool Settle();

 private:
  int CellIndex(GridPos p) const;
  static size_t KindSlot(EItemType k) { return size_t(k) < size_t(kItemTypeCount) ? size_t(k) : 0; }
  bool BuildBoard(const LevelFile& file, std::string* error);
  void ResolveRandoms(ElementData& e);
  // A new element of a kind before its colour and cell: its fields, and the colour-keyed parts
  // it counts. A settle makes its cube once and drops copies of it.
  struct NewElement {
    ElementFields fields;
    int colourParts = 0;
  };
  static NewElement NewOfKind(EItemType kind, int layers, int size);
  // Sets a new element's kind and what its rule gives it; returns the colour-keyed parts it counts.
  static int SetKind(ElementFields& e, EItemType kind, int layers, int size);
  // The body of CreateElement; a single-cell element goes into `at`, its cell, when the caller
  // already holds it.
  int CreateElementIn(CellData* at, EItemType kind, EColorType colour, GridPos cell, int layers, int size);
  int CreateElementIn(CellData* at, const NewElement& made, EColorType colour, GridPos cell);
  // The slot the next element takes (a freed one first), started over from `fields`, its index set.
  ElementData& TakeSlot(const ElementFields& fields);
  // The rest of making `e`: counted, coloured, and placed on its cell.
  int PlaceNew(CellData* at, ElementData& e, EColorType colour, GridPos cell, int colourParts);
  // A new slot at the end of the elements, freed for the next element made.
  [[gnu::noinline]] void AddSlot();
  [[gnu::noinline]] static void AddColourParts(ElementData& e, int parts);
  void PlaceElementOnCells(ElementData& e, int index, CellData* at = nullptr);
  void PlaceFootprint(ElementData& e, int index);  // big elements and ice breakers with their track
  void ReleaseTrackHolds(const ElementData& e);
  [[gnu::noinline]] void FreeSlotGrowing(int index);
  void ClearElementFromCells(const ElementData& e, CellData* cell = nullptr);
  void ClearOwnCell(const ElementData& e, CellData& cell);  // a one-cell element's cell, if it still holds it
  void LeaveSlot(ElementData& e);  // the rest of a removal once the cells are clear
  void ClearFootprint(const ElementData& e);  // every cell of it, its track too
  void MarkColumnsOpen() { std::fill(columnOpen_.begin(), columnOpen_.end(), uint8_t(1)); }
  bool AliveIceBreakers() const {
    int alive = 0;
    for (int k = int(EItemType::ice_breaker_up); k <= int(EItemType::ice_breaker_right); ++k)
      alive += aliveOfKind_[KindSlot(EItemType(k))];
    return alive > 0;
  }
  bool CubeGroupable(const CellData& c, const ElementData* e) const;
  uint8_t GroupKey(size_t cell) const;  // the colour a cube in the cell groups by, 0 none
  static uint8_t GroupKey(const CellData& c, const ElementData* elements, int count);
  static bool CellBlocksFall(const CellData& c, const ElementFields& e, bool cubesFall);
  // One element from the drop table into an open cell, shown; a cube of a set colour is a copy
  // of `cube`, NewOfKind's cube.
  ElementData& DropInto(CellData& c, const NewElement& cube);
  // Settle on a board without teleports or views: column by column (see there).
  bool SettleColumns(bool cubesFall);
  bool CollectWalkers();
  // Colour balls the level placed without a colour take the most common cube colour of the
  // board as it first stands (after the opening refill).
  void ColourStartBalls();
  void AfterMove();
  bool PostMoveWaiting() const;
  bool ShuffleRecolourFallback();

  GameStatus& status_;
  LevelInfo levelInfo_;
  Outcome outcome_ = Outcome::playing;
  BoardBounds border_;
  std::vector<CellData> cells_;  // dense over border_
  std::vector<uint8_t> shelfGrid_, cementWallGrid_;
  FallMap fall_;
  std::vector<ElementData> elements_;
  std::vector<int> freeSlots_;
  std::array<int, kItemTypeCount> aliveOfKind_{};
  LevelGoals goals_;
  DropTable drops_;
  // What a level start read from its file that the next start of the same file on this board
  // takes again: the goals of the goal text, and the fall map of the cells' shape.
  struct StartCache {
    bool targetsRead = false;
    std::string targetText;
    std::vector<TargetData> targets;
    std::vector<int> fallKey;  // the bounds, then each cell's FallKey
    FallMap fall;
  };
  StartCache startCache_;
  BoardRandom rng_;
  bool needsSettle_ = false;
  bool groupsStale_ = false;  // the board moved since group sizes were last counted
  bool startBallsPending_ = false;
  int settledMove_ = 0;
  float idleTime_ = 0;
  bool hintShown_ = false;
  float shuffleBusyTime_ = 0;
  mutable std::vector<uint32_t> visit_;
  mutable uint32_t visitStamp_ = 0;
  mutable std::vector<int> stack_;
  mutable bool mayBeHeld_ = false;  // a cell may be locked or held (IsBoardStable)
  mutable bool mayBeBusy_ = false;  // an element may be busy (IsBoardStable)
  mutable std::vector<uint8_t> groupKeys_;  // GroupKey of every cell
  // Two touching cells HasAnyGroup last found alike, on a board of that width.
  mutable size_t pairA_ = 0, pairB_ = 0, pairWidth_ = 0;
  GroupLabeler labeler_;
  std::vector<int> refill_;  // fill ranks of the cells a column settle leaves to the refill
  std::vector<uint8_t> refillMark_;  // by fill rank: a column settle leaves the cell to the refill
  // What a fall reads and writes for an empty cell: no element alive, and a cube, so no fall
  // rule is looked up for it.
  ElementFields fallSpare_{.kind = EItemType::cube};
  // By column (x - minX): the column may hold an empty cell. Every removal marks its column and
  // a column settle clears the mark of a column it leaves full, so full columns are not walked.
  std::vector<uint8_t> columnOpen_;
  std::vector<int> tapGroup_;
  std::vector<GridPos> tapCells_;

  BoardView nullView_;
  BoardScreens nullScreens_;
  std::unique_ptr<BoardEffects> ownEffects_;
  std::unique_ptr<damage::BoardEvents> nullEvents_;
  std::unique_ptr<damage::BoardDamage> damage_;
  BoardView* view_ = &nullView_;
  BoardScreens* screens_ = &nullScreens_;
  BoardEffects* effects_ = nullptr;
  BoardHooks hooks_;
  std::string collectMarkSprite_;

  static std::atomic<GamePlay*> sInstance;
};

// The accessors every search and hit goes through, inline: they run for each cell of each move.
inline int GamePlay::CellIndex(GridPos p) const { return border_.IndexOf(p); }

inline CellData* GamePlay::GetCell(GridPos p) {
  const int i = CellIndex(p);
  return i >= 0 && cells_[size_t(i)].exists ? &cells_[size_t(i)] : nullptr;
}

inline const CellData* GamePlay::GetCell(GridPos p) const {
  const int i = CellIndex(p);
  return i >= 0 && cells_[size_t(i)].exists ? &cells_[size_t(i)] : nullptr;
}

inline ElementData* GamePlay::ElementAt(int index) {
  if (index < 0 || index >= int(elements_.size()) || !elements_[size_t(index)].alive) return nullptr;
  return &elements_[size_t(index)];
}

inline void GamePlay::ClearElementFromCells(const ElementData& e, CellData* cell) {
  // Most elements take one cell and lay no track: every removal comes here.
  if (e.size != 1 || e.trackLength > 0) return ClearFootprint(e);
  CellData* c = cell && cell->gridX == e.gridX && cell->gridY == e.gridY ? cell : GetCell(e.Pos());
  if (c) ClearOwnCell(e, *c);
}

inline void GamePlay::ClearOwnCell(const ElementData& e, CellData& c) {
  if (c.elementIndex != e.index) return;
  c.elementIndex = -1;
  columnOpen_[size_t(c.gridX - border_.minX)] = 1;
}

inline void GamePlay::PlaceElementOnCells(ElementData& e, int index, CellData* at) {
  // Most elements, every refilled cube among them: one cell and no track.
  if (e.size != 1 || IceBreakerTrack::Is(e.kind)) return PlaceFootprint(e, index);
  if (CellData* c = at ? at : GetCell(e.Pos())) c->elementIndex = index;
}

// Inline: every refilled cube is made here.
inline int GamePlay::CreateElementIn(CellData* at, const NewElement& made, EColorType colour, GridPos cell) {
  return PlaceNew(at, TakeSlot(made.fields), colour, cell, made.colourParts);
}

inline ElementData& GamePlay::TakeSlot(const ElementFields& fields) {
  // A freed slot nearly always waits: the refill follows the removals.
  if (freeSlots_.empty()) [[unlikely]] AddSlot();
  const int index = freeSlots_.back();
  freeSlots_.pop_back();
  ElementData& e = elements_[size_t(index)];
  e.Reset(fields);
  e.index = index;
  return e;
}

inline int GamePlay::PlaceNew(CellData* at, ElementData& e, EColorType colour, GridPos cell, int colourParts) {
  ++aliveOfKind_[KindSlot(e.kind)];
  e.colour = colour;
  e.gridX = cell.x;
  e.gridY = cell.y;
  if (colourParts > 0) [[unlikely]] AddColourParts(e, colourParts);
  PlaceElementOnCells(e, e.index, at);
  return e.index;
}

inline void GamePlay::TakeOff(ElementData& e, CellData* cell) {
  ClearElementFromCells(e, cell);
  if (IceBreakerTrack::Is(e.kind)) ReleaseTrackHolds(e);
  LeaveSlot(e);
}

[[gnu::always_inline]] inline void GamePlay::TakeOffOneCell(ElementData& e, CellData& cell) {
  ClearOwnCell(e, cell);
  LeaveSlot(e);
}

[[gnu::always_inline]] inline void GamePlay::LeaveSlot(ElementData& e) {
  // A board without views has nothing to tell: every removal would ask the null view's vtable.
  if (view_ != &nullView_) view_->OnElementRemoved(e);
  e.alive = false;
  --aliveOfKind_[KindSlot(e.kind)];
  needsSettle_ = true;
  // The list nearly always has room: growing it goes apart, so this path saves no registers.
  if (freeSlots_.size() == freeSlots_.capacity()) [[unlikely]] return FreeSlotGrowing(e.index);
  freeSlots_.push_back(e.index);
}

inline const ElementData* GamePlay::ElementAt(int index) const {
  if (index < 0 || index >= int(elements_.size()) || !elements_[size_t(index)].alive) return nullptr;
  return &elements_[size_t(index)];
}

inline uint8_t GamePlay::GroupKey(const CellData& c, const ElementData* elements, int count) {
  // CubeGroupable spelled out over the raw arrays: it runs for every cell a few times a move.
  if (!c.exists || unsigned(c.elementIndex) >= unsigned(count) || c.HoldsElement()) return 0;
  // The element's first word, the padding byte after busy masked off: a live, idle cube of a
  // cube colour is one of the six words from the yellow one up, so one range test asks all four.
  static_assert(std::endian::native == std::endian::little && sizeof(EItemType) == 4 && sizeof(EColorType) == 1);
  static_assert(offsetof(ElementFields, colour) == 0 && offsetof(ElementFields, alive) == 1 &&
                offsetof(ElementFields, busy) == 2 && offsetof(ElementFields, kind) == 4);
  constexpr uint64_t kPadding = uint64_t(0xff) << 24;
  constexpr uint64_t kYellowCube = uint64_t(EItemType::cube) << 32 | uint64_t(1) << 8 | uint64_t(EColorType::yellow);
  constexpr uint64_t kColours = uint64_t(EColorType::orange) - uint64_t(EColorType::yellow);
  uint64_t head;
  std::memcpy(&head, static_cast<const ElementFields*>(&elements[c.elementIndex]), sizeof head);
  return (head & ~kPadding) - kYellowCube <= kColours ? uint8_t(head) : 0;
}

inline uint8_t GamePlay::GroupKey(size_t cell) const {
  return GroupKey(cells_[cell], elements_.data(), int(elements_.size()));
}

inline int GamePlay::GroupOfCell(int i) const {
  // Before the first count of a board the labels may still be another board's.
  if (i < 0 || i >= labeler_.CellCount() || size_t(labeler_.CellCount()) != cells_.size()) return GroupLabeler::kNoGroup;
  return labeler_.GroupOf(i);
}

inline ElementData* GamePlay::ElementOnCell(GridPos p) {
  CellData* c = GetCell(p);
  return c ? ElementAt(c->elementIndex) : nullptr;
}

inline const ElementData* GamePlay::ElementOnCell(GridPos p) const {
  const CellData* c = GetCell(p);
  return c ? ElementAt(c->elementIndex) : nullptr;
}

}  // namespace pf
