#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The weekend keys: the keys gathered out of ten, the chest's 5000 coins, the count-down, and
// Claim once ten keys are in.
class KeyActivityWindow : public WindowBase {
 public:
  static constexpr const char* kType = "KeyActivityWindow";
  static constexpr int kSortingOrder = 400;
  static KeyActivityWindow* Current;
  static void Fill(Node& window);

  KeyActivityWindow();
  ~KeyActivityWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshProgress();
  void RefreshTexts();
  void Close_Click();
  void Claim_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Node* mProgressGroup = nullptr;
  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextCountDown = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RunClose();
  std::function<void()> close_;
  bool leaving_ = false;
};

}  // namespace pf
