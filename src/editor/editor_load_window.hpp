#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// Names a level file of the level-file folder and loads it into the editor (Load) or saves
// the edited level under that name (Save). The name is a bare file name without extension:
// letters, digits, "_" and "-" only, so a typed name never leaves the folder.
class EditorLoadWindow final : public WindowBase {
 public:
  static constexpr const char* kType = "EditorLoadWindow";
  static constexpr int kSortingOrder = 450;
  static constexpr double kCloseDelay = 0.3;

  static void Fill(Node& window);
  static bool IsFileName(const std::string& name);

  void Load_Click();
  void Cancel_Click();

  EditorInputField* mInputField_FileName = nullptr;
  Button* mButtonLoad = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class EditorSaveWindow final : public WindowBase {
 public:
  static constexpr const char* kType = "EditorSaveWindow";
  static constexpr int kSortingOrder = 450;
  static constexpr double kCloseDelay = 0.3;

  static void Fill(Node& window);

  void Save_Click();
  void Cancel_Click();

  EditorInputField* mInputField_FileName = nullptr;
  Button* mButtonSave = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf
