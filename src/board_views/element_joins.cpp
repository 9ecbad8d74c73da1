#include "board_views/element_joins.hpp"

#include <string>

namespace pf {

ElementJoins::Shown ElementJoins::Compute(GridPos p, const Marked& marked) {
  Shown s;
  s.left = marked({p.x - 1, p.y});
  s.down = marked({p.x, p.y - 1});
  if (!s.down) return s;
  // The corner patches only matter where a down strip meets the neighbours beside it.
  s.masksSet = true;
  s.masks = {marked({p.x - 1, p.y}), marked({p.x + 1, p.y}), marked({p.x - 1, p.y - 1}), marked({p.x + 1, p.y - 1})};
  return s;
}

ElementJoins ElementJoins::Add(ElementView& v, EItemType kind) {
  const std::string art = "art/board/elements/" + std::string(ItemTypeName(kind));
  ElementJoins j;
  j.mLeftObj = v.mLooks.size();
  v.AddLook(art + "_join_left.svg", false).t.x = -BoardFrame::kHalfCell;
  j.mDownObj = v.mLooks.size();
  v.AddLook(art + "_join_down.svg", false).t.y = -BoardFrame::kHalfCell;
  for (size_t i = 0; i < j.mMaskList.size(); ++i) {
    j.mMaskList[i] = v.mLooks.size();
    // Each patch sits on the bottom corner it fills: left for 0 and 2, right for 1 and 3.
    ViewLook& m = v.AddLook(art + "_mask_" + std::to_string(i) + ".svg", false);
    m.t.x = i % 2 == 0 ? -BoardFrame::kHalfCell : BoardFrame::kHalfCell;
    m.t.y = -BoardFrame::kHalfCell;
  }
  return j;
}

void ElementJoins::RefreshJoins(ElementView& v) const {
  const ElementData* d = v.Data();
  if (!d) return;
  const EItemType kind = d->kind;
  const Shown s = Compute(d->Pos(), [&v, kind](GridPos p) { return v.Marked(kind, p); });
  v.mLooks[mLeftObj].shown = s.left;
  v.mLooks[mDownObj].shown = s.down;
  if (s.masksSet)
    for (size_t i = 0; i < mMaskList.size(); ++i) v.mLooks[mMaskList[i]].shown = s.masks[i];
}

}  // namespace pf
