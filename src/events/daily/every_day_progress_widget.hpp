#pragma once
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The victory screen's day-task panel: the task's mark and its progress to the final target,
// counted up once the won level has been added.
class EveryDayProgressWidget : public Component {
 public:
  static constexpr float kCountSeconds = 0.5f;
  static constexpr double kDelay = 1;
  static EveryDayProgressWidget* Current;

  // The panel under the victory screen's panel.
  static Node* Make(Node& parent);
  ~EveryDayProgressWidget() override;

  void ShowNow() { RefreshUI(false); }
  void RefreshAfterDelay();
  void RefreshUI(bool animate);
  int Shown() const { return shown_; }
  void Bind();

  std::vector<Node*> mTargetList;
  Text* mTextProgress = nullptr;
  Image* mImageProgress = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  int shown_ = 0;
  bool bound_ = false;
};

}  // namespace pf
