#pragma once
#include <string>

#include "player/pack_info.hpp"

namespace pf {

class Node;

// The contents block the pack pop-ups share: a row per booster kind, pet power and infinite
// lives (row "Row_<kind>" holding its count label "Text_<kind>"), the coins and the price.
namespace pack_panel {
// Builds the rows under `panel`, from the height `top` (a fraction of the panel) down.
void Build(Node* panel, float top, bool withPetPower);
// "×30m" below an hour, "×6h" below a day, else "×3d".
std::string LifeText(float hours);
// Fills the labels and shows a row only when its count is at least 1 (lives: at least
// `minLifeHours`).
void Fill(Node& root, const PackInfo& pack, float minLifeHours);
}  // namespace pack_panel

}  // namespace pf
