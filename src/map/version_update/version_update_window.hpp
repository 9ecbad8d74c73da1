#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The start-up invitation to update, with the prize the update brings. A forced update has no
// close button and ignores the back key, so start-up waits for the new version.
class VersionUpdateWindow : public WindowBase {
 public:
  static constexpr const char* kType = "VersionUpdateWindow";
  static constexpr int kSortingOrder = 600;
  static constexpr int kForcedStatus = 2;

  static void Fill(Node& window);

  void RefreshTexts();
  void RefreshPrize();
  void Renew_Click();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextRewards = nullptr;
  Image* mPrizeIcon = nullptr;
  Text* mTextPrizeNum = nullptr;
  Button* mButtonRenew = nullptr;
  Text* mTextRenew = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool closing_ = false;
};

}  // namespace pf
