#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class Node;
class Text;
class ShopItemElement;

// One product row of the shop: name, coins, pet power, the item slots, badges and the price
// button that starts the store purchase of the row's pack.
class ShopElement : public Component {
 public:
  static constexpr int kSlotCount = 9;
  // A pack row (name, items, badges) or a coin row (coins and price only).
  static ShopElement& Build(Node* parent, const std::string& name, bool packRow);

  void SetNameKey(const std::string& key) { nameKey_ = key; }
  const std::string& NameKey() const { return nameKey_; }
  void Bind(const PackInfo& pack);
  void Buy_Click();
  const PackInfo& Pack() const { return pack_; }

  Node* mBG_Normal = nullptr;
  Node* mBG_Special = nullptr;
  Text* mTextName_Normal = nullptr;
  Text* mTextName_Special = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextGold = nullptr;
  Text* mTextPower = nullptr;
  Text* mTextPrice = nullptr;
  Node* mHot = nullptr;
  Node* mBest = nullptr;
  Node* mFree = nullptr;
  std::vector<ShopItemElement*> mItemList;

 private:
  std::string nameKey_;
  PackInfo pack_;
  bool bound_ = false;
};

}  // namespace pf
