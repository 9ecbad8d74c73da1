/*
 * Keeps the loaded scenes and the persistent one, and runs component hooks, first starts and
 * deferred destruction over their nodes. Activation calls Awake and OnEnable at once but leaves
 * Start to a queue that RunStarts empties; Update and LateUpdate then visit started components
 * scene by scene. Destruction is queued as raw pointers and carried out by FlushDestroyed against
 * the time_ that BeginFrame set. Loading goes through Build, which marks old scenes as unloading
 * and leaves their nodes to that same flush.
 */
#include "engine/scene/scene_tree.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/owner_hooks.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

SceneTree& Scenes() {
  static SceneTree tree;
  return tree;
}

SceneTree::SceneTree() : persistent_(std::make_unique<Scene>(kPersistentSceneName, kNoBuildIndex)) {
  persistent_->root_->active_in_hierarchy_ = true;
}

SceneTree::~SceneTree() = default;

// --- component hooks ---

void SceneTree::ActivateComponent(Component& c) {
  Node& n = *c.node_;
  if (c.destroy_pending_ || c.live_ || !n.ActiveInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that switches its own node off and on does not run twice.
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component, switched its node off or activated it through a
    // nested call, so the first test is repeated.
    if (c.destroy_pending_ || c.live_ || !n.ActiveInHierarchy()) return;
  }
  // Awake has run by now even for a disabled component; OnEnable and Start wait until it is
  // enabled.
  if (!c.enabled_) return;
  c.live_ = true;
  c.OnEnable();
  if (!c.started_ && !c.start_queued_) QueueStart(&c);
}

void SceneTree::DeactivateComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.OnDisable();
  NotifyOwnerEnded(&c, OwnerEnd::Disabled);
}

void SceneTree::QueueStart(Component* c) {
  c->start_queued_ = true;
  starts_.push_back(c);
}

void SceneTree::QueueDestroy(Node* n) { doomed_nodes_.push_back(n); }
void SceneTree::QueueDestroy(Component* c) { doomed_components_.push_back(c); }

void SceneTree::Forget(Component* c) {
  // RunStarts may be walking this list by index, so the entry is nulled, not erased: with i at 1,
  // erasing slot 0 would move slot 2 into slot 1, and the loop would go on at 2 and skip it.
  std::replace(starts_.begin(), starts_.end(), c, static_cast<Component*>(nullptr));
  std::erase(doomed_components_, c);
}

void SceneTree::Forget(Node* n) { std::erase(doomed_nodes_, n); }

// --- passes ---

void SceneTree::BeginFrame(const FrameClock& clock) {
  time_ = clock.Time();
  frame_ = clock.Frame();
}

void SceneTree::RunStarts() {
  // Starts queued by other starts run in the same pass.
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    Component* c = starts_[i];
    if (!c) continue;
    // Cleared even when Start is not run: a component disabled while queued drops out here and is
    // queued again by its next activation.
    c->start_queued_ = false;
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  starts_.clear();
}

namespace {
template <class Fn>
void Walk(Node& n, Fn& fn) {
  if (!n.ActiveInHierarchy()) return;
  auto& comps = n.Components();
  // Counted by index because fn may add components, which can move the vector's storage and break
  // iterators.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->IsActiveAndEnabled() && c->Started()) fn(*c);
  }
  auto& kids = n.Children();
  for (std::size_t i = 0; i < kids.size(); ++i) Walk(*kids[i], fn);
}
}  // namespace

void SceneTree::Update(const FrameClock& clock) {
  auto fn = [&clock](Component& c) { c.Update(clock); };
  // The temporary list shares ownership of its vector, so when an Update loads a scene,
  // LoadedScenes fills a new vector and this loop carries on over the old one.
  for (Scene* s : LoadedScenes()) Walk(s->Root(), fn);
}

void SceneTree::LateUpdate(const FrameClock& clock) {
  auto fn = [&clock](Component& c) { c.LateUpdate(clock); };
  for (Scene* s : LoadedScenes()) Walk(s->Root(), fn);
}

void SceneTree::FlushDestroyed() {
  // Component removals first: their nodes may still live on.
  while (!doomed_components_.empty()) {
    Component* c = doomed_components_.front();
    DestroyNow(c);
  }
  // OnDestroy hooks may destroy more nodes; those go in the same flush.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < doomed_nodes_.size(); ++i) {
      Node* n = doomed_nodes_[i];
      // A node due at 2.0 stays queued while time_ is 1.5. The small margin keeps rounding error
      // from delaying it by a frame.
      if (n->destroy_at_ <= time_ + 1e-9) {
        DestroyNow(n);
        // DestroyNow and the hooks it runs change the list, so the scan starts over instead of
        // trusting i.
        again = true;
        break;
      }
    }
  }
  // Unloaded scenes whose roots are gone.
  std::erase_if(scenes_, [](auto& s) { return s->unloading_ && !s->root_; });
}

