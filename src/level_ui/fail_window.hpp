#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "frame/ui/level_preview_pet_element.hpp"
#include "frame/windows/window_base.hpp"
#include "platform/native/rewarded_video_placement.hpp"
#include "player/level_info.hpp"
#include "player/prop_select_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class RetryScreen;
class Text;

// A label in its own box node `name + "Box"`: shrinking to fit, taking no taps; outlined white
// on buttons and ribbons, plain dark ink on the panels.
Text* FailLabel(Node* parent, const std::string& name, const std::string& text, float size, Vec2 anchor, Vec2 box,
                bool outline = true);

// A window of these screens: its canvas, a dark full-screen backdrop "BG" that takes the taps
// meant for the board, and the cream panel "UI" of `size`, which it returns.
Node& FailPanel(Node& window, int sortingOrder, Vec2 size);

// The text or button on the node of that name below `root`, or null.
Text* FailText(Node& root, const std::string& name);
Button* FailButton(Node& root, const std::string& name);

// One booster cell of the fail and replay screens: the player's stock, a buy badge when he
// has none, a tick when chosen, a lock while the kind is not open to him. It reads the stock
// again every second while shown.
class FailElement : public Component {
 public:
  static constexpr float kRefreshSeconds = 1;
  // The count shown for a running free time.
  static constexpr int kFreeTimeCount = 99999;
  // Builds a cell's nodes (and this component) as child `name` of `parent`.
  static FailElement* Build(Node& parent, const std::string& name, float size);

  void Init(RetryScreen* root);
  void SetChoice(PropSelectInfo* choice);
  void Refresh();
  void OnTap();
  int ShownCount() const { return count_; }
  const PropSelectInfo* Choice() const { return choice_; }

  RetryScreen* mRoot = nullptr;
  Node* mBG = nullptr;
  Image* mIcon = nullptr;
  Node* mLock = nullptr;
  Text* mTextNum = nullptr;
  Node* mNumBG_Yellow = nullptr;
  Node* mNumBG_Red = nullptr;
  Text* mTextPrice = nullptr;
  Node* mNumBG_Infinite = nullptr;
  Text* mTextInfiniteTime = nullptr;
  std::vector<Node*> mTick;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  void Bind();
  PropSelectInfo* choice_ = nullptr;
  int count_ = 0;
  float refreshIn_ = kRefreshSeconds;
};

// The level badge: the level's name and, on hard levels, how hard it is.
struct FailHardWidget {
  enum class Screen { fail, replay };
  Node* mRoot = nullptr;
  Text* mTextGuanKa = nullptr;
  Text* mTextHard = nullptr;  // none on the normal badge
  void Refresh(const LevelInfo& level, Screen screen);
};

// What the fail and replay screens share: the booster choices, the level badges, the video
// button paced by ReplayAdsManager, leaving to the map and the next try of the same level.
class RetryScreen : public WindowBase {
 public:
  static constexpr int kSortingOrder = 200;
  static constexpr float kBackdropAlpha = 0.8f;
  static constexpr float kBackdropFade = 0.3f;
  static constexpr const char* kVideoUnit = "tryagain";
  static constexpr const char* kClickSound = "qox_sound_button_clicked";
  // Start boosters open for players from this zero-based current level on (the 7th level), as
  // on the level preview.
  static constexpr int kStartBoostersFromLevel = 6;
  static constexpr int kVideoPrizeExtraMoves = 5;
  static constexpr std::array<ItemKind, 4> kChoiceKinds{ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                                       ItemKind::prop_RandomPosBall, ItemKind::pet_power};

  // The level report ("level_fail" or "level_exit") with what the level in progress holds.
  static void TrackLevelReport(const std::string& event);
  // Seconds the gameplay scene has been playing (set by the scene): the report's play time.
  static void SetPlayTime(std::function<double()> now);
  // Whether a booster kind may be chosen by the player at his current level.
  static bool IsChoiceUnlocked(ItemKind kind);
  // The player may start a level: unlimited lives run or one is left.
  static bool HasLives();

