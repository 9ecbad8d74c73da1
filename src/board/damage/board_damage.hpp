#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/core/cell_data.hpp"
#include "board/core/element_data.hpp"
#include "board/damage/board_events.hpp"
#include "board/damage/damage_board.hpp"

namespace pf {
class ElementRuleTable;
class GamePlay;
}  // namespace pf

namespace pf::damage {

enum class HitOrigin : uint8_t { group, neighbour, booster, tool };

// One effect's identity: a cell or element takes at most one hit from the same source, while
// two different effects both land.
struct HitSource {
  uint32_t id = 0;
  HitOrigin origin = HitOrigin::tool;
  EColorType colour = EColorType::none;  // colour of the cleared group for neighbour hits
  bool tortoiseCredit = false;
};

// Hits, covers, destruction, counting, device reactions and booster firing on the live board,
// reached through DamageBoard.
// All effects resolve at once: views replay them from the events and the board's view notices.
class BoardDamage {
 public:
  static constexpr int kDeviceCooldownFrames = 0;  // one reaction per frame
  static constexpr int kChainsScore = 50;
  static constexpr int kRocketBoxRockets = 3;
  static constexpr int kBasketBalls = 2;
  static constexpr int kContainerBubbles = 5;
  static constexpr int kNuclearRadius = 4;  // 9 x 9 around the device's centre

  BoardDamage(DamageBoard& board, BoardEvents& events);

  // A new level: effect ids, queued boosters and the frame start again.
  void Reset();
  void SetEvents(BoardEvents& events);
  BoardEvents& Events() { return *mEvents; }
  const ElementRuleTable& Rules() const { return mRules; }
  // Device cooldowns run on the board's frames.
  void NextFrame() { ++mFrame; }
  int Frame() const { return mFrame; }

  HitSource NewSource(HitOrigin origin, EColorType colour = EColorType::none, bool tortoise = false);

  // One hit: the cover first, then the element. Pets pass damage 1 (the dog 3); devices and the
  // hammer 1. Runs every booster it sets off before returning.
  void DamageCell(GridPos cell, int damage, bool tortoiseCredit = false);
  void DamageCell(GridPos cell, int damage, const HitSource& source);
  // The hit a cleared group deals to the cells next to it (each neighbour once).
  void DamageNeighbours(const std::vector<GridPos>& cleared, EColorType colour);
  // Removes a tapped group of cubes, counting them (and the grass under them); the neighbours
  // are hit separately. Remembers the group's colour for the neighbour hit.
  void RemoveGroup(const std::vector<GridPos>& group);
  EColorType LastGroupColour() const { return mGroupColour; }
  // RemoveGroup, then DamageNeighbours.
  void ClearGroup(const std::vector<GridPos>& group);
  // Destroys an element as the rules do: score, the bubble under it, counting, device effects.
  void DestroyElement(int index, bool count);
  // Runs the boosters queued while an effect was resolving.
  void RunPendingBoosters();

  // Removes the cell's element (and, with a new kind, its chains), then creates newKind there.
  // -1 for no cell or a busy element, checked before anything changes.
  int HitCell(GridPos cell, EItemType newKind, EColorType colour, bool flag, bool count);
  void HitCellByLauncher(GridPos cell, EItemType kind);
  void HitCellByCannon(GridPos cell, bool goalFlag);
  void PlaceGrass(GridPos cell, bool goalFlag);
  void PlaceBread(GridPos cell);
  void AddThiefRope(GridPos cell);
  int CreatePropElement(EItemType kind, EColorType colour, GridPos cell, bool flag);
  bool TriggerFirstProp(const std::vector<int>& elementIds);
  std::optional<GridPos> TryGetElementPos(int elementIndex);

  void FireBooster(int elementIndex);
  // A tap on a booster touching others: they fire together from the tapped one.
  void FireCombination(int tappedIndex, const std::vector<int>& group);
  // In-level boosters aimed at a cell.
  void UseHammer(GridPos cell);
  void UseCrossRocket(GridPos cell);
  void UseFerrisWheel(GridPos cell);
  void NuclearBlast(GridPos deviceAnchor);

  // Devices that keep covers off their cells.
  static bool BlocksCovers(EItemType kind);

