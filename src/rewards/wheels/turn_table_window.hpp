#pragma once
#include <vector>

#include "frame/windows/window_base.hpp"
#include "rewards/wheels/turn_table_manager.hpp"
#include "rewards/wheels/wheel_spin_state.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The prize wheel: eight slots spun for coins or a rewarded video. The prize is drawn, paid and
// granted at payment; the spin only shows it, so ending the game mid-spin keeps the prize.
class TurnTableWindow : public WindowBase {
 public:
  static constexpr const char* kType = "TurnTableWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kButtonOffset = 142;
  static constexpr const char* kShopTag = "L4";
  static constexpr const char* kVideoKey = "spin";
  static TurnTableWindow* Instance;
  static void Fill(Node& window);
  // Clockwise turn from rest that brings slot `s` under the pointer.
  static float GoalDegrees(int slot) { return (float(slot) + 1.5f) * 45.f; }

  TurnTableWindow();
  ~TurnTableWindow() override;

  // A video asked for by this window was watched.
  void OnAdSpinRewarded();
  void Close_Click();
  void AdsTurn_Click();
  void GoldTurn_Click();
  bool Spinning() const { return spin_.Spinning(); }
  // True from a tap on the video button until its video pays or the window goes.
  bool WaitingForVideo() const { return waitingVideo_; }

  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Node* mTable = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonTurn_Ads = nullptr;
  Button* mButtonTurn_Gold = nullptr;
  Text* mTextTurn_Gold = nullptr;
  Node* mBlack_Ads = nullptr;
  Node* mBlack_Gold = nullptr;
  Text* mTextFreeSpin = nullptr;
  Text* mTextPrice = nullptr;
  Node* mButtonPos = nullptr;
  std::vector<Image*> mIconList;
  std::vector<Text*> mTextNumList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshSlots();
  void RefreshTexts();
  void RefreshButtons();
  void RefreshUI();
  void StartSpin();
  void GetPrizeItem();
  void ShowCloseButton();
  void PlaceGold(float offset);
  WheelSpinner spin_;
  TurnTableSpinKind kind_ = TurnTableSpinKind::free;
  bool waitingVideo_ = false, closing_ = false;
};

}  // namespace pf