  // Shown and not yet left: taps and video payouts count only then.
  bool Shown() const;
  bool VideoButtonShown() const;
  std::vector<PropSelectInfo>& Choices() { return choices_; }

  void BuildBoosterChoices();
  void RefreshBoosterCells();
  void ToggleBooster(ItemKind kind);
  void BuyBooster(ItemKind kind);
  void RefreshHardBadges();
  void RefreshTexts();
  // The pet for the next try: chosen when the screen shows, changed by its slots.
  void PickPet();
  void RefreshPetSlots();
  void RefreshPetPictures();
  void OnPetSlotTapped(int petType);

  void Close_Click();
  void Ads_Click();
  // The next try now with the chosen boosters.
  void RetryNow();
  // The next try with the chosen boosters and the video's prize.
  void RetryWithVideoPrize(bool extraMoves);

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonReplay = nullptr;
  Text* mTextPlay_Free = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  std::vector<FailElement*> mPropList;
  std::vector<LevelPreviewPetElement*> mPetElementList;
  Node* mPetObj = nullptr;  // where the chosen pet's figure stands
  Node* mPetFigure = nullptr;
  int mPetFigureType = -1;
  std::vector<FailHardWidget> mHardList;

 protected:
  RetryScreen(const char* type, RewardedVideoPlacement placement, FailHardWidget::Screen screen);
  // Builds what both screens show; the screen adds its own parts under the returned panel.
  static Node& FillLayout(Node& window);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

  // Backdrop, choices and buttons, counting the video button as shown when it shows.
  void Refresh();
  // Badges, texts, video button and cells; `countShow` only on a new showing, not when the
  // player's data changed while the screen was up.
  virtual void RefreshButtons(bool countShow);
  virtual const char* RetryKey() const { return "Retry"; }
  // The thief-copy look: no video button.
  virtual bool VideoAllowed() const { return true; }
  // Leaves the screen once: false when it has already been left.
  bool Leave();
  void HideNextFrame();
  void StartAgain();
  bool IsThiefCopy() const;
  static void SendToken(const char* name);
  // The screen's own video paid: only the showing that offered it, once.
  void PayVideoPrize();

  bool left_ = false;

 private:
  void FillChosenBoosters();
  void PlaceButtonRow(bool centred);

  const char* type_;
  RewardedVideoPlacement placement_;
  FailHardWidget::Screen screen_;
  std::vector<PropSelectInfo> choices_;
  Node* mButtonRow = nullptr;
  Vec2 rowPos_{};
  bool videoOffered_ = false;
  int hideInFrames_ = -1;
};

// The screen of a lost level: choose boosters and try again, try again with a video's prize,
// or go back to the map. The third failure in a row (from level 31, with a video ready) puts
// the extra-moves offer between the retry tap and the next try.
class FailWindow final : public RetryScreen {
 public:
  static constexpr const char* kType = "FailWindow";
  static constexpr RewardedVideoPlacement kPlacement = RewardedVideoPlacement::failFreeProp;
  static constexpr const char* kLoseSound = "qox_game_lose";
  static constexpr int kExtraMovesFromLevel = 30;
  static constexpr int kExtraMovesFailsInRow = 3;

  static FailWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // The board's way in: opens the screen by name.
  static void Open();

  FailWindow();
  ~FailWindow() override;

  void Replay_Click();
  // The video of the screen's button paid.
  void OnReplayAdRewarded();
  // The two ends of the extra-moves offer.
  void OnExtraMovesRewarded();
  static void TrackLevelFail();

  Text* mTextTitle = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  const char* RetryKey() const override { return IsThiefCopy() ? "Quit" : "Retry"; }
  bool VideoAllowed() const override { return !IsThiefCopy(); }

 private:
  static FailWindow* sInstance;
};

}  // namespace pf

namespace pf {

class RewardedVideoDispatch;

// The screens of a lost or left level by type name: fail, replay, the extra-moves offer, the
// pause menu and the quit confirmation.
void RegisterFailWindows();
// Their video payouts.
void RegisterFailVideos(RewardedVideoDispatch& dispatch);

}  // namespace pf
