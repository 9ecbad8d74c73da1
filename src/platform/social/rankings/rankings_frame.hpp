#pragma once
#include <functional>

#include "engine/render/renderer.hpp"

namespace pf {
class Node;
class UIWarpContent;
}  // namespace pf

// The ranking windows share one frame and one way of building their scrolling list.
namespace pf::rankings_frame {

inline constexpr Vec2 kPanelSize{680, 1120};
// Where the list stands in the panel, from its top.
inline constexpr float kListTop = 180, kListHeight = 900;
inline constexpr float kLoadingTurnPerSecond = -360;

// A node hanging from the top middle of `parent`, `y` down from its top.
Node* TopNode(Node* parent, const char* name, float y, Vec2 size);

// Canvas, dim, panel "UI" and its ribbon title; the title's label is `label` on a node `label_box`.
// Returns the panel.
Node* MakeFrame(Node& window, int sorting_order, const char* label_box, const char* label);

// The close button in the panel's top right corner.
void MakeCloseButton(Node* panel);

// Turns the loading mark while it shows.
void SpinLoading(Node* loading, double seconds);

// Makes `view` a masked vertical scroll list whose rows `make_row` builds as they come into view.
UIWarpContent* MakeRowList(Node* view, float row_height, std::function<Node*(Node&)> make_row);

}  // namespace pf::rankings_frame
