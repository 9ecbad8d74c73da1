#pragma once
#include <functional>
#include <vector>

#include "map/version_update/version_update_layout.hpp"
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
class VersionUpdatePrizeWindow : public VersionUpdatePanel {
 public:
  static constexpr const char* kType = "VersionUpdatePrizeWindow";
  static constexpr int kSortingOrder = 500;

  static void Fill(Node& window);
  // The reward records of granted amounts, in the pop-up's order; amounts below 1 are left out.
  static std::vector<RewardItem> PrizeRewards(const VersionUpdateInfo& granted);

  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void RefreshTexts();
  void Claim_Click();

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
