#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class Node;
class Text;
class ShopItemElement;

// The shop's gift row: the gift on offer with its contents, picture, name and price.
class ShopTimeLimitPackElement : public Component {
 public:
  static constexpr int kSlotCount = 9;
  static ShopTimeLimitPackElement& Build(Node* parent);

  void SetPack(const PackInfo& pack);
  void Buy_Click();

  Text* mTextName = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextGold = nullptr;
  Text* mTextPrice = nullptr;
  std::vector<ShopItemElement*> mItemList;
  std::vector<Node*> mImage_List;
  Node* mRemoveAd = nullptr;

 private:
  PackInfo pack_;
  bool bound_ = false;
};

}  // namespace pf
