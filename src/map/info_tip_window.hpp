#pragma once
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

enum class InfoTipButtonMode { one_button = 0, two_button = 1 };

// A message box: a title, a text and one or two buttons. Either button hides the box and runs
// its callback; the back key cancels only while the cancel button shows.
class InfoTipWindow : public WindowBase {
 public:
  static constexpr const char* kType = "InfoTipWindow";
  static constexpr int kSortingOrder = 600;
  using Callback = std::function<void()>;

  static void Fill(Node& window);

  // The description is shown as given; the title and labels are text keys (a key without a
  // text leaves the template's).
  void Setup(InfoTipButtonMode mode, Callback confirm, Callback cancel, const std::string& titleKey,
             const std::string& desc, const std::string& confirmKey, const std::string& cancelKey);
  void Confirm_Click();
  void Cancel_Click();
  void OnBack();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonConfirm = nullptr;
  Text* mTextConfirm = nullptr;
  Button* mButtonCancel = nullptr;
  Text* mTextCancel = nullptr;
  Node* mLeft = nullptr;
  Node* mMid = nullptr;
  Node* mRight = nullptr;
  Callback onConfirm;
  Callback onCancel;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool setUp_ = false;
};

}  // namespace pf
