#pragma once
#include <functional>
#include <vector>

#include "competitions/competition_claim.hpp"
#include "competitions/stars/board_strip.hpp"
#include "competitions/stars/prize_box.hpp"
#include "competitions/stars/competition_board_window.hpp"
#include "competitions/stars/star_board_list.hpp"
#include "competitions/stars/star_collect_activity_window.hpp"
#include "engine/render/renderer.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class CollectActivityBase;
struct CollectActivityReward;
class CollectActivityUnLogInWidget;
class Image;
class Text;

// The bell board inside the activity window: every row with the prize of its place.
class CollectActivityRankingWidget : public StarBoardList {
 public:
  static constexpr float kPinnedInset = 30;
  CollectActivityRankingWidget();
};

// One portrait of the bell board strip on the victory screen.
class CollectActivityListElement : public BoardStripElement {
 public:
  static Node* Build(Node* parent, const std::string& name);
};

// The bell board as a strip of portraits on the victory screen: the player's climbs to its new
// place after a won level. Only the February activity fills it.
class CollectActivityListWidget : public BoardStripWidget {
 public:
  static CollectActivityListWidget* Current;
  ~CollectActivityListWidget() override;
  static Node* Build(Node* parent, float width);
  void Refresh(bool animate) { Fill(animate); }
  void PlayRankChange() { Animate(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  ActivityBoard& Board() const override;
  bool Running() const override;
  BoardStripElement* MakeRow(Node* content, const std::string& name) override;
};

// The rules page over the board; continue hides it and counts the reading.
class CollectActivityRulesWidget : public StarActivityRulesWidget {
 public:
  CollectActivityRulesWidget();
};

// One personal prize box on the bell bar (also on the zoo marathon window's).
class PersonalPrizeDetailElement : public PrizeBoxElement {};

// The bell activity's window: time left, the bell bar with its three personal prizes, the bell
// board with the prize of every place, and Claim (the only way out while a prize is due).
class CollectActivityWindow : public CompetitionBoardWindow {
 public:
  static constexpr const char* kType = "CollectActivityWindow";
  static constexpr int kSortingOrder = 320;
  static constexpr float kBarWidth = 426;
  static CollectActivityWindow* Current;
  static void Fill(Node& window);
  ~CollectActivityWindow() override;

  void RefreshRanking();
  void RefreshProgress();
  // A box is about to pop its bubble: the others close and a tap anywhere closes it.
  void OnPrizeDetailShown();
  void HideAllDetails();
  // The progress text: "n/threshold" up to the last threshold, then the bare number.
  static std::string ProgressText(int progress, const std::vector<int>& thresholds);
  // A prize as the reward pop-up and the prize bubbles list it, free minutes last.
  static std::vector<RewardItem> ItemsOf(const CollectActivityReward& r);

  Text* mTextDesc = nullptr;
  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  std::vector<PersonalPrizeDetailElement*> mPersonalPrizeElementList;
  Button* mBlock = nullptr;
  CollectActivityRankingWidget* mRankingListObj = nullptr;
  CollectActivityUnLogInWidget* mUnLogIn = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnDisable() override;
  const char* Type() const override { return kType; }
  ActivityBoard& Board() const override;
  const char* TitleKey() const override { return "ValentineDay"; }
  int SecondsLeft() const override;
  bool Claimable() const override;
  void CountPop() override;
  void Reopen() override;
  std::vector<RewardItem> Claim() override;
  void Redraw() override { RefreshRanking(); }
  void ApplyOwnTexts() override;
  bool FadesPreview() const override { return true; }
};

// A bell board row: its number column counts bells.
void ShowBellsInRow(Node& row);

// The bell bar of the activity windows: the bell, the fill, the count and the three prize boxes.
namespace bell_bar {
Node* Build(Node* panel, float y, float width);
// The full-screen catcher that closes an open prize bubble; hidden.
Button* MakeBlock(Node& window);
std::vector<PersonalPrizeDetailElement*> Boxes(const Node& window);
void Refresh(const CollectActivityBase& m, Text* progress, Image* fill,
             const std::vector<PersonalPrizeDetailElement*>& boxes, float width, const std::function<void()>& beforeDetail);
}  // namespace bell_bar

// The page of texts on how the bell activity works, opened from the activity window.
class CollectActivityDetailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CollectActivityDetailWindow";
  static constexpr int kSortingOrder = 340;
  static void Fill(Node& window);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  void Close_Click();
  bool closing_ = false;
};

// The notice of a bell activity: shown before its first bell, and announced by date.
class CollectActivityNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CollectActivityNoticeWindow";
  static constexpr int kSortingOrder = 320;
  static void Fill(Node& window);
  // The window's template of either copy.
  static void FillFor(Node& window, bool newYear);

  std::function<void()> closeCallback;
  void SetCloseCallback(std::function<void()> c) { closeCallback = std::move(c); }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextTime = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

  explicit CollectActivityNoticeWindow(bool newYear = false) : newYear_(newYear) {}

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  CollectActivityBase& Activity() const;
  void RefreshTexts();
  void Close_Click();
  bool newYear_ = false;
  bool closing_ = false;
};

class CollectActivityNotice_NewYear_2023 : public CollectActivityNoticeWindow {
 public:
  static constexpr const char* kType = "CollectActivityNotice_NewYear_2023";
  static void Fill(Node& window);
  CollectActivityNotice_NewYear_2023() : CollectActivityNoticeWindow(true) {}
};

class BellCollectWindow;

// One flying bell (or New Year item) with its "+n".
class BellCollectElement : public Component {
 public:
  BellCollectWindow* mRoot = nullptr;
  Text* mTextNum = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  void Fly(const std::vector<Vec2>& path, int count);
};

// The overlay that flies the bells won since the last map visit into the home screen's collect
// button, which shakes as they land; the map goes on once the last one has landed.
class BellCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "BellCollectWindow";
  static constexpr int kSortingOrder = 600;
  static void Fill(Node& window);
  // The icon of a tip kind: the New Year item, the zoo target, else the bell.
  static const char* IconFor(CollectTipKind kind);

  void Show(CollectTipKind kind, int count, std::function<void()> done);
  void OnElementArrived();
  int Flying() const { return flying_; }
  Button* mBlock = nullptr;

 protected:
  void Awake() override;

 private:
  void Finish();
  int flying_ = 0;
  std::function<void()> done_;
};

}  // namespace pf
