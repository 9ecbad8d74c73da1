#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"
#include "rewards/week_sign/month_sign_day.hpp"

namespace pf {

class Button;
class Node;
class ScrollView;
class Text;
class UIWarpContent;

// The week sign-in: five day rows with their free and paid prizes, the week gift's buy button
// and the days left in the week.
class MonthSignWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MonthSignWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kRowStep = 330;
  static MonthSignWindow* Instance;
  static void Fill(Node& window);

  MonthSignWindow();
  ~MonthSignWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void ClaimFree(int day);
  void ClaimCash(int day);
  void BuildRows();
  void RefreshBuyState();
  // The gift was bought: the buy button goes at once, so it cannot be bought twice.
  void OnBought();
  void RefreshTexts();
  void Close();
  // The reward records of a claimed prize, as the reward pop-up shows them.
  static std::vector<RewardItem> PrizeItems(const WeekSignPrize& prize);
  // Days left in the week as the count-down shows them: rounded up.
  static int DaysLeft(int seconds);
  const std::vector<MonthSignDay>& Rows() const { return rows_; }

  Node* mTop = nullptr;
  Text* mTextDailyGift = nullptr;
  Text* mText_BeforeBuy = nullptr;
  Text* mText_AfterBuy = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  ScrollView* mScrollRect = nullptr;
  Node* mContent = nullptr;
  UIWarpContent* mWarpContent = nullptr;
  Text* mTextTip = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInitItem(Node* item, int index);
  void OnBuyClick();
  void ScrollToProgress();
  void UpdateCountDown();
  std::vector<MonthSignDay> rows_;
  std::function<void()> close_;
  bool closing_ = false;
};

}  // namespace pf
