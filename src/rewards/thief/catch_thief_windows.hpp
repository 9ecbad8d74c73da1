#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class CatchThiefPrizeElement;
class Image;
class Node;
class Text;

// The fade both windows open and close with: the close button shows once faded in, and a close
// (button or back key) runs once, fades out and then calls on.
class CatchThiefFade {
 public:
  void Bind(CanvasGroup* group, Button* close) {
    group_ = group;
    close_ = close;
  }
  void Open(const void* owner);
  void Close(const void* owner, std::function<void()> then);
  void Stop() { fade_.Stop(); }

 private:
  CanvasGroup* group_ = nullptr;
  Button* close_ = nullptr;
  TaskHandle fade_;
  bool closing_ = false;
};

// A new thief on the map, with the time left today.
class CatchThiefStartWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CatchThiefStartWindow";
  static constexpr int kSortingOrder = 300;
  static void Fill(Node& window);

  void SetCloseCallback(std::function<void()> closed) { closeCallback_ = std::move(closed); }
  void UpdateCountDown();
  void OnCloseClick();

  CanvasGroup* mCanvasGroup = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void()> closeCallback_;
  CatchThiefFade fade_;
  TaskHandle countDown_;
};

// A caught thief: its prizes granted and listed, and the piggy pieces filling towards 15; the
// 15th piece flies a piggy token into the home screen's piggy bank button on the way out.
class CatchThiefEndWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CatchThiefEndWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr int kPrizeCells = 3;
  static void Fill(Node& window);

  void SetCloseCallback(std::function<void()> closed) { closeCallback_ = std::move(closed); }
  void RefreshPiggyPieces(bool animate);
  void OnCloseClick();

  CanvasGroup* mCanvasGroup = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<CatchThiefPrizeElement*> mElementList;
  Node* mPiggyBank = nullptr;
  Image* mPiggyProgress = nullptr;
  Text* mTextPiggy = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPrizes();
  void RunClose();

  std::function<void()> closeCallback_;
  CatchThiefFade fade_;
  TaskHandle piecesLater_;
};

}  // namespace pf
