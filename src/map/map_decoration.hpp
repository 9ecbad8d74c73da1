#pragma once
#include <string>
#include <string_view>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class SkeletonAnimation;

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

// A cable car on the map: now and then its gondola rolls a little way along the cable and back.
// It only moves while its block is in view.
class CableCarWidget final : public Component {
 public:
  static constexpr const char* kSkeleton = "art/app/map/cable_car/cable_car.json";
  static constexpr const char* kAnimation = "animation";
  static constexpr double kMinPause = 5, kMaxPause = 10;  // seconds between two rides

  SkeletonAnimation* mObj = nullptr;

  // A cable car standing at `at` (from the parent's top centre, y down).
  static CableCarWidget* Build(Node* parent, const std::string& name, Vec2 at);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task PlayAnimation();
};

// Swaps the map scene's background for the downloaded "game_bg" picture once the scene has
// settled; without one the scene's own picture stays.
class MapBackgroundLoader final : public Component {
 public:
  static constexpr const char* kIcon = "game_bg";
  static constexpr double kDelay = 3;

  Image* mImageBG = nullptr;

 protected:
  void Start() override;

 private:
  Task LoadPic();
};

// Re-skins the pictures below it from the icon container: an image or sprite whose sprite file
// is named like an icon (art/app/map/block_3.svg and "block_3") shows that icon instead.
class SpriteRendererSkinner final : public Component {
 public:
  // The name a sprite path goes by: its file name without folder and extension.
  static std::string_view SpriteName(std::string_view path);
  void Reskin();

 protected:
  void Start() override { Reskin(); }
};

}  // namespace pf