namespace {
// Children never built are not built to be destroyed.
void CollectSubtree(Node& n, std::vector<Node*>& out) {
  out.push_back(&n);
  for (auto& c : n.BuiltChildren()) CollectSubtree(*c, out);
}
}  // namespace

void SceneTree::DestroyNow(Component* c) {
  std::erase(doomed_components_, c);
  Node& n = *c->node_;
  DeactivateComponent(*c);
  if (c->awoken_) c->OnDestroy();
  NotifyOwnerEnded(c, OwnerEnd::Destroyed);
  Forget(c);
  auto& comps = n.components_;
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it == comps.end()) return;
  // The node holds a direct pointer to its rect component, which must not outlast the object.
  if (static_cast<Component*>(n.rect_) == c) n.rect_ = nullptr;
  auto keep = std::move(*it);  // delete after erasing, the destructor may look at the node
  comps.erase(it);
  n.RefreshKinds();
}

void SceneTree::DestroyNow(Node* n) {
  // Disable first (OnDisable + owner hooks), then OnDestroy for everything below, deepest last.
  if (n->active_in_hierarchy_) {
    n->active_in_hierarchy_ = false;
    n->Deactivate();
  }
  std::vector<Node*> all;
  CollectSubtree(*n, all);
  for (Node* x : all) {
    for (auto& c : x->components_) {
      if (c->awoken_) c->OnDestroy();
      NotifyOwnerEnded(c.get(), OwnerEnd::Destroyed);
      // Dropped now, not when the node is deleted, so a signal emitted by a later hook in this
      // loop no longer reaches this component.
      c->subscriptions_.clear();
      Forget(c.get());
      std::erase(doomed_components_, c.get());
    }
    x->subscriptions_.clear();
    NotifyOwnerEnded(x, OwnerEnd::Destroyed);
    Forget(x);
  }
  // Nodes created by the hooks above are unknown to `all`; forget every queued node in the subtree.
  std::erase_if(doomed_nodes_, [n](Node* d) { return d == n || n->IsAncestorOf(d); });
  // These sweeps ask nodes about their ancestors, so they run while the subtree is still alive.
  std::erase_if(starts_, [n](Component* c) { return c && (&c->GetNode() == n || n->IsAncestorOf(&c->GetNode())); });
  if (n->parent_) {
    auto& v = n->parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [n](auto& c) { return c.get() == n; });
    if (it != v.end()) {
      auto keep = std::move(*it);
      v.erase(it);
    }
    return;
  }
  // A scene root: the scene goes with it.
  for (auto& s : scenes_)
    if (s->root_.get() == n) {
      s->unloading_ = true;
      if (active_ == s.get()) active_ = nullptr;
      // Leaves root_ null, which tells FlushDestroyed that the Scene object can go. It is not
      // erased here because scenes_ is being iterated.
      auto keep = std::move(s->root_);
    }
}

// --- scenes ---

Scene* SceneTree::Build(std::string name, int build_index, const std::function<void(Node&)>& build,
                        bool additive) {
  // Runs before the new scene is added, so a scene can be reloaded under its own name: the old one
  // is marked unloading and Find passes over it.
  if (!additive)
    for (auto& s : scenes_)
      if (!s->unloading_) Unload(s->Name());
  scenes_.push_back(std::make_unique<Scene>(std::move(name), build_index));
  Scene* scene = scenes_.back().get();
  Node& root = scene->Root();
  // Built inactive, then switched on, so every Awake/OnEnable sees the whole scene.
  root.active_self_ = false;
  if (build) build(root);
  root.SetActive(true);
  if (!additive || !active_) active_ = scene;
  return scene;
}

Scene* SceneTree::LoadBuilt(std::string name, int build_index, const std::function<void(Node&)>& build,
                            bool additive) {
  return Build(std::move(name), build_index, build, additive);
}

Scene* SceneTree::Load(std::string_view name, bool additive) {
  const auto* e = SceneRegistry::Find(name);
  if (!e) {
    Log::Error("no scene named " + std::string(name));
    return nullptr;
  }
  auto entry = *e;  // the builder may register scenes
  return Build(entry.name, entry.build_index, entry.builder, additive);
}

Scene* SceneTree::Load(int build_index, bool additive) {
  const auto* e = SceneRegistry::FindByIndex(build_index);
  if (!e) {
    Log::Error("no scene with build index " + std::to_string(build_index));
    return nullptr;
  }
  auto entry = *e;
  return Build(entry.name, entry.build_index, entry.builder, additive);
}

std::shared_ptr<AsyncSceneLoad> SceneTree::LoadAsync(std::string_view name, bool additive) {
  auto op = std::make_shared<AsyncSceneLoad>();
  op->name = std::string(name);
  op->additive = additive;
  if (!SceneRegistry::Find(name)) {
    Log::Error("no scene named " + op->name);
    // A failed request comes back already finished and is not queued, so on_loaded does not run
    // for it.
    op->failed = op->done = true;
    return op;
  }
  async_.push_back(op);
  return op;
}

