#pragma once
#include <string>
#include <string_view>
#include <vector>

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
// "mEffect_synthetise", ...), and the ones warmed up when a level is built.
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
  // Made once at level build so the first clear does not stall: six cube colours, rocket,
  // rocket-bomb and the big bomb's ignition.
  static const std::vector<std::string>& WarmUpList();

 private:
  static PrefabManager* sInstance;
};

}  // namespace pf
