#pragma once
#include <cstdint>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class Node;
class PointerTarget;
class Renderable;

// What a component is, found once when it is attached, so the per-frame walks (draw, hit test,
// layout) skip dynamic_cast.
enum ComponentKind : std::uint16_t {
  kKindGraphic = 1 << 0,
  kKindCanvas = 1 << 1,
  kKindCanvasGroup = 1 << 2,
  kKindMask = 1 << 3,
  kKindRenderable = 1 << 4,
  kKindCamera = 1 << 5,
  kKindLayoutGroup = 1 << 6,
  kKindPointerTarget = 1 << 7,
};

// Behaviour attached to a Node. The scene tree calls the hooks in this order:
//   Awake      once, when the component first sits in an active hierarchy
//   OnEnable   every time it becomes active and enabled
//   Start      once, at the next lifecycle pass after its first OnEnable (never inside the
//              call that created or activated it, so an opener's callback runs before Start)
//   Update / LateUpdate   every frame while active and enabled, once started
//   OnDisable  every time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, at the end of the frame its node (or it) was destroyed
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in hierarchy and enabled: the hooks above are running for it.
  bool IsActiveAndEnabled() const { return live_; }
  bool Started() const { return started_; }
  // Removes the component at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroy_pending_; }

  std::uint16_t Kinds() const { return kinds_; }
  bool Is(ComponentKind k) const { return (kinds_ & k) != 0; }
  Renderable* AsRenderable() const { return renderable_; }
  PointerTarget* AsPointerTarget() const { return pointer_target_; }

  // Holds a subscription until this component is destroyed.
  void Keep(Subscription sub) { subscriptions_.push_back(std::move(sub)); }

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(const FrameClock&) {}
  virtual void LateUpdate(const FrameClock&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneTree;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool start_queued_ = false;
  bool destroy_pending_ = false;
  std::uint16_t kinds_ = 0;
  Renderable* renderable_ = nullptr;
  PointerTarget* pointer_target_ = nullptr;
  std::vector<Subscription> subscriptions_;
};

}  // namespace pf
