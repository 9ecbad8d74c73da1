#pragma once

#include "map/version_update/version_update_layout.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The start-up invitation to update, with the prize the update brings. A forced update has no
// close button and ignores the back key, so start-up waits for the new version.
class VersionUpdateWindow : public VersionUpdatePanel {
 public:
  static constexpr const char* kType = "VersionUpdateWindow";
  static constexpr int kSortingOrder = 600;
  static constexpr int kForcedStatus = 2;

  static void Fill(Node& window);

  void RefreshTexts();
  void RefreshPrize();
  void Renew_Click();
  void Close_Click();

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
