#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One item slot of a shop row: an icon by name and its count text.
class ShopItemElement : public Component {
 public:
  struct ShopItemDetail {
    std::string icon;
    std::string desc;
  };
  static constexpr float kIconSize = 60;

  // A slot node under `parent` with its icon and label.
  static ShopItemElement& Build(Node* parent, const std::string& name, float x, float y);
  void Show(const ShopItemDetail& detail);

  Image* mIcon = nullptr;
  Text* mText = nullptr;
};

}  // namespace pf
