#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
class SignDoubleWidget;

// The wrapping over a day not yet opened; enabled, it lifts away.
class SevenDayCoverOpen : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle lift_, fade_;
};

// One day of the cycle: covered while ahead, opening when it is today, ticked once claimed.
class SevenDayPrizeElement : public Component {
 public:
  void Init(const RewardItem& prize, int dayRate, int currentDay);
  void Refresh();
  void SetIcon(const std::string&) {}
  static const char* GetDayKey(int day);

  RewardItem prize;
  int dayRate = 0;
  int currentDay = 0;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Text* mTextNum_2 = nullptr;
  Node* mTick = nullptr;
  Node* mCover = nullptr;
  Node* mEffect_Open = nullptr;
  Text* mTextDay = nullptr;
  Text* mTextDayNum = nullptr;
  Text* mText_Day_Num = nullptr;
  Text* mText_Today = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // The window refreshes its cells as it shows, before the cells have woken.
  void Bind();
  void StopOpening();
  bool bound_ = false;
};

// The seven days of the sign-in cycle; left only by claiming today's prize, at once or doubled
// through a video (no close button, the back key does nothing).
class SevenDayPrizeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SevenDayPrizeWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kClaimBlockSeconds = 1.5f;
  static constexpr float kBgAlpha = 0.8f;
  static constexpr const char* kVideoUnit = "logindouble";
  static SevenDayPrizeWindow* Instance;
  static void Fill(Node& window);

  SevenDayPrizeWindow();
  ~SevenDayPrizeWindow() override;

  int GetClaimMultiplier() const { return claimMultiplier_; }
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  // The double's video completed: pays twice over once per showing of the offer, and only while
  // the offer is on view.
  void OnAdDoubleRewarded();
  void OnClaimClick();
  void RefreshTexts();

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClaim = nullptr;
  Node* mDoubleWidget = nullptr;
  std::vector<SevenDayPrizeElement*> mElementList;
  Node* mCoinStartPos = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowContent();
  void RefreshElements();
  void OnDoubleClick();
  void OnNoThanksClick();
  void GetPrize(int multiplier);
  void ClaimSingle();
  void Hide();
  std::function<void()> TakeClose();

  SignDoubleWidget* widget_ = nullptr;
  std::vector<RewardItem> prizes_;
  int currentDay_ = 0;
  int claimMultiplier_ = 1;
  bool doubleOffered_ = false;
  std::function<void()> close_;
};

}  // namespace pf
