#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "player/reward_item.hpp"

namespace pf {

// One booster the player can own: its picture, the text keys of its name and description, and
// what one purchase gives for how many coins.
struct BoosterRow {
  ItemKind kind = ItemKind::none;
  std::string pictureName;
  std::string nameKey;
  std::string descKey;
  int count = 0;  // boosters one purchase gives
  int price = 0;  // coins
};

// The fixed table of the seven boosters, read by every screen that shows or sells them.
class BoosterCatalogue {
 public:
  static BoosterCatalogue& Instance();

  // Builds the rows, dropping any earlier ones.
  void Load();
  // The first row of the kind, or null.
  const BoosterRow* GetBooster(ItemKind kind) const;
  const std::vector<BoosterRow>& Rows() const { return rows_; }

  // The art file of a row's picture name ("" for an unknown or empty name).
  static std::string PictureArt(std::string_view pictureName);
  // The art a booster kind is shown with (pet power has no picture name of its own).
  std::string IconArt(ItemKind kind) const;

 private:
  std::vector<BoosterRow> rows_;
};

}  // namespace pf
