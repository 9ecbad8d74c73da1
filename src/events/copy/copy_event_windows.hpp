#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
class FatherDayCopyWindow;
struct CopyEventPrize;

// Announces the Father's Day copy event before it opens; Continue and close hand on.
class FatherDayCopyNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FatherDayCopyNoticeWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  std::function<void()> close_;
  bool closing_ = false;
};

// The running Father's Day copy event with its time left; Play (when given) leads on to its
// levels, Continue closes.
class FatherDayCopyEntryWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FatherDayCopyEntryWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  // "2d 5h" above a day, else the clock form; -1 reads "00:00".
  static std::string CountDownText(int seconds);

  void SetCallbacks(std::function<void()> play, std::function<void()> close);
  void Close_Click();
  void Play_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;
  Button* mButtonPlay = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  std::function<void()> play_, close_;
  bool closing_ = false;
};

// One level of the list: its number, stars, a locked, open or current look, or the prize box.
class FatherDayCopyLevelElement : public Component {
 public:
  FatherDayCopyWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Button* mTreasureBox = nullptr;
  Node* mLockBG = nullptr;
  Node* mNormalBG = nullptr;
  Node* mCurrentBG = nullptr;
  Text* mTextName = nullptr;
  std::vector<Node*> mStar_BG_List;
  std::vector<Node*> mStarList;

  void Refresh(int index);
  const LevelInfo* Level() const { return level_; }

 protected:
  void Awake() override;

 private:
  void Bind();
  void SetEmpty();
  void RefreshState();
  void RefreshStars();
  void Level_Click();
  void Box_Click();
  void OpenPreview();
  const LevelInfo* level_ = nullptr;
  bool bound_ = false;
};

// The counts of the prize-detail panel: they pop in each time the panel shows.
class FatherDayCopyPrizeElement : public Component {
 public:
  std::vector<Text*> mTextNum_List;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pop_;
};

// The 30 levels of the Father's Day copy event, the time left, and the prize box on the tenth;
// opens the get-prize window by itself once the tenth level is won.
class FatherDayCopyWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FatherDayCopyWindow";
  static constexpr int kSortingOrder = 150;  // under the level preview it opens
  static constexpr const char* kFirstEnterKey = "vkt_first_enter_father_day_copy";
  static void Fill(Node& window);

  void ShowPrizeDetail(int levelIndex);
  void Close_Click();
  void RefreshElements();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<FatherDayCopyLevelElement*> mLevelElement_List;
  std::vector<Node*> mPrizeDetail_List;
  Button* mBlock = nullptr;
  Node* mBlock_WaitLoading = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void TryOpenGetPrize();
  void OnGetPrizeClosed();
  void Block_Click();
  bool closing_ = false;
};

// The prize box of the tenth level: it drops in, a tap claims the prize and shows it.
class FatherDayCopyGetPrizeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FatherDayCopyGetPrizeWindow";
  static constexpr int kSortingOrder = 450;
  static FatherDayCopyGetPrizeWindow* Instance;
  static void Fill(Node& window);
  // The reward list of a prize: what it holds, in the order coins, the three start boosters, the
  // three in-level boosters, then infinite lives.
  static std::vector<RewardItem> RewardsOf(const CopyEventPrize& prize);

  FatherDayCopyGetPrizeWindow();
  ~FatherDayCopyGetPrizeWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Open_Click();

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonOpen = nullptr;
  Node* mEffectObj = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void CloseWindow();
  std::function<void()> close_;
  bool opened_ = false;
};

// Registers the windows; the level preview is opened through `openPreview`.
void RegisterFatherDayCopyWindows(std::function<void(const LevelInfo&)> openPreview);

}  // namespace pf
