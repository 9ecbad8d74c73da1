#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/component.hpp"
#include "rewards/week_sign/week_sign_manager.hpp"

namespace pf {

class Button;
class Image;
class MonthSignWindow;
class Node;
class Text;

// What one day row shows.
struct MonthSignDay {
  int day = 0;
  WeekSignPrize freePrize, cashPrize;
  bool today = false, showsCountDown = false;
  UnixSeconds openTime = 0;
  bool reached = false, cashUnlocked = false, freeClaimed = false, cashClaimed = false;

  struct Items {
    std::vector<std::string> icons, texts;
  };
  // The prize's non-zero counts as icon names and "×N" texts (infinite lives in h or m).
  static Items ListItems(const WeekSignPrize& prize);
  std::pair<std::string, std::string> GetFreeFirstItem() const;
  Items GetCashItems() const;
  std::string GetDayTextKey() const { return "MonthSignDayText_" + std::to_string(day + 1); }
};

// One day row: its free prize and two-item paid prize with their claim buttons and marks, the
// today mark, and on the next day's row the count-down to midnight.
class MonthSignDayElement : public Component {
 public:
  static constexpr float kHeight = 310;
  static Node* Build(Node& parent);

  MonthSignWindow* mRoot = nullptr;
  Text* mTextDay = nullptr;
  Image* mIcon_Free = nullptr;
  Text* mText_Free = nullptr;
  Image* mIcon_Cash_1 = nullptr;
  Image* mIcon_Cash_2 = nullptr;
  Text* mText_Cash_1 = nullptr;
  Text* mText_Cash_2 = nullptr;
  Button* mButtonGet_Free = nullptr;
  Node* mHasGet_Free = nullptr;
  Button* mButtonGet_Cash = nullptr;
  Button* mCanNotGet_Cash = nullptr;
  Node* mHasGet_Cash = nullptr;
  Node* mToday = nullptr;
  Text* mTextToday = nullptr;
  Text* mText_CountDown = nullptr;
  std::vector<Text*> mTextReceive_List;

  void SetDay(const MonthSignDay& row);
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateOpenCountDown();
  bool hasRow_ = false;
  MonthSignDay row_;
};

}  // namespace pf
