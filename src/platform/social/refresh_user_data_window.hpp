#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The notice after a cloud restore that changed the player's data: the progress, coins and
// boosters of the account are now on this device. OK (or the back key) closes it.
class RefreshUserDataWindow : public WindowBase {
 public:
  static constexpr const char* kType = "RefreshUserDataWindow";
  static constexpr int kSortingOrder = 540;
  static constexpr const char* kOpenSound = "login_data_restored";

  static void Fill(Node& window);

  void OK_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonOK = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  bool closing_ = false;
};

}  // namespace pf
