#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class CanvasGroup;
class Image;
class Node;
class Text;

class Anniversary2022CollectWidget;

// One copy of the cube picture flying into the event's target.
class Anniversary2022CollectElement : public Component {
 public:
  static constexpr float kFlight = 0.25f;
  void Fly(Vec2 to);
  Anniversary2022CollectWidget* mRoot = nullptr;
};

// The home screen's panel that plays the cubes the last won level added into the event: the
// count (doubled on screen while the double timer ran), then up to ten copies flying into the
// target while the count runs down. It flies only what was committed and not yet shown.
class Anniversary2022CollectWidget : public Component {
 public:
  static constexpr int kMaxCopies = 10;
  static Anniversary2022CollectWidget* Instance;
  static Node* Make(Node& homeScreen);
  // Copies to fly for a count, and the seconds the count takes to run down.
  static int CopiesFor(int count);
  static float CountDownSeconds(int count);

  ~Anniversary2022CollectWidget() override;
  // Plays what waits to be shown and then runs `done`; false (and `done` not run) with nothing.
  bool Play(std::function<void()> done);
  void OnArrived();
  int Flying() const { return flying_; }

  Node* mGroup = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  Image* mImageBlack = nullptr;
  Node* mTargetIcon = nullptr;
  std::vector<Node*> mKindPictures;
  Text* mTextNum = nullptr;
  Node* mDouble = nullptr;
  Node* mLeft = nullptr;
  Node* mMid = nullptr;
  Node* mRight = nullptr;
  Node* mElementContent = nullptr;

 protected:
  void Awake() override { Instance = this; }
  void OnDisable() override;

 private:
  Task ShowCollectProcess(int count, bool doubled);
  Task CreateElement(int n);
  void Finish();
  Node* chosen_ = nullptr;
  float shown_ = 0;
  int flying_ = 0;
  std::vector<Node*> copies_;
  std::function<void()> done_;
};

}  // namespace pf
