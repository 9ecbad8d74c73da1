#pragma once
#include <functional>
#include <vector>

#include "competitions/competition_claim.hpp"
#include "competitions/stars/prize_box.hpp"
#include "competitions/stars/star_board_list.hpp"
#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class NoviceStarCompetitionWindow;
class Text;

// One personal prize on the star bar; a tap on another box or anywhere closes its bubble.
class NovicePrizeDetailElement : public PrizeBoxElement {
 public:
  NoviceStarCompetitionWindow* mRoot = nullptr;
};

// The novice competition's board: every row with the prize of its place.
class NoviceStarRankingWidget : public StarBoardList {
 public:
  static constexpr float kPinnedInset = 60;
  NoviceStarRankingWidget();
  void Refresh(bool toTop) { RefreshList(toTop); }
  void OnScroll(float top) { UpdateSelfElement(top); }
};

// The novice star competition's screen: the time left, the stars on a bar with the three
// personal prizes, the board with the prize of every place, and Claim while a prize is due
// (then the player can leave only by claiming).
class NoviceStarCompetitionWindow : public WindowBase {
 public:
  static constexpr const char* kType = "NoviceStarCompetitionWindow";
  static constexpr int kSortingOrder = 320;
  static constexpr float kBarLength = 426;
  ~NoviceStarCompetitionWindow() override;
  static NoviceStarCompetitionWindow* Instance;
  static void Fill(Node& window);

  void OpenWithCallbacks(std::function<void()> play, std::function<void()> close);
  void Refresh();
  void RefreshList();
  void HideAllDetails();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  CanvasGroup* mTopGroup = nullptr;
  Button* mBlock = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  std::vector<NovicePrizeDetailElement*> mPersonalPrizeElementList;
  NoviceStarRankingWidget* mRankingListObj = nullptr;
  Node* mLoading = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  bool PrizeDue() const;
  void ApplyTexts();
  void Leave(bool play);
  void Claim();
  std::function<void()> play_, close_;
  ClaimModeGate gate_;
  bool leaving_ = false;
};

// The notice of a star competition that has just started (the novice one or the tournament).
class StarCollectNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StarCollectNoticeWindow";
  static constexpr int kSortingOrder = 320;
  static void Fill(Node& window);

  std::function<void()> closeCallback;

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void ApplyTexts();
  void Close();
  bool closing_ = false;
};

}  // namespace pf
