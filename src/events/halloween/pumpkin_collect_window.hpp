#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class PumpkinCollectWindow;

// One flying pumpkin.
class PumpkinCollectElement : public Component {
 public:
  PumpkinCollectWindow* mRoot = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  // Start, bend and target, in screen points.
  void Fly(const std::vector<Vec2>& points);
  void OnArrived();
};

// The pumpkins the levels won since they were last shown: each pops up at the middle of the
// screen and curves up to its top edge; input waits until the last has arrived.
class PumpkinCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PumpkinCollectWindow";
  static constexpr int kSortingOrder = 600;
  static constexpr int kMaxPumpkins = 5;
  static PumpkinCollectWindow* Current;
  static void Fill(Node& window);

  PumpkinCollectWindow();
  ~PumpkinCollectWindow() override;

  // `done` runs once after the last arrival.
  void Show(std::function<void()> done) { done_ = std::move(done); }
  void OnPumpkinArrived();
  int Flying() const { return flying_; }
  // The pumpkins a flight sends: the unshown progress, one at least, at most five.
  static int PumpkinsToFly();

  Button* mBlock = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Launch();
  int flying_ = 0;
  std::function<void()> done_;
};

}  // namespace pf
