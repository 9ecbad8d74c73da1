#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/renderable.hpp"

namespace pf {

// Settings of a particle effect (a value; effects keep theirs as named constants or data).
struct ParticleSettings {
  std::string sprite;             // empty: flat squares
  float duration = 1;             // seconds of one emission cycle
  bool looping = false;
  float rate = 10;                // particles per second during the cycle
  struct Burst {
    float time = 0;
    int count = 10;
  };
  std::vector<Burst> bursts;
  float lifetime_min = 0.5f, lifetime_max = 1;
  float speed_min = 1, speed_max = 2;  // node units per second
  float direction = 90;                // degrees, 90 = +y of the node's space
  float spread = 360;                  // full cone angle in degrees
  Vec2 gravity{0, 0};                  // units per second squared
  float size_start = 0.2f, size_end = 0.2f;
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  // World space: particles stay where they were born when the emitter moves.
  bool world_space = false;
  bool play_on_awake = true;
  int max_particles = 200;
  std::uint32_t seed = 1;
};

// Emits and draws particles as sprites. Lives in the node's space (UI pixels or world units).
class ParticleEmitter : public Component, public Renderable {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {}) : settings_(std::move(settings)), rng_(settings_.seed) {}
  ParticleSettings& Settings() { return settings_; }
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  bool IsEmitting() const { return emitting_; }
  // Emitting or any particle still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  std::size_t Count() const { return particles_.size(); }
  void Emit(int count);
  // Tints new particles' start colour alpha (fading a looping effect).
  void SetStartAlpha(float a) { settings_.color_start.a = a; }
  // Advances the simulation (Update calls it with scaled delta).
  void Simulate(float dt);

  void AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const override;

 protected:
  void Awake() override {
    if (settings_.play_on_awake) Play();
  }
  void Update(const FrameClock& clock) override { Simulate(static_cast<float>(clock.Delta())); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;
  };
  float Random(float a, float b);
  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
  float time_ = 0, carry_ = 0;
  std::size_t next_burst_ = 0;
  bool emitting_ = false;
};

}  // namespace pf
