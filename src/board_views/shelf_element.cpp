#include "board_views/shelf_element.hpp"

#include <memory>
#include <string>

namespace pf {

void ShelfElement::Install(ElementView& v) {
  auto self = std::make_shared<ShelfElement>();
  const std::string art = "art/board/elements/shelf_board_";
  // The bottom board carries the case, under the strips; the upper boards sit inside it, over them.
  self->mObjectList.push_back(v.mLooks.size());
  v.AddLook(art + "1.svg", false);
  self->joins = ElementJoins::Add(v, EItemType::shelf);
  for (int i = 1; i < kBoards; ++i) {
    self->mObjectList.push_back(v.mLooks.size());
    v.AddLook(art + std::to_string(i + 1) + ".svg", false);
  }
  self->joins.RefreshJoins(v);
  v.mAc_Refresh = [&v, self] {
    const ElementData* e = v.Data();
    if (!e) return;
    for (size_t i = 0; i < self->mObjectList.size(); ++i) v.mLooks[self->mObjectList[i]].shown = int(i) < e->layers;
  };
}

}  // namespace pf
