#pragma once
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/renderable.hpp"

namespace pf {

// A sprite in world units centred on its node (board elements, mini-game actors).
class SpriteRenderer : public Component, public Renderable {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  void SetFlip(bool x, bool y) { flip_x_ = x; flip_y_ = y; }

  void AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const override;

 private:
  std::string sprite_;
  Color color_;
  Vec2 size_{1, 1};
  bool flip_x_ = false, flip_y_ = false;
};

}  // namespace pf
