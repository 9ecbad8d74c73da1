#pragma once
#include "competitions/stars/star_board_list.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Text;

// The star tab: the running tournament's star board with the prize of every place.
class StarRankingStarWidget : public StarBoardList {
 public:
  StarRankingStarWidget();
  Text* mTextStar = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

// The cup tab: the all-time cup board.
class StarRankingCupWidget : public StarBoardList {
 public:
  StarRankingCupWidget();
  Text* mTextCup = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

// The star tournament's two boards on tabs: stars of this run (with the time left) and cups
// of all runs. The tab shown is kept while the window object lives.
class StarRankingWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StarRankingWindow";
  static constexpr int kSortingOrder = 320;
  // A request that gets no answer stops showing as loading after this.
  static constexpr double kLoadingGiveUpSeconds = 5;
  ~StarRankingWindow() override;
  static StarRankingWindow* Instance;
  // 0: the star tab, 1: the cup tab.
  static int mUIType;
  static void Fill(Node& window);

  void Refresh() { ShowTab(); }
  void ShowTab();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  StarRankingStarWidget* mStarWidget = nullptr;
  StarRankingCupWidget* mCupWidget = nullptr;
  Button* mButtonStar = nullptr;
  Button* mButtonCup = nullptr;
  Node* mLoading = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(const FrameClock& clock) override;

 private:
  void ApplyTexts();
  void OnTab(int type);
  void OnClose();
  void ShowLoading();
  double loading_for_ = 0;
  bool closing_ = false;
};

}  // namespace pf
