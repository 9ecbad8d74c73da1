#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// A prize as the end window lists it: the icon's name and "×" with the count.
struct PrizeText {
  std::string icon;
  std::string count;
};

// One prize cell of the catch window.
class CatchThiefPrizeElement : public Component {
 public:
  static CatchThiefPrizeElement* Build(Node* parent, int i);
  void SetData(const PrizeText& prize);

  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

 protected:
  void Awake() override;
};

}  // namespace pf
