/*
 * Stores the screen scale at boot, then loads the first entry of kIndexedScenes, the loading
 * scene.
 */
#include "frame/scenes/init_loaded.hpp"

#include "frame/scenes/scene_list.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/screen.hpp"

namespace pf {

float InitLoaded::ScreenScale = 1;

float InitLoaded::ComputeScreenScale(Vec2 screen) {
  // A screen without a size gets scale 1, so no zero or negative scale comes out.
  if (screen.x <= 0 || screen.y <= 0) return 1;
  Vec2 design = Canvas::ReferenceSize(screen);
  return screen.x / design.x;
}

void InitLoaded::Start() {
  ScreenScale = ComputeScreenScale(Screen::Size());
  Scenes().Load(kIndexedScenes[0].name);
}

}  // namespace pf
