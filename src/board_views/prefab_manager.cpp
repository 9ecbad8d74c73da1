/*
 * Holds the table of effect templates and chooses the effect for a destroyed element.
 * DestroyEffectName turns a kind and colour into a name, and Find turns a name into its template,
 * so the spellings in both places have to agree. The table is built on the first lookup and never
 * changes afterwards. Neither method uses anything stored in the object; the constructor and
 * destructor only maintain the instance pointer.
 */
#include "board_views/prefab_manager.hpp"

#include <unordered_map>

namespace pf {

PrefabManager* PrefabManager::sInstance = nullptr;
PrefabManager::PrefabManager() { sInstance = this; }
PrefabManager::~PrefabManager() {
  // Only the current instance clears the pointer, so a newer manager stays reachable when an older
  // one goes.
  if (sInstance == this) sInstance = nullptr;
}

namespace {
// Indexed by the numeric colour, in the same order as the names in the table: 3 gives Blue. None
// serves the kinds that have a colourless effect.
const char* kColourSuffix[] = {"None", "Yellow", "Red", "Blue", "Green", "Purple", "Orange"};
// Table reads this when it is first called, so the first lookup has to come after the globals here
// are initialised.
const std::string kFx = "art/board/effects/";

const std::unordered_map<std::string, PrefabTemplate>& Table() {
  // A local static is built once, even if several threads ask at the same time.
  static const std::unordered_map<std::string, PrefabTemplate> table = [] {
    std::unordered_map<std::string, PrefabTemplate> t;
    // These three are copied into many entries below, so changing one changes the effect of every
    // name assigned from it. An effect that should differ needs its own entry.
    const PrefabTemplate debris{kFx + "debris.svg", 0.5f, 0.8f, 0.3f};
    const PrefabTemplate sparkle{kFx + "sparkle.svg", 0.6f, 0.4f, 1.2f};
    const PrefabTemplate blast{kFx + "bomb_blast.svg", 0.5f, 0.5f, 2.5f};
    // None is left out because not every family has a colourless effect. Balloon, Box and
    // PaintedEgg get theirs in the list below; Cube and MagicPotion have none, which is why
    // DestroyEffectName can return an empty name for them.
    for (const char* c : {"Yellow", "Red", "Blue", "Green", "Purple", "Orange"}) {
      t[std::string("mEffect_Cube_") + c] = debris;
      t[std::string("mEffect_Ball_") + c] = {kFx + "color_ray.svg", 0.5f, 1.f, 6.f};
      // Each ball colour has two entries: for red, mEffect_Ball_Red is the ray and
      // mEffect_Ball_Red_Destroy the sparkle of the ball's own end.
      t[std::string("mEffect_Ball_") + c + "_Destroy"] = sparkle;
      t[std::string("mEffect_Balloon_") + c] = sparkle;
      t[std::string("mEffect_Box_") + c] = debris;
      t[std::string("mEffect_PaintedEgg_") + c] = debris;
      t[std::string("mEffect_MagicPotion_") + c] = sparkle;
    }
    // A name returned by DestroyEffectName must be entered here or in one of the other groups, or
    // Find gives null for it.
    for (const char* name : {"mEffect_Balloon_None", "mEffect_Box_None", "mEffect_Box_Ribbon", "mEffect_PaintedEgg_None",
                             "mEffect_Cage_1", "mEffect_Cage_2", "mEffect_MetalBox", "mEffect_Virus", "mEffect_Compass",
                             "mEffect_Snowman_1", "mEffect_Snowman_2", "mEffect_DieHanTa_Destroy",
                             "mEffect_Bookrack_Destroy", "mEffect_PaintBox_Destroy", "mEffect_Oven_Destroy",
                             "mEffect_BirdHouse_Destroy", "mEffect_Bird_Destroy", "mEffect_LockObj_Destroy",
                             "mEffect_Chains_Destroy", "mEffect_Coconut_Destroy", "mEffect_BubbleContainer_Destroy",
                             "mEffect_Jelly_Destroy", "mEffect_Tower_Destroy", "mEffect_PropBox_Destroy",
                             "mEffect_RocketBox_Destroy", "mEffect_CanGroup_Destroy", "mEffect_Shelf_Destroy",
                             "mEffect_CementWall_Hit", "mEffect_CementWall_Destroy", "mEffect_PencilBox_Hit",
                             "mEffect_Flower_Destroy", "mEffect_Ball_Destroy", "mEffect_Ice_Broken",
                             "mEffect_IceBreaker_Destroy", "mEffect_Grass_Generator_Destroy", "mEffect_GoldBox_Destroy",
                             "mEffect_GoldBox_Cover_Destroy", "mEffect_ChainNet", "mEffect_Candy_1", "mEffect_Candy_2",
                             "mEffect_Purse_1", "mEffect_Purse_2", "mEffect_CakeBox_1", "mEffect_CakeBox_2",
                             "mEffect_CakeBox_3", "mEffect_DuckCage_1", "mEffect_DuckCage_2", "mEffect_Watermelon_1",
                             "mEffect_Watermelon_2", "mEffect_Watermelon_3", "mEffect_ColorChange_3_3_Destroy",
                             "mEffect_ColorChange_3_3_Single_Destroy", "mEffect_BubbleBox_2_2_Destroy",
                             "mEffect_Chandelier_Destroy_1", "mEffect_Chandelier_Destroy_2", "mEffect_Chandelier_Destroy_3"})
      t[name] = debris;
    for (const char* name : {"mEffect_Grass", "mEffect_Grass_Generate", "mEffect_Bubble", "mEffect_collect",
                             "mEffect_Nuclear_Explode"})
      t[name] = sparkle;
    // From here on come single entries, some with settings of their own.
    t["mEffect_synthetise"] = {kFx + "synthesise.svg", 3.f, 1.2f, 0.8f};
    t["mEffect_WarpGate"] = {kFx + "warp_gate.svg", 0.f, 1.f, 1.f};
    t["mEffect_Rocket_H"] = {kFx + "rocket_trail.svg", 0.4f, 1.f, 1.f};
    t["mEffect_Rocket_V"] = {kFx + "rocket_trail.svg", 0.4f, 1.f, 1.f};
    t["mEffect_Rocket_Cross"] = {kFx + "rocket_trail.svg", 0.4f, 1.f, 1.f};
    t["mEffect_RocketBomb"] = blast;
    t["mEffect_Bomb"] = blast;
    t["mEffect_bomb_big_ignite"] = blast;
    t["mRocketExplodeEffect"] = blast;
    t["mEffect_DoubleBall"] = {kFx + "color_ray.svg", 0.8f, 1.f, 8.f};
    t["mEffect_Ball_End"] = sparkle;
    return t;
  }();
  return table;
}
}  // namespace

// Gives null for an unknown name, so callers have to check. A pointer that is returned stays valid
// until the program shuts down, since the table is constant. The name is copied into a string
// because the map is keyed by one.
const PrefabTemplate* PrefabManager::Find(std::string_view name) {
  auto it = Table().find(std::string(name));
  return it == Table().end() ? nullptr : &it->second;
}

// Every name returned here is a key of the table, except the empty one for a cube or magic potion
// without colour.
std::string PrefabManager::DestroyEffectName(EItemType kind, EColorType colour) {
  // Colours above 6 count as none, which keeps the index within the seven suffixes: 7 becomes 0.
  const int c = int(colour) <= 6 ? int(colour) : 0;
  switch (kind) {
    case EItemType::cube: return c >= 1 ? std::string("mEffect_Cube_") + kColourSuffix[c] : std::string();
    // The direction is not passed in, so every rocket gets the horizontal name; the vertical entry
    // has the same settings.
    case EItemType::rocket: return "mEffect_Rocket_H";
    case EItemType::bomb: return "mEffect_Bomb";
    // A ball without colour has no suffix to build from and takes the general ending.
    case EItemType::colorBall: return c >= 1 ? std::string("mEffect_Ball_") + kColourSuffix[c] + "_Destroy" : "mEffect_Ball_End";
    // No test for a missing colour is needed, as suffix 0 gives mEffect_Balloon_None, which the
    // table has. PaintedEgg works the same way.
    case EItemType::balloon: return std::string("mEffect_Balloon_") + kColourSuffix[c];
    case EItemType::box: return c >= 1 ? std::string("mEffect_Box_") + kColourSuffix[c] : "mEffect_Box_None";
    case EItemType::paintedEggshell: return std::string("mEffect_PaintedEgg_") + kColourSuffix[c];
    case EItemType::magicPotion: return c >= 1 ? std::string("mEffect_MagicPotion_") + kColourSuffix[c] : std::string();
    case EItemType::metalBox: return "mEffect_MetalBox";
    case EItemType::virus: return "mEffect_Virus";
    case EItemType::compass: return "mEffect_Compass";
    case EItemType::oven: return "mEffect_Oven_Destroy";
    case EItemType::birdHouse: return "mEffect_BirdHouse_Destroy";
    case EItemType::bird: return "mEffect_Bird_Destroy";
    case EItemType::lockObj: return "mEffect_LockObj_Destroy";
    case EItemType::coconut: return "mEffect_Coconut_Destroy";
    case EItemType::bubbleContainer: return "mEffect_BubbleContainer_Destroy";
    case EItemType::jelly: return "mEffect_Jelly_Destroy";
    case EItemType::smallTower: return "mEffect_Tower_Destroy";
    case EItemType::propBox: return "mEffect_PropBox_Destroy";
    case EItemType::rocketBox: return "mEffect_RocketBox_Destroy";
    case EItemType::can_group: return "mEffect_CanGroup_Destroy";
    case EItemType::shelf: return "mEffect_Shelf_Destroy";
    case EItemType::cementWall: return "mEffect_CementWall_Destroy";
    case EItemType::flower: return "mEffect_Flower_Destroy";
    case EItemType::ball: return "mEffect_Ball_Destroy";
    case EItemType::grass_generator: return "mEffect_Grass_Generator_Destroy";
    case EItemType::gold_box: return "mEffect_GoldBox_Destroy";
    case EItemType::dieHanTa: return "mEffect_DieHanTa_Destroy";
    case EItemType::paint_box: return "mEffect_PaintBox_Destroy";
    case EItemType::colorChange_3_3: return "mEffect_ColorChange_3_3_Destroy";
    case EItemType::bubbleBox_2_2: return "mEffect_BubbleBox_2_2_Destroy";
    case EItemType::nuclear_device: return "mEffect_Nuclear_Explode";
    // Kinds with numbered effects get number 1 here; the table holds higher numbers for them too.
    // The effect name may differ from the kind, as with moneyBag and Purse, so search for both
    // when renaming.
    case EItemType::candy: return "mEffect_Candy_1";
    case EItemType::moneyBag: return "mEffect_Purse_1";
    case EItemType::cakeBox: return "mEffect_CakeBox_1";
    case EItemType::duck_cage: return "mEffect_DuckCage_1";
    case EItemType::nanGua: return "mEffect_Watermelon_1";
    case EItemType::snowman: return "mEffect_Chandelier_Destroy_1";
    // Any other kind gets the collect sparkle, so a newly added kind shows something before it has
    // its own case.
    default: return "mEffect_collect";
  }
}

}  // namespace pf
