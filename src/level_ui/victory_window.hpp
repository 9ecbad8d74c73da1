#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"

namespace pf {

class GoldLevelWidget;
class VictoryLuckDrawWidget;

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
struct GameStatus;

// The end screen of a won level: one to three stars, the coins the level paid, piggy coins
// when the piggy bank is open, the feature panels of the features that are open, and one
// button that starts the next level behind the curtain (the first levels) or returns to the
// map. The win itself was saved when the last goal was met; opening the screen adds what the
// bonus raised, reports the win and feeds it to the features.
class VictoryWindow : public WindowBase {
 public:
  static constexpr const char* kType = "VictoryWindow";
  static constexpr int kSortingOrder = 250;
  static constexpr int kPiggyPerStar = 150;
  static constexpr int kPiggyCoins = 5;
  static constexpr float kPiggyArrivalScale = 30;  // the coin-arrival effect's scale (100 = its own size)
  static constexpr int kRateAgainIn = 10;  // levels after a shown rating prompt
  static constexpr int kMaxPanels = 3;     // feature panels shown at once
  static constexpr double kFollowUpDelay = 1.5;
  static constexpr double kUnlockTipDelay = 1.5;
  static constexpr const char* kUnlockTipWindow = "SmallGameUnlockTipWindow";

  static VictoryWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // Starts the next level in the board scene (set by the scene): false when it could not.
  static void SetNextLevelStarter(std::function<bool(const LevelInfo&)> start) { sStartNext = std::move(start); }
  // Seconds the level in play has run (set by the scene).
  static void SetPlaySeconds(std::function<double()> fn) { sPlaySeconds = std::move(fn); }
  // Sends "level_success" for the level in play; the gold-level end screen sends it too.
  static void TrackLevelSuccess();
  // First passes of levels 1-50 in the player's first session and first day, once each.
  static constexpr int kFirstPassTokenLevels = 50;
  static void TrackFirstSessionMilestone();
  static void TrackFirstDayMilestone();
  // Stars of a score against its target: 1 to 3 (an empty target counts as full marks).
  static int StarsFor(int score, int scoreTarget);
  static void FadeBlack(float alpha);

  VictoryWindow();
  ~VictoryWindow() override;

  void Next_Click();
  void Close_Click();
  // Editor mode: back to the editor scene.
  void ToEditor_Click();
  bool Shown() const;
  int StarsShown() const { return starsShown_; }
  bool RatingPending() const { return ratingPending; }

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Image* mImageBlack = nullptr;
  Node* mPiggyWidget = nullptr;
  GoldLevelWidget* mGoldLevelWidget = nullptr;
  Node* mPetUnlockWidget = nullptr;
  VictoryLuckDrawWidget* mLuckDrawWidget = nullptr;
  Node* mEveryDayProgressWidget = nullptr;  // built by the day task when it is in the game
  Node* mCubeCollectWidget = nullptr;       // built by the snowman when it is in the game
  Node* mPiggyCoinGroup = nullptr;
  Node* mPiggyPos = nullptr;
  Button* mButtonNext = nullptr;
  Button* mButtonToEditor = nullptr;
  Text* mTextToEditor = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextNext = nullptr;
  Text* mTextCoins = nullptr;
  std::vector<Node*> mStarList;
  std::vector<Node*> mPosList;
  bool ratingPending = false;
  bool giftShownInLevel = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshStar(int stars);
  void MainLevelBookkeeping(const LevelInfo& info, GameStatus& s, int stars);
  void LayoutWidgets(const LevelInfo& info);
  void ShowSnowmanCubes();
  Task ShowStar(int newStars, int oldStars, bool piggyCoins);
  void ShowOneStar(int k, bool piggyCoins);
  void CreatePiggyCoins(Node* from);
  void PiggyCoinLanded();
  Task FollowUp();
  Task OpenUnlockTipLater();
  // The mini-game's unlock tip, when a stage this win opened waits for it: true when it opened.
  bool OpenUnlockTip();
  void FinishVictory();
  void PlayNextLevel_Or_ReturnMain();
  void RestoreBanner();
  void ApplyTexts();

  static VictoryWindow* sInstance;
  static std::function<bool(const LevelInfo&)> sStartNext;
  static std::function<double()> sPlaySeconds;
  TaskHandle stars_;
  TaskHandle followUp_;
  TaskHandle unlockTip_;
  bool unlockTipPending_ = false;
  int starsShown_ = 0;
  bool closing_ = false;
  bool bannerLowered_ = false;
};

}  // namespace pf
