#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "board/damage/board.hpp"
#include "board/damage/board_events.hpp"
#include "board/damage/target_counter.hpp"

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

// Hits, covers, destruction, counting, device reactions and booster firing on one board. All
// effects resolve at once: views replay them from the events.
class BoardDamage {
 public:
  static constexpr int kDeviceCooldownFrames = 0;  // one reaction per frame
  static constexpr int kChainsScore = 50;
  static constexpr int kRocketBoxRockets = 3;
  static constexpr int kBasketBalls = 2;
  static constexpr int kContainerBubbles = 5;
  static constexpr int kNuclearRadius = 4;  // 9 x 9 around the device's centre

  BoardDamage(Board& board, BoardEvents& events);

  HitSource NewSource(HitOrigin origin, EColorType colour = EColorType::none, bool tortoise = false);

  // One hit: the cover first, then the element. Pets pass damage 1 (the dog 3); devices and the
  // hammer 1. Runs every booster it sets off before returning.
  void DamageCell(GridPos cell, int damage, bool tortoiseCredit = false);
  void DamageCell(GridPos cell, int damage, const HitSource& source);
  // The hit a cleared group deals to the cells next to it (each neighbour once).
  void DamageNeighbours(const std::vector<GridPos>& cleared, EColorType colour);
  // Clears a tapped group of cubes, counting them, then damages the neighbours.
  void ClearGroup(const std::vector<GridPos>& group);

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

  std::vector<GridPos> BubbleTargetCells() const;
  bool NeedMoreBubbles() const;
  bool NeedMoreBalloons() const;

  TargetCounter& Counter() { return mCounter; }
  Board& GetBoard() { return mBoard; }
  bool VirusHitThisMove() const { return mVirusHit; }
  void StartMove() { mVirusHit = false; }
  int BoostersFired() const { return mBoostersFired; }

 private:
  void HitElement(Element& element, GridPos cell, int damage, const HitSource& source);
  void RemoveLayers(Element& element, int damage, const HitSource& source);
  void Destroy(Element& element, const HitSource* source, bool count);
  void DeviceReaction(Element& element, const HitSource& source);
  void OnDestroyedDevice(const Element& element);
  void Count(EItemType kind, EColorType colour, GridPos at, const HitSource* source);
  void QueueBooster(Element& element);
  void RunPending();
  void HitCells(const std::vector<GridPos>& cells, const HitSource& source);
  void FeedBigRocket(EColorType colour);
  std::vector<GridPos> FreeCubeCells() const;
  std::optional<GridPos> PickCell(std::vector<GridPos> cells);
  static bool BlocksCovers(EItemType kind);

  Board& mBoard;
  BoardEvents& mEvents;
  TargetCounter mCounter;
  uint32_t mNextSource = 1;
  std::deque<int> mPending;
  bool mRunning = false;
  bool mVirusHit = false;
  int mBoostersFired = 0;
};

}  // namespace pf::damage
