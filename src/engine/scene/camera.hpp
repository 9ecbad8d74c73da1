#pragma once
#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/node.hpp"

namespace pf {

// An orthographic camera. A world camera shows the world units around its node's position:
// `ortho_size` is half the visible height, the screen's aspect gives the width, world y points up.
// A UI camera (SetUi(true)) draws canvases bound to it; UI world space already is screen space,
// so its conversions are the identity. Cameras draw in `depth` order, lowest first, each drawing
// the renderers whose layer is in its culling mask.
class Camera : public Component {
 public:
  float OrthoSize() const { return ortho_size_; }
  void SetOrthoSize(float s) { ortho_size_ = s; }
  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  std::uint32_t CullingMask() const { return culling_mask_; }
  void SetCullingMask(std::uint32_t mask) { culling_mask_ = mask; }
  bool Sees(int layer) const { return (culling_mask_ & Layers::Mask(layer)) != 0; }
  bool IsUi() const { return ui_; }
  void SetUi(bool ui) { ui_ = ui; }
  Vec2 Position() const { return GetNode().WorldPosition(); }
  void SetPosition(Vec2 p) { GetNode().SetWorldPosition(p); }

  // World point to screen pixels (y down). False, and out = (0, 0), when the camera cannot
  // map (non-positive size, zero screen).
  bool WorldToScreen(Vec2 world, Vec2& out) const;
  bool ScreenToWorld(Vec2 screen, Vec2& out) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // World units to screen pixels.
  Affine ViewMatrix() const;
  float PixelsPerUnit() const;

 private:
  float ortho_size_ = 5;
  int depth_ = 0;
  std::uint32_t culling_mask_ = Layers::kAll;
  bool ui_ = false;
};

}  // namespace pf
