#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;

// The pause window of a level test-played from the editor: the HUD's pause button opens it in
// editor mode. Resume, replay (through the level's quit confirmation), back to the map or
// back to the editor on the same level and variant, or photograph every level of the level-file
// folder on the board.
class EditorPauseWindow final : public WindowBase {
 public:
  static constexpr const char* kType = "EditorPauseWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr const char* kReplayWindow = "ReplayWindow";

  static void Fill(Node& window);

  void Close_Click();
  void RePlay_Click();
  void ToMain_Click();
  void ToEditor_Click();
  void ScreenShot_Click();

  Button* mButtonClose = nullptr;
  Button* mButtonRePlay = nullptr;
  Button* mButtonToMain = nullptr;
  Button* mButtonToEditor = nullptr;
  Button* mButtonScreenShot = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pf
