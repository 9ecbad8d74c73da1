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
class CopyEventListWindow;
class CopyEventManager;
struct CopyEventPrize;

// What tells the copy events' windows apart: the manager, texts, art and window type names.
struct CopyTheme {
  CopyEventManager& (*manager)();
  const char* titleKey;
  const char* descKey;
  const char* badgeArt;
  const char* backdropArt;
  const char* noticeType;
  const char* entryType;
  const char* listType;
  const char* getPrizeType;
  const char* boxToken;  // the milestone of opening the prize box, or null
};
const CopyTheme& FatherDayCopyTheme();
const CopyTheme& SummerDayCopyTheme();
const CopyTheme& IndependenceCopyTheme();

// Announces a copy event before it opens; Continue and close hand on.
class CopyEventNoticeWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window, const CopyTheme& theme);
  explicit CopyEventNoticeWindow(const CopyTheme& theme) : theme_(theme) {}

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
  const CopyTheme& theme_;
  void RefreshTexts();
  std::function<void()> close_;
  bool closing_ = false;
};

// A running copy event with its time left; Play (when given) leads on to its levels, Continue
// closes.
class CopyEventEntryWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window, const CopyTheme& theme);
  explicit CopyEventEntryWindow(const CopyTheme& theme) : theme_(theme) {}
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
  const CopyTheme& theme_;
  void RefreshTexts();
  std::function<void()> play_, close_;
  bool closing_ = false;
};

// One level of the list: its number, stars, a locked, open or current look, or the prize box.
class CopyEventLevelElement : public Component {
 public:
  CopyEventListWindow* mRoot = nullptr;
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
class CopyEventPrizeElement : public Component {
 public:
  std::vector<Text*> mTextNum_List;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pop_;
};

// The 30 levels of a copy event, the time left, and the prize box on the tenth; opens the
// get-prize window by itself once the tenth level is won.
class CopyEventListWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 150;  // under the level preview it opens
  static constexpr const char* kFirstEnterKey = "vkt_first_enter_father_day_copy";
  static void Fill(Node& window, const CopyTheme& theme);
  explicit CopyEventListWindow(const CopyTheme& theme) : theme_(theme) {}
  const CopyTheme& Theme() const { return theme_; }

  void ShowPrizeDetail(int levelIndex);
  void Close_Click();
  void RefreshElements();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<CopyEventLevelElement*> mLevelElement_List;
  std::vector<Node*> mPrizeDetail_List;
  Button* mBlock = nullptr;
  Node* mBlock_WaitLoading = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const CopyTheme& theme_;
  void RefreshTexts();
  void TryOpenGetPrize();
  void OnGetPrizeClosed();
  void Block_Click();
  bool closing_ = false;
};

// The prize box of the tenth level: it drops in, a tap claims the prize and shows it.
class CopyEventGetPrizeWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 450;
  static CopyEventGetPrizeWindow* Instance;
  static void Fill(Node& window, const CopyTheme& theme);
  // The reward list of a prize: what it holds, in the order coins, the three start boosters, the
  // three in-level boosters, then infinite lives.
  static std::vector<RewardItem> RewardsOf(const CopyEventPrize& prize);

  explicit CopyEventGetPrizeWindow(const CopyTheme& theme);
  ~CopyEventGetPrizeWindow() override;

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
  const CopyTheme& theme_;
  void CloseWindow();
  std::function<void()> close_;
  bool opened_ = false;
};

// Registers the windows of every theme; the level preview is opened through `openPreview`.
void RegisterCopyEventWindows(std::function<void(const LevelInfo&)> openPreview);

}  // namespace pf
