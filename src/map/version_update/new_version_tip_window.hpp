#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// A plain "new version" tip with Update and Not-now; nothing in the game opens it.
class NewVersionTipWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NewVersionTipWindow";
  static constexpr int kSortingOrder = 500;

  static void Fill(Node& window);

  void RefreshTexts();
  void Update_Click();
  void NotNow_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonToUpdate = nullptr;
  Button* mButtonNoUpdate = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool closing_ = false;
};

}  // namespace pf
