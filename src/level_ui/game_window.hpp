#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/target_element.hpp"

namespace pf {

class Button;
class GamePlay;
class Image;
class Node;
class Text;

// The in-level HUD: level name, moves left, score bar with its three stars, the goal panel,
// the power bar with the gift box, and the node the booster slots are built under. Opened by
// the gameplay scene when a level starts; other in-level windows find it through Instance().
// Points it hands out are canvas points: the 720-wide design space of the HUD's canvas.
class GameWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GameWindow";
  static constexpr int kSortingOrder = 10;  // under every other window
  static constexpr int kMaxGoals = 4;
  // The top group's height (below the top safe-area inset): the board stays under it.
  static constexpr float kTopHeight = 290;
  static constexpr float kBottomHeight = 200;
  static constexpr float kGoalPanelWidth = 479;
  static constexpr float kGoalPanelHeight = 121, kGoldGoalPanelHeight = 155;
  static constexpr float kScoreFillSpeed = 0.2f;  // bar fill per second
  static constexpr int kMovesTipAt = 5;
  static constexpr float kGiftSecondsPer1200 = 0.8f;  // gift box flight time per 1200 units
  static constexpr float kGiftWait = 0.5f;
  static constexpr const char* kGiftVideoPlacement = "gameinggift";
  static constexpr const char* kPauseWindow = "GamePauseWindow";
  static constexpr const char* kEditorPauseWindow = "EditorPauseWindow";
  static const char* PauseWindowType();

  // The open HUD, or null while none is open.
  static GameWindow* Instance();
  // Builds the window's layout (the template registered with the window manager).
  static void Fill(Node& window);
  static void RegisterWindow();

  // Shows this board's level: its name, moves, score targets and goals.
  void Bind(GamePlay& board);
  GamePlay* Board() const { return board_; }
  // Screen point of a board cell's centre (the gift box starts there); set by the scene.
  void SetCellToScreen(std::function<std::optional<Vec2>(GridPos)> fn) { cellToScreen_ = std::move(fn); }
  std::optional<Vec2> CellToScreen(GridPos cell) const {
    return cellToScreen_ ? cellToScreen_(cell) : std::nullopt;
  }

  // Canvas point of goal entry `slot` (0-3) where collect flyers land; none for an unused slot.
  std::optional<Vec2> GoalEntryPoint(int slot) const;
  // A flyer reached entry `slot`: the entry pops and shows its new count.
  void OnGoalFlightLanded(int slot);
  // Once the collect flights land on the panel, entries show what has landed (a goal's
  // `arrived`) instead of what the board has counted (`collected`).
  void SetCountOnLandings(bool on) { countOnLandings_ = on; }
  // Canvas point of the moves counter (the end-of-level missiles leave from it).
  std::optional<Vec2> MovesPoint() const;
  // Canvas point of the power bar (rocket power flights land there).
  std::optional<Vec2> PowerBarPoint() const;
  // Canvas units to screen pixels.
  float CanvasScale() const;
  // The node the booster slots are built under.
  Node* BoosterBar();
  // Moves the booster slots (the bar's first three children) clear of the power bar when it
  // shows, back to their own places when it does not.
  void ArrangeBoosterSlots();
  static constexpr float kSlotsBesideBarShift = 110, kSlotsBesideBarSpacing = 0.8f;

  // The bar's share of the score target (0..1): a level without a score target shows a full
  // bar once anything is scored, an empty one before.
  static float ScoreRatio(int score, int target);
  // The score line a test play from the editor shows on the bar.
  static std::string ScoreText(int score, int target);
  float ScoreFill() const { return scoreFill_; }
  int StarsShown() const;
  // The banner when five moves are left.
  void ShowMovesTip();
  // Moves were added (the level start's extra moves): the counter shakes.
  void PlayMovesAddedEffect();

  // Power bar: shown with a pet (when the remote setting allows) or on a thief copy level.
  void SetupPowerBar();
  // The pet's or thief's charge changed; a cap of 0 or less shows an empty bar.
  void RefreshPower(int charge, int cap);
  // The thief's power on a thief copy level: the bar fills to power / max.
  void RefreshThiefPower(int power, int max);
  static float PowerRatio(int charge, int cap);
  bool PowerBarShown() const;

  // Gift box: flies from the cell to the gift button; a tap on the landed box plays its video,
  // whose payout opens the box and flies a booster onto a cube.
  enum class Gift { hidden, flying, landed, opened };
  void ShowGiftBox(GridPos cell);
  void HideGiftBox();
  void OnGiftBoxRewarded();
  // The power-video button: its video adds one unit of power.
  static constexpr const char* kPowerVideoPlacement = "gameinggift";
  void OnPowerAdsClick();
  void OnPowerAdRewarded();
  Gift GiftState() const { return gift_; }
  // The rocket, bomb or colour ball the opened box gives lands on this cube (the booster is
  // made there); without a cube it goes to the player's start boosters.
  void OnGiftBoosterArrived(GridPos cell, EItemType kind, EColorType colour);

  // The HUD's buttons answer only while the board is idle and the level is on.
  bool CanUseControls() const;
  void ApplyTexts();
  // Top group below the top inset; bottom groups above the bottom inset, and above a banner
  // once more when one may show.
  void ApplySafeArea(bool bannerPossible);
  static float BottomLift(float bottomInset, bool bannerPossible);
  static bool BannerPossible();

  // Template references.
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Text* mTextLevelName = nullptr;
  Text* mTextMoves = nullptr;
  Text* mTextMoveNum = nullptr;
  Text* mTextGoal = nullptr;
  Image* mScoreFG = nullptr;
  Text* mTextScore = nullptr;
  Node* mScoreBar = nullptr;
  std::array<Node*, 3> mStarList{};
  Node* mTargetBG = nullptr;
  std::vector<TargetElement> mTargetElementList;
  std::vector<Node*> mV_Line_List;
  Button* mButtonConfig = nullptr;
  Node* mMovesTip = nullptr;
  Node* mBlock = nullptr;
  Node* mPetGroup = nullptr;
  Node* mImageGrass = nullptr;
  Image* mPowerFG = nullptr;
  Text* mTextPower = nullptr;
  Button* mButtonGift = nullptr;
  Button* mButtonPowerAds = nullptr;
  Node* mGiftObj = nullptr;
  std::string ReadyText = "Ready";
  int GoalCount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  void RefreshEveryFrame(float dt);
  void RefreshStars(float fill);
  void RefreshGoalPanel();
  void RefreshPowerText();
  void RefreshPowerVideo();
  void ApplyLevelKind();
  void LayoutGoalPanel(int count);
  void OnGiftClick();
  void SetGiftButton(bool shown, bool tappable);
  void PayOwedGift();
  void GiftObjOpen();
  void ShowBlockFor(float seconds);
  void OnEsc();
  void OnConfig();
  std::optional<Vec2> CanvasPointOf(const Node* node) const;
  bool HasPet() const;
  bool ThiefLevel() const;

  GamePlay* board_ = nullptr;
  Node* boosterBar_ = nullptr;
  std::function<std::optional<Vec2>(GridPos)> cellToScreen_;
  std::array<std::optional<Vec2>, 3> slotBase_{};
  bool countOnLandings_ = false;
  float scoreFill_ = 0;
  int shownMoves_ = -1;
  int powerCharge_ = 0, powerCap_ = 0;
  Gift gift_ = Gift::hidden;
  Node* giftFlyer_ = nullptr;
  bool giftOwed_ = false;  // paid, booster not yet delivered
  EItemType giftKind_ = EItemType::rocket;
  std::string goalKey_ = "Goal";
};

}  // namespace pf
