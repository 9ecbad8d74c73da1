/*
 * Arranges a node's active children as a grid, row or column by rewriting their anchors, size and
 * position. Layout gathers the children, measures the block they form, resizes its own node if it
 * fits its content, then places them, with the alignment dividing the space left over. LayoutTree
 * handles children before their parent, so a nested group has its fitted size by the time the
 * outer one measures it.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

namespace {
// 0, 0.5 or 1 along each axis for the nine alignments.
Vec2 AlignFactor(TextAlign a) {
  // The enum value is read as row * 3 + column: 5 is column 2 of row 1, giving {1, 0.5}.
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void Place(RectTransform& r, Vec2 top_left, Vec2 size) {
  r.SetAnchors({0, 0}, {0, 0});
  r.SetSizeDelta(size);
  Vec2 p = r.Pivot();
  // The anchored position places the pivot, not the corner: an item 100 wide with its left edge at
  // 20 and pivot 0.5 gets x = 70.
  r.SetAnchoredPosition({top_left.x + p.x * size.x, top_left.y + p.y * size.y});
}
}  // namespace

void LayoutGroup::Layout() {
  RectTransform* self = GetNode().Rect();
  if (!self) return;
  std::vector<RectTransform*> items;
  std::vector<Vec2> sizes;
  // Inactive children and those without a rectangle take up no space, not even a gap.
  for (auto& c : GetNode().Children())
    if (c->ActiveSelf() && c->Rect()) {
      items.push_back(c->Rect());
      sizes.push_back(kind_ == Kind::Grid ? cell_size_ : c->Rect()->Size());
    }
  std::size_t n = items.size();
  Vec2 align = AlignFactor(alignment_);

  if (kind_ == Kind::Grid) {
    Vec2 size = self->Size();
    float area_w = size.x - padding_.left - padding_.right;
    // One gap is added before dividing because the last column has none after it: width 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. An area too narrow for one cell still gets
    // one column.
    int cols = columns_ > 0 ? columns_
                            : std::max(1, static_cast<int>(std::floor((area_w + spacing_.x) / (cell_size_.x + spacing_.x))));
    // Rounds up, so 7 items in 3 columns take 3 rows.
    int rows = n == 0 ? 0 : static_cast<int>((n + cols - 1) / cols);
    // A single part-filled row is aligned by the columns it uses, not by all that would fit.
    int used_cols = std::min<int>(cols, static_cast<int>(n));
    Vec2 block{used_cols * cell_size_.x + std::max(0, used_cols - 1) * spacing_.x,
               rows * cell_size_.y + std::max(0, rows - 1) * spacing_.y};
    if (fit_content_) self->SetHeight(padding_.top + block.y + padding_.bottom);
    // Read again because fitting may have just changed the height, and the alignment needs the new
    // free space.
    size = self->Size();
    Vec2 area{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
    Vec2 origin{padding_.left + (area.x - block.x) * align.x, padding_.top + (area.y - block.y) * align.y};
    for (std::size_t i = 0; i < n; ++i) {
      int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
      Place(*items[i], {origin.x + col * (cell_size_.x + spacing_.x), origin.y + row * (cell_size_.y + spacing_.y)},
            cell_size_);
    }
    return;
  }

  bool horizontal = kind_ == Kind::Horizontal;
  float total = 0;
  for (auto& s : sizes) total += horizontal ? s.x : s.y;
  float gap = horizontal ? spacing_.x : spacing_.y;
  if (n > 1) total += gap * static_cast<float>(n - 1);
  if (fit_content_) {
    if (horizontal)
      self->SetWidth(padding_.left + total + padding_.right);
    else
      self->SetHeight(padding_.top + total + padding_.bottom);
  }
  Vec2 size = self->Size();
  Vec2 area{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
  // With 400 available, 300 used and centre alignment, the first item starts 50 past the padding.
  float cursor = horizontal ? padding_.left + (area.x - total) * align.x : padding_.top + (area.y - total) * align.y;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 s = sizes[i];
    // Across the direction of flow each item is aligned by its own size, so mixed sizes can share
    // a centre line.
    Vec2 tl = horizontal ? Vec2{cursor, padding_.top + (area.y - s.y) * align.y}
                         : Vec2{padding_.left + (area.x - s.x) * align.x, cursor};
    Place(*items[i], tl, s);
    cursor += (horizontal ? s.x : s.y) + gap;
  }
}

void LayoutGroup::LayoutTree(Node& root) {
  if (!root.ActiveInHierarchy()) return;
  for (auto& c : root.Children()) LayoutTree(*c);
  if (!root.Has(kKindLayoutGroup)) return;
  for (auto& c : root.Components())
    if (c->Is(kKindLayoutGroup) && c->IsActiveAndEnabled()) static_cast<LayoutGroup*>(c.get())->Layout();
}

}  // namespace pf
