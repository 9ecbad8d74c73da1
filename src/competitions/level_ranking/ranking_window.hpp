#pragma once
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class RankLvElement;
class ScrollView;
class Text;
class UIWarpContent;

// The list half of the friends' level ranking: a recycling list of rows and a copy of the
// player's own row pinned at the bottom while the own row lies below the view.
class RankingLevelWidget : public Component {
 public:
  static constexpr float kPinnedInset = 30;  // list bottom kept free under the pinned row

  void RefreshList();
  // Draws the rows in view again where they stand (a language change).
  void RedrawRows();
  // `top`: how far the list is scrolled down.
  void OnScroll(float top);
  void FillRow(Node* row, int index);
  float BottomInset() const { return bottom_inset_; }

  UIWarpContent* mWarpContent = nullptr;
  ScrollView* mScrollRect = nullptr;
  RankLvElement* mSelfElement = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LayoutList();
  float list_top_ = 0, list_height_ = 0;
  float bottom_inset_ = 0;
};

// The invitation shown while logged out: the player's own level and a connect button that
// opens the login.
class RankingUnLogInWidget : public Component {
 public:
  void RefreshTexts();
  void OnFacebookLogInClick();
  void OnOtherLogInClick();

  Text* mTextMe = nullptr;
  Text* mTextLevel = nullptr;
  Text* mTextLevelNum = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonFacebookLogIn = nullptr;
  Text* mTextFacebookLogIn = nullptr;
  Button* mButtonIOSLogIn = nullptr;
  Text* mTextIOSLogIn = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

// The friends' level ranking window, opened from the home screen's rankings entries: the
// friends by level with the player's own row, or the log-in invitation while logged out.
class RankingWindow : public WindowBase {
 public:
  ~RankingWindow() override;
  static constexpr const char* kType = "RankingWindow";
  static constexpr int kSortingOrder = 300;
  // A request that gets no answer stops showing as loading after this.
  static constexpr double kLoadingGiveUpSeconds = 5;

  static RankingWindow* Instance;
  static void Fill(Node& window);
  static void RegisterWindows();

  void Refresh();
  void ShowLoading(bool on);

  Node* mBG = nullptr;
  Node* mUI = nullptr;
  Button* mButtonClose = nullptr;
  Text* mTextTitle = nullptr;
  RankingUnLogInWidget* mUnLogInWidget = nullptr;
  RankingLevelWidget* mRankingLevelWidget = nullptr;
  Node* mLoading = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  void ShowInvitation();
  void Close_Click();
  void RefreshTexts();
  Task UpdateLogInOutStatus();
  Task GiveUpLoading();
  bool closing_ = false;
};

}  // namespace pf
