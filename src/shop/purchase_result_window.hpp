#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

enum class PurchaseResult { none = 0, success = 1, no_connection = 2, cancel = 3, error = 4 };

// How a purchase ended: success, cancelled, failed, no connection; and the confirmations of
// the sign-in and pass-token purchases. Continue and the back key close it.
class PurchaseResultWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PurchaseResultWindow";
  static constexpr int kSortingOrder = 700;

  static void Fill(Node& window);
  // Opens the window with a result (and the store's message for an error).
  static void Open(PurchaseResult result, const std::string& message = {});

  void SetResult(PurchaseResult result);
  void SetResultWithMessage(PurchaseResult result, const std::string& message);
  void ShowMonthSignSuccess();
  void ShowTokenSuccess();
  void Continue_Click();
  const std::string& ErrorMessage() const { return message_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTexts(const char* title, const char* desc);
  std::string message_;  // kept between openings
  bool closing_ = false;
};

}  // namespace pf
