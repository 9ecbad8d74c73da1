#pragma once
#include <array>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class RectTransform;
class ScrollView;
class ShopElement;
class ShopTimeLimitPackElement;
class Text;

// Where a row of the list goes and when it slides in (x and y as laid out from the list's top,
// y growing upwards, so rows below the top have negative y).
struct ShopElementFadeInInfo {
  bool show = true;
  Vec2 destPos{0, 0};
  float delay = 0;
};

// The shop's product list: six item packs and six coin packs (row i shows pack-table entry i),
// collapsed to one pack and three coin packs until the show-all button expands it, with the
// gift row on top while a gift is on offer. Rows slide in from the right one after another.
class ShopItemWidget : public Component {
 public:
  static constexpr int kRowCount = 12;
  static constexpr int kPackRows = 6;
  static constexpr float kTweenDuration = 0.3f;
  static constexpr float kContentWidth = 720;
  static constexpr const char* kNameKeys[kPackRows] = {"NovicePack",     "AdvancedPack", "PreferentialPack",
                                                        "SupervalvePack", "DeluxePack",   "UltimatePack"};
  static inline bool sExpanded = false;

  struct Layout {
    std::array<ShopElementFadeInInfo, kRowCount> rows;
    ShopElementFadeInInfo button;
    bool giftShown = false;
    float contentHeight = 0;
  };
  // N: the novice pack was bought; P: the player has paid; E: expanded; gift: a gift is on offer.
  static Layout BuildLayout(bool noviceBought, bool payer, bool expanded, bool gift);

  static ShopItemWidget& Build(Node* parent);
  void Refresh();
  void ShowAll_Click();

  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  std::vector<ShopElement*> mElementList;
  ShopTimeLimitPackElement* mTimeLimitPackElement = nullptr;
  Button* mButtonShowAll = nullptr;
  Text* mTextShowAll = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTexts();
  void SlideIn(Node& node, const ShopElementFadeInInfo& info);
};

}  // namespace pf
