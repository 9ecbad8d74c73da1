#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"
#include "events/push_level/push_level_ui.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
class RewardedVideoDispatch;
struct PushLvStepPrize;

// One reward of the video offer: it pops in after its delay with a sparkle.
class MotherDayPushLvAdsElement : public Component {
 public:
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  void Set(const RewardItem& reward, float delaySeconds);

 protected:
  void OnDisable() override;

 private:
  RewardItem reward_;
};

// After a claim: the rewards got, and 20 more coins for a video or "no thanks".
class MotherDayPushLvAdsWidget : public Component {
 public:
  std::vector<MotherDayPushLvAdsElement*> mElementList;
  Button* mButtonAds = nullptr;
  Button* mButtonNoThanks = nullptr;
  void Show(const std::vector<RewardItem>& rewards, std::function<void()> onWatch, std::function<void()> onSkip);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::function<void()> watch_, skip_;
};

// The counts of a step's detail panel: they pop in each time the panel shows.
class MotherDayPushLvPrizeElement : public Component {
 public:
  std::vector<Text*> mTextNum_List;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pop_;
};

// One mark of the track, lit once the flag has reached it.
class MotherDayPushLvStepElement : public Component {
 public:
  Text* mText_Dark = nullptr;
  Text* mText_Light = nullptr;
  void SetLit(bool lit);
};

// The nine-step track with the player's flag, the prizes still to come, and Claim once a step
// is reached (the player must claim before leaving); a claim may be topped up by a video.
class MotherDayPushLvWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MotherDayPushLvWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kAdsCoins = 20;
  static constexpr int kTrackMarks = 26;
  static MotherDayPushLvWindow* Instance;
  static void Fill(Node& window);
  static std::vector<RewardItem> RewardsOf(const PushLvStepPrize& prize);
  // The video's 20 coins join the first coin entry, or a new one at the end.
  static void AddAdsCoins(std::vector<RewardItem>& rewards);

  MotherDayPushLvWindow() { Instance = this; }
  ~MotherDayPushLvWindow() override;

  void SetCallbacks(std::function<void()> play, std::function<void()> close);
  void OnAdsRewarded();
  void Close_Click();
  void Play_Click();
  void Claim_Click();
  void PrizeObj_Click(const std::string& name);

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  MotherDayPushLvAdsWidget* mAdsWidget = nullptr;
  Node* mCoinStartPos = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  std::vector<Node*> mPrizeDetail_List;
  std::vector<Button*> mPrizeObj_List;
  std::vector<Node*> mHasGetSign_List;
  std::vector<MotherDayPushLvStepElement*> mStepElement_List;
  std::vector<Node*> mPosList;
  Node* mFlag = nullptr;
  Node* mFlagAnimator = nullptr;
  Button* mBlock = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void RefreshTexts();
  void HideDetails();
  void Watch_Click();
  void Skip_Click();
  void Leave(std::function<void()> then);
  void RunOnce(std::function<void()>& fn);
  std::function<void()> play_, close_;
  std::vector<RewardItem> rewards_;
  bool acting_ = false;
  bool videoArmed_ = false;
};

// Announces the Mother's Day track before it opens.
class MotherDayPushLvNoticeWindow : public PushLvNoticeWindow {
 public:
  static constexpr const char* kType = "MotherDayPushLvNoticeWindow";
  MotherDayPushLvNoticeWindow() : PushLvNoticeWindow(kType, "SummerDay", "MotherDayPushLvNoticeDesc") {}
};

void RegisterMotherDayPushLvWindows();
// The video of the claim offer pays the window still there, once per watch.
void RegisterMotherDayPushLvVideo(RewardedVideoDispatch& dispatch);

}  // namespace pf
