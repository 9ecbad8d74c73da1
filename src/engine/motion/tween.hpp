#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween_body.hpp"
#include "engine/motion/tween_handle.hpp"
#include "engine/motion/tween_settings.hpp"
#include "engine/render/renderer.hpp"

namespace pf {

// One tween as a value: built, adjusted, then run (alone or inside a Sequence). The owner is
// the key KillOwner and the owner-ended hook use; node helpers pass the node.
class Tween : public TweenSetters<Tween> {
 public:
  Tween() = default;
  Tween(const void* owner, std::unique_ptr<TweenBody> body, float duration);
  Tween(const Tween& other);
  Tween& operator=(const Tween& other);
  Tween(Tween&&) noexcept = default;
  Tween& operator=(Tween&&) noexcept = default;

  // Starts playing on the next Tweens().Tick. An empty tween gives an invalid handle.
  TweenHandle Run() const&;
  TweenHandle Run() &&;

  // A second key whose end also ends this tween (without completing), and which KillOwner
  // matches too: a fade of an image is owned by its node and guarded by the image component.
  Tween& AlsoOwnedBy(const void* key) {
    guard_ = key;
    return *this;
  }

  bool Empty() const { return body_ == nullptr; }
  const void* Owner() const { return owner_; }
  const void* Guard() const { return guard_; }
  const TweenSettings& Settings() const { return settings_; }
  TweenSettings* EditSettings() { return &settings_; }
  std::unique_ptr<TweenBody> TakeBody() { return std::move(body_); }

 private:
  const void* owner_ = nullptr;
  const void* guard_ = nullptr;
  TweenSettings settings_;
  std::unique_ptr<TweenBody> body_;
};

// Channels: a value read through `get` and written through `set`, animated to `target`.
Tween To(const void* owner, std::function<float()> get, std::function<void(float)> set, float target, float duration);
Tween To(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target, float duration);
Tween To(const void* owner, std::function<Color()> get, std::function<void(Color)> set, Color target, float duration);
// An angle in degrees that turns the shortest way round to `target`.
Tween ToAngle(const void* owner, std::function<float()> get, std::function<void(float)> set, float target,
              float duration);

// Shakes around the value found at start and come back to it. `vibrato` is shakes per second,
// `randomness` (0..180 degrees) how far each shake's direction may stray from straight back.
// Directions come from Tweens()' seeded generator, so a seeded run shakes the same way.
struct ShakeParams {
  float duration = 0.5f;
  int vibrato = 10;
  float randomness = 90;
  bool fade_out = true;
};
Tween Shake(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 strength,
            ShakeParams params = {});
Tween Shake(const void* owner, std::function<float()> get, std::function<void(float)> set, float strength,
            ShakeParams params = {});

// Moves to `target` while hopping `jumps` times; each hop peaks `power` along +y (pass a negative
// power where y points down).
Tween Jump(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target, float power,
           int jumps, float duration);

// A Catmull-Rom curve from the value found at start through `points`, at even speed along the curve.
Tween Path(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, std::vector<Vec2> points,
           float duration);

}  // namespace pf

// Including tween.hpp gives the whole tween API, Tweens() included.
#include "engine/motion/tween_manager.hpp"
