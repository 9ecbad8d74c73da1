#pragma once
#include "engine/render/renderer.hpp"

namespace pf {

// The logical screen the frame is drawn on (the renderer's size) and its safe area.
// The Engine sets the size from its renderer every frame; the platform sets the safe area.
class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 size);
  // The part of the screen free of notches and bars, in screen pixels; the whole screen by default.
  static RectF SafeArea();
  static void SetSafeArea(RectF area);
  static void ResetSafeArea();
};

}  // namespace pf
