#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "platform/native/online_param_override.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;
class Text;

// One row of the override panel: a parameter's name and its override value.
class TessarOnlineParamElement : public Component {
 public:
  void Init();
  // Binds the row to an override record of the store (it must outlive the row's use).
  void SetData(OnlineParamOverride& record);
  void Refresh();
  void OnValueEdited(const std::string& text);
  const OnlineParamOverride& Data() const { return *data_; }

  Text* mTextKey = nullptr;
  EditorInputField* mInputField_Value = nullptr;

 private:
  OnlineParamOverride unbound_{OnlineParamKind::Int, ""};
  OnlineParamOverride* data_ = &unbound_;
};

// The panel of the developer window over the remote-parameter override store: the values in
// effect, a row per override and the switch between remote and local values.
class TessarOnlineParamWidget : public Component {
 public:
  static constexpr int kRows = 24;

  // The panel, hidden, under `parent`.
  static Node* Build(Node* parent);
  // One line "name value" per override, in the store's order, with what the game reads now.
  static std::string BuildInfoText();

  void BindRows();
  void RefreshTick();
  void ToggleUseLocalData();
  void Close();

  Text* mText = nullptr;
  std::vector<TessarOnlineParamElement*> mElementList;
  Button* mButtonSwitch = nullptr;
  Node* mTick = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf
