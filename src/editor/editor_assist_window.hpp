#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// Developer shortcuts on the main screen: into the editor, 9999 coins, every level open, the
// save wiped, the map's level marker moved. Its buttons answer only in this game's own build
// or in editor mode.
class EditorAssistWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorAssistWindow";
  static constexpr int kSortingOrder = 430;
  static constexpr const char* PackName = "com.popfall.game";
  static constexpr int kGold = 9999;

  static void Fill(Node& window);

  void Editor_Click();
  void AddGold_Click();
  void LevelOpen_Click();
  void DataClear_Click();
  void SetMapPosition(const std::string& text);
  void Close_Click();
  bool Wired() const { return wired_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonEditor = nullptr;
  Button* mButtonAddGold = nullptr;
  Button* mButtonLevelOpen = nullptr;
  Button* mButtonDataClear = nullptr;
  Button* mButtonClose = nullptr;
  EditorInputField* mInputField_Pos = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool wired_ = false;
};

}  // namespace pf
