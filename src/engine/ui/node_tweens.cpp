/*
 * Builds tweens that animate one property of a node or UI component. Each builder wraps a raw
 * pointer in a getter and a setter lambda, hands them with the node as owner to a factory such as
 * To, Shake or Jump, and returns the tween for the caller to run or sequence. Eased then sets the
 * curve and, for component properties, adds the component as a second owner. Shakes and jumps
 * bypass Eased because they take no ease here.
 */
#include "engine/ui/node_tweens.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {
namespace {

// The setters hold raw pointers: the owner-ended hook kills the tween before the node or
// component is gone.
Tween Eased(Tween t, Ease ease, const void* guard = nullptr) {
  t.SetEase(ease);
  // Node tweens pass no guard because the node is already the owner. Component tweens pass the
  // component, which can be removed while its node lives on.
  if (guard) t.AlsoOwnedBy(guard);
  return t;
}

}  // namespace

// Works in root space at both ends, so the target means the same point wherever the parent sits.
Tween MoveTo(Node& node, Vec2 target, float duration, Ease ease) {
  Node* n = &node;
  return Eased(To(n, [n] { return n->WorldPosition(); }, [n](Vec2 p) { n->SetWorldPosition(p); }, target, duration),
               ease);
}

Tween LocalMoveTo(Node& node, Vec2 target, float duration, Ease ease) {
  Node* n = &node;
  return Eased(To(n, [n] { return n->LocalPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); }, target, duration),
               ease);
}

Tween MoveX(Node& node, float x, float duration, Ease ease) {
  Node* n = &node;
  // The setter rereads y on each write instead of capturing it once, so a MoveY running at the
  // same time keeps its progress.
  return Eased(To(n, [n] { return n->LocalPosition().x; },
                  [n](float v) { n->SetLocalPosition({v, n->LocalPosition().y}); }, x, duration),
               ease);
}

Tween MoveY(Node& node, float y, float duration, Ease ease) {
  Node* n = &node;
  return Eased(To(n, [n] { return n->LocalPosition().y; },
                  [n](float v) { n->SetLocalPosition({n->LocalPosition().x, v}); }, y, duration),
               ease);
}

Tween ScaleTo(Node& node, Vec2 scale, float duration, Ease ease) {
  Node* n = &node;
  return Eased(To(n, [n] { return n->LocalScale(); }, [n](Vec2 s) { n->SetLocalScale(s); }, scale, duration), ease);
}

Tween ScaleTo(Node& node, float scale, float duration, Ease ease) {
  return ScaleTo(node, Vec2{scale, scale}, duration, ease);
}

Tween RotateTo(Node& node, float degrees, float duration, Ease ease) {
  Node* n = &node;
  // ToAngle instead of To: from 350 to 10 degrees the node turns 20 degrees forward, not 340 back.
  return Eased(ToAngle(n, [n] { return n->Rotation(); }, [n](float r) { n->SetRotation(r); }, degrees, duration),
               ease);
}

// Animates the offset from the anchors, so after the parent is resized midway the tween still ends
// at the requested offset from them.
Tween AnchoredMoveTo(RectTransform& rect, Vec2 target, float duration, Ease ease) {
  RectTransform* r = &rect;
  return Eased(To(&rect.GetNode(), [r] { return r->AnchoredPosition(); },
                  [r](Vec2 p) { r->SetAnchoredPosition(p); }, target, duration),
               ease, r);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration, Ease ease) {
  Graphic* g = &graphic;
  return Eased(To(&graphic.GetNode(), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration),
               ease, g);
}

// The render walk multiplies a group's alpha into the nodes below it, so this one tween fades a
// whole subtree, except where a nested group ignores its parents.
Tween FadeTo(CanvasGroup& group, float alpha, float duration, Ease ease) {
  CanvasGroup* g = &group;
  return Eased(To(&group.GetNode(), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration),
               ease, g);
}

Tween ColorTo(Graphic& graphic, Color color, float duration, Ease ease) {
  Graphic* g = &graphic;
  return Eased(To(&graphic.GetNode(), [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color,
                  duration),
               ease, g);
}

Tween FillTo(Image& image, float amount, float duration, Ease ease) {
  Image* i = &image;
  return Eased(To(&image.GetNode(), [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount,
                  duration),
               ease, i);
}

Tween ShakePosition(Node& node, Vec2 strength, ShakeParams params) {
  Node* n = &node;
  return Shake(n, [n] { return n->LocalPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); }, strength, params);
}

Tween ShakeScale(Node& node, Vec2 strength, ShakeParams params) {
  Node* n = &node;
  return Shake(n, [n] { return n->LocalScale(); }, [n](Vec2 s) { n->SetLocalScale(s); }, strength, params);
}

Tween ShakeScale(Node& node, float strength, ShakeParams params) {
  return ShakeScale(node, Vec2{strength, strength}, params);
}

Tween ShakeRotation(Node& node, float degrees, ShakeParams params) {
  Node* n = &node;
  return Shake(n, [n] { return n->Rotation(); }, [n](float r) { n->SetRotation(r); }, degrees, params);
}

Tween JumpTo(Node& node, Vec2 target, float power, int jumps, float duration) {
  Node* n = &node;
  // UI space has y down, so "up" is negative there.
  float up = n->Rect() ? -power : power;
  // The sign of `up` is settled when the tween is built: a power of 50 is passed as -50 for a node
  // that has a RectTransform at that moment.
  return Jump(n, [n] { return n->LocalPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); }, target, up, jumps,
              duration);
}

Tween PathTo(Node& node, std::vector<Vec2> points, float duration, Ease ease) {
  Node* n = &node;
  return Eased(Path(n, [n] { return n->LocalPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); }, std::move(points),
                    duration),
               ease);
}

}  // namespace pf
