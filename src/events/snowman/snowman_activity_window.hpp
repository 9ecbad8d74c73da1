#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class SkeletonAnimation;
class Text;

// A prize box of the 2019 snowman with its detail bubble.
class SnowManPrizeDetailElement : public Component {
 public:
  void Box_Click();
  void HideDetail();
  Button* mButtonBox = nullptr;
  Node* mDetailObj = nullptr;
  std::vector<Text*> mTextNum_List;
  std::function<void()> mRoot;  // the window: show the catcher and hide every detail

 protected:
  void Start() override;
  void OnDisable() override { HideDetail(); }
};

// The 2019 snowman's window: the snowman at its stage, the won levels of the stage, its prize
// box, and Claim, Play, Continue or Close.
class SnowmanActivityWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SnowmanActivityWindow";
  static constexpr int kSortingOrder = 380;
  static void Fill(Node& window);
  // "SnowManDesc_2" with the stage's target in place of "55", when it holds "55".
  static std::string StageText(std::string text, int target);
  // The growth animation's delay before the stage's loop, for stage n (1..10).
  static float GrowSeconds(int n);

  void Show(std::function<void()> play, std::function<void()> close);
  void Refresh();
  void Claim_Click();
  void Close_Click();
  void Play_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mBlock = nullptr;
  SkeletonAnimation* mSnowman = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextProgress = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  std::vector<SnowManPrizeDetailElement*> mBoxList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void SetPose();
  void PlayGrowth();
  void HideDetails();
  void Leave(bool play);
  std::function<void()> play_, close_;
  bool leaving_ = false;
};

// The finished 2019 snowman in the main scene.
class SnowmanFigure : public Component {
 public:
  static SnowmanFigure* Instance;
  static Node* Make(Node& homeScreen);
  ~SnowmanFigure() override;
  void RefreshSnowMan();
  Node* mSnowMan = nullptr;

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override { RefreshSnowMan(); }
};

// The main scene's snow, shown only inside the 2019 snowman's dates (no gate).
class SnowmanSnowDecoration : public Component {
 public:
  static constexpr double kEvery = 10;
  static Node* Make(Node& homeScreen);
  void RefreshSnow();
  Node* mSnowObj = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
