/*
 * Declares the component that shows the current gift in the continue offer, from Build through
 * each enable to the callback after a purchase.
 */
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "player/pack_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The continue offer's gift panel: the gift on offer, sold from inside the continue window.
class ReliveGiftPack : public Component {
 public:
  using Callback = std::function<void()>;
  static ReliveGiftPack& Build(Node* parent);
  static ReliveGiftPack* Instance();

  void SetCallback(Callback afterPurchase) { afterPurchase_ = std::move(afterPurchase); }
  void ShowItemGet(const std::vector<RewardItem>& items);
  void Buy_Click();
  const std::optional<PackInfo>& Shown() const { return gift_; }

  std::vector<Text*> mGiftNameList;
  std::vector<Button*> mButtonBuy_List;
  // Parallel to the two lists above: one index, one gift.
  std::vector<Node*> mSubUI_List;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The gift on screen, copied at OnEnable, so a purchase is for what the player sees. Empty when
  // nothing is offered.
  std::optional<PackInfo> gift_;
  Callback afterPurchase_;
};

}  // namespace pf
