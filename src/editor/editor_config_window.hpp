#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// Edits three raw fields of the edited level's header: the target text, the moves and the drop
// text. Lines of the texts show joined by ";" in their one-line fields. A save rebuilds both
// texts from the slots and the drop table, a read replaces them.
class EditorConfigWindow final : public WindowBase {
 public:
  static constexpr const char* kType = "EditorConfigWindow";
  static constexpr int kSortingOrder = 450;
  static constexpr double kCloseDelay = 0.3;

  static void Fill(Node& window);
  // "a\nb\n" <-> "a;b;" for the one-line fields.
  static std::string ToField(const std::string& text);
  static std::string FromField(const std::string& field);

  void Confirm_Click();
  void Cancel_Click();

  EditorInputField* mInputField_Target = nullptr;
  EditorInputField* mInputField_Count = nullptr;
  EditorInputField* mInputField_Drop = nullptr;
  Button* mButtonConfirm = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf
