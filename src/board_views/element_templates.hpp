#pragma once
#include "board_views/element_view.hpp"

namespace pf {

// The contents of each element template: the looks a view gets for its kind and the redraw
// that picks among them from the record (hint looks, layers, colours, open/closed, parts).
class ElementTemplates {
 public:
  // Fills a freshly bound view; false when the kind has no template (no view is kept).
  static bool Build(ElementView& view);
  // 0 plain (up to 4), 1 rocket (5-6), 2 bomb (7-8), 3 colour ball (9 and more).
  static int CubeHintLevel(int groupSize);
  // Look count of a by-layer kind's template.
  static int LayerLooks(EItemType kind);
};

}  // namespace pf
