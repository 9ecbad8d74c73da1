#pragma once
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "player/level_info.hpp"

namespace pf {

class Node;

// The figures that move with a timed level's clock: a mine cart whose drill works its way from
// the right end to the left on the first two timed levels, a skier going down a slope on the
// last two. Each shows only on its own levels and is driven by the clock window.
class MineObject : public Component {
 public:
  static MineObject* Instance();
  // Level start: shown on timed levels 1 and 2 only.
  void PlayHit(const LevelInfo& level);
  // The drill to the fraction of its path over `seconds` (0: at once).
  void SetProgress(float fraction, float seconds);
  void StopDrill();
  void PlayTerrified();
  bool Shown() const;
  Vec2 DrillPosition() const;

  Node* mGroup = nullptr;
  Node* mBlackCover = nullptr;
  Node* mDrill = nullptr;
  std::vector<Node*> mEffectList;
  Node* mLeft = nullptr;
  Node* mRight = nullptr;
  float span = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class SkiingObject : public Component {
 public:
  static SkiingObject* Instance();
  // Level start: shown on timed levels 3 and 4 only.
  void PlayHit(const LevelInfo& level);
  void SetProgress(float fraction, float seconds);
  void StopDrill() {}
  void PlayTerrified() {}
  bool Shown() const;
  Vec2 DrillPosition() const;

  Node* mGroup = nullptr;
  Node* mDrill = nullptr;
  Node* mLeft = nullptr;
  Node* mRight = nullptr;
  float span = 0;
  Vec2 direction{1, 0};

 protected:
  void Awake() override;
  void OnDestroy() override;
};

namespace time_limited_props {
// Builds both figures (hidden) under `parent`.
void Make(Node& parent);
}  // namespace time_limited_props

}  // namespace pf
