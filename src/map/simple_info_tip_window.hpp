#pragma once
#include <string>

#include "engine/motion/tween_handle.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// A one-line notice that pops up, rises and goes by itself. The window stays open and is
// reused: each ShowTip restarts the animation with its text (already localised by the caller).
// It takes no back key, so the key reaches the windows below.
class SimpleInfoTipWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SimpleInfoTipWindow";
  static constexpr int kSortingOrder = 800;
  // Canvas units, y down: it starts below the centre and rises above it.
  static constexpr float kStartY = 60, kPopY = 44, kEndY = -36;
  static constexpr float kStartScale = 0.1f;
  static constexpr float kPopSeconds = 0.2f, kRiseSeconds = 1.0f, kHoldSeconds = 1.0f;

  static void Fill(Node& window);
  // Opens the tip window and shows `text` in it.
  static void Show(const std::string& text);

  void ShowTip(const std::string& text);
  bool TipShown() const;

  Text* mTextTip = nullptr;
  TweenHandle tipSequence;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnTipDone();
};

}  // namespace pf
