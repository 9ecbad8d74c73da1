#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class GamePlay;
class Node;

// What every guide window shares: the step machine (reset one frame after each show, a step per
// "GuideNext", timed steps, a delayed close), the spotlight over the board and the HUD, the hand
// placed over a board cell, and the tip texts. A window's own steps are its ShowStep.
class GuideWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 60;  // over the HUD and its flights, under the pop-ups
  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr const char* kClickSound = "qox_sound_button_clicked";

  // One step further; a step the window does not know does nothing.
  void GuideNext();
  virtual void ShowStep() = 0;
  void RefreshTexts();
  // The Next button: the click sound, then one step further.
  virtual void OnNextClick();
  void DelayGuideNext(float seconds);
  // Hides the window's own object after `seconds`.
  void DelayToClose(float seconds);
  // Hides the window through the window manager at once.
  void HideNow();
  // Puts the hand over a board cell (nothing moves when the cell has no screen point).
  void PlaceHand(GridPos cell);
  bool Pending() const { return resetPending_ || !timers_.empty(); }
  const std::string& Type() const { return type_; }

  // A step with nothing to point at: the board, the HUD, the boosters and the settings button
  // are given back and the guide closes, so no guide can hold the level.
  void GiveBackAndClose();
  // The board in play (null without one) and the cells of its elements of a kind: busy ones
  // counted when asked, covered and locked cells never.
  static GamePlay* Board();
  static std::vector<GridPos> CellsOfKind(EItemType kind, bool includeBusy);

  // Spotlight.
  static void BlockBoard();
  static void FreeBoard();
  static void DimBoard();
  static void DimHud();
  static void RaiseCell(GridPos p);
  static void LightCell(GridPos p);
  static void LightGoals();
  static void UndimAll();
  static void Restore();
  static void LockSettingsButton();
  static void UnlockSettingsButton();
  // The colour of a UI tree, multiplied into each graphic's own colour; white gives them back.
  static void TintUi(Node* root, Color c);

  int mStep = 0;
  Node* mNext = nullptr;
  Node* mTip_1 = nullptr;
  Node* mTip_2 = nullptr;
  Node* mHand = nullptr;

 protected:
  // `type`: the window's name; tip keys in the order of the tips (empty for a tip without one).
  GuideWindow(std::string type, std::vector<std::string> tipKeys);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;
  // Windows started by their opener (no frame wait) turn this off.
  bool resetOnShow_ = true;
  // After the show-time reset ran step 0.
  virtual void AfterReset() {}
  // Sets a tip's label from a key now (the key's text, font and style; unchanged when missing).
  static void SetTipText(Node* tip, const std::string& key);
  static void Show(Node* n, bool shown);
  const std::string type_;
  std::vector<std::string> tipKeys_;
  std::string nextKey_ = "Next";  // the label of mNext, when it has one

 private:
  struct Timer {
    float left;
    std::function<void()> run;
  };
  bool resetPending_ = false;
  std::int64_t shownFrame_ = -1;
  std::vector<Timer> timers_;
};

}  // namespace pf
