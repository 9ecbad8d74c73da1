#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Asks before the missing stars of the row being filled are bought with coins (50 each).
class PassBuyStarWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PassBuyStarWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);

  void Setup(std::function<void()> confirm, int stars);
  void RefreshTexts();
  void OnCloseClick();
  void OnBuyClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextBuy = nullptr;
  Text* mTextGoldNum = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> confirm_;  // kept after use
  int stars_ = 0;
};

// The pass explained in four paragraphs; opened by the pass window's rule button.
class PassDetailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PassDetailWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  void RefreshTexts();
  void OnCloseClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

// The longer rules of the pass in a scrolled text (no control of the pass opens it).
class PassRuleWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PassRuleWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kParagraphs = 8;
  static void Fill(Node& window);
  void RefreshTexts();
  void OnCloseClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Node* mContent = nullptr;
  Text* mTextDesc = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace pf
