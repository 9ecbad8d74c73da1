#pragma once
#include <optional>
#include <string>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class GamePlay;
class Node;

// The in-level HUD: level name, moves left, score bar with its three stars, the goal panel,
// the power bar with its gift box, and the node the booster slots are built under. Opened by
// the gameplay scene when a level starts; other in-level windows find it through Instance().
class GameWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GameWindow";
  static constexpr int kSortingOrder = 10;  // under every other window
  static constexpr int kMaxGoals = 4;

  // The open HUD, or null while none is open.
  static GameWindow* Instance();
  // Builds the window's layout (the template registered with the window manager).
  static void Fill(Node& window);

  // Shows this board's level: its name, moves, score targets and goals.
  void Bind(GamePlay& board);
  GamePlay* Board() const { return board_; }

  // Canvas point of goal entry `slot` (0-3) where collect flyers land; none for an unused slot.
  std::optional<Vec2> GoalEntryPoint(int slot) const;
  // A flyer reached entry `slot`: the entry pops and shows its new count.
  void OnGoalFlightLanded(int slot);
  // Canvas point of the moves counter (the end-of-level missiles leave from it).
  std::optional<Vec2> MovesPoint() const;
  // Canvas point of the power bar (rocket power flights land there).
  std::optional<Vec2> PowerBarPoint() const;
  // The node the booster slots are built under.
  Node* BoosterBar();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  GamePlay* board_ = nullptr;
  Node* boosterBar_ = nullptr;
};

}  // namespace pf
