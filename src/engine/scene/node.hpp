#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class RectTransform;
class Scene;

// One object of the scene tree: a name, a 2D transform, owned children and owned components.
//
// Coordinates: under a Canvas the units are canvas pixels with y pointing down; outside a canvas
// (board, mini-game) they are world units with y pointing up, turned into screen pixels by a
// Camera. Rotation is in degrees, positive = counter-clockwise in y-up space (so clockwise on
// screen for UI nodes).
//
// Destroy() is deferred to the end of the frame; the node, its children and components then get
// OnDisable/OnDestroy, and NotifyOwnerEnded is raised for each so tweens, tasks and callbacks
// they own stop. Deactivating raises NotifyOwnerEnded(..., Disabled) the same way.
class Node {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- hierarchy ---
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return Built().size(); }
  Node* Child(std::size_t i) const { return Built()[i].get(); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return Built(); }
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Leaves the children of a node that has none yet to `build`, run on the first look at them
  // or when the node becomes active, whichever comes first; while the node is inactive that is
  // the tree it would have had. A node already active builds at once. The map's level points use it: a start
  // shows a few of the hundreds it places.
  void DeferChildren(void (*build)(Node&));
  bool ChildrenDeferred() const { return deferred_ != nullptr; }
  // The children built so far, building none.
  const std::vector<std::unique_ptr<Node>>& BuiltChildren() const { return children_; }

  // Creates a child (last sibling). Its components get Awake/OnEnable as they are added when the
  // child is active in hierarchy.
  Node* AddChild(std::string name);
  // Moves this node under another parent (last sibling). Keeps the local transform.
  void SetParent(Node* parent);
  bool IsAncestorOf(const Node* other) const;
  // The scene this node belongs to (null for a detached node).
  Scene* GetScene() const;
  Node& Root();

  // Direct child by name, or null.
  Node* FindChild(std::string_view name) const;
  // Descendant by path of child names separated by '/': "treasureBox/Image". Inactive nodes count.
  Node* Find(std::string_view path) const;
  // First descendant of that name at any depth (breadth-first), or null.
  Node* FindDeep(std::string_view name) const;

  // --- activity ---
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // --- destruction ---
  // Destroys this node at the end of the frame, or at the end of the first frame at least
  // `delay_seconds` (scaled time) later.
  void Destroy(double delay_seconds = 0);
  bool IsDestroyed() const { return destroy_pending_; }

  // --- components ---
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) return t;
    return nullptr;
  }
  // The arguments are used only when the component is added.
  template <class T, class... A>
  T* GetOrAddComponent(A&&... args) {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>(std::forward<A>(args)...);
  }
  // Self first, then descendants depth-first. Inactive nodes are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : Built())
      if (T* t = ch->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  // `of_kinds` (ComponentKind bits, when T has one) skips the casts of every other component,
  // which dominate a walk over a big tree.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false, std::uint16_t of_kinds = 0) const {
    Collect(out, include_inactive, of_kinds, true);
  }
  // The same over the children built so far: deferred ones stay unbuilt and unvisited.
  template <class T>
  void GetBuiltComponentsInChildren(std::vector<T*>& out, bool include_inactive, std::uint16_t of_kinds = 0) const {
    Collect(out, include_inactive, of_kinds, false);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Union of the kinds of this node's components (see ComponentKind).
  bool Has(ComponentKind k) const { return (kinds_ & k) != 0; }

  // --- transform (parent space) ---
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 p);
  // Depth for world sprites: larger z is farther from the camera and drawn first.
  float Z() const { return z_; }
  void SetZ(float z) { z_ = z; }
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 s) { scale_ = s; }
  void SetLocalScale(float s) { scale_ = {s, s}; }
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  // Parent space from this node's space.
  Affine LocalMatrix() const;
  // The rectangle a node offers its children (zero size at the origin for nodes without one).
  struct RectContext {
    Vec2 size, top_left;
  };
  // LocalMatrix given the parent's rectangle, plus this node's rectangle for its children:
  // tree walks pass it down instead of climbing the tree at every node.
  Affine LocalMatrixIn(const RectContext& parent, RectContext& self) const;
  // Root space (canvas pixels for UI, world units otherwise) from this node's space.
  Affine WorldMatrix() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  RectTransform* Rect() const { return rect_; }

  // --- layers ---
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  // Holds a subscription until this node is destroyed.
  void Keep(Subscription sub) { subscriptions_.push_back(std::move(sub)); }

  // Creates a detached root. Scenes and tests use it; game code adds children to existing nodes.
  static std::unique_ptr<Node> CreateRoot(std::string name, Scene* scene = nullptr);

 private:
  friend class SceneTree;
  friend class Component;
  friend class RectTransform;
  explicit Node(std::string name) : name_(std::move(name)) {}

  void Attach(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Node>>& Built() const {
    if (deferred_) BuildDeferred();
    return children_;
  }
  void BuildDeferred() const;
  template <class T>
  void Collect(std::vector<T*>& out, bool include_inactive, std::uint16_t of_kinds, bool build) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    if (!of_kinds || (kinds_ & of_kinds))
      for (auto& c : components_)
        if (!of_kinds || (c->kinds_ & of_kinds))
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) out.push_back(t);
    for (auto& ch : build ? Built() : BuiltChildren()) ch->Collect(out, include_inactive, of_kinds, build);
  }
  void RefreshActive(bool parent_active);
  void Activate();
  void Deactivate();
  void EndSubtree(bool destroy);
  void SetSceneRecursive(Scene* scene);
  void RefreshKinds();

  std::string name_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Subscription> subscriptions_;
  RectTransform* rect_ = nullptr;
  Vec2 position_;
  float z_ = 0;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  int layer_ = 0;
  std::uint16_t kinds_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // a detached root becomes active when a scene takes it
  bool destroy_pending_ = false;
  double destroy_at_ = 0;
  mutable void (*deferred_)(Node&) = nullptr;
};

}  // namespace pf
