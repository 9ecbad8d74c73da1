#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
class FreeRewardWindow;

// A prize panel that pops in when shown.
class FreeRewardPrizeDetail : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pop_;
};

// One tier of the ladder: its prize, its Free button or count-down, and whether it is done.
class FreeRewardElement : public Component {
 public:
  int mIndex = 0;
  FreeRewardWindow* mRoot = nullptr;
  Button* mButtonPot = nullptr;
  Text* mTextTitle = nullptr;
  std::vector<Text*> mNumList;
  Text* mTextCountDown = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;
  Node* mNoGet = nullptr;
  Node* mHasGet = nullptr;

  void RefreshTexts();
  void Refresh(int progress, int lockSeconds);
  void OnGet();
  void OnPot();

 protected:
  void Awake() override;
  void Start() override;
};

// The day's three videos, tier by tier.
class FreeRewardWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FreeRewardWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kBgAlpha = 0.8f;
  static FreeRewardWindow* Instance;
  static void Fill(Node& window);

  FreeRewardWindow();
  ~FreeRewardWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  // A video of the ladder completed while this window is open.
  void Ads_CallBack();
  static void PlayAd();
  void ShowPrizeDetail(int i);
  void HidePrizeDetails();
  void Close();
  void RefreshTexts();
  bool Closing() const { return closing_; }

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<FreeRewardElement*> mElementList;
  std::vector<Node*> mPrizeDetail_List;
  Button* mBlock = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateElementStatus();
  void RunClose();
  std::function<void()> close_;
  bool closing_ = false;
};

}  // namespace pf
