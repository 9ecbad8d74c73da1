#pragma once
#include <string>

#include "engine/motion/tween_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The foldable map buttons at the left edge of the level map: win streak and rankings in a
// column with a tab that folds the column away, and the jigsaw below it. The map's own points
// unfold it again. A button whose feature has no window in the game stays hidden, so the
// column never offers a dead button; with none left the column hides altogether.
class SideButtonsWidget final : public Component {
 public:
  static constexpr const char* kClickSound = "qox_sound_button_clicked";
  static constexpr const char* kUnlockTipKey = "UnlockAtLv55";
  static constexpr const char* kPushLvWindow = "PushLvTipWindow_Prize";
  // The friends' level ranking.
  static constexpr const char* kRankingWindow = "RankingWindow";
  // Shown from this current level index on.
  static constexpr int kShownAfterIndex = 14;
  static constexpr float kFoldSeconds = 0.2f;
  // Canvas units (y down): the column folds left, the bottom group drops off the screen.
  static constexpr Vec2 kGroupFold{-80, 0}, kBottomFold{0, 500};
  static constexpr float kArrowFoldedTurn = 180;
  // Names scripts tap; the home screen has its own push-level and ranking buttons.
  static constexpr const char* kTelescopicName = "SideButtonTelescopic";
  static constexpr const char* kPushLvName = "SideButtonPushLv";
  static constexpr const char* kRankingName = "SideButtonRanking";
  static constexpr const char* kPuzzleName = "SideButtonPuzzle";

  static SideButtonsWidget* Instance;

  // Builds the widget over the whole of `overlay` (the map's canvas).
  static SideButtonsWidget* Build(Node& overlay);
  // The tip shown below an unlock level: "UnlockAtLv55" with every "55" replaced by the level;
  // empty when the key has no text.
  static std::string UnlockTipText(int unlockLevel);

  SideButtonsWidget();
  ~SideButtonsWidget() override;

  bool IsFolded() const { return folded; }
  void SetFolded(bool f);
  // Whether any of the fold tweens still runs.
  bool Moving() const;
  // Opens the preview of the current level (the win-streak tip's play).
  static void PlayCurrentLv();
  // Which buttons show and whether the column does, from the player's level and the features
  // in the game.
  void Refresh();

  void Telescopic_Click();
  void PushLv_Click();
  void Ranking_Click();
  void Puzzle_Click();

  Node* mGroup = nullptr;
  Node* mBottomGroup = nullptr;
  Button* mButtonTelescopic = nullptr;
  Node* mSignArrow = nullptr;
  Button* mButtonPushLv = nullptr;
  Button* mButtonRanking = nullptr;
  Button* mButtonPuzzle = nullptr;
  Vec2 groupShownPos, groupFoldedPos;
  Vec2 bottomShownPos, bottomFoldedPos;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshTexts();
  void FitGroup(int buttons);
  void ApplySafeArea();
  // The arrow's turn about the vertical axis, drawn as the flip a turn shows face on.
  void SetArrowTurn(float degrees);
  void PlaceAtRest();

  bool folded = false;
  float arrowTurn = 0;
  float arrowWidth = 1;
  TweenHandle groupTween, arrowTween, bottomTween;
};

}  // namespace pf
