#pragma once
#include <functional>

#include "competitions/competition_claim.hpp"
#include "competitions/stars/star_board_list.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Text;

// The tournament's star board: every row with the prize and cups of its place.
class StarCollectRankingWidget : public StarBoardList {
 public:
  static constexpr float kPinnedInset = 30;
  StarCollectRankingWidget();
};

// The rules page of the tournament window; its continue button shows the board again.
class StarActivityRulesWidget : public Component {
 public:
  void ApplyTexts();
  void OnContinue();
  Text* mTextRule = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

// Gives every renderer below its object one sorting order (bound by templates that need it).
class SortingOrderHolder : public Component {
 public:
  int num = 0;
  void ApplySortingOrder();
};

// The star tournament's result and board window: the time left, the board with the prize of
// every place and, once the run has ended with a prize at the player's place, Claim (the only
// way out then).
class StarCollectActivityWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StarCollectActivityWindow";
  static constexpr int kSortingOrder = 320;
  ~StarCollectActivityWindow() override;
  static StarCollectActivityWindow* Instance;
  static void Fill(Node& window);

  void OpenWithCallbacks(std::function<void()> play, std::function<void()> close);
  void RefreshList();
  void RefreshButtons();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  StarCollectRankingWidget* mRankingListObj = nullptr;
  Node* mLoading = nullptr;
  Node* mRules = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  void ApplyTexts();
  void Leave(bool play);
  void Claim_Click();
  std::function<void()> play_, close_;
  ClaimModeGate gate_;
  bool leaving_ = false;
};

}  // namespace pf
