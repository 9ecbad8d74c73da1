#pragma once
#include <string>
#include <vector>

#include "editor/editor_card.hpp"

namespace pf {

inline constexpr int kEditorCardCount = 187;

// The palette in list order, each card carrying its index as id.
const std::vector<EditorCard>& EditorCards();

// One drawn part of a card's picture, in cell units around the footprint's centre.
struct CardLookPart {
  std::string sprite;
  float x = 0, y = 0;
  float size = 1;  // share of one cell
};

// The card as the board draws what it paints: the element views' own looks for elements,
// the cover, teleport and curtain art for overlays, and the editor's tool art.
std::vector<CardLookPart> CardLook(const EditorCard& card);

}  // namespace pf

namespace pf {
// The main picture of an element as the board draws it (a drop entry's icon when the icon
// table has none of its own).
std::string ElementIcon(EItemType kind, EColorType colour, int layers);
}  // namespace pf
