/*
 * Passes a node's pointer drags on to callbacks stored on its component, skipping those that are
 * not set.
 */
#include "frame/ui/drag_forwarder.hpp"

#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"

namespace pf {

DragForwarder* DragForwarder::Get(Node* object) {
  if (!object) return nullptr;
  return object->GetOrAddComponent<DragForwarder>();
}

void DragForwarder::OnBeginDrag(const PointerEvent& e) {
  // The other two handlers have no such test, so they can run without a beginDrag before them.
  if (Pointer().TouchCount() > 1) return;
  if (beginDrag) beginDrag(&GetNode(), e);
}

void DragForwarder::OnDrag(const PointerEvent& e) {
  if (onDrag) onDrag(&GetNode(), e);
}

void DragForwarder::OnEndDrag(const PointerEvent& e) {
  if (endDrag) endDrag(&GetNode(), e);
}

}  // namespace pf
