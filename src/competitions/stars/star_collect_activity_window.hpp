#pragma once
#include <functional>
#include <vector>

#include "competitions/competition_claim.hpp"
#include "competitions/stars/competition_board_window.hpp"
#include "competitions/stars/star_board_list.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CollectActivityLoginPanel;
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
  // The rule lines in order (the first is the heading) and what a continue counts.
  std::vector<const char*> ruleKeys{"ActivityRules", "ActivityRules_Star_1", "ActivityRules_Star_2", "ActivityRules_33",
                                    "ActivityRules_44"};
  std::function<void()> onContinue;
  // The page over a board window's list (its sheet, text and continue button); the caller adds
  // the widget and hides the page until its button opens it.
  static Node* MakePage(Node* panel, const char* name, float top, float height);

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
class StarCollectActivityWindow : public CompetitionBoardWindow {
 public:
  static constexpr const char* kType = "StarCollectActivityWindow";
  static constexpr int kSortingOrder = 320;
  ~StarCollectActivityWindow() override;
  static StarCollectActivityWindow* Instance;
  static void Fill(Node& window);

  void RefreshList();

  StarCollectRankingWidget* mRankingListObj = nullptr;
  CollectActivityLoginPanel* mLoginPanel = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;
  const char* Type() const override { return kType; }
  ActivityBoard& Board() const override;
  const char* TitleKey() const override { return "StarTournament"; }
  int SecondsLeft() const override;
  bool Claimable() const override;
  void CountPop() override;
  void Reopen() override;
  std::vector<RewardItem> Claim() override;
  void Redraw() override { RefreshList(); }
};

}  // namespace pf
