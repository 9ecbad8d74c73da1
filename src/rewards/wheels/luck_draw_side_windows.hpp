#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The lucky draw's rules, opened from the draw window.
class LuckDrawDetailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LuckDrawDetailWindow";
  static constexpr int kSortingOrder = 420;
  static void Fill(Node& window);
  void SetCloseCallback(std::function<void()> fn) { closed_ = std::move(fn); }
  void Close();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonOK = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  std::function<void()> closed_;
  bool closing_ = false;
};

// The advance notice of the draw: when it runs and what it pays.
class LuckDrawNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LuckDrawNoticeWindow";
  static constexpr int kSortingOrder = 410;
  static void Fill(Node& window);
  // Set or cleared by the opener after the window is shown; runs once on close.
  std::function<void()> mCloseCallback;
  void Close();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextTime = nullptr;
  Text* mTextBiggest = nullptr;
  Text* mTextGold_1 = nullptr;
  Text* mTextGold_2 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  bool closing_ = false;
};

}  // namespace pf
