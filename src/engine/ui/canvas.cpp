/*
 * Derives the canvas size and scale from the screen, and climbs the parents to find which canvas,
 * sorting slot or camera applies. ReferenceSize is the base for ScaleFactor, FitToScreen and
 * SafeInsets, so they agree on what a canvas pixel is.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

namespace pf {

Vec2 Canvas::ReferenceSize(Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {kDesignWidth, kDesignHeight};
  // The tolerance keeps rounding from tipping an exact 16:9 screen into the other branch. 1080 x
  // 2400 gives 720 x 1600; 1000 x 1000 gives 1280 x 1280.
  if (screen.y / screen.x >= kDesignHeight / kDesignWidth - 1e-6f)
    return {kDesignWidth, kDesignWidth * screen.y / screen.x};
  return {kDesignHeight * screen.x / screen.y, kDesignHeight};
}

void Canvas::Awake() { GetNode().GetOrAddComponent<RectTransform>(); }

bool Canvas::IsRoot() const {
  Node* p = GetNode().Parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (Node* n = GetNode().Parent(); n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) root = c;
  return root;
}

const Canvas& Canvas::SortingCanvas() const {
  // A non-root canvas has a canvas above it, so the lookup cannot return null before the loop
  // ends.
  const Canvas* c = this;
  while (!c->IsRoot() && !c->override_sorting_) c = c->GetNode().Parent()->GetComponentInParent<Canvas>();
  return *c;
}

Camera* Canvas::GetCamera() const {
  if (camera_) return camera_;
  if (IsRoot()) return nullptr;
  return GetNode().Parent()->GetComponentInParent<Canvas>()->GetCamera();
}

float Canvas::ScaleFactor() const {
  Vec2 screen = Screen::Size();
  Vec2 size = ReferenceSize(screen);
  // Width alone is enough, because ReferenceSize keeps the screen's aspect ratio.
  return screen.x > 0 ? screen.x / size.x : 1;
}

Vec2 Canvas::CanvasSize() const {
  if (auto* r = GetNode().Rect()) return r->Size();
  return ReferenceSize(Screen::Size());
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  auto* r = GetNode().GetOrAddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {0, 0});
  r->SetPivot({0, 0});
  r->SetAnchoredPosition({0, 0});
  r->SetSizeDelta(ReferenceSize(Screen::Size()));
  GetNode().SetLocalScale(ScaleFactor());
  GetNode().SetRotation(0);
}

Canvas::Insets Canvas::SafeInsets() const {
  Vec2 screen = Screen::Size();
  RectF safe = Screen::SafeArea();
  // Converts screen pixels to canvas pixels: at scale 1.5 a 90-pixel margin becomes 60.
  float k = 1 / (ScaleFactor() > 0 ? ScaleFactor() : 1);
  Insets in;
  in.top = std::max(0.f, safe.y) * k;
  in.left = std::max(0.f, safe.x) * k;
  in.bottom = std::max(0.f, screen.y - (safe.y + safe.h)) * k;
  in.right = std::max(0.f, screen.x - (safe.x + safe.w)) * k;
  return in;
}

}  // namespace pf
