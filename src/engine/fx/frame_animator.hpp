#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

// Flip-book states that swap the sprite of the Image or SpriteRenderer on the same node.
// States come from code (AddState) or a JSON file:
//   {"states": {"open": {"fps": 12, "loop": false, "frames": ["art/x/open_0.svg", ...]}}}
// Only layer 0 exists; Play(state) starts the state from its first frame.
class FrameAnimator : public Component {
 public:
  struct State {
    std::vector<std::string> frames;
    float fps = 12;
    bool loop = true;
  };
  void AddState(std::string name, State state) { states_[std::move(name)] = std::move(state); }
  bool LoadStates(const std::string& path);  // false when missing or malformed
  // From `normalized_time` (0 = first frame) of the state; false for an unknown state.
  bool Play(const std::string& state, int layer = 0, float normalized_time = 0);
  const std::string& CurrentState() const { return current_; }
  int CurrentFrame() const;
  bool Finished() const;
  float Speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
  void Advance(float dt);

 protected:
  void Update(const FrameClock& clock) override { Advance(static_cast<float>(clock.Delta())); }

 private:
  void ApplyFrame();
  std::map<std::string, State> states_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
};

}  // namespace pf
