#include "engine/fx/sprite_renderer.hpp"

#include "engine/scene/affine_math.hpp"

namespace pf {

void SpriteRenderer::AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const {
  DrawCommand cmd;
  // The quad is drawn y-down; world space is y-up, so the local quad flips y once here.
  Affine flip = Scaling(flip_x_ ? -1.f : 1.f, flip_y_ ? 1.f : -1.f);
  cmd.transform = Compose(to_screen, flip);
  cmd.local = {-size_.x / 2, -size_.y / 2, size_.x, size_.y};
  cmd.alpha = alpha;
  cmd.sprite.sprite = sprite_;
  cmd.sprite.color = color_;
  list.commands.push_back(std::move(cmd));
}

}  // namespace pf
