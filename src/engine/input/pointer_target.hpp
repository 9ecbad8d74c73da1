#pragma once
#include "engine/render/renderer.hpp"

namespace pf {

class Camera;
class Node;

struct PointerEvent {
  Vec2 position;        // screen pixels
  Vec2 press_position;  // where the pointer went down
  Vec2 delta;           // since the previous event of this press
  int pointer_id = 0;
  Camera* camera = nullptr;  // camera of the canvas pressed (null: overlay canvas)
  Node* pressed = nullptr;   // node of the graphic hit on press
};

// Mixed into a component to receive pointer events. The router sends press events (down, up,
// click) to the nearest node at or above the hit graphic whose live component HandlesPress(), and
// drag events to the nearest one that HandlesDrag() (a button inside a scroll view: the button
// gets the press, the scroll view the drag).
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // Pointer went down over a drag target (a scroll view stops its inertia here).
  virtual void OnInitializeDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace pf
