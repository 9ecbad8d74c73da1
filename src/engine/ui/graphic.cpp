/*
 * Supplies a graphic's local rectangle, or a centred 100 x 100 square without a RectTransform.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

RectF Graphic::DrawRect() const {
  if (auto* r = GetNode().Rect()) return r->LocalRect();
  return {-50, -50, 100, 100};
}

}  // namespace pf
