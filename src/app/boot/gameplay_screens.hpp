#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/core/board_screens.hpp"
#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "level_ui/end_rocket_window.hpp"
#include "level_ui/start_prop_window.hpp"

namespace pf {

class BoardElementViews;
class GamePlay;
class Node;
class Text;

// The gameplay scene's windows: the in-level HUD (GameWindow) opened when the level starts, the
// leftover-moves bonus (EndRocketWindow) and the victory screen, and, until the other end screens
// exist, a short notice (lost, level rejected) before the player goes back to the map.
class GameplayScreens : public BoardScreens {
 public:
  static constexpr int kNoticeSortingOrder = 20;    // over the HUD, under every other window
  static constexpr double kNoticeSeconds = 1.5;     // the result stays this long before the map

  GameplayScreens(GamePlay& board, BoardElementViews& views);
  ~GameplayScreens() override;
  // Builds the notice under the scene's root.
  void Build(Node& root);
  // Screen point of a cell's centre (the scene's board camera): the HUD's gift box starts
  // there and the hammer strikes there.
  void SetCellToScreen(std::function<std::optional<Vec2>(GridPos)> fn) { cellToScreen_ = std::move(fn); }
  // Seconds the scene has been playing (set by the scene): the level really starts when the
  // start sequence ends.
  void SetPlayTime(std::function<double()> fn) { playTime_ = std::move(fn); }
  // One frame: the way back to the map.
  void Update(float dt);
  // The bonus is playing or the level's end is being shown.
  bool BonusRunning() const;
  // Where the moves counter is on the screen: the end-of-level missiles leave from it.
  std::optional<Vec2> MovesScreenPoint() const;
  bool Leaving() const { return leaveIn_ >= 0; }
  bool NoticeShown() const;

  void OpenLevelHud(GamePlay& board, bool timeLimited) override;
  void ShowGiftBox(GridPos from) override;
  // The goal dialog, then the start sequence when there is something to start with.
  void OpenGoalDialog(std::function<void()> closed) override;
  void OpenStartBoosters(std::function<void()> finished) override;
  bool StartBoostersBusy() const override;
  // The goal dialog shows or the start sequence runs: the level has not begun for the player.
  bool LevelStarting() const;
  void OpenEndRockets(std::function<void()> done) override;
  // Out of moves: the continue offer, which ends in AcceptContinue or DeclineContinue.
  void OfferContinue(GamePlay& board) override;
  // Each first offers the coins of a gift box left unopened.
  void OpenVictory() override;
  void OpenFail() override;
  void OpenGoldVictory() override;
  // The timed level's clock window: its trails hold the move, the clock can run out, and Stop
  // is offered once every goal is met.
  bool TimeLimitedPending() const override;
  bool TimeUp() const override;
  void EnableTimeLimitedStop() override;
  void ShowLevelError(std::string_view message) override;
  // Guides: opened by type; the data-driven one is handed its record as it opens; the board's
  // accepted taps advance those that follow the board.
  void OpenGuideWindow(std::string_view type) override;
  void ShowSimpleGuide(const GuideData& data) override;
  void OpenPropGuide() override;
  void GuideNext() override;
  // The level ends: the prop and combination guides go with the other level windows.
  void HideLevelWindows() override;
  // The board fired the aimed in-level booster: the booster bar spends it (and the hammer strikes).
  void UseBooster(int kind, GridPos cell) override;
  // Why the level was not played ("" while none was refused): the driver's answer.
  const std::string& LevelError() const { return levelError_; }

 private:
  bool BoardIdle() const;
  void EndWith(const char* key);
  void ApplyTexts();

  GamePlay& board_;
  BoardElementViews& views_;
  Node* mNotice = nullptr;
  Text* mTextNotice = nullptr;
  std::function<std::optional<Vec2>(GridPos)> cellToScreen_;
  std::function<double()> playTime_;
  StartPropHost startHost_;
  EndRocketHost rocketHost_;
  const char* noticeKey_ = nullptr;
  std::string levelError_;

  double levelStartedAt_ = 0;
  bool victoryPending_ = false;  // the bonus has ended and the victory is on its way
  double leaveIn_ = -1;
};

}  // namespace pf
