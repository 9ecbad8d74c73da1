#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// "Exit?" on the back key at the home screen: Exit asks the device to end the app, Cancel (or
// the back key again) closes.
class ExitConfirmWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ExitConfirmWindow";
  static constexpr int kSortingOrder = 500;

  static void Fill(Node& window);

  void RefreshTexts();
  void Exit_Click();
  void Cancel_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonExit = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool closing_ = false;
};

}  // namespace pf
