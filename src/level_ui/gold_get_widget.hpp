#pragma once
#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;
struct GameStatus;
struct LevelInfo;
class Text;

// The coin panel of the end-of-level bonus: the player's coins and the coins the level paid,
// counted up from 0.
class GoldGetWidget : public Component {
 public:
  static constexpr const char* kName = "GoldGetWidget";
  static constexpr double kCountDelay = 0.5;
  static constexpr double kCountSeconds = 1.0;

  static constexpr int kCoinsPerNewStar = 20;
  // The coins a won level pays, from its score when the last goal was met: 20 per star over the
  // level's earlier best; on the player's current level the level record's gold factor and base
  // decide; a thief copy pays the plain amount.
  static int ComputeGoldGain(const LevelInfo& info, const GameStatus& status, int currentLevel);

  // Builds the panel under `parent` at an anchored position, hidden.
  static GoldGetWidget* Build(Node& parent, Vec2 position);

  // Shows the panel and counts `gain` up.
  void Show(int gain);
  void Hide();
  int GoldGain() const { return gain_; }

  // The pet's figure stands here, taken over from the HUD's pet slot, in its victory pose.
  static constexpr Vec2 kPetAnchor{-250, -30};
  static constexpr int kPetSortingOrder = 51;
  Node* mPetContent = nullptr;
  // Stands at the pet's place, at 0.4 of its size, when no pet came to the level.
  static constexpr float kOwnFigureScale = 0.4f;
  Node* mOwnFigure = nullptr;
  Text* mTextCurGold = nullptr;
  Text* mTextGoldAdd = nullptr;

 private:
  Task CountUp();
  void TakeOverPet();
  Node* pet_ = nullptr;
  int gain_ = 0;
  float curNum_ = 0;
  TaskHandle count_;
};

}  // namespace pf
