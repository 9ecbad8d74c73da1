#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class HallowCollectWindow;
class Image;
class Node;
class Text;

// A stage's box on the bar: its target under it, and a tap shows what the stage gives.
class HallowCollectStageDetailElement : public Component {
 public:
  HallowCollectWindow* mRoot = nullptr;
  Button* mButtonBox = nullptr;
  Node* mDetailObj = nullptr;
  std::vector<Text*> mTextNum_List;
  void ShowDetail();
  void HideDetail();

 protected:
  void Awake() override;
  void Start() override;

 private:
  TweenHandle pop_;
};

// The Halloween pumpkins: the bar of the levels won since the event opened, its four stage boxes,
// the count-down, and Claim while a stage's prize waits (then the window cannot be left without it).
class HallowCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "HallowCollectWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kBarLength = 470;
  static HallowCollectWindow* Instance;
  static void Fill(Node& window);

  HallowCollectWindow();
  ~HallowCollectWindow() override;

  // `play` may be empty: the window then offers Continue instead of Play.
  void SetCallbacks(std::function<void()> play, std::function<void()> close);
  void Refresh();
  void OnCloseClick();
  void OnPlayClick();
  void Claim_Click();
  void OnBlockClick();
  void CloseAllDetails();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mBlock = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  std::array<HallowCollectStageDetailElement*, 4> mTargetNumList{};
  std::array<Node*, 4> mHasGetList{};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void Leave(std::function<void()>& callback);
  std::function<void()> play_, close_;
  bool leaving_ = false;
};

}  // namespace pf