  // Counts a destroyed element or part against the goals and reports it; a curtain whose goals
  // are met opens.
  void CountGoal(EItemType kind, EColorType colour, GridPos at);
  bool VirusHitThisMove() const { return mVirusHit; }
  void StartMove() { mVirusHit = false; }
  // Every element whose hit marks (hit, hitCount) are set, so the turn step clears only those;
  // it may hold freed slots and, rarely, an element twice.
  std::vector<int>& HitMarked() { return mHitMarked; }
  // The kinds past slot 0 that act in the turn step, in kind order: the step asks the board only
  // about these, not about every kind.
  const std::vector<EItemType>& TurnKinds() const { return mTurnKinds; }
  int BoostersFired() const { return mBoostersFired; }
  // Hits that reached a cover or an element that takes them; a tap that adds none clears nothing.
  long HitsLanded() const { return mHitsLanded; }

 private:
  // A list borrowed from the damage object for one effect and handed back after: an effect
  // fired every move allocates nothing once warm, and one started inside another (a hit may fire
  // more) borrows a fresh list of its own.
  template <typename T>
  class Scratch {
   public:
    explicit Scratch(std::vector<T>& home) : mHome(home), mList(std::move(home)) { mList.clear(); }
    // Borrowed at `size` items to write through data(), holding whatever the last borrower left:
    // plain values handed back keep their size, so a list borrowed at the same size again is not
    // filled again first.
    Scratch(std::vector<T>& home, size_t size) : mHome(home), mList(std::move(home)) { mList.resize(size); }
    ~Scratch() {
      if constexpr (!std::is_trivially_destructible_v<T>) mList.clear();
      mHome = std::move(mList);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return mList; }
    std::vector<T>* operator->() { return &mList; }

   private:
    std::vector<T>& mHome;
    std::vector<T> mList;
  };

  // `cell` is the cell hit, where a one-cell element stands: its removal need not look it up.
  void HitElement(ElementData& element, CellData& cell, GridPos at, int damage, const HitSource& source);
  void RemoveLayers(ElementData& element, const ElementRule& rule, int damage, const HitSource& source,
                    CellData* cell);
  // `grassCovers`: the source is not the group standing on the grass.
  static bool CoverTakesHit(const CellData& cell, bool grassCovers);
  // The cell's cover takes the hit, or with no element its bubble does.
  void HitCover(CellData& cell, GridPos at, bool empty, const HitSource& source);
  void PopBubble(CellData& cell, GridPos at, const HitSource* source);
  bool ReactToHit(ElementData& element, const ElementRule& rule, GridPos cell, const HitSource& source);
  void RemoveMoreLayers(ElementData& element, const ElementRule& rule, int damage, const HitSource& source,
                        CellData* cell);
  bool TakeLayer(ElementData& element, const ElementRule& rule, const HitSource& source, CellData* cell, GridPos at);
  bool TakePart(ElementData& element, const ElementRule& rule, const HitSource& source, GridPos at);
  void BlowUp(ElementData& device, const ElementRule& rule, const HitSource& source);
  void HitIceBreaker(ElementData& element, const HitSource& source);
  void ReportColourBallTargets(const std::vector<GridPos>& cells);
  bool ColourBallTakes(const CellData& cell) const;
  static bool ColourBallTakes(const CellData& cell, const ElementData* element);
  static bool OpenToColourBall(const CellData& cell);  // no cover or closed curtain keeps its cube
  // `cell`, when given, is the cell the caller found the element on (taken when it is still
  // the element's own cell).
  void Destroy(ElementData& element, const HitSource* source, bool count, CellData* cell = nullptr);
  void Destroy(ElementData& element, const ElementRule& rule, const HitSource* source, bool count,
               CellData* cell = nullptr);
  template <bool plainOneCell>
  void DestroyIn(ElementData& element, const ElementRule& rule, const HitSource* source, bool count, CellData* known);
  void HitCube(ElementData& element, CellData& cell, int damage, const HitSource& source);
  // A headless board's hit takes its plain one-layer cubes in a batch (RemovePlainBatch)
  // while nothing a removal does could change the hit of the next cell.
  bool BatchesPlainCubes(bool plainCubes, const HitSource& source) const;
  void RemovePlainBatch();
  // Inline: every cell a hit does not batch asks it first, and most hits batch nothing.
  void FlushPlainBatch() {
    if (!mPlainBatch.empty()) RemovePlainBatch();
  }
  void MarkHit(ElementData& element, const HitSource& source, bool listed);
  bool PlainCubeRule() const;
  void DestroyDevice(ElementData& element, const ElementRule& rule, const HitSource* source, bool count);
  void DeviceReaction(ElementData& element, const HitSource& source);
  void OnDestroyedDevice(const ElementData& element, const ElementRule& rule);
  void Count(EItemType kind, EColorType colour, GridPos at, const HitSource* source);
  void CountPiece(EItemType kind, EColorType colour, GridPos at);  // CountGoal, inline for every hit
  void CoverHit(GridPos cell, EItemType cover, int levelLeft);
  void QueueBooster(ElementData& element);
  void RunPending();
  void HitCells(const std::vector<GridPos>& cells, const HitSource& source);
  void HitEach(const GridPos* cells, size_t count, int damage, const HitSource& source);
  void HitArea(EItemType fired, GridPos at, const std::vector<GridPos>& cells);
  void FeedBigRocket(EColorType colour, GridPos from);
  void AddScore(int points);
  std::vector<GridPos> FreeCubeCells() const;
  std::optional<GridPos> PickCell(const std::vector<GridPos>& cells);

