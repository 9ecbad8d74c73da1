#pragma once
#include <functional>
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// What the push-level windows share: their art folder, texts by key, and the notice frame.
namespace push_level_ui {
std::string Art(const std::string& name);
void Click();
void Key(Text* t, const char* key);
void ButtonKey(Button* b, const char* key);
void Show(Node* n, bool on);
// A notice: the picture, title, description, Continue and close.
void BuildNoticeFrame(Node& window, int sortingOrder, const std::string& picture);
}  // namespace push_level_ui

// A notice of a push-level event before it opens: Continue, close and the back key hand on.
class PushLvNoticeWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  PushLvNoticeWindow(const char* type, const char* titleKey, const char* descKey)
      : type_(type), titleKey_(titleKey), descKey_(descKey) {}

  void SetCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  const char* type_;
  const char* titleKey_;
  const char* descKey_;
  std::function<void()> close_;
  bool closing_ = false;
};

}  // namespace pf
