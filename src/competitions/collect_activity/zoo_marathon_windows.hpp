#pragma once
#include <functional>
#include <vector>

#include "competitions/collect_activity/collect_activity_windows.hpp"
#include "competitions/leaderboards/ranking_entry.hpp"
#include "competitions/stars/competition_board_window.hpp"
#include "competitions/stars/star_board_element.hpp"
#include "competitions/stars/star_board_list.hpp"

namespace pf {

class Button;
class CanvasGroup;
class CollectActivityBase;
class Image;
class Text;

// A row of a zoo marathon board: the player, the bells and the prize of the place.
class ChrismasZooListElement : public StarCollectRankingElement {};

// The bell board of a zoo marathon window; every place shows the prize of the window's own copy.
class ChrismasZooRankingWidget : public StarBoardList {
 public:
  static constexpr float kPinnedInset = 30;
  explicit ChrismasZooRankingWidget(bool newYear);
};

// One lane of the race track: a runner (one of five animals, the same for a player every time)
// placed along the lane by its share of the leader's lead.
class ZooRunWayElement : public Component {
 public:
  static constexpr int kAnimals = 5;
  static constexpr float kWidth = 600, kHeight = 60;
  // The lane's nodes; the caller adds the component.
  static Node* BuildLane(Node* parent, const std::string& name);
  void SetData(const RankingEntry& entry, float fraction);
  float Fraction() const { return fraction_; }

  Text* mTextName = nullptr;
  Text* mTextNum = nullptr;
  Node* mLeft = nullptr;
  Node* mRight = nullptr;
  Node* mAnimal = nullptr;
  std::vector<Node*> mAnimal_List;

 protected:
  void Awake() override;

 private:
  void FindParts();
  RankingEntry entry_;
  float fraction_ = 0;
};

// A second lane with the same parts and the same fill.
class ZooRunwayRankingList : public ZooRunWayElement {};

// Which rows the track shows: page 0 the leaders (with the finish line), page 1 the player and
// the rows either side. Without an own row there is only page 0 and no page buttons.
struct RunwayPlan {
  struct Lane {
    int row;
    float fraction;
  };
  std::vector<Lane> lanes;
  int page = 0;
  bool pageButtons = false;
  bool endLine = true;
};
RunwayPlan PlanRunway(const std::vector<RankingEntry>& rows, int myRank, int page);

// What the two zoo marathon windows share: the bell board with the prize of every place, Claim
// as the only way out while a prize is due, a pack offer, and pieces that slide in and out.
class ZooMarathonWindow : public CompetitionBoardWindow {
 public:
  void RefreshList();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mTop_1 = nullptr;
  Node* mTop_2 = nullptr;
  Node* mBottomGroup = nullptr;
  Node* mItemBg = nullptr;
  Node* mScrollView = nullptr;
  Button* mButtonPack = nullptr;
  ChrismasZooRankingWidget* mRankingListObj = nullptr;

 protected:
  static constexpr float kSlide = 500;
  explicit ZooMarathonWindow(bool newYear) : new_year_(newYear) {}
  // The frame, board and buttons; `top2` holds the window's own header (bar or track).
  static Node* BuildFrame(Node& window, int sortingOrder, bool newYear, float listTop, float listHeight, Node*& top2);
  CollectActivityBase& Activity() const;
  void Awake() override;
  void Start() override;
  ActivityBoard& Board() const override;
  int SecondsLeft() const override { return -1; }
  void CountPop() override;
  void Reopen() override;
  void Redraw() override { RefreshList(); }
  void PlayOpen() override;
  void PlayClose(std::function<void()> done) override;
  // The window's own header, drawn with the list.
  virtual void RefreshHeader() {}
  virtual bool PackShown() const;
  virtual const char* PackWindow() const = 0;

 private:
  void Slide(float offset, float duration, bool in);
  std::vector<std::pair<Node*, Vec2>> resting_;
  bool new_year_;
};

// The bell activity's zoo marathon window: the bell bar with its three prize boxes over the board.
class ChrismasZooWindow : public ZooMarathonWindow {
 public:
  static constexpr const char* kType = "ChrismasZooWindow";
  static constexpr int kSortingOrder = 320;
  static constexpr float kBarWidth = 540;
  static ChrismasZooWindow* Instance;
  static void Fill(Node& window);
  ChrismasZooWindow() : ZooMarathonWindow(false) {}
  ~ChrismasZooWindow() override;

  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  std::vector<PersonalPrizeDetailElement*> mPersonalPrizeElementList;
  Button* mBlock = nullptr;
  Button* mButtonDetail = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnDisable() override;
  const char* Type() const override { return kType; }
  const char* TitleKey() const override { return "ValentineDay"; }
  bool Claimable() const override;
  std::vector<RewardItem> Claim() override;
  void RefreshHeader() override;
  const char* PackWindow() const override { return "FatherDayPackWindow"; }

 private:
  void HideAllDetails();
};

// The New Year copy's zoo marathon window: animals race on a track for the leaders, or for the
// player and the rows either side.
class NewYear2023ZooWindow : public ZooMarathonWindow {
 public:
  static constexpr const char* kType = "NewYear2023ZooWindow";
  static constexpr int kSortingOrder = 320;
  static constexpr int kLanes = 6;
  static NewYear2023ZooWindow* Instance;
  static void Fill(Node& window);
  NewYear2023ZooWindow() : ZooMarathonWindow(true) {}
  ~NewYear2023ZooWindow() override;
  void RefreshRunway();
  int Page() const { return page_; }

  std::vector<Node*> mDiscountList;
  Button* mButtonLast = nullptr;
  Button* mButtonNext = nullptr;
  Node* mEndLine = nullptr;
  std::vector<ZooRunWayElement*> mAnimalElementList;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  const char* Type() const override { return kType; }
  const char* TitleKey() const override { return "ZooMarathon"; }
  bool Claimable() const override;
  std::vector<RewardItem> Claim() override;
  void RefreshHeader() override { RefreshRunway(); }
  bool PackShown() const override;
  const char* PackWindow() const override { return "PickOne_2_Window"; }

 private:
  int page_ = 0;
};

}  // namespace pf
