#pragma once
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;

// One text field handed to a callback on confirm; emptied whenever it shows or hides.
class EditorExtraMessage final : public WindowBase {
 public:
  static constexpr const char* kType = "EditorExtraMessage";
  static constexpr int kSortingOrder = 450;
  static constexpr double kCloseDelay = 0.3;

  static void Fill(Node& window);
  void SetCallback(std::function<void(const std::string&)> callback) { callback_ = std::move(callback); }
  void Confirm_Click();

  EditorInputField* mInputField_Info = nullptr;
  Button* mButtonConfirm = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void(const std::string&)> callback_;
};

}  // namespace pf
