/*
 * Packs the image's sprite path, colour, slice and fill into one draw command.
 */
#include "engine/ui/image.hpp"

namespace pf {

void Image::AppendDraw(DrawList& list, const Affine& to_screen, const RectF& rect, float alpha) const {
  // An empty fill adds no command. With FillMethod::None the amount is not consulted, so 0 still
  // draws.
  if (fill_ != FillMethod::None && fill_amount_ <= 0) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Sprite;
  cmd.local = rect;
  cmd.transform = to_screen;
  cmd.alpha = alpha;
  cmd.sprite.sprite = ActiveSprite();
  cmd.sprite.color = GetColor();
  cmd.sprite.slice = slice_;
  cmd.sprite.fill = fill_;
  cmd.sprite.fill_amount = fill_amount_;
  cmd.sprite.fill_from_end = fill_from_end_;
  list.commands.push_back(std::move(cmd));
}

}  // namespace pf
