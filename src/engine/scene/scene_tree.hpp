#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/scene.hpp"

namespace pf {

class Component;

// The loaded scenes as they were when asked for, persistent scene last. The tree hands out the
// same storage until the set changes, so a frame's many walks allocate nothing, and a list held
// across a load keeps what it saw.
class LoadedSceneList {
 public:
  explicit LoadedSceneList(std::shared_ptr<const std::vector<Scene*>> scenes) : scenes_(std::move(scenes)) {}
  auto begin() const { return scenes_->begin(); }
  auto end() const { return scenes_->end(); }
  std::size_t size() const { return scenes_->size(); }
  Scene* operator[](std::size_t i) const { return (*scenes_)[i]; }

 private:
  std::shared_ptr<const std::vector<Scene*>> scenes_;
};

// A scene being loaded over several frames. Progress runs 0..0.9 while loading and reaches 1 when
// the scene is built; with allow_activation false it holds at 0.9 until allowed.
struct AsyncSceneLoad {
  std::string name;
  bool additive = false;
  bool allow_activation = true;
  float progress = 0;
  bool done = false;
  bool failed = false;  // no scene of that name or index
  int frames = 0;
  std::function<void(Scene&)> on_loaded;
};

// Every loaded scene plus the lifecycle bookkeeping of the tree: pending first-starts and
// deferred destruction. One per process (Scenes()); the Engine drives its passes each frame.
class SceneTree {
 public:
  static constexpr int kAsyncLoadFrames = 10;  // an async load takes this many frames at least
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  SceneTree();
  ~SceneTree();

  // --- scenes ---
  // Single: every loaded scene (not the persistent one) is unloaded, the new one becomes active.
  // Additive: the new scene joins the loaded ones; the active scene stays.
  // The builder runs now; old scenes go at the end of the frame. Null when no such scene exists.
  Scene* Load(std::string_view name, bool additive = false);
  Scene* Load(int build_index, bool additive = false);
  // An empty scene built by a function, not from the registry (tests, tools).
  Scene* LoadBuilt(std::string name, int build_index, const std::function<void(Node&)>& build, bool additive);
  std::shared_ptr<AsyncSceneLoad> LoadAsync(std::string_view name, bool additive = false);
  std::shared_ptr<AsyncSceneLoad> LoadAsync(int build_index, bool additive = false);
  // Destroys the scene's objects at the end of the frame. False when it is not loaded.
  bool Unload(std::string_view name);
  bool IsLoaded(std::string_view name) const;
  Scene* Find(std::string_view name) const;
  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(std::string_view name);
  // The active scene's name and build index ("" and kNoBuildIndex when none).
  std::string CurrentSceneName() const;
  int CurrentSceneIndex() const;
  // Where a node with no better parent goes: the active scene's root (or the persistent one).
  Node& DefaultParent();
  LoadedSceneList LoadedScenes() const;

  // Moves a root-level object to the persistent scene, which survives every load.
  void DontDestroyOnLoad(Node& node);
  Scene& Persistent() { return *persistent_; }

  // --- lifecycle passes (the Engine calls these in its frame order) ---
  void BeginFrame(const FrameClock& clock);
  void RunStarts();
  void Update(const FrameClock& clock);
  void LateUpdate(const FrameClock& clock);
  void TickAsyncLoads();
  void FlushDestroyed();
  double Time() const { return time_; }
  // Frame number of the Engine's clock (0 before the first frame).
  std::int64_t Frame() const { return frame_; }
  // Changes on every Reset, so caches keyed by frame never outlive the tree they saw.
  std::uint64_t Epoch() const { return epoch_; }

  // Drops every scene without running hooks and forgets all queues (tests, shutdown).
  void Reset();

  // Internal: used by Node and Component.
  void QueueStart(Component* c);
  void QueueDestroy(Node* n);
  void QueueDestroy(Component* c);
  void Forget(Node* n);
  void Forget(Component* c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);

 private:
  Scene* Build(std::string name, int build_index, const std::function<void(Node&)>& build, bool additive);
  void DestroyNow(Node* n);
  void DestroyNow(Component* c);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  mutable std::shared_ptr<std::vector<Scene*>> loaded_;
  Scene* active_ = nullptr;
  std::vector<Component*> starts_;
  std::vector<Node*> doomed_nodes_;
  std::vector<Component*> doomed_components_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
  double time_ = 0;
  std::int64_t frame_ = 0;
  std::uint64_t epoch_ = 0;
};

SceneTree& Scenes();

}  // namespace pf
