#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The two ends of a level played against the clock: won after Stop, or the time ran out. Both
// say so and take the player back to the map.
class TimeLimitedEndWindow : public WindowBase {
 public:
  static constexpr const char* kWinType = "SmallGameWinWindow";
  static constexpr const char* kFailType = "SmallGameFailWindow";
  static constexpr int kSortingOrder = 200;

  static void RegisterWindows();
  static void FillWin(Node& window);
  static void FillFail(Node& window);

  explicit TimeLimitedEndWindow(bool won) : won_(won) {}
  void Continue_Click();
  bool Won() const { return won_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextContinue = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  static void Fill(Node& window, bool won);
  void ApplyTexts();

  bool won_;
  bool leaving_ = false;
};

}  // namespace pf
