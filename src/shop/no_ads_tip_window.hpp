#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Tells the player no rewarded video is ready right now; close, continue and back close it.
class NoAdsTipWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NoAdsTipWindow";
  static constexpr int kSortingOrder = 700;

  static void Fill(Node& window);
  void Close();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void SetTexts();
  bool closing_ = false;
};

}  // namespace pf
