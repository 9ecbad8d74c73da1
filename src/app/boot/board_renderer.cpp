#include "app/boot/board_renderer.hpp"

#include "board_views/board_element_views.hpp"

namespace pf {

void BoardRenderer::AppendDraw(DrawList& list, const Affine& to_screen, float /*alpha*/) const {
  // The camera is orthographic and unrotated: world (x, y) -> (a x + tx, d y + ty) with d = -a,
  // which is the frame's own mapping from board units with y up.
  BoardFrame& frame = views_.frame;
  frame.pixelsPerUnit = to_screen.a;
  frame.originX = to_screen.tx;
  frame.originY = to_screen.ty;
  views_.BuildDrawList(list);
}

}  // namespace pf
