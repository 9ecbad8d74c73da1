#pragma once
#include "frame/windows/window_base.hpp"
#include "level_ui/no_pet_level_preview_window.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Leaving a bonus level, or losing one: the three start boosters to choose and Retry, which
// plays the same bonus level again in the same scene; close goes back to the map. The lost
// form (NoPetFailWindow) also reports the result and plays the losing cues.
class NoPetReplayWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NoPetReplayWindow";
  static constexpr const char* kFailType = "NoPetFailWindow";
  static constexpr int kSortingOrder = 150;

  static void RegisterWindows();
  static void FillReplay(Node& window);
  static void FillFail(Node& window);
  // The open one of the two, or null.
  static NoPetReplayWindow* Instance();

  explicit NoPetReplayWindow(bool lost) : lost_(lost) {}
  void Replay_Click();
  void Close_Click();
  void Toggle(ItemKind kind) { choice_.Toggle(kind); }
  const std::vector<PropSelectInfo>& Selections() const { return choice_.Selections(); }
  bool Lost() const { return lost_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonReplay = nullptr;
  Text* mTextReplay = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void Fill(Node& window, bool lost);
  void ApplyTexts();

  bool lost_;
  bool leaving_ = false;
  NoPetBoosterChoice choice_;
};

}  // namespace pf
