/*
 * Converts points between world units and screen pixels for an orthographic camera. ViewMatrix is
 * built from the pixel scale and the node's position, and both conversions go through it, so they
 * stay inverse to each other.
 */
#include "engine/scene/camera.hpp"

#include "engine/scene/affine_math.hpp"
#include "engine/ui/screen.hpp"

namespace pf {

float Camera::PixelsPerUnit() const {
  Vec2 s = Screen::Size();
  return ortho_size_ > 0 ? s.y / (2 * ortho_size_) : 0;
}

Affine Camera::ViewMatrix() const {
  if (ui_) return {};
  float ppu = PixelsPerUnit();
  Vec2 s = Screen::Size();
  // With ortho_size_ 5 on a screen 1000 pixels high, ppu is 100, so a point one unit above the
  // camera lands at y = 500 - 100 = 400.
  Vec2 c = Position();
  // screen = ((w - cx) * ppu + W/2, H/2 - (w - cy) * ppu)
  return {ppu, 0, 0, -ppu, s.x / 2 - c.x * ppu, s.y / 2 + c.y * ppu};
}

bool Camera::WorldToScreen(Vec2 world, Vec2& out) const {
  if (ui_) {
    out = world;
    return true;
  }
  if (PixelsPerUnit() <= 0) {
    out = {};
    return false;
  }
  out = ViewMatrix().Apply(world);
  return true;
}

bool Camera::ScreenToWorld(Vec2 screen, Vec2& out) const {
  if (ui_) {
    out = screen;
    return true;
  }
  if (PixelsPerUnit() <= 0) {
    out = {};
    return false;
  }
  return InverseApply(ViewMatrix(), screen, out);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  Vec2 out;
  WorldToScreen(world, out);
  return out;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  Vec2 out;
  ScreenToWorld(screen, out);
  return out;
}

}  // namespace pf
