#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// Over the victory screen when a won level opened a mini-game stage: Play starts the stage added
// last (a timed stage behind the curtain, in the running board scene); Skip leaves the victory
// screen as it was.
class SmallGameUnlockTipWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameUnlockTipWindow";
  static constexpr int kSortingOrder = 260;  // above the victory screen

  static void Fill(Node& window);
  void Play_Click();
  void Skip_Click();
  void Hide();

  Node* mUI = nullptr;
  Image* mBlack = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonSkip = nullptr;
  Text* mTextDesc = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void ApplyTexts();
  bool acted_ = false;
};

}  // namespace pf