  DamageBoard& mGame;
  // The level's board when mGame is one (it always is in play): its final class lets the cell
  // and element lookups of every hit inline instead of going through the interface.
  GamePlay* mPlay;
  CellData* CellAt(GridPos p);
  const CellData* CellAt(GridPos p) const;
  // With mPlay as the caller holds it: a loop of hits asks it once, not at every lookup.
  CellData* CellAt(GamePlay* play, GridPos p);
  ElementData* ElementAt(GamePlay* play, int index);
  ElementData* ElementAt(int index);
  const ElementData* ElementAt(int index) const;
  ElementData* ElementOnCell(GridPos p);
  const ElementData* ElementOnCell(GridPos p) const;
  void RemoveFromBoard(int index);  // RemoveElement uncounted: the rules count it themselves
  void RemoveFromBoard(ElementData& element, CellData* cell = nullptr);
  LevelGoals& Goals();
  bool ViewsAnimate() const;
  int AliveOfKind(EItemType kind) const;
  void MarkUnsettled();
  BoardEvents* mEvents;
  // mEvents is the do-nothing base (a headless board): the notices every cube sends are skipped
  // rather than each asking its vtable.
  bool mQuietEvents = false;
  const ElementRuleTable& mRules;
  // Most hits and removals are of cubes: their rule is kept at hand (the table's own entry, so
  // it reads whatever the table holds).
  const ElementRule& mCubeRule;
  const ElementRule& RuleOf(EItemType kind) const;
  uint32_t mNextSource = 1;
  int mFrame = 1;
  std::deque<int> mPending;
  bool mRunning = false;
  bool mVirusHit = false;
  int mBoostersFired = 0;
  long mHitsLanded = 0;
  EColorType mGroupColour = EColorType::none;
  std::vector<int> mHitMarked;
  std::vector<EItemType> mTurnKinds;
  std::vector<uint32_t> mClearedMark;  // DamageNeighbours: the cleared cells, by board index
  uint32_t mClearedStamp = 0;
  std::vector<GridPos> mNeighbourCells;  // DamageNeighbours: the cells it hits
  // The cubes a hit has marked and RemovePlainBatch takes off, in the hit's order.
  std::vector<std::pair<ElementData*, CellData*>> mPlainBatch;
  std::vector<GridPos> mFiredCells;  // the cells of the booster RunPending is firing
  // Lists a combination or a colour ball's report borrows (Scratch) instead of allocating.
  std::vector<ElementData> mCombined;
  std::vector<GridPos> mAreaCells, mTargetCells;
  std::vector<int> mMadeBoosters;
  int mGroupRank = -1;  // the cube of the tapped group being removed, -1 outside a group
};

}  // namespace pf::damage
