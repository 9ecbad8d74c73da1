#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"
#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class GamePlay;
class Image;
class Node;
class Text;

// What the start sequence needs from the level around it; the gameplay scene owns it.
struct StartPropHost {
  GamePlay* board = nullptr;
  // Screen points of a cell's centre and of the HUD's moves counter.
  std::function<std::optional<Vec2>(GridPos)> cellScreenPoint;
  std::function<std::optional<Vec2>()> movesScreenPoint;
  // The HUD shows that moves were added.
  std::function<void()> movesAdded;
  // Seconds the level's scene has been playing: the level really starts when the sequence ends.
  std::function<double()> playTime;
};

// The "+N" label of the extra start moves: rises, then flies to the moves counter.
class AddMoves_3 {
 public:
  Node* node = nullptr;
  Text* mTextNum = nullptr;
  Task Launch(Vec2 targetScreen, int count);
};

// Plays the start of a level after the goal dialog: the chosen start boosters are paid for and
// turned into boosters on cubes apart from each other, the extra moves fly to the moves counter,
// and the win-streak box throws its boosters onto the board. Only boosters that found a cube are
// paid for.
class StartPropWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StartPropWindow";
  static constexpr int kSortingOrder = 250;
  static constexpr double kStartDelay = 0.7;
  static constexpr double kPlaceInterval = 0.5;
  // The i-th streak bomb (from 0) flies this long; all leave the box together.
  static constexpr float TrailSeconds(int i) { return 0.3f + 0.1f * static_cast<float>(i); }

  static StartPropWindow* Instance() { return sInstance; }
  // This level starts with the pet-power start booster (the power guide shows the bar then).
  bool PetPowerChosen() const { return HasPetPower; }
  static void Fill(Node& window);
  // The level the sequence plays on; null when no level is loaded.
  static void SetHost(const StartPropHost* host) { sHost = host; }
  // A start prize that came after the level's start: played now on the running level, or right
  // after the sequence that is still running.
  static void PlayLatePrize();

  StartPropWindow();
  ~StartPropWindow() override;

  std::function<void()> OnFinished;
  // The sequence is running: the board waits with its first shuffle.
  bool Busy() const { return running_; }
  const std::vector<GridPos>& ChosenCells() const { return ChosenCells_; }
  int BoxFiguresShown() const;

  Node* mMove_3Node = nullptr;
  AddMoves_3 mMove_3;
  std::vector<Node*> mPushLvBoxItems;
  Image* mBG = nullptr;
  Node* mStartPos = nullptr;
  Node* mBox = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task Sequence();
  void PayAndPick();
  Task PlaceProp();
  Task TryToAddPetPower();
  Task TryToAddMove_3();
  Task TryToOpenPushLvBox();
  void OnStreakItemArrived(GridPos cell, EItemType kind, EColorType colour);
  void Finish();
  Task DelayToClose();
  std::vector<GridPos> PickCubes(int count);
  EColorType RolledColour(GridPos cell);

  static StartPropWindow* sInstance;
  static const StartPropHost* sHost;
  std::vector<EItemType> StartKinds, BoxKinds;
  std::vector<GridPos> ChosenCells_;
  std::vector<GridPos> ChosenCubes;
  bool HasPetPower = false;
  int ArrivedCount = 0, LaunchedCount = 0;
  bool running_ = false;
  bool again_ = false;
  bool locked_ = false;
};

}  // namespace pf
