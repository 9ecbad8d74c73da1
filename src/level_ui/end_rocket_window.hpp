#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_handle.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class GamePlay;
class GoldGetWidget;
class Image;
class Node;
class Text;

// What the bonus needs of the scene it plays in.
struct EndRocketHost {
  GamePlay* board = nullptr;
  // No fall, effect, input lock or view animation is running.
  std::function<bool()> boardIdle;
  // Canvas point of the HUD's moves counter; screen point of a cell's centre.
  std::function<std::optional<Vec2>()> movesCanvasPoint;
  std::function<std::optional<Vec2>(GridPos)> cellScreenPoint;
};

// The end-of-level bonus: the win logo with the coins the level paid, then every move left
// flies as a missile from the moves counter to a random cube, which turns into a rocket; then
// every booster on the board fires, one after another; once the board has settled the window
// hides and its close callback leads to the victory. A tap anywhere skips it and pays its score.
class EndRocketWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EndRocketWindow";
  static constexpr int kSortingOrder = 200;  // over the HUD, under the pop-ups
  static constexpr double kLogoSeconds = 2.3;
  static constexpr double kMissileInterval = 0.2;
  static constexpr float kMissileFlight = 1.f;
  static constexpr double kBeforeBoosters = 1.5;
  static constexpr double kBoosterInterval = 0.35;
  static constexpr float kBackdropAlpha = 0.6f;

  static EndRocketWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  static void SetHost(EndRocketHost* host) { sHost = host; }

  EndRocketWindow();
  ~EndRocketWindow() override;

  void SetCloseCallback(std::function<void()> done) { closeCallback = std::move(done); }
  // A missile reached its cube.
  void OnMissileHit(GridPos cell);
  void OnSkip();
  bool Shown() const;
  int MissilesInFlight() const;

  Image* mImageBG = nullptr;
  GoldGetWidget* mGoldGetWidget = nullptr;
  Node* mLogo = nullptr;
  Button* mButtonSkip = nullptr;
  Text* mTextSkip = nullptr;
  std::vector<GridPos> targets;
  std::vector<Node*> missiles;
  std::function<void()> closeCallback;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task ShowAnimation();
  Task CreateElement();
  Task FireBoosters(bool sorted);
  Task WaitSettled();
  void LaunchMissile(GridPos cell, Vec2 from);
  void HideLogo();
  void CloseAndContinue();
  void ApplyTexts();
  Vec2 ScreenToCanvas(Vec2 screen) const;

  static EndRocketWindow* sInstance;
  static EndRocketHost* sHost;
  TaskHandle sequence_;
  TweenHandle skipPulse_;
  bool closing_ = false;
};

}  // namespace pf
