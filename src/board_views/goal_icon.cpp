/*
 * Picks the picture for a level goal by trying the icon table, the element look and the cover look
 * in turn.
 */
#include "board_views/goal_icon.hpp"

#include "board/item_types.hpp"
#include "board_views/curtains_element.hpp"
#include "engine/resources/resources.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {

std::string GoalIcon(const TargetData& t) {
  const std::string name = UIHelper::GetTargetSpriteName(t.kind, t.colour);
  if (std::string icon = IconContainer::Instance().GetIcon(name); !icon.empty()) return icon;
  const std::string look = CurtainsTargetElement::IconFor(t.kind, t.colour);
  if (Resources::SpriteExists(look)) return look;
  // Covers such as bubbles and grass have their looks among the covers.
  const std::string cover = "art/board/covers/" + std::string(ItemTypeName(t.kind)) + ".svg";
  // When neither sprite exists the element look is still returned, so the result may name a sprite
  // that is not there.
  return Resources::SpriteExists(cover) ? cover : look;
}

}  // namespace pf
