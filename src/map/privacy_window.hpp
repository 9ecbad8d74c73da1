#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The privacy and terms notice: links to the two web pages, Accept (recorded) and Close
// (nothing recorded). The back key closes.
class PrivacyWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PrivacyWindow";
  static constexpr int kSortingOrder = 500;
  static constexpr const char* kPrivacyUrl = "https://popfall.example/privacy";
  static constexpr const char* kTermsUrl = "https://popfall.example/terms";
  // The link row: each link is as wide as its text, 100 units of gaps, no wider than this.
  static constexpr float kRowGap = 100, kRowMaxWidth = 450, kRowHeight = 60, kUnderlineHeight = 2;

  static void Fill(Node& window);
  // Scale of a link row of that width.
  static float RowScale(float rowWidth) { return rowWidth > kRowMaxWidth ? kRowMaxWidth / rowWidth : 1.f; }

  void RefreshTexts();
  void Privacy_Click();
  void Terms_Click();
  void Accept_Click();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonPrivacy = nullptr;
  Button* mButtonTerms = nullptr;
  Button* mButtonAccept = nullptr;
  Button* mButtonClose = nullptr;
  Text* mTextPrivacy = nullptr;
  Text* mTextTerms = nullptr;
  Node* mUnderLine_Privacy = nullptr;
  Node* mUnderLine_Terms = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LayOutLinks();
};

}  // namespace pf
