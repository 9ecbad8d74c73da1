#pragma once
#include "engine/scene/component.hpp"
#include "player/shop_reward_item.hpp"

namespace pf {

class Image;
class Text;

// A prize card's face: the prize's name in the current language, its icon and its count text.
class NamedIconCountElement : public Component {
 public:
  Text* mTextName = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

  // A name key without text leaves the name empty; an unknown icon keeps the card's own picture.
  void SetData(const PresentItem& item);

 protected:
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace pf
