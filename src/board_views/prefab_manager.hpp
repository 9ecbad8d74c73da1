#pragma once
#include <string>
#include <string_view>

#include "board/item_types.hpp"

namespace pf {

// One effect, projectile or auxiliary template: the sprite it shows and how long it lives.
struct PrefabTemplate {
  std::string sprite;
  float lifetime = 0.6f;
  float startScale = 0.6f;
  float endScale = 1.3f;
};

// The effect and auxiliary templates of the board by name ("mEffect_WarpGate",
// "mEffect_synthetise", ...).
class PrefabManager {
 public:
  PrefabManager();
  ~PrefabManager();
  PrefabManager(const PrefabManager&) = delete;
  PrefabManager& operator=(const PrefabManager&) = delete;
  static PrefabManager* Instance() { return sInstance; }

  // Null for a name the board has no template for.
  static const PrefabTemplate* Find(std::string_view name);
  // The destroy effect of an element kind and colour ("mEffect_Cube_Red", ...); empty if none.
  static std::string DestroyEffectName(EItemType kind, EColorType colour);

 private:
  static PrefabManager* sInstance;
};

}  // namespace pf
