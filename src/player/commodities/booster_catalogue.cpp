/*
 * Holds the booster table and finds a booster's row or art by its kind. Instance fills the table
 * on first use. IconArt goes from kind to row, then from the row's picture name to an art file,
 * with pet power handled apart.
 */
#include "player/commodities/booster_catalogue.hpp"

namespace pf {
namespace {

struct Picture {
  std::string_view name;
  std::string_view art;
};

// The ferris wheel's picture name has a space in it: names are matched exactly.
constexpr Picture kPictures[] = {
    {"vkt_props_pic_hammer", "art/items/prop_hammer.svg"},
    {"vkt_props_pic_rocket", "art/items/prop_random_pos_rocket.svg"},
    {"vkt_props_pic_bomb", "art/items/prop_random_pos_bomb.svg"},
    {"vkt_props_pic_colorBall", "art/items/prop_random_pos_ball.svg"},
    {"vkt_props_pic_crossRocket", "art/items/prop_rocket_cross.svg"},
    {"vkt_props_pic_ferris wheel", "art/items/prop_ferris_wheel.svg"},
};

}  // namespace

BoosterCatalogue& BoosterCatalogue::Instance() {
  static BoosterCatalogue catalogue;
  // Load fills in rows, so this runs once unless the table is emptied.
  if (catalogue.rows_.empty()) catalogue.Load();
  return catalogue;
}

void BoosterCatalogue::Load() {
  // The last two columns are the count and the coin price: one hammer costs 600 coins.
  rows_ = {
      {ItemKind::prop_hammer, "vkt_props_pic_hammer", "Hammer", "HammerDesc", 1, 600},
      {ItemKind::prop_RandomPosRocket, "vkt_props_pic_rocket", "Missile", "MissileDesc", 1, 300},
      {ItemKind::prop_RandomPosBomb, "vkt_props_pic_bomb", "Bomb", "BombDesc", 1, 500},
      {ItemKind::prop_RandomPosBall, "vkt_props_pic_colorBall", "Compass", "CompassDesc", 1, 600},
      {ItemKind::prop_rocket_cross, "vkt_props_pic_crossRocket", "CrossRemove", "CrossRocketDesc", 1, 1200},
      {ItemKind::prop_ferrisWheel, "vkt_props_pic_ferris wheel", "Windmill", "FerrisWheelDesc", 1, 1000},
      {ItemKind::pet_power, "", "Energy", "EnergyDesc", 1, 500},
  };
}

const BoosterRow* BoosterCatalogue::GetBooster(ItemKind kind) const {
  // The pointer returned points into rows_, so a later Load makes it invalid; callers should not
  // keep it across one.
  for (const BoosterRow& row : rows_)
    if (row.kind == kind) return &row;
  return nullptr;
}

std::string BoosterCatalogue::PictureArt(std::string_view pictureName) {
  for (const Picture& p : kPictures)
    if (p.name == pictureName) return std::string(p.art);
  return {};
}

std::string BoosterCatalogue::IconArt(ItemKind kind) const {
  // Must come before the lookup: pet power's row has an empty picture name, which matches no
  // picture and would give an empty path.
  if (kind == ItemKind::pet_power) return "art/items/pet_power.svg";
  const BoosterRow* row = GetBooster(kind);
  return row ? PictureArt(row->pictureName) : std::string();
}

}  // namespace pf
