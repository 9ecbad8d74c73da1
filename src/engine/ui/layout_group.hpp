#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// Places the active children of its node in a row, a column or a grid, in sibling order.
// Children keep their own sizes (a grid gives each child the cell size); the block of children
// sits inside the padding by `alignment`. With fit_content the group's own rectangle grows or
// shrinks along the layout direction to hold its children (the usual scroll-view content).
// Laid out every frame before drawing; call Layout() to have positions at once.
class LayoutGroup : public Component {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  explicit LayoutGroup(Kind kind = Kind::Vertical) : kind_(kind) {}
  Kind GetKind() const { return kind_; }
  void SetKind(Kind k) { kind_ = k; }
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  // Row / column: gap between children; grid: x between columns, y between rows.
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = {s, s}; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign a) { alignment_ = a; }
  Vec2 CellSize() const { return cell_size_; }
  void SetCellSize(Vec2 s) { cell_size_ = s; }
  // Grid: fixed number of columns; 0 fits as many as the width allows.
  int Columns() const { return columns_; }
  void SetColumns(int c) { columns_ = c; }
  bool FitContent() const { return fit_content_; }
  void SetFitContent(bool f) { fit_content_ = f; }

  void Layout();
  // Lays out every active group below `root`, children's groups before their parents'.
  static void LayoutTree(Node& root);

 private:
  Kind kind_;
  Padding padding_;
  Vec2 spacing_{0, 0};
  TextAlign alignment_ = TextAlign::TopLeft;
  Vec2 cell_size_{100, 100};
  int columns_ = 0;
  bool fit_content_ = false;
};

}  // namespace pf
