#pragma once
#include <chrono>

#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// The frames-per-second counter in the top corner while the developer switched the display on.
// It lets every tap through and ignores the back key.
class FPSWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FPSWindow";
  static constexpr int kSortingOrder = 990;
  // The shown rate is the frames counted over this much real time.
  static constexpr double kSampleSeconds = 0.5;

  static void Fill(Node& window);
  // Counts one frame that took `seconds` of real time.
  void CountFrame(double seconds);
  int ShownRate() const { return shown_rate_; }

  Text* mTextFps = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  void Show();
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
  int frames_ = 0;
  double seconds_ = 0;
  int shown_rate_ = 0;
};

}  // namespace pf
