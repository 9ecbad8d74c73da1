#pragma once
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;
class TextInputField;

// The order entry: the player types an order id on the window's keys and claims it.
class OrderWindow : public WindowBase {
 public:
  static constexpr const char* kType = "OrderWindow";
  static constexpr int kSortingOrder = 450;
  static constexpr std::size_t kMaxIdLength = 24;
  // The keys, in rows; the shift key switches letters between upper and lower case.
  static constexpr const char* kKeyRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM_"};

  static void Fill(Node& window);
  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  const std::string& Input() const;
  void SetInput(std::string text);
  void Type(char key);
  void Get_Click();
  void Close();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonGet = nullptr;
  Button* mButtonClose = nullptr;
  Text* mInputField_Order = nullptr;
  Text* mTextTip = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void SetTexts();
  void ShowTip(const char* key);
  void RefreshKeys();
  TextInputField* field_ = nullptr;
  bool lower_ = false;
  bool closing_ = false;
  std::function<void()> closeCallback_;
};

}  // namespace pf
