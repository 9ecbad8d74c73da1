#pragma once
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;

// A cloud drifting left across the map; past its left end it starts again at the right.
class CloudMove final : public Component {
 public:
  float mSpeed = 1;  // units per second
  float mMin_X = 0, mMax_X = 0;

  // One step of `seconds`: the next local x.
  static float Step(float x, float speed, float seconds, float minX, float maxX);

 protected:
  void Update(const FrameClock& clock) override;
};

// Scales the 720 x 1280 background so it covers its parent, checked once a second.
class BGImageSize final : public Component {
 public:
  static constexpr float kDesignWidth = 720, kDesignHeight = 1280;
  static BGImageSize* Instance;

  static float CoverScale(float width, float height);
  void UpdateSize();

  BGImageSize() { Instance = this; }
  ~BGImageSize() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task UpdateSize_Loop();
};

}  // namespace pf
