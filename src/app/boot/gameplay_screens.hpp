#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/core/board_screens.hpp"
#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "level_ui/start_prop_window.hpp"

namespace pf {

class BoardElementViews;
class GamePlay;
class Image;
class Node;
class Text;

// Stands in for the in-level HUD and the end screens until those windows exist: a top strip
// with the level number, the moves left and the goals with what is still to collect; the
// leftover-moves bonus played on the board; and a short notice (won, lost, level rejected)
// before the player goes back to the map.
class GameplayScreens : public BoardScreens {
 public:
  static constexpr float kStripHeight = 170;       // canvas pixels at the top of the screen
  static constexpr int kHudSortingOrder = 10;       // under every window
  static constexpr float kMissileInterval = 0.12f;  // seconds between bonus missiles
  static constexpr double kNoticeSeconds = 1.5;     // the result stays this long before the map
  static constexpr int kMaxGoals = 4;

  GameplayScreens(GamePlay& board, BoardElementViews& views);
  ~GameplayScreens() override;
  // Builds the strip and the notice under the scene's root.
  void Build(Node& root);
  // One frame: the bonus, the strip's numbers, the way back to the map.
  void Update(float dt);
  // The bonus is playing or the level's end is being shown.
  bool BonusRunning() const { return bonus_ != Bonus::none; }
  // Where the moves counter is on the screen: the end-of-level missiles leave from it.
  std::optional<Vec2> MovesScreenPoint() const;
  bool Leaving() const { return leaveIn_ >= 0; }
  bool NoticeShown() const;

  void OpenLevelHud(GamePlay& board, bool timeLimited) override;
  // The goal dialog, then the start sequence when there is something to start with.
  void OpenGoalDialog(std::function<void()> closed) override;
  void OpenStartBoosters(std::function<void()> finished) override;
  bool StartBoostersBusy() const override;
  // The goal dialog shows or the start sequence runs: the level has not begun for the player.
  bool LevelStarting() const;
  // Where a cell's centre is on the screen (set by the scene, which owns the board camera).
  std::function<std::optional<Vec2>(GridPos)> cellScreenPoint;
  // Seconds the scene has been playing (set by the scene).
  std::function<double()> playTime;
  void OpenEndRockets(std::function<void()> done) override;
  void OpenVictory() override { EndWith("GameplayLevelWon"); }
  void OpenFail() override { EndWith("GameplayLevelLost"); }
  void OpenGoldVictory() override { EndWith("GameplayLevelWon"); }
  void ShowLevelError(std::string_view message) override;
  // The board fired the aimed in-level booster: the booster bar spends it (and the hammer strikes).
  void UseBooster(int kind, GridPos cell) override;
  // Where a cell is on the screen (the scene's board camera).
  void SetCellToScreen(std::function<Vec2(GridPos)> cellToScreen) { cellToScreen_ = std::move(cellToScreen); }
  // Why the level was not played ("" while none was refused): the driver's answer.
  const std::string& LevelError() const { return levelError_; }

 private:
  enum class Bonus { none, missiles, boosters };
  struct Goal {
    Node* node = nullptr;
    Image* icon = nullptr;
    Text* count = nullptr;
    int shown = -1;
  };
  bool BoardIdle() const;
  void UpdateBonus(float dt);
  void RefreshStrip(bool force);
  void EndWith(const char* key);
  void ApplyTexts();

  GamePlay& board_;
  BoardElementViews& views_;
  Node* strip_ = nullptr;
  Text* mTextLevel = nullptr;
  Text* mTextMoves = nullptr;
  Node* mNotice = nullptr;
  Text* mTextNotice = nullptr;
  std::vector<Goal> goals_;
  int shownMoves_ = -1;
  std::string levelText_;
  const char* noticeKey_ = nullptr;
  std::string levelError_;

  StartPropHost startHost_;
  Bonus bonus_ = Bonus::none;
  std::vector<GridPos> missiles_;
  float missileTimer_ = 0;
  std::function<void()> bonusDone_;
  double leaveIn_ = -1;
  std::function<Vec2(GridPos)> cellToScreen_;
};

}  // namespace pf