std::shared_ptr<AsyncSceneLoad> SceneTree::LoadAsync(int build_index, bool additive) {
  if (const auto* e = SceneRegistry::FindByIndex(build_index)) return LoadAsync(e->name, additive);
  auto op = std::make_shared<AsyncSceneLoad>();
  op->failed = op->done = true;
  Log::Error("no scene with build index " + std::to_string(build_index));
  return op;
}

void SceneTree::TickAsyncLoads() {
  // A copy, since a builder or on_loaded may call LoadAsync; a request made there starts counting
  // on the next tick.
  auto ops = async_;
  for (auto& op : ops) {
    ++op->frames;
    // With 10 load frames, frame 5 gives 0.45; a load held back by allow_activation keeps counting
    // but stays at 0.9.
    op->progress = std::min(0.9f, 0.9f * op->frames / kAsyncLoadFrames);
    if (op->frames < kAsyncLoadFrames || !op->allow_activation) continue;
    std::erase(async_, op);
    Scene* s = Load(op->name, op->additive);
    op->progress = 1;
    op->done = true;
    // LoadAsync checked the name, but it is looked up again here and can fail if the registry was
    // cleared meanwhile.
    op->failed = s == nullptr;
    if (s && op->on_loaded) op->on_loaded(*s);
  }
}

// Find stops returning the scene at once, while its nodes last until the flush. With no active
// scene left, the last loaded one that is not unloading takes over: with A, B and C loaded and A
// active, unloading A makes C active.
bool SceneTree::Unload(std::string_view name) {
  Scene* s = Find(name);
  if (!s) return false;
  s->unloading_ = true;
  if (active_ == s) active_ = nullptr;
  s->Root().Destroy();
  // Another loaded scene takes over as active.
  if (!active_)
    for (auto& o : scenes_)
      if (!o->unloading_) active_ = o.get();
  return true;
}

Scene* SceneTree::Find(std::string_view name) const {
  for (auto& s : scenes_)
    if (!s->unloading_ && s->Name() == name) return s.get();
  if (name == kPersistentSceneName) return persistent_.get();
  return nullptr;
}

bool SceneTree::IsLoaded(std::string_view name) const { return Find(name) != nullptr; }

bool SceneTree::SetActiveScene(std::string_view name) {
  for (auto& s : scenes_)
    if (!s->unloading_ && s->Name() == name) {
      active_ = s.get();
      return true;
    }
  return false;
}

std::string SceneTree::CurrentSceneName() const { return active_ ? active_->Name() : std::string(); }
int SceneTree::CurrentSceneIndex() const { return active_ ? active_->BuildIndex() : kNoBuildIndex; }

Node& SceneTree::DefaultParent() { return active_ ? active_->Root() : persistent_->Root(); }

// Goes by root_, not unloading_, so a scene being unloaded stays listed until the flush takes its
// root.
LoadedSceneList SceneTree::LoadedScenes() const {
  bool same = loaded_ != nullptr;
  if (same) {
    const std::vector<Scene*>& was = *loaded_;
    std::size_t i = 0;
    for (auto& s : scenes_) {
      if (!s->root_) continue;
      if (i >= was.size() || was[i] != s.get()) {
        same = false;
        break;
      }
      ++i;
    }
    // Catches scenes gone from the end: if the old list was A, B and the persistent scene and just
    // A is left, i is 1, and 2 does not equal 3. The size test comes first to keep was[i] in
    // range.
    same = same && i + 1 == was.size() && was[i] == persistent_.get();
  }
  if (!same) {
    // A list still held elsewhere keeps its contents; otherwise its storage is reused.
    if (!loaded_ || loaded_.use_count() > 1) loaded_ = std::make_shared<std::vector<Scene*>>();
    loaded_->clear();
    for (auto& s : scenes_)
      if (s->root_) loaded_->push_back(s.get());
    loaded_->push_back(persistent_.get());
  }
  return LoadedSceneList(loaded_);
}

void SceneTree::DontDestroyOnLoad(Node& node) {
  Node& root = persistent_->Root();
  if (&node == &root || node.GetScene() == persistent_.get()) return;
  if (!node.Parent()) {
    Log::Warning("a scene root cannot be kept across loads: " + node.Name());
    return;
  }
  node.SetParent(&root);
}

void SceneTree::Reset() {
  scenes_.clear();
  persistent_ = std::make_unique<Scene>(kPersistentSceneName, kNoBuildIndex);
  persistent_->root_->active_in_hierarchy_ = true;
  active_ = nullptr;
  starts_.clear();
  doomed_nodes_.clear();
  doomed_components_.clear();
  async_.clear();
  time_ = 0;
  frame_ = 0;
  // Counts on while time_ and frame_ go back to 0, so equal frame numbers before and after a reset
  // can be told apart.
  ++epoch_;
}

}  // namespace pf
