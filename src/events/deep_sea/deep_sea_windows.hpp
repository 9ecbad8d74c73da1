#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "events/deep_sea/deep_sea_manager.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class DeepSeaWindow;
class Image;
class Node;
class ScrollView;
class SkeletonAnimation;
class Text;

// A prize line as an icon with its count under it; the track rows, the current-reward slots and
// the claim confirmation's rows are all this.
class DeepSeaPrizeElement : public Component {
 public:
  Image* mIcon = nullptr;
  Text* mTextDesc = nullptr;
  void SetPrize(const DeepSeaTrackPoint& line);
  void Clear();
  // The prizes of the first `points` points as rows under `page` (built once); false for none.
  static bool FillPrizePage(Node& page, int points);

 protected:
  void Awake() override;
};

// A track row: the point's prize, ticked once the turtle passed it.
class DeepSeaElement : public DeepSeaPrizeElement {
 public:
  Node* mTick = nullptr;
  DeepSeaTrackPoint line;
  void SetData(const DeepSeaTrackPoint& l, bool ticked);

 protected:
  void Awake() override;
};

// A current-reward slot: shows the icon of its kind and the summed count, empty while 0.
class DeepSeaElement2 : public DeepSeaPrizeElement {
 public:
  void SetData(const DeepSeaTrackPoint& l);
};

class DeepSeaGetPrizeElement : public DeepSeaPrizeElement {};

// A prize copy flying from a passed row into its slot.
class DeepSeaFlyItem : public Component {
 public:
  static constexpr float kSpeed = 1600;  // pixels a second
  void Init(DeepSeaWindow* window, DeepSeaTrackPoint line, Node* target);

 protected:
  void Update(const FrameClock& clock) override;

 private:
  DeepSeaWindow* window_ = nullptr;
  DeepSeaTrackPoint line_;
  Node* target_ = nullptr;
};

// Free try, coins or a video to start a run.
class DeepSeaStartWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeepSeaStartWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int GoldCostToPlay = 2000;
  static DeepSeaStartWindow* Instance;
  static void Fill(Node& window);

  DeepSeaStartWindow();
  ~DeepSeaStartWindow() override;
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshButtons();
  void FreeToPlay_Click();
  void AdsToPlay_Click();
  void GoldToPlay_Click();
  // The video paid out: starts the run once per watched offer.
  void OnStartClick();
  void Close();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonFreeToPlay = nullptr;
  Button* mButtonGoldToPlay = nullptr;
  Button* mButtonAdsToPlay = nullptr;
  Vec2 mLeft, mMid, mRight;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
  std::function<void()> close_;
  bool leaving_ = false;
  bool videoArmed_ = false;
};

// The turtle's track: one point per won level, the prizes passed flying into the current reward.
class DeepSeaWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeepSeaWindow";
  static constexpr int kSortingOrder = 380;
  static constexpr int kSlots = 7;
  static constexpr float kTrackHeight = 8450;
  static DeepSeaWindow* Instance;
  static void Fill(Node& window);
  // Turtle's distance from the track's top after `index` won levels (the first point 610 down).
  static float TrackPosition(int index);
  static int GetRewardSlot(ItemKind kind);

  DeepSeaWindow();
  ~DeepSeaWindow() override;
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Refresh();
  void OnCloseClick();
  void Claim_Click();
  void OnPrizeArrived(Node* target, const DeepSeaTrackPoint& line);
  bool MustClaim() const { return mustClaim_; }
  bool Swimming() const { return swimming_; }

  Node* mBlock = nullptr;
  ScrollView* mScrollRect = nullptr;
  Node* mContent = nullptr;
  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonRule = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonContinue = nullptr;
  Node* mSeaTurtle = nullptr;
  SkeletonAnimation* mSeaTurtleAnimation = nullptr;
  std::vector<DeepSeaElement*> mElementList;
  Node* mPrizeBG = nullptr;
  std::array<DeepSeaElement2*, kSlots> mElementList_2{};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTrack();
  void RefreshCurrentReward();
  void ShowCurrentReward();
  void PlaceTurtle();
  void SwimTo(float from);
  void OnTurtleMoving();
  void FlyPrize(int row);
  void ReceivePrize();
  void PlaceContent(float turtleY);
  void RunClose();
  std::vector<DeepSeaTrackPoint> current_;
  std::function<void()> close_;
  bool mustClaim_ = false;
  bool leaving_ = false;
  bool swimming_ = false;
  float turtleY_ = 0;
};

// Asks before an early claim; closing it claims nothing.
class DeepSeaGetPrizeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeepSeaGetPrizeWindow";
  static constexpr int kSortingOrder = 420;
  static constexpr int kRows = 8;
  static void Fill(Node& window);
  void SetClaimCallback(std::function<void()> fn) { claim_ = std::move(fn); }
  void Claim_Click();
  void Close_Click();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> claim_;
  bool leaving_ = false;
};

class DeepSeaRuleWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeepSeaRuleWindow";
  static constexpr int kSortingOrder = 420;
  static void Fill(Node& window);
  void Close_Click();

 protected:
  void Start() override;
  void OnEnable() override;
};

// The week before: when the run comes.
class DeepSeaNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeepSeaNoticeWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Close_Click();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> close_;
  bool leaving_ = false;
};

}  // namespace pf
