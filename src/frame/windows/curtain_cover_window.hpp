#pragma once
#include <functional>
#include <vector>

#include "frame/windows/cover_fade.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// A cover that shows for about 1.7 s and calls back while the screen is covered (the next
// level starts behind it without leaving the board scene). Opened through the window manager;
// the opener sets `onCovered` in the open callback.
class CurtainCoverWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CurtainCoverWindow";
  static constexpr int kSortingOrder = 900;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kTextDelaySeconds = 0.2;
  static constexpr double kCoveredSeconds = 1.0;

  // Fills a fresh window object with the layout and this component.
  static void Fill(Node& window);
  void SetCoveredCallback(std::function<void()> cb) { onCovered = std::move(cb); }

  std::vector<Node*> mImageList;
  Text* mTextLoading = nullptr;
  Node* mLoading = nullptr;
  // Runs once: cleared when it has run and when the cover hides.
  std::function<void()> onCovered;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  enum class Step { Idle, WaitFrame, FadeIn, ShowText, FadeOut };
  Step step_ = Step::Idle;
  double wait_ = 0;
  CoverFade fade_;
};

}  // namespace pf
