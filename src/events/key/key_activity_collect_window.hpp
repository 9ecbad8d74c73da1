#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class KeyActivityCollectWindow;

// One flying key.
class KeyActivityCollectElement : public Component {
 public:
  KeyActivityCollectWindow* mRoot = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  void Fly(const std::vector<Vec2>& points);
};

// The overlay that flies a key a newly won level gave into the home screen's key button; one
// key a map entry, whatever the number of keys not yet shown.
class KeyActivityCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "KeyActivityCollectWindow";
  static constexpr int kSortingOrder = 600;
  static KeyActivityCollectWindow* Current;
  static void Fill(Node& window);

  KeyActivityCollectWindow();
  ~KeyActivityCollectWindow() override;

  void Play(std::function<void()> done);
  void OnArrived();
  int Flying() const { return flying_; }

  Button* mBlock = nullptr;

 protected:
  void Awake() override;

 private:
  void Finish();
  int flying_ = 0;
  std::function<void()> done_;
};

}  // namespace pf
