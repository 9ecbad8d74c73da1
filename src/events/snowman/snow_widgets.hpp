#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;

class DropSnowWidget;

// One flake: falls and spins while above the widget's lower line, then rests until reused.
class DropSnowElement : public Component {
 public:
  static constexpr Vec2 kFall{-10, -100};  // units a second, y up
  static constexpr float kSpin = 90;      // degrees a second
  DropSnowWidget* mRoot = nullptr;
  Node* mSnow = nullptr;

 protected:
  void Update(const FrameClock& clock) override;
};

// Endless falling snow: every 2 s the first resting flake goes back to the top.
class DropSnowWidget : public Component {
 public:
  static constexpr double kEvery = 2;
  static constexpr float kRestBelow = 300;
  static Node* Make(Node& window);
  // One pass: the first flake below the bottom marker moves to the top; false when none rests.
  bool DropSnow();
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  std::vector<DropSnowElement*> mSnowElementList;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class CubeCollectWidget;

// One cube flying into the bar.
class CubeCollectElement : public Component {
 public:
  void Fly(Vec2 to);
  CubeCollectWidget* mRoot = nullptr;
};

// A stage prize bubble of the victory screen's cube panel.
class CubeCollectPrizeDetail : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The victory screen's panel: the cubes the won level added to the Snowman 2021 stage fly into
// its bar. It reads the count the win committed, so the commit comes first.
class CubeCollectWidget : public Component {
 public:
  static CubeCollectWidget* Instance;
  static Node* Make(Node& parent);
  // Cubes to fly and the step of each for a climb from `start` to `end`.
  static int CubesFor(int start, int end);
  static int StepFor(int start, int end, int cubes);
  ~CubeCollectWidget() override;
  // Shows the panel for the last commit; false when nothing was counted.
  bool ShowNow();
  void HideDetails();
  void Box_Click();
  void OnArrived();
  float Shown() const { return shown_; }
  float Goal() const { return goal_; }

  Node* mGroup = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  Image* mImageBlack = nullptr;
  Image* mTargetIcon = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextProgress = nullptr;
  Image* mCubeTemplate = nullptr;
  Node* mElementContent = nullptr;
  Button* mButtonBox = nullptr;
  std::vector<Node*> mDetailList;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  Task ShowCollectProcess();
  Task CreateElement();
  void Send(Node& cube);
  void ShowProgress();
  float shown_ = 0, goal_ = 0;
  int end_ = 0, target_ = 1, toCreate_ = 0, step_ = 1, flying_ = 0, speed_ = 0;
  std::vector<Node*> copies_;
};

class SnowBallCollectWindow;

// One snowball on its curve: a pop, a pause, the flight through the path's middle to its end.
class SnowBallCollectElement : public Component {
 public:
  void Fly(std::vector<Vec2> path);
  SnowBallCollectWindow* mRoot = nullptr;
};

// Snowballs flying along curved paths; the window hides when the last one lands. Nothing in the
// game opens it; opened by name it flies one snowball per remaining stage of the Snowman 2021
// event from the middle of the screen to its top (at least one).
class SnowBallCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SnowBallCollectWindow";
  static constexpr int kSortingOrder = 420;
  static void Fill(Node& window);
  void Play(int count, std::function<void()> closed);
  void OnArrived();
  int InFlight() const { return inFlight_; }
  Node* mBlock = nullptr;
  Node* mSnowBallTemplate = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  int inFlight_ = 0;
  std::function<void()> closed_;
};

}  // namespace pf
