/*
 * Emits, moves and draws particles as settings_ describes. Simulate first ages the existing
 * particles and then emits those due in the step, so new ones start moving on the next step.
 * AppendDraw changes no state and adds one draw command per particle.
 */
#include "engine/fx/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/affine_math.hpp"
#include "engine/scene/node.hpp"

namespace pf {

float ParticleEmitter::Random(float a, float b) {
  // An empty or reversed range gives a and takes nothing from the generator.
  if (b <= a) return a;
  return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleEmitter::Play() {
  emitting_ = true;
  time_ = carry_ = 0;
  next_burst_ = 0;
  // Seeding again makes the random sequence repeat with each Play; particles still alive are kept.
  rng_.seed(settings_.seed);
}

// Live particles stay, and Simulate goes on moving them until their life ends.
void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Emit(int count) {
  Affine to_world = settings_.world_space ? GetNode().WorldMatrix() : Affine{};
  // Particles over the limit are dropped, not emitted later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.max_particles; ++i) {
    // spread is the full angle in degrees: direction 90 with spread 30 gives 75 to 105.
    float angle = (settings_.direction + Random(-settings_.spread / 2, settings_.spread / 2)) * 3.14159265f / 180;
    float speed = Random(settings_.speed_min, settings_.speed_max);
    Particle p;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = Random(settings_.lifetime_min, settings_.lifetime_max);
    if (settings_.world_space) {
      p.position = to_world.Apply({0, 0});
      // The matrix also translates, so the velocity is taken as the difference of two transformed
      // points, which leaves only rotation and scale.
      Vec2 tip = to_world.Apply(p.velocity);
      p.velocity = tip - p.position;
    }
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Comes before the emitting_ test, so a stopped emitter still loses its old particles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  float end = time_ + dt;
  float cycle_end = std::min(end, settings_.duration);
  // Bursts and the steady rate over [time_, cycle_end).
  while (next_burst_ < settings_.bursts.size() && settings_.bursts[next_burst_].time < cycle_end + 1e-6f) {
    // The walk stops at the first burst that is not yet due, so the list must be sorted by time.
    Emit(settings_.bursts[next_burst_].count);
    ++next_burst_;
  }
  carry_ += settings_.rate * std::max(0.f, cycle_end - time_);
  int n = static_cast<int>(carry_);
  // Keeps the fraction for later steps: a rate of 10 with steps of 0.016 adds 0.16 each, so the
  // seventh step reaches 1.12, emits one and keeps 0.12.
  carry_ -= static_cast<float>(n);
  Emit(n);
  time_ = end;
  if (time_ >= settings_.duration) {
    if (settings_.looping) {
      // The overshoot carries into the next cycle: 2.05 with a duration of 2 goes on at 0.05. The
      // lower bound keeps the divisor above zero.
      time_ = std::fmod(time_, std::max(settings_.duration, 1e-3f));
      next_burst_ = 0;
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEmitter::AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const {
  Affine base = to_screen;
  if (settings_.world_space) {
    // Particles hold root-space positions: undo the node's own transform.
    Affine inv;
    // When the matrix cannot be inverted, base stays at to_screen.
    if (Invert(GetNode().WorldMatrix(), inv)) base = Compose(to_screen, inv);
  }
  for (const auto& p : particles_) {
    // A particle without a positive life counts as being at its end, which avoids dividing by
    // zero.
    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1;
    float size = settings_.size_start + (settings_.size_end - settings_.size_start) * t;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    const Color &a = settings_.color_start, &b = settings_.color_end;
    DrawCommand cmd;
    cmd.transform = Compose(base, Affine{1, 0, 0, 1, p.position.x, p.position.y});
    // Centres the square on the particle's position.
    cmd.local = {-size / 2, -size / 2, size, size};
    cmd.alpha = alpha;
    cmd.sprite.sprite = settings_.sprite;
    cmd.sprite.color = {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
    list.commands.push_back(std::move(cmd));
  }
}

}  // namespace pf
