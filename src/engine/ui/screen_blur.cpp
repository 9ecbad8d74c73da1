/*
 * Queues one blur command with its mix scaled by the given alpha, or nothing when either rules it
 * out.
 */
#include "engine/ui/screen_blur.hpp"

namespace pf {

void ScreenBlur::AppendDraw(DrawList& list, const Affine&, const RectF&, float alpha) const {
  if (!Visible() || alpha <= 0) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Blur;
  cmd.blur = blur_;
  cmd.blur.mix *= alpha;
  list.commands.push_back(std::move(cmd));
}

}  // namespace pf
