#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Image;
class Node;
class Text;

// Shows one reward another feature has already granted, its panel popping in. Tapping anywhere
// (or the back key) closes it; a coin reward over the home screen, the map or the shop first
// flies to the coin counter, and the close callback runs once the coins have landed.
class ItemGetWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ItemGetWindow";
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kTapDelay = 0.2f;

  static void Fill(Node& window);
  static void RegisterWindow();
  static ItemGetWindow* Instance();
  // Opens the pop-up for a granted reward; `closed` runs once when it goes.
  static void Open(RewardItem reward, std::function<void()> closed);

  void Show(RewardItem reward, std::function<void()> closed);
  void Show(RewardItem reward) { Show(std::move(reward), nullptr); }
  void Close_Click();
  const RewardItem& Reward() const { return reward_; }

  Node* mCoinStartPos = nullptr;
  Node* mGroup = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Node* mBG = nullptr;
  Node* mTapToContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();

  RewardItem reward_;
  std::function<void()> closed_;
};

}  // namespace pf
