#pragma once
#include <functional>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Node;
class Text;

// The home screen's Christmas tree: shown once the player has received it.
class ChristmasTree2021 : public Component {
 public:
  static ChristmasTree2021* Current;
  // The tree's node on the home screen.
  static Node* Make(Node& homeScreen);
  ~ChristmasTree2021() override;
  void Refresh();
  Node* mChrismasTree = nullptr;

 protected:
  void Awake() override { Current = this; }
  void OnEnable() override { Refresh(); }
};

// The tree's jump from the window onto its place on the home screen.
namespace ChristmasTree2021JumpToMap {
inline constexpr float kHeight = 500, kSeconds = 1, kScale = 0.35f;
void ToJump(Node& tree, Vec2 target, std::function<void()> landed);
}  // namespace ChristmasTree2021JumpToMap

// Congratulates the player on the tree: Claim sends it to the home screen; a tree already
// received shows "You did it" with Continue.
class ChristmasTree2021Window : public WindowBase {
 public:
  static constexpr const char* kType = "ChristmasTree2021Window";
  static constexpr int kSortingOrder = 400;
  static constexpr float kSlide = 500, kSeconds = 0.3f;
  static void Fill(Node& window);

  void SetCloseCallback(std::function<void()> fn);
  void Continue_Click();
  void Claim_Click();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Node* mSnow = nullptr;
  Node* mTopGroup = nullptr;
  Node* mCenterGroup = nullptr;
  Node* mBottomGroup = nullptr;
  Node* mChrismasTree = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mTextYouDoIt = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  void RunClose();
  std::function<void()> close_;
  Vec2 topHome_{}, centerHome_{}, bottomHome_{};
  bool leaving_ = false;
};

}  // namespace pf
