#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;
class SkeletonAnimation;

// The thief on the level map: it stands between two level points and runs along the path to
// its next place, turning to face where it goes.
class ThiefWidget : public Component {
 public:
  static constexpr float kSpeed = 200;  // map units a second, before the map's scale
  static constexpr float kStartDelay = 0.5f;
  static constexpr const char* kSkeleton = "art/app/thief/thief.json";
  // The hidden figure under the map's content (anchored at its top centre, as the avatar).
  static ThiefWidget* Build(Node& content);

  void Run(std::vector<Vec2> path, std::function<void()> done);
  bool Moving() const { return moving_; }
  void SetMapScale(float s) { mapScale_ = s; }

  Node* mGroup = nullptr;
  SkeletonAnimation* mThiefObj = nullptr;

 protected:
  void Awake() override;
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  void TurnTowards(Vec2 point);
  void Finish();

  std::vector<Vec2> path_;
  std::size_t next_ = 0;
  bool moving_ = false;
  float mapScale_ = 1;
  std::function<void()> done_;
  TaskHandle start_;
};

}  // namespace pf
