#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Text;

// A short notice of where the mini-game opens: it fades in, stays two seconds and goes by
// itself. No flow of the game opens it; the driver's `open SmallGameNoticeWindow` does.
class SmallGameNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameNoticeWindow";
  static constexpr int kSortingOrder = 240;
  static constexpr float kFadeSeconds = 0.5f, kStaySeconds = 2;

  static void Fill(Node& window);
  void Show(std::function<void()> closeCallback);

  CanvasGroup* mCanvasGroup = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  std::function<void()> close_;
  float t_ = 0;
  bool running_ = false;
};

// The mini-game's small entry: shown while a stage waits; its tap does nothing. No screen of the
// game places it; the driver's `open SmallGameEntryButton` shows it in a corner.
class SmallGameEntryButton : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameEntryButton";
  static constexpr int kSortingOrder = 40;
  static SmallGameEntryButton* Instance;

  static void Fill(Node& window);
  void RefreshStatus();

  Node* mGroup = nullptr;
  Button* mButtonPlay = nullptr;
  Text* mTextTitle = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  void ApplyTitle();
  float wait_ = 0;
};

}  // namespace pf
