#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// How the bank fills (150 coins for each new star) and its bank levels.
class PiggyBankDetailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PiggyBankDetailWindow";
  static constexpr int kSortingOrder = 310;
  static void Fill(Node& window);

  void RefreshTexts();
  void OnCloseClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonOK = nullptr;
  Text* mTextEach = nullptr;
  Text* mTextEqual = nullptr;
  Text* mTextGoldNum = nullptr;
  Text* mTextDesc = nullptr;
  // Runs after it has closed (the piggy bank window shows its buttons again).
  std::function<void()> mAc_Close;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool closing_ = false;
};

}  // namespace pf
