#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// The boot scene: fixes the design resolution and goes on to the loading scene.
class InitLoaded : public Component {
 public:
  // Screen pixels per design pixel: 720 design pixels across when the screen is at least
  // 16:9 tall, else 1280 down.
  static float ScreenScale;
  static float ComputeScreenScale(Vec2 screen);

 protected:
  void Start() override;
};

}  // namespace pf
