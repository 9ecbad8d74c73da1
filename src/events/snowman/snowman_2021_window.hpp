#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class SkeletonAnimation;
class Text;

// A stage prize box with its detail bubble.
class Snowman2021PrizeDetailElement : public Component {
 public:
  void Box_Click();
  void HideDetail();
  Button* mButtonBox = nullptr;
  Node* mDetailObj = nullptr;
  std::function<void()> mRoot;  // the window: show the catcher and hide every detail

 protected:
  void Start() override;
  void OnDisable() override { HideDetail(); }
};

// One row of the double-prize offer.
class Snowman2021AdsElement : public Component {
 public:
  void Setup(const RewardItem& reward, float delay);
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

 protected:
  void OnDisable() override;
};

// The offer to double a claimed prize for a video.
class Snowman2021AdsWidget : public Component {
 public:
  void Show(const std::vector<RewardItem>& rewards, std::function<void()> watch, std::function<void()> noThanks);
  std::vector<Snowman2021AdsElement*> mElementList;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  Button* mButtonNoThanks = nullptr;
  Text* mTextNoThanks = nullptr;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  std::function<void()> watch_, noThanks_;
};

// The snowman's jump from the window onto the current level's node of the map.
namespace Snowman2021JumpToMap {
inline constexpr float kPower = 500, kSeconds = 1, kScale = 0.35f;
void ToJump(Node& snowman, Vec2 target, std::function<void()> landed);
}  // namespace Snowman2021JumpToMap

// The Snowman 2021 window: the snowman at its size, the stage's cube and progress, its prize box,
// and Claim (with the video double), Play, Continue or Close.
class Snowman2021Window : public WindowBase {
 public:
  static constexpr const char* kType = "Snowman2021Window";
  static constexpr int kSortingOrder = 380;
  static constexpr const char* kVideoUnit = "leveldouble";
  static Snowman2021Window* Instance;
  static void Fill(Node& window);
  // Granted and doubled lists of a prize.
  static void BuildRewardLists(const struct StagePrizeCounts& prize, std::vector<RewardItem>& granted,
                               std::vector<RewardItem>& doubled);

  Snowman2021Window();
  ~Snowman2021Window() override;
  void Show(std::function<void()> play, std::function<void()> close);
  void OnClaimClick();
  void OnCloseClick();
  void OnPlayClick();
  void OnAdsRewarded();
  void RefreshStage();
  void HideDetails();
  bool JumpToMap() const { return jumpToMap_; }

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mBG = nullptr;
  Node* mUI = nullptr;
  Node* mTopGroup = nullptr;
  Node* mCenterGroup = nullptr;
  Node* mBottomGroup = nullptr;
  SkeletonAnimation* mSnowman = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  Image* mTargetIcon = nullptr;
  Node* mProgressGroup = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextProgress = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  Button* mBlock = nullptr;
  Node* mBlock_StageAdd = nullptr;
  std::vector<Snowman2021PrizeDetailElement*> mBoxList;
  Snowman2021AdsWidget* mAdsWidget = nullptr;
  Node* mDropSnowWidget = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void SetIdleAnimation();
  void PlayGrowUp();
  void AfterReward();
  void TryToNextStage();
  void RunClose();
  std::function<void()> play_, close_;
  std::vector<RewardItem> granted_, doubled_;
  Vec2 topHome_{}, centerHome_{}, bottomHome_{};
  Node* holder_ = nullptr;
  bool jumpToMap_ = false;
  bool leaving_ = false;
};

// The finished snowman on the home screen.
class SnowManWidget2021 : public Component {
 public:
  static SnowManWidget2021* Instance;
  static Node* Make(Node& homeScreen);
  ~SnowManWidget2021() override;
  void Refresh();
  Node* mSnowMan = nullptr;

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override { Refresh(); }
};

}  // namespace pf
