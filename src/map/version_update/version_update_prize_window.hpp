#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;
struct VersionUpdateInfo;

// On the map after the update was installed: Claim grants the update prize once and shows it
// in the reward pop-up; the close callback runs when that pop-up has gone (at once when the
// prize was empty).
class VersionUpdatePrizeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "VersionUpdatePrizeWindow";
  static constexpr int kSortingOrder = 500;

  static void Fill(Node& window);
  // The reward records of granted amounts, in the pop-up's order; amounts below 1 are left out.
  static std::vector<RewardItem> PrizeRewards(const VersionUpdateInfo& granted);

  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void RefreshTexts();
  void Claim_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextRewards = nullptr;
  Image* mPrizeIcon = nullptr;
  Text* mTextPrizeNum = nullptr;
  Button* mButtonClaim = nullptr;
  Text* mTextClaim = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> closeCallback_;
  bool claimed_ = false;
};

}  // namespace pf
