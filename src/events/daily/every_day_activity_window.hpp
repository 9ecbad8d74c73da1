#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One prize step as the window shows it.
struct EveryDayTaskView {
  EveryDayTaskKind Kind = EveryDayTaskKind::autoMax;
  int Target = 0;
  int PrizeCount = 0;
  bool Claimed = false;
  std::string IconName;
};

// A prize step: the task's mark, the prize, "×target", "+count" and the claimed tick.
class EveryDayPrizeElement : public Component {
 public:
  std::vector<Node*> mTargetList;  // one mark per task kind
  Image* mPrizeIcon = nullptr;
  Text* mTextDestNum = nullptr;
  Text* mTextGoldNum = nullptr;
  Node* mHasGet = nullptr;
  void SetData(const EveryDayTaskView& view);

 protected:
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

// The video offer after a claim: the claimed prize, watch for 250 coins or no thanks.
class EveryDayActivityAdsWidget : public Component {
 public:
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Button* mButtonAds = nullptr;
  Button* mButtonNoThanks = nullptr;
  Text* mTextAds = nullptr;
  Text* mTextNoThanks = nullptr;

  void Show(const std::string& iconName, const std::string& countText, std::function<void()> watch,
            std::function<void()> decline);
  void RefreshTexts();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  Task ShowButtons();
  std::function<void()> watch_, decline_;
};

// The day's task: its title and description, progress to the final target, the three prize
// steps, the count-down, and Claim (a prize waiting) or Play and Close.
class EveryDayActivityWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EveryDayActivityWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kVideoCoins = 250;
  static constexpr const char* kVideoUnit = "leveldouble";
  static EveryDayActivityWindow* Current;
  static void Fill(Node& window);
  static std::string GetPrizeIconName(ItemKind kind);

  EveryDayActivityWindow();
  ~EveryDayActivityWindow() override;

  void SetCallbacks(std::function<void()> play, std::function<void()> cont);
  void RefreshProgress();
  void RefreshTexts();
  void Close_Click();
  void Play_Click();
  void Claim_Click();
  void Watch_Click();
  void Decline_Click();
  // The video of the offer completed: 250 coins, once per offer watched.
  void Ads_CallBack();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextProgress = nullptr;
  Image* mProgressFG = nullptr;
  Text* mTextCountDown = nullptr;
  std::vector<EveryDayPrizeElement*> mPrizeElementList;
  std::vector<Node*> mTargetList;  // the task's mark, one per kind
  EveryDayActivityAdsWidget* mAdsWidget = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunOnce(std::function<void()>& fn);
  void Leave(std::function<void()>& then);
  std::function<void()> play_, continue_;
  ItemKind claimedKind_ = ItemKind::none;
  int claimedTotal_ = 0;
  // Armed when the offer's video starts; the first reward takes it, so a repeated or late
  // completion pays nothing.
  bool videoArmed_ = false;
  bool leaving_ = false;
};

}  // namespace pf
