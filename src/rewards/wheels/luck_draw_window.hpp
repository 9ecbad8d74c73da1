#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"
#include "rewards/wheels/wheel_spin_state.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The lucky draw's wheel: ten slots with the jackpot on slot 0, drawn by a ticket, 1000 coins or
// a video. A draw is picked, paid and granted at payment; the spin only shows it. Opened by the
// map once per event in Continue mode (no drawing), else in draw mode.
class LuckDrawWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LuckDrawWindow";
  static constexpr int kSortingOrder = 410;
  static constexpr float kBgAlpha = 0.85f;
  static LuckDrawWindow* Instance;
  static void Fill(Node& window);
  static float GoalDegrees(int slot) { return float(slot) * 36.f; }

  LuckDrawWindow();
  ~LuckDrawWindow() override;

  // Called by the opener right after the window is shown; without it the window draws.
  void Setup(bool onlyContinue, std::function<void()> closed);
  // A video asked for by this window was watched.
  void OnAdDrawRewarded();
  void Close_Click();
  void Detail_Click();
  void Turn_Click();
  void Ads_Click();
  void Gold_Click();
  bool Spinning() const { return spin_.Spinning(); }
  // Fades the window's dimming (the rules window takes it over while it is up).
  void FadeDim(float alpha);
  // Counts the jackpot's display to its amount now (after the prize pop-up closed).
  void AnimateJackpot();

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Image* mImageBlack = nullptr;
  Text* mTextCountDown = nullptr;
  Node* mTable = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonDetail = nullptr;
  Button* mButtonContinue = nullptr;
  Button* mButtonTurn = nullptr;
  Node* mBlack_Turn = nullptr;
  Node* mBlack_Ads = nullptr;
  Node* mBlack_Gold = nullptr;
  Text* mTextTicketNum = nullptr;
  Button* mButtonAds = nullptr;
  Button* mButtonGold = nullptr;
  Text* mTextGoldPrice = nullptr;
  Node* mLeft = nullptr;
  Node* mMid = nullptr;
  std::vector<Image*> mIconList;
  std::vector<Text*> mTextNumList;
  Text* mTextGoldNum = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshSlots();
  void RefreshTexts();
  void RefreshTicketText();
  void RefreshUI();
  void ApplyMode(bool onlyContinue);
  void PlaceTurn(Node* at);
  void StartDraw(LuckDrawKind kind);
  void GetPrizeItem();
  void ShowCloseButtons();
  void ShowJackpot(float value);
  void ShowButton(Button* b, bool on);
  WheelSpinner spin_;
  LuckDrawPrize prize_;
  std::function<void()> closed_;
  float shownJackpot_ = 0, targetJackpot_ = 0, jackpotFrom_ = 0, jackpotTime_ = -1;
  bool waitingVideo_ = false, closing_ = false;
};

}  // namespace pf
