#pragma once
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"

namespace pf {

class Button;
class FrameAnimator;
class Image;
class Node;
class Text;
class WinPrizeWidget;

// The window the level panel and the level list stand in; the home screen's level entry
// opens it. Back and its close button leave it.
class RootWindow : public WindowBase {
 public:
  static constexpr const char* kType = "RootWindow";
  static constexpr int kSortingOrder = 20;
  static constexpr int kListRows = 5;
  static void Fill(Node& window);
  void Close_Click();

 protected:
  void Start() override;
  void OnEnable() override;
};

// Font size and anchored position of the panel's title.
struct TitleTextStyle {
  int fontSize = 50;
  Vec2 position{0, 0};  // z is always 0 on the canvas
};

// The level panel: the next level's title around one big play button, the crowns of the win
// streak, the win-prize track and the small buttons of the prizes around it.
class HomeLevelPanel : public WindowBase {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~HomeLevelPanel() override;
  static constexpr const char* kName = "HomeLevelPanel";
  static constexpr float kPlayLift = 120;
  static constexpr float kTitleLimit = 0.85f;
  // Set after a counted win: the panel's next refresh plays the win-back presentation.
  static bool mIsWinBack;
  static HomeLevelPanel* Instance;

  static void Build(Node& root);
  static TitleTextStyle GetTitleStyle();
  static const char* CrownIdleState(int wins);
  static const char* CrownWinBackState(int wins);

  void RefreshTexts();
  void LayoutTitle();
  void RefreshComingSoon();
  void RefreshWinPrize();
  void RefreshLevelState();
  void PlayCrownIdle(int wins);
  void PlayWinBack();
  void PlayCurrentLv();

  RootWindow* mRoot = nullptr;
  Node* mBgImage = nullptr;
  Node* mLeftGroup = nullptr;
  Node* mRightGroup = nullptr;
  Button* mButtonProgressPrize = nullptr;
  Text* mTextProgressPrize = nullptr;
  Node* mBoxProgressPrize = nullptr;
  Button* mButtonStarPrize = nullptr;
  Text* mTextStarPrize = nullptr;
  Image* mImageStarPercent = nullptr;
  Node* mBoxStarPrize = nullptr;
  Button* mButtonPushLv = nullptr;
  Text* mTextPushLvCountDown = nullptr;
  Button* mButtonFbPrize = nullptr;
  Button* mButtonGiftPackage = nullptr;
  std::vector<Node*> mGiftTagList;
  Text* mTextGiftPackageCountDown = nullptr;
  Button* mButtonSign = nullptr;
  Button* mButtonEditor = nullptr;
  Button* mButtonPlayCurrentLv = nullptr;
  Text* mTextGuanKa = nullptr;
  Text* mTextLevelName = nullptr;
  Node* mHardSign = nullptr;
  Text* mTextComingSoon = nullptr;
  FrameAnimator* animPlayButton = nullptr;
  FrameAnimator* animCrown = nullptr;
  WinPrizeWidget* mWinPrizeWidget = nullptr;
  Vec2 playButtonPos{0, 0};
  int shownWinCount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplySafeArea();
  void Click();
  void FaceBookPrize_Click();
  void PlayCurrentLv_Click();
  void RefreshLevelName();
  void RefreshPushLvStatus();
  void RefreshFaceBookPrizeStatus();
  void RefreshGiftPackageStatus();
  void RefreshSignStatus();
  void GiftPackage_Click();
  Task StatusLoop();
  Task DelayRefreshLevelName(float delay);
  Task PlaySoundAfter(const char* sound, float delay);
  TaskHandle loop_;
  std::vector<TaskHandle> delayed_;
};

// One row of the level list: the level's name, its stars, and whether it is the level to play
// next, an earlier one or still locked.
class LevelListRow : public Component {
 public:
  static LevelListRow* Build(Node* parent, int position);
  void Init();
  void Setup(const LevelInfo& record);
  void RefreshStars(int stars);

  LevelInfo levelInfo;
  RootWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Node* mNormal = nullptr;
  Node* mCurrent = nullptr;
  Node* mLock = nullptr;
  Text* mText = nullptr;
  std::vector<Node*> mStarList;
  bool isInit = false;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void BG_Click();
};

// The level panel's window, and the win prize's counting of won levels.
void RegisterHomeLevelPanel();
// The home screen's level entry: false when the window is not there.
bool OpenHomeLevelPanel();

}  // namespace pf
