#pragma once
#include <array>
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// A light out-of-moves overlay that leaves the HUD's booster slots usable: a top group with the
// price of five more moves and the bundle picture, the HUD dimmed around the slots, and Exit.
// No flow of the level opens it (the continue offer opens instead); the driver can. It has no
// back-key action.
class MovesAddWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MovesAddWindow";
  static constexpr int kSortingOrder = 150;
  static constexpr float kHiddenY = -300;  // above the screen (canvas y runs down)
  static constexpr float kShownY = 45;
  static constexpr float kDropDelay = 0.3f;
  static constexpr float kDropSeconds = 0.3f;

  static MovesAddWindow* Instance();
  static void Fill(Node& window);

  MovesAddWindow();
  ~MovesAddWindow() override;

  void Exit_Click();
  // Lifts the top group away, then hides the window.
  void HideAnimated();
  bool Shown() const;

  Node* mTopGroup = nullptr;
  Button* mButtonExit = nullptr;
  Text* mTextExit = nullptr;
  std::vector<Text*> mTextCostList;
  std::vector<Text*> mTextPriceList;
  Text* mTextDesc = nullptr;
  std::array<Node*, 4> mPrizeList{};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyTexts();
  void Refresh();
};

}  // namespace pf
