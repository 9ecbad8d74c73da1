#pragma once

namespace pf {

// Anything drawn in its own sorting slot: canvases, sprite renderers, particle emitters,
// skeletons. Draw order across the frame is (camera depth, sorting layer, sorting order,
// then depth z farthest first, then tree order). Mixed into components, so
// Node::GetComponentsInChildren<Sortable>(out, true) reaches every renderer below a node.
class Sortable {
 public:
  virtual ~Sortable() = default;
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  int SortingLayer() const { return sorting_layer_; }
  void SetSortingLayer(int index) { sorting_layer_ = index; }

 private:
  int sorting_order_ = 0;
  int sorting_layer_ = 0;
};

}  // namespace pf
