#pragma once
#include <optional>

#include "engine/scene/component.hpp"
#include "player/shop_reward_item.hpp"

namespace pf {

class Image;
class Node;
class Text;
class TreasureChestWindow;

// One prize card of the treasure chest: the prize's name, icon and count, and a free-gold badge.
class TreasureChestElement : public Component {
 public:
  TreasureChestWindow* mRoot = nullptr;
  Text* mTextName = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Text* mTextFreeGold = nullptr;
  std::optional<ShopRewardItem> mData;

  void SetData(const ShopRewardItem& prize);
  // The badge pops in over a coin card; it pays nothing.
  void ShowFreeGold();
  void PlayCollectEffect(Node* parent);

 protected:
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace pf
