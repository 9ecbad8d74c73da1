#pragma once
#include <functional>
#include <optional>

#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/flight_layer.hpp"

namespace pf {

class Button;
class GamePlay;
class Image;
class Node;
class Text;

// The screen of a level played against a clock, in place of the HUD: the first goal's progress
// with a marker the counted pieces trail to, the clock with its bar going from green to red and
// a blinking alert in the last ten seconds, Stop (which wins once every goal is met) and close.
// Running out of time fails the level a second after the clock shows zero.
class TimeLimitedLevelGamingWindow : public WindowBase {
 public:
  static constexpr const char* kType = "TimeLimitedLevelGamingWindow";
  static constexpr const char* kWinWindow = "SmallGameWinWindow";
  static constexpr const char* kFailWindow = "SmallGameFailWindow";
  static constexpr const char* kStopTipKey = "CollectAllGoalsToStop";
  static constexpr int kSortingOrder = 10;  // where the HUD stands
  static constexpr int kAlertSeconds = 10;
  static constexpr int kFloorSeconds = 5;  // with the clock switched off it stops here
  static constexpr float kMarkerSpan = 446;  // the goal bar's length
  static constexpr float kTrailSpeed = 800;  // canvas units a second
  static constexpr float kTipSeconds = 2;

  static void Fill(Node& window);
  static void RegisterWindow();
  static TimeLimitedLevelGamingWindow* Instance();
  // Opens the window for the board's timed level (the HUD goes).
  static void OpenFor(GamePlay& board, CollectBoardLink link);
  // The music speeds up as the time runs out: 1 at full time, 1.2 at none.
  static float MusicPitch(float fraction);
  // Green at full, yellow at half, red at none.
  static Color TimeBarColor(float fraction);
  // remaining / limit, 0 for a limit of 0 or less.
  static float TimeFraction(int remaining, int limit);

  void Bind(GamePlay* board, CollectBoardLink link);
  bool HasPending() const { return pendingCount > 0; }
  void ResetPending();
  void RefreshProgress();
  // One counted goal piece of the target slot at the cell: it trails to the marker.
  void AddTrail(int slot, GridPos at);
  void EnableStop();
  void Restart();
  void Stop_Click();
  void Close_Click();
  bool TimeUp() const { return timeUp; }
  int Remaining() const { return remaining_; }
  bool StopEnabled() const { return stopEnabled; }
  bool Winning() const { return winning_; }

  bool timeUp = false;
  bool stopEnabled = false;
  int pendingCount = 0;
  Button* mButtonClose = nullptr;
  Image* mTimeProgress = nullptr;
  Text* mTextCountDown = nullptr;
  Image* mTargetProgress = nullptr;
  Text* mTextTargetNum = nullptr;
  Button* mButtonStop = nullptr;
  Node* mHandTip = nullptr;
  Text* mTextStop = nullptr;
  Node* mTargetObject = nullptr;
  Node* mAlertEffect = nullptr;
  Node* mTipStop = nullptr;
  Node* mContent = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshTexts();
  void StartClock();
  void Tick();
  void SetTimeBar(float fraction);
  void SetStopTakesTaps(bool on);
  void MoveTargetMarker();
  void OnTrailArrived(int slot, FlightPoint at);
  void PlayCollectEffect(FlightPoint at);
  void ToWin();
  bool GuideShown() const;
  bool TargetsComplete() const;

  GamePlay* board_ = nullptr;
  CollectBoardLink link_;
  int limit_ = 0;
  int remaining_ = 0;
  bool clockRunning_ = false;
  bool winning_ = false;
  float tickIn_ = 0;
  float failIn_ = -1;
  float tipIn_ = -1;
  int generation_ = 0;  // trails of an earlier start land nowhere
};

}  // namespace pf
