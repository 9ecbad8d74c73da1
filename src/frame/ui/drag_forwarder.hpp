#pragma once
#include <functional>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// Hands an object's drags to code: begin only while at most one finger touches, drag and
// end always.
class DragForwarder : public Component, public PointerTarget {
 public:
  static DragForwarder* Get(Node* object);

  std::function<void(Node*, const PointerEvent&)> beginDrag;
  std::function<void(Node*, const PointerEvent&)> onDrag;
  std::function<void(Node*, const PointerEvent&)> endDrag;

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
};

}  // namespace pf
