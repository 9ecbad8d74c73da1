#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Anniversary2022Manager;
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;

// The claimed prize flying in along a curve, growing, and waiting for the tap.
class Anniversary2022GetPrize_Old : public Component {
 public:
  static constexpr float kFlight = 0.5f;
  void Show(const RewardItem& item);
  void Fly(std::function<void()> arrived);
  Image* mPrizeIcon = nullptr;
  Text* mTextPrize = nullptr;
  Node* mPrizeGroup = nullptr;
  Node* mDoubleObj = nullptr;
  Node* mMid = nullptr;
  std::vector<Node*> mPosList;
};

// The next stage's prize popping in and flying, shrinking, to its place in the window.
class Anniversary2022GetPrize_New : public Component {
 public:
  static constexpr float kFlight = 0.5f;
  void Show(const RewardItem& item, std::function<void()> done);
  Image* mPrizeIcon = nullptr;
  Text* mTextPrize = nullptr;
  std::vector<Node*> mPosList;
};

// The pop-up inside the event window that presents a claimed stage prize, then the next one.
class Anniversary2022GetPrizeWidget : public Component {
 public:
  void ShowPrize(const std::vector<RewardItem>& items, Anniversary2022Manager& manager, std::function<void()> done);
  void Continue_Click();
  bool Showing() const;

  CanvasGroup* mCanvasGroup = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonContinue = nullptr;
  Text* mTextContinue = nullptr;
  Node* mBlock = nullptr;
  Anniversary2022GetPrize_Old* mOldPrize = nullptr;
  Anniversary2022GetPrize_New* mNewPrize = nullptr;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void Complete();
  std::function<void()> done_;
  Anniversary2022Manager* manager_ = nullptr;
};

// The staged collect event's window: the stage's target and prize, progress, time left, and
// Play or, while a prize waits, Claim. Its New Year twin works on the New Year copy.
class Anniversary2022Window : public WindowBase {
 public:
  static constexpr const char* kType = "Anniversary2022Window";
  static constexpr int kSortingOrder = 380;
  static void Fill(Node& window);
  // The countdown: whole days from a day on, else the clock.
  static std::string CountDownText(int seconds);

  void SetCallbacks(std::function<void()> play, std::function<void()> close);
  void Close_Click();
  void Play_Click();
  void Claim_Click();
  void Detail_Click();
  void RefreshContent();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextPlay = nullptr;
  Text* mTextClaim = nullptr;
  Text* mTextAllIsComplete = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonDeatil = nullptr;
  std::vector<Node*> mTargetList;
  Image* mPrizeIcon = nullptr;
  Text* mTextPrize = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextProgress = nullptr;
  Text* mTextCountDown = nullptr;
  Anniversary2022GetPrizeWidget* mGetPrizeWidget = nullptr;

 protected:
  static void FillFor(Node& window, bool newYear);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  virtual Anniversary2022Manager& Manager() const;
  virtual const char* TitleKey() const { return "CrazyChrismas"; }
  virtual const char* DetailType() const { return "Anniversary2022DetailWindow"; }
  virtual const char* Type() const { return kType; }
  virtual bool NewYear() const { return false; }

 private:
  void RefreshTexts();
  void Leave(bool play);
  Task CountDown();
  std::function<void()> play_, close_;
  std::vector<RewardItem> claimed_;
  TaskHandle countdown_;
  bool leaving_ = false;
};

class Anniversary2022Window_NewYear_2023 : public Anniversary2022Window {
 public:
  static constexpr const char* kType = "Anniversary2022Window_NewYear_2023";
  static void Fill(Node& window);

 protected:
  Anniversary2022Manager& Manager() const override;
  const char* TitleKey() const override { return "CrazyNewYear"; }
  const char* DetailType() const override { return "Anniversary2022DetailWindow_NewYear_2023"; }
  const char* Type() const override { return kType; }
  bool NewYear() const override { return true; }
};

// The rules of the event; both copies show the same texts.
class Anniversary2022DetailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "Anniversary2022DetailWindow";
  static constexpr const char* kNewYearType = "Anniversary2022DetailWindow_NewYear_2023";
  static constexpr int kSortingOrder = 390;
  static void Fill(Node& window);
  void Close_Click();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  std::string type_;
};

// The normal look of a panel the anniversary dresses; its festival look stays off.
class Anniversary2022Switch : public Component {
 public:
  Node* mNormal = nullptr;
  Node* mFestival = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace pf
