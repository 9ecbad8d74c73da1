/*
 * Plays named lists of sprite frames by turning elapsed time into a frame index. Play selects a
 * state and sets time_, Advance moves time_ on by the scaled step, and both end in ApplyFrame,
 * which gives the sprite to the node's Image or, without one, to its SpriteRenderer.
 */
#include "engine/fx/frame_animator.hpp"

#include <cmath>

#include "engine/fx/sprite_renderer.hpp"
#include "engine/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"

namespace pf {

bool FrameAnimator::LoadStates(const std::string& path) {
  auto doc = Resources::Json(path);
  if (!doc || !doc->is_object() || !doc->contains("states") || !(*doc)["states"].is_object()) {
    Log::WarnOnce("animator:" + path, "unreadable animator states: " + path);
    return false;
  }
  for (auto& [name, s] : (*doc)["states"].items()) {
    // An entry that is not an object is skipped, and a field of the wrong type keeps its default
    // from State, so the rest of the file still loads.
    if (!s.is_object()) continue;
    State st;
    if (s.contains("fps") && s["fps"].is_number()) st.fps = s["fps"].get<float>();
    if (s.contains("loop") && s["loop"].is_boolean()) st.loop = s["loop"].get<bool>();
    if (s.contains("frames") && s["frames"].is_array())
      for (auto& f : s["frames"])
        if (f.is_string()) st.frames.push_back(f.get<std::string>());
    states_[name] = std::move(st);
  }
  return true;
}

bool FrameAnimator::Play(const std::string& state, int layer, float normalized_time) {
  auto it = states_.find(state);
  // Refused before anything changes, so the current state plays on.
  if (layer != 0 || it == states_.end()) {
    Log::WarnOnce("animator-state:" + state, "no animator state " + state);
    return false;
  }
  current_ = state;
  const State& s = it->second;
  // normalized_time is a share of the whole state: 0.5 of 8 frames at 4 fps is 1 second, which is
  // frame 4. Without a positive fps the division is avoided and the state starts at 0.
  time_ = s.fps > 0 ? normalized_time * static_cast<float>(s.frames.size()) / s.fps : 0;
  ApplyFrame();
  return true;
}

int FrameAnimator::CurrentFrame() const {
  auto it = states_.find(current_);
  if (it == states_.end() || it->second.frames.empty()) return -1;
  const State& s = it->second;
  int n = static_cast<int>(s.frames.size());
  int f = static_cast<int>(std::floor(time_ * s.fps));
  // A loop wraps both ways: with 4 frames, index 5 gives 1 and -1 gives 3. Other states hold their
  // last frame.
  return s.loop ? ((f % n) + n) % n : std::min(f, n - 1);
}

bool FrameAnimator::Finished() const {
  auto it = states_.find(current_);
  if (it == states_.end()) return true;
  const State& s = it->second;
  // True only after the last frame has had its full time: 6 frames at 12 fps finish at 0.5
  // seconds.
  return !s.loop && time_ * s.fps >= static_cast<float>(s.frames.size());
}

void FrameAnimator::Advance(float dt) {
  if (current_.empty() || dt <= 0) return;
  time_ += dt * speed_;
  ApplyFrame();
}

void FrameAnimator::ApplyFrame() {
  int f = CurrentFrame();
  if (f < 0) return;
  const std::string& sprite = states_.at(current_).frames[f];
  if (auto* img = GetNode().GetComponent<Image>())
    img->SetSprite(sprite);
  else if (auto* sr = GetNode().GetComponent<SpriteRenderer>())
    sr->SetSprite(sprite);
}

}  // namespace pf
