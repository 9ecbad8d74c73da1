#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/motion/task_handle.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class GamePlay;
class Image;
class Node;
class RewardedVideoDispatch;
class Text;

// The out-of-moves offer: five more moves (from the second offer with boosters dropped on the
// board) for coins, for store product 20 or, on the first offer only, for a video. It warns what
// a failure costs; closing it shows the loss once more, then the revive pack, then gives up.
// Every way out ends the board's pending level end: AcceptContinue or DeclineContinue.
class MovesUseOutWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MovesUseOutWindow";
  static constexpr int kSortingOrder = 200;  // over the HUD, under the shop and the buy dialog
  static constexpr int kContinueCommodity = 20;
  static constexpr const char* kVideoUnit = "revive";
  static constexpr const char* kShopPlace = "G0";
  static constexpr float kSlideX = 1200;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kPanelSwapSeconds = 0.5f;
  static constexpr float kMaskFadeSeconds = 0.3f;
  // The panel rises this far while the shop's gift panel shows under it.
  static constexpr float kPanelRaise = 110;
  static constexpr float kGiftPackScale = 0.75f;
  // The pass panel's place above the bottom edge: over the scaled gift panel, or alone.
  static constexpr float kTravelPassAboveGift = 318, kTravelPassAlone = 160;
  // A product 20 paid when no offer waits for it is worth the first continue's coins.
  static constexpr int kLateContinueCoins = 1000;
  // Windows the board hides when it opens the offer.
  static constexpr std::array<const char*, 8> kHiddenOnOffer = {
      "GamePauseWindow", "QuitConfirmWindow", "BuyLiveWindow",     "BuyPropWindow",
      "ShopWindow",      "ReplayWindow",      "TestBGuide_Prop",   "TestBGuide_Combine"};

  // What the n-th offer of an attempt adds besides the five moves.
  struct Bundle {
    const char* textKey;  // "" below the first offer
    int picture;          // index of the bundle picture, 0..3
    int rockets, bombs, colourBalls;
  };
  static Bundle BundleFor(int continueCount);
  // Which buttons the offer shows beside the coin button.
  enum class Extra { none, video, cash };
  static Extra ChooseExtra(int coins, int price, int continueCount, bool videoReady, bool videoFeature);
  // The warning's text key.
  static const char* LossTextKey(bool streakAtRisk, bool eventAtRisk = false);

  static MovesUseOutWindow* Instance();
  static void Fill(Node& window);
  // This window and the add-moves overlay; product 20 becomes a continue.
  static void RegisterWindows();
  static void RegisterVideo(RewardedVideoDispatch& dispatch);
  // The board ran out of moves: counts the offer and opens it over the level.
  static void Offer(GamePlay& board);
  // Shows the offer over the board again without counting a new one (a revive pack bought, the
  // add-moves overlay left with something to lose).
  static void OpenFor(GamePlay& board);
  // A failure now would cost something beyond the life: the win streak.
  static bool HasProgressToLose();
  // The level's end waits on the player's answer: the offer is up and untouched, or the revive
  // pack it handed over to is open.
  static bool AwaitingPlayer();
  // Payouts; each adds moves only to an offer that is shown and waiting.
  static void OnAdRewarded();
  static void OnCashPurchased();

  MovesUseOutWindow();
  ~MovesUseOutWindow() override;

  // Puts the panel back where it sits with nothing under it (after the gift panel sold its gift).
  void ResetPanel();
  void Buy_Click();
  void Cash_Click();
  void FreeGet_Click();
  void Close_Click();
  void SeeTheBoard_Click();
  void OnBackKey();
  // Shown over a board whose level end waits on it, and no way out taken yet.
  bool OfferPending() const;
  bool Shown() const;
  int Price() const;
  int ContinueCount() const;
  GamePlay* Board() const { return board_; }
  // The board whose level end this offer holds (set when the board opens it).
  void Bind(GamePlay* board);

  Node* mMask = nullptr;
  Node* mUI = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  std::vector<Text*> mText_Add_5_List;
  Text* mText_Price = nullptr;
  Node* mNormal = nullptr;
  Node* mPushLvObj = nullptr;
  Node* mDeepSeaObj = nullptr;
  Node* mDeepSeaPrizeList = nullptr;  // its rows, built by the deep-sea run
  Node* mDeepSeaTip = nullptr;
  Text* mTextDeepSeaTip = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextBuy = nullptr;
  Button* mButtonCash = nullptr;
  Text* mTextCash = nullptr;
  Button* mButtonFreeGet = nullptr;
  Text* mTextFreeGet = nullptr;
  Node* mPos_Left = nullptr;
  Node* mPos_Mid = nullptr;
  std::array<Node*, 3> mCrownList{};
  Text* mTextCrownNum = nullptr;
  std::array<Node*, 4> mPrizeList{};
  Text* mTextSeeTheBoard = nullptr;
  Text* mTextClickToBack = nullptr;
  Button* mButtonSeeTheBoard = nullptr;
  Node* mSeeTheBoardStrip = nullptr;
  Node* mReliveGiftPack = nullptr;  // the shop's gift panel, when there is a shop
  bool GiftPackShown() const;
  Node* mTravelPass = nullptr;  // the season pass's panel, when there is a pass
  bool TravelPassShown() const;
  // Shows the pass panel while the coins are short of the continue and a pass runs unbought.
  void RefreshTravelPass();
  // The gift or the pass panel takes room below the body, which moves up for it.
  float PanelY() const { return GiftPackShown() || TravelPassShown() ? -kPanelRaise : 0; }
  Text* mText_WinStreak_1 = nullptr;
  Text* mTextLossWarning = nullptr;
  Text* mTextNotEnough = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void RefreshButtons();
  void RefreshBundle();
  void RefreshLossWarnings();
  void ApplyTexts();
  void SetMaskAlpha(float alpha);
  // Five more moves were paid: the panel leaves, then the board goes on.
  void AddMoves(bool dropBoosters);
  Task SlideOutAndResume(bool dropBoosters);
  Task SlideOutAndLeave();
  // `out` slides away, then `in` slides to its place at x `inX`.
  Task SwapPanel(Node* out, Node* in, float inX);
  // Fills the deep-sea panel with the prizes giving up would lose; false when none are at stake.
  bool ShowDeepSeaPrizes();
  void AfterSlideOut();
  void ReportContinueMilestone() const;

  GamePlay* board_ = nullptr;
  TaskHandle flow_;
  bool seeBoardBusy_ = false;
  bool lossPanelPending_ = false;
  bool deepSeaPanelPending_ = false;
  bool leaving_ = false;  // a way out was taken: no button acts until the window shows again
  bool bannerGated_ = false;
  int epoch_ = 0;  // raised when hidden: a flow begun before then stops
  float maskAlpha_ = 1;
  float normalX_ = 0, pushLvX_ = 0, deepSeaX_ = 0;
};

}  // namespace pf
