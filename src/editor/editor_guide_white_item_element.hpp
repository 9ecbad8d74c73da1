#pragma once
#include "board/core/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;

// One cell of the highlight picture: lit when the guide highlights the cell, dimmed otherwise;
// a tap toggles it.
class EditorGuideWhiteItem_Element : public Component {
 public:
  static constexpr float kCell = 76;

  // A marker for the cell under the parent, placed at its cell's spot.
  static EditorGuideWhiteItem_Element* Make(Node* parent, GridPos pos);

  void Refresh();
  GridPos Position() const { return pos_; }

  Button* mBG = nullptr;
  Node* mSelect = nullptr;
  Node* mBlack = nullptr;

 private:
  void Bind();

  GridPos pos_{};
};

}  // namespace pf
