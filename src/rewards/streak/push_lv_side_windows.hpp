#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Node;
class Text;

// Streak windows no flow opens yet; each closes itself by its name and reports to the callback
// its opener sets.

// The streak's full-screen introduction.
class TollaPushLvWindow : public WindowBase {
 public:
  static constexpr const char* kType = "TollaPushLvWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kFadeSeconds = 0.3f;
  static void Fill(Node& window);
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void OnContinueClick();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Button* mButtonPushLv = nullptr;
  Text* mTextTolla = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> close_;
  bool leaving_ = false;
};

// Play or close, with the streak's count-down.
class PushLvTipWindow_1 : public WindowBase {
 public:
  static constexpr const char* kType = "PushLvTipWindow_1";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  void SetPlayCallback(std::function<void()> fn) { play_ = std::move(fn); }
  void OnPlayClick();
  void OnCloseClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonClose = nullptr;
  Text* mTextCountDown = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> play_;  // kept after use
};

// The streak explained with Continue; its count-down stays hidden.
class PushLvTipWindow_2 : public WindowBase {
 public:
  static constexpr const char* kType = "PushLvTipWindow_2";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  void SetContinueCallback(std::function<void()> fn) { continue_ = std::move(fn); }
  void RefreshTexts();
  void OnContinueClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> continue_;  // kept after use
};

// Yes or no.
class PushLvTipWindow_3 : public WindowBase {
 public:
  static constexpr const char* kType = "PushLvTipWindow_3";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  void SetYesCallback(std::function<void()> fn) { yes_ = std::move(fn); }
  void OnYesClick();
  void OnNoClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonYes = nullptr;
  Button* mButtonNo = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> yes_;  // kept after use
};

// Fills the streak description of the text it sits on, on its first frame.
class TollaPushLvText : public Component {
 public:
  Text* mTextDesc = nullptr;

 protected:
  void Start() override;
};

// The count-down the first two tips show: the streak cap as minutes and seconds, empty while locked.
std::string PushLvCountDownText();

}  // namespace pf
