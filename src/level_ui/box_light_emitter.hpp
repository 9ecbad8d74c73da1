#pragma once
#include <string>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class FrameClock;
class Node;

// One light ray behind a box: it grows for half a second while it turns, shrinks for the
// next half, then hides itself back into its emitter's pool.
class BoxLightEffect : public Component {
 public:
  static constexpr float kGrow = 0.5f;
  static constexpr float kTurnPerSecond = -80.f;

  Node* mImageLight = nullptr;

 protected:
  void OnEnable() override;
  void Update(const FrameClock& clock) override;
};

// Keeps light rays coming behind a box: a new one every 0.2 s, reusing rays that have faded.
class BoxLightEmitter : public Component {
 public:
  static constexpr double kEvery = 0.2;
  static constexpr float kRaySize = 520;

  // The ray picture (the carrier's template); rays are made under `content`.
  void Setup(Node* content, std::string raySprite);
  const std::vector<Node*>& Rays() const { return rays; }

  Node* mContent = nullptr;
  std::vector<Node*> rays;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task CreateEffect();
  void Emit();
  std::string sprite_;
  TaskHandle loop_;
};

}  // namespace pf
