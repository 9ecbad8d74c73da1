#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class EveryDayCollectWindow;
class Text;

// One flying task icon with its "+n".
class EveryDayCollectElement : public Component {
 public:
  EveryDayCollectWindow* mRoot = nullptr;
  Text* mTextNum = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  void Fly(const std::vector<Vec2>& points, int count);
};

// The overlay that flies the day task's icon from where the last level's progress shows into
// the home screen's day-task button, whose bar then fills up.
class EveryDayCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EveryDayCollectWindow";
  static constexpr int kSortingOrder = 600;
  static EveryDayCollectWindow* Current;
  static void Fill(Node& window);

  EveryDayCollectWindow();
  ~EveryDayCollectWindow() override;

  void Play(EveryDayTaskKind kind, int count, std::function<void()> done);
  void OnArrived();
  int Flying() const { return flying_; }

  Button* mBlock = nullptr;

 protected:
  void Awake() override;

 private:
  // The flyer of a kind: its icon (the kind's art) with its count.
  Node* MakeFlyer(EveryDayTaskKind kind);
  void Finish();
  int flying_ = 0;
  std::function<void()> done_;
};

}  // namespace pf
