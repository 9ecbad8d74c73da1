#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
class TopBarWidget;

enum class MainShowState { show = 0, hide = 1 };

// The home screen: the top bar, the feature entries in four groups along the edges, Play for
// the level to play next, and the input blocker the map raises while it plays its arrival.
// An entry shows while its feature is open (a feature reports that through SetEntryState); an
// entry whose feature is not in the game stays hidden.
class MainScrollPetCollectObject;

class MainWindow : public WindowBase {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~MainWindow() override;
  static constexpr const char* kType = "MainWindow";
  static constexpr int kSortingOrder = 1;  // under every other window
  static constexpr const char* kExitWindow = "ExitConfirmWindow";
  static constexpr const char* BANNERS = "BANNERS";
  static constexpr const char* NOTIFICATIONS_CONTROL = "NOTIFICATIONS_CONTROL";
  static constexpr const char* ENERGY_ENABLE = "ENERGY_ENABLE";
  static constexpr const char* kNoLevelLog = "关卡数据无效，无法进入";
  static constexpr float kSlideDistance = 300, kSlideSeconds = 0.3f;
  static constexpr float kBarSeconds = 0.3f;
  static constexpr int kMaxLeftEntriesWithNoAds = 6;
  // Entries that need the player this far (current level index).
  static constexpr int kPassFromIndex = 8, kRankingFromIndex = 10, kPetAfterIndex = 18;
  // The banner's height where no ad SDK reports one: the stand-in banner's, at density 1.
  static constexpr float kOffDeviceDensity = 1;

  static MainWindow* Instance;
  static float BannerHeight;

  static void Fill(Node& window);
  static void RegisterWindows();
  // BannerHeight from the window's height, the screen's pixel height, the banner height in
  // density-independent units, the screen density and the boot scene's scale.
  static float ComputeBannerHeight(float windowHeight, float screenHeightPx, float bannerDp, float density,
                                   float screenScale);

  // Whether the entry with this button name shows; the feature that owns the entry sets it.
  static void SetEntryState(const std::string& button, std::function<bool()> shown);
  static void ResetForTest();

  void SwitchShowState(MainShowState state, bool withTop);
  MainShowState ShowState() const { return showState; }
  // Opens the preview of the level to play next; its Play checks the lives.
  void PlayCurrentLv();
  Vec2 GetTopBarTargetPosition() const;
  void RefreshTopBar();
  Vec2 GetPetScreenPos() const;
  void PlayPetArrive();
  // The piggy token has landed on the piggy bank button.
  void PlayPiggyArrival();
  void PlayCollectEffect(Node* target, float scale);
  // The pass button: open mark, or the stars in the row being filled and its bar, from the
  // pass stars minus those still to fly in; one flown star counts up; where they fly to.
  void RefreshStarPrize();
  void OnStarArrived();
  Vec2 GetStarPrizeScreenPoint() const;
  // What flies into a feature's button: from Play, bending below the button, into it; empty
  // while the button is not shown.
  std::vector<Vec2> GetFlyPoints(const std::string& button) const;
  std::vector<Vec2> GetEveryDayFlyPoints() const { return GetFlyPoints("ButtonEveryDay"); }
  std::vector<Vec2> GetKeyFlyPoints() const { return GetFlyPoints("ButtonKey"); }
  std::vector<Vec2> GetCollectFlyPoints() const { return GetFlyPoints("ButtonCollectActivity"); }
  std::vector<Vec2> GetNewYearCollectFlyPoints() const { return GetFlyPoints("ButtonCollect_NewYear_2023"); }
  // The collect activities' shown buttons shake and sparkle as their bells land.
  void PlayCollectReaction();
  // The day-task and key buttons' bars, filled to `fill` (at once or in 0.3 s).
  void RefreshEveryDayBar(float fill, bool animate) { RefreshBar("EveryDayProgress", fill, animate); }
  void RefreshKeyBar(float fill, bool animate) { RefreshBar("KeyProgress", fill, animate); }
  void RefreshAll();
  void RefreshTexts();
  void ApplyLayout();
  void OnBannerRemoved();
  void Esc_Click();

  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Node* mTopGroup = nullptr;
  Node* mBottomGroup = nullptr;
  Node* mLeftGroup = nullptr;
  Node* mRightGroup = nullptr;
  Node* mPosTop = nullptr;
  Node* mPosBottom = nullptr;
  Node* mPosLeft = nullptr;
  Node* mPosRight = nullptr;
  Node* mPetPos = nullptr;
  Node* mWorkPos = nullptr;
  TopBarWidget* mTopBarWidget = nullptr;
  Node* mBlock = nullptr;
  std::vector<Node*> mLeftObjList;
  Button* mButtonPlay = nullptr;
  Text* mTextPlay = nullptr;
  Text* mTextLevel = nullptr;
  Button* mButtonConfig = nullptr;
  Button* mButtonAssist = nullptr;
  Button* mButtonRanking = nullptr;
  Button* mButtonPet = nullptr;
  Text* mTextPet = nullptr;
  Button* mButtonStarPrize = nullptr;
  Text* mTextStarPrize = nullptr;
  Image* mImageStarPercent = nullptr;
  Node* mStarIsFull = nullptr;
  bool hasStarPrize = false;
  int starNum = 0, starNeed = 1;
  Button* mButtonPushLv = nullptr;
  Button* mButtonSign = nullptr;
  Button* mButtonPetWork = nullptr;
  Button* mButtonPuzzle = nullptr;
  Text* mTextPuzzle = nullptr;
  Button* mButtonSmallGame = nullptr;
  Text* mTextSmallGame = nullptr;
  Button* mButtonChristmas = nullptr;
  Text* mTextChristmas = nullptr;
  Button* mButtonNoAds = nullptr;
  Text* mTextNoAds = nullptr;
  MainScrollPetCollectObject* mPetCollectObject = nullptr;

  Vec2 bottomStartPos{0, 0};
  // One feature entry of the layout.
  struct Entry;
  MainShowState showState = MainShowState::show;
  // Seconds counter of the prize-wheel entry; never reset, so its turn keeps its ten-second beat.
  int turnTableTick = 5;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Entry_Click(const Entry& entry);
  void StarPrize_Click();
  void ShowStarRow();
  void NoAds_Click();
  void Play_Click();
  void RefreshEntries();
  bool EntryShown(const Entry& entry, int leftShown) const;
  void PlaceAtAnchors();
  void RefreshBar(const char* bar, float fill, bool animate);
};

}  // namespace pf
