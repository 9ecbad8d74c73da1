/*
 * Keeps the scene tree consistent while nodes are added, moved, switched on or off and destroyed.
 * A parent owns its children and components, and active_in_hierarchy_ caches whether a node and
 * its ancestors are all active. Changes to that cache run down through RefreshActive, which hands
 * components to the scene tree for their hooks. Deferred children are built by the first lookup
 * that goes through Built(), so even a const search can grow the tree. Matrices are not cached:
 * each request composes them again up the parent chain.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <deque>
#include <typeinfo>
#include <unordered_map>

#include "engine/owner_hooks.hpp"
#include "engine/scene/affine_math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/input/pointer_target.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/renderable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

Node::~Node() = default;

std::unique_ptr<Node> Node::CreateRoot(std::string name, Scene* scene) {
  std::unique_ptr<Node> n(new Node(std::move(name)));
  n->scene_ = scene;
  return n;
}

std::size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return i;
  return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  std::size_t from = SiblingIndex();
  // The list holds this node, so size() - 1 cannot wrap. The index is the final position, after
  // removal: moving A to 2 in A B C D gives B C A D.
  index = std::min(index, v.size() - 1);
  auto self = std::move(v[from]);
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(from));
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::DeferChildren(void (*build)(Node&)) {
  // Stored before the activity check because BuildDeferred reads the builder from this field.
  deferred_ = build;
  if (active_in_hierarchy_) BuildDeferred();
}

void Node::BuildDeferred() const {
  auto* build = deferred_;
  // Cleared before the call: the builder adds children through AddChild, which would otherwise see
  // the pointer still set and start the build again without end.
  deferred_ = nullptr;
  build(*const_cast<Node*>(this));
}

Node* Node::AddChild(std::string name) {
  if (deferred_) BuildDeferred();  // the deferred children come first, as if built with the node
  std::unique_ptr<Node> child(new Node(std::move(name)));
  Node* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  raw->layer_ = layer_;
  // A new node has active_self_ true, so the parent's state is its own. It has no components yet,
  // so no hooks need to run here; Attach wakes them as they arrive.
  raw->active_in_hierarchy_ = active_in_hierarchy_;
  // Room for a few at once: the built panels give most parents several children, and growing
  // one at a time was a good share of the start's allocations.
  if (children_.capacity() == 0) children_.reserve(4);
  children_.push_back(std::move(child));
  return raw;
}

bool Node::IsAncestorOf(const Node* other) const {
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

void Node::SetParent(Node* parent) {
  // Moving a node under itself or one of its descendants would close a loop of owners cut off from
  // the root, and the parent walks would never end.
  if (!parent || parent == parent_ || parent == this || IsAncestorOf(parent)) return;
  std::unique_ptr<Node> self;
  if (parent_) {
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](auto& c) { return c.get() == this; });
    // Takes ownership before the erase, which would otherwise delete this node in the middle of
    // its own move.
    self = std::move(*it);
    v.erase(it);
  } else {
    return;  // roots are owned by their scene and are not moved
  }
  parent_ = parent;
  // Built before the push so that the moved node ends up last, after the deferred children.
  if (parent->deferred_) parent->BuildDeferred();
  parent->children_.push_back(std::move(self));
  SetSceneRecursive(parent->scene_);
  // Hooks run only if the move changes the effective state; between two active parents the
  // components notice nothing.
  RefreshActive(parent->active_in_hierarchy_);
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

Scene* Node::GetScene() const { return scene_; }

Node& Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

Node* Node::FindChild(std::string_view name) const {
  for (auto& c : Built())
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  while (n && !path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "a//b" finds the same node as "a/b". A path with no names at all
    // stays on this node and returns null below.
    n = part.empty() ? n : n->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return n == this ? nullptr : const_cast<Node*>(n);
}

Node* Node::FindDeep(std::string_view name) const {
  // The queue visits nodes level by level, so the shallowest match wins; among equals, the one
  // reached first in sibling order.
  std::deque<const Node*> queue{this};
  while (!queue.empty()) {
    const Node* n = queue.front();
    queue.pop_front();
    for (auto& c : n->Built()) {
      if (c->name_ == name) return c.get();
      queue.push_back(c.get());
    }
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A root has no parent to ask, so belonging to a scene counts as an active parent. A detached
  // root therefore stays inactive.
  bool parent_active = parent_ ? parent_->active_in_hierarchy_ : scene_ != nullptr;
  RefreshActive(parent_active);
}

void Node::RefreshActive(bool parent_active) {
  bool now = parent_active && active_self_;
  // Descendants derive their state from this one, so an unchanged result ends the walk here. A
  // child with active_self_ false stops it the same way when its parent wakes.
  if (now == active_in_hierarchy_) return;
  // Built while still inactive, so their components wake in the walk below, as they would have.
  if (now && deferred_) BuildDeferred();
  // Set before the walk, because Activate's loops test it and stop if a hook switches this node
  // off again.
  active_in_hierarchy_ = now;
  if (now)
    Activate();
  else
    Deactivate();
}

void Node::Activate() {
  // Index loops: hooks may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size() && active_in_hierarchy_; ++i)
    Scenes().ActivateComponent(*components_[i]);
  for (std::size_t i = 0; i < children_.size() && active_in_hierarchy_; ++i)
    children_[i]->RefreshActive(true);
}

void Node::Deactivate() {
  // Components of this node stop before those of its children, and the owner notice goes out last,
  // after the whole subtree has been handled.
  for (std::size_t i = 0; i < components_.size(); ++i) Scenes().DeactivateComponent(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(false);
  NotifyOwnerEnded(this, OwnerEnd::Disabled);
}

void Node::RefreshKinds() {
  // Rebuilt from nothing because several components can share a bit, so one leaving does not mean
  // the bit can be cleared.
  kinds_ = 0;
  for (auto& c : components_)
    if (!c->destroy_pending_) kinds_ |= c->kinds_;
}

namespace {

// What Attach needs to know of a component's type: its kinds and where its interfaces sit inside
// it. The same for every object of one most-derived type, so it is worked out once per type; the
// casts compare type names and cost more than the rest of building a node.
struct AttachInfo {
  std::uint16_t kinds = 0;
  std::ptrdiff_t renderable = 0, pointer_target = 0;  // byte offsets from the Component
  bool rect = false;
};

template <class T>
std::ptrdiff_t OffsetOf(Component* raw, T* t) {
  // Renderable and PointerTarget are reached by a cross-cast, so their part may sit at another
  // address than the Component. The distance is fixed for one most-derived type, which lets
  // AtOffset repeat the cast with plain addition.
  return reinterpret_cast<char*>(t) - reinterpret_cast<char*>(raw);
}

template <class T>
T* AtOffset(Component* raw, std::ptrdiff_t offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(raw) + offset);
}

AttachInfo WorkOutAttachInfo(Component* raw) {
  AttachInfo info;
  std::uint16_t& k = info.kinds;
  if (dynamic_cast<Graphic*>(raw)) k |= kKindGraphic;
  if (dynamic_cast<Canvas*>(raw)) k |= kKindCanvas;
  if (dynamic_cast<CanvasGroup*>(raw)) k |= kKindCanvasGroup;
  if (dynamic_cast<Mask*>(raw)) k |= kKindMask;
  if (dynamic_cast<Camera*>(raw)) k |= kKindCamera;
  if (dynamic_cast<LayoutGroup*>(raw)) k |= kKindLayoutGroup;
  if (auto* r = dynamic_cast<Renderable*>(raw)) {
    k |= kKindRenderable;
    info.renderable = OffsetOf(raw, r);
  }
  if (auto* p = dynamic_cast<PointerTarget*>(raw)) {
    k |= kKindPointerTarget;
    info.pointer_target = OffsetOf(raw, p);
  }
  info.rect = dynamic_cast<RectTransform*>(raw) != nullptr;
  return info;
}

const AttachInfo& AttachInfoOf(Component* raw) {
  // Keyed by the type's identity; a type seen under two identities just has two entries.
  thread_local std::unordered_map<const std::type_info*, AttachInfo> known;
  // Component is polymorphic, so typeid gives the most-derived type of the object, not Component
  // itself.
  const std::type_info* type = &typeid(*raw);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, WorkOutAttachInfo(raw)).first;
  // References to unordered_map elements survive rehashing, so later insertions leave this one
  // valid.
  return it->second;
}

}  // namespace

void Node::Attach(std::unique_ptr<Component> c) {
  c->node_ = this;
  Component* raw = c.get();
  const AttachInfo& info = AttachInfoOf(raw);
  const std::uint16_t k = info.kinds;
  raw->renderable_ = (k & kKindRenderable) ? AtOffset<Renderable>(raw, info.renderable) : nullptr;
  raw->pointer_target_ = (k & kKindPointerTarget) ? AtOffset<PointerTarget>(raw, info.pointer_target) : nullptr;
  raw->kinds_ = k;
  kinds_ |= k;
  // The first rectangle attached stays the node's layout rectangle; from then on its anchors
  // replace position_.
  if (info.rect && !rect_) rect_ = static_cast<RectTransform*>(raw);
  // Most nodes take a layout rectangle and one more.
  if (components_.capacity() == 0) components_.reserve(2);
  components_.push_back(std::move(c));
  // Comes last, so that hooks run on activation find the component already listed, with its node
  // and kinds set.
  if (active_in_hierarchy_) Scenes().ActivateComponent(*raw);
}

void Node::Destroy(double delay_seconds) {
  if (destroy_pending_) {
    // A repeated call can bring the end forward but not put it off. Destroy(5) at time 10 sets 15;
    // Destroy(1) at time 11 makes it 12, while Destroy(9) would leave 15. The node is already
    // queued, so only the time changes.
    destroy_at_ = std::min(destroy_at_, Scenes().Time() + delay_seconds);
    return;
  }
  destroy_pending_ = true;
  destroy_at_ = Scenes().Time() + std::max(0.0, delay_seconds);
  Scenes().QueueDestroy(this);
}

// --- transform ---

Vec2 Node::LocalPosition() const { return rect_ ? rect_->LocalPositionFromAnchors() : position_; }

void Node::SetLocalPosition(Vec2 p) {
  if (rect_)
    rect_->SetLocalPositionThroughAnchors(p);
  else
    position_ = p;
}

Affine Node::LocalMatrix() const { return TranslateRotateScale(LocalPosition(), rotation_, scale_); }

Affine Node::LocalMatrixIn(const RectContext& parent, RectContext& self) const {
  if (!rect_) {
    self = {};
    return TranslateRotateScale(position_, rotation_, scale_);
  }
  Vec2 amin = rect_->AnchorMin(), amax = rect_->AnchorMax(), pivot = rect_->Pivot();
  // Stretched anchors add their share of the parent's size. For a 200 x 100 parent with top_left
  // (-100, -50), anchors 0 to 1, pivot 0.5 and size delta (-20, -20), size is (180, 80), pos is
  // (0, 0) plus the anchored position, and the children get top_left (-90, -40).
  Vec2 size = rect_->SizeDelta() + Vec2{(amax.x - amin.x) * parent.size.x, (amax.y - amin.y) * parent.size.y};
  Vec2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
  Vec2 pos = parent.top_left + Vec2{ref.x * parent.size.x, ref.y * parent.size.y} + rect_->AnchoredPosition();
  self = {size, {-pivot.x * size.x, -pivot.y * size.y}};
  return TranslateRotateScale(pos, rotation_, scale_);
}

Affine Node::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Each ancestor is the outer transform, applied after everything below it, so the product grows
  // from this node towards the root.
  for (const Node* n = parent_; n; n = n->parent_) m = Compose(n->LocalMatrix(), m);
  return m;
}

Vec2 Node::WorldPosition() const {
  Affine m = WorldMatrix();
  return {m.tx, m.ty};
}

void Node::SetWorldPosition(Vec2 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Affine inv;
  // A parent chain with a zero scale has no inverse; the node then keeps its old position.
  if (Invert(parent_->WorldMatrix(), inv)) SetLocalPosition(inv.Apply(p));
}

void Node::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& c : Built()) c->SetLayerRecursively(layer);
}

}  // namespace pf
