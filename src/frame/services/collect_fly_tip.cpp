/*
 * Builds "+N" tips for board cells and passes them to whichever overlay has set showTip. Both
 * links are looked up on each call, so they can be filled or cleared at any time.
 */
#include "frame/services/collect_fly_tip.hpp"

namespace pf {

CollectTipLinks& CollectTips() {
  static CollectTipLinks links;
  return links;
}

namespace collect_tips {

CollectFlyTip MakeTip(CollectTipKind kind, int count, int column, int row) {
  CollectFlyTip tip;
  tip.kind = kind;
  tip.count = count;
  const auto& toScreen = CollectTips().worldToScreen;
  if (!toScreen) return tip;
  // Cell (2, 0) has its centre at board point (1.90, 0.38), which is what gets converted. With no
  // result the position stays zero.
  if (const std::optional<Vec2> p = toScreen(CellWorldPoint(column, row))) {
    tip.screenPosition[0] = p->x;
    tip.screenPosition[1] = p->y;
  }
  return tip;
}

bool ShowAtCell(CollectTipKind kind, int count, int column, int row) {
  const auto& sink = CollectTips().showTip;
  // With no sink the tip is not even built.
  if (!sink) return false;
  return sink(MakeTip(kind, count, column, row));
}

}  // namespace collect_tips
}  // namespace pf
