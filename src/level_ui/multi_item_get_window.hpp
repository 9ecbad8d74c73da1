#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One slot of the list pop-up: the reward's icon pops in after its delay with a sparkle.
class MultiItemGetElement : public Component {
 public:
  static constexpr float kPopSeconds = 0.3f;
  void Setup(const RewardItem& reward, float delay);
  const RewardItem& Reward() const { return reward_; }

  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

 protected:
  void Awake() override;

 private:
  RewardItem reward_;
};

// Shows rewards another feature has already granted, one slot each (six at most). Tapping
// anywhere (or the back key) closes it; over the home screen, the map or the shop the coins
// among them first fly to the coin counter, and the caller's close callback runs once they
// have landed (at once otherwise).
class MultiItemGetWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MultiItemGetWindow";
  static constexpr int kSlots = 6;
  static constexpr float kSlotDelay = 0.1f;

  static void Fill(Node& window);
  static void RegisterWindow();
  static MultiItemGetWindow* Instance();
  // Opens the pop-up for granted rewards; `closed` runs once when it goes.
  static void Open(std::vector<RewardItem> rewards, std::function<void()> closed);

  void Show(std::vector<RewardItem> rewards, std::function<void()> closed);
  void Close_Click();
  const std::vector<RewardItem>& Rewards() const { return rewards_; }

  std::vector<Node*> mElementList;
  Node* mBG = nullptr;
  Node* mTapToContinue = nullptr;
  Node* mCoinStartPos = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();

  std::vector<RewardItem> rewards_;
  std::function<void()> closed_;
};

}  // namespace pf
