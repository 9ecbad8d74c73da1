/*
 * Plays clips on tracks and turns them into one draw command per visible part. SetAnimation and
 * AddAnimation fill a track, Advance moves its time, reports completions and switches to queued
 * clips, and AppendDraw asks Sample for each part's pose, which Apply fills from the keys. Drawing
 * only reads the state Advance left. Entries refer to clips by name, so the data can be replaced
 * while tracks keep their state.
 */
#include "engine/fx/skeleton_animation.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/scene/affine_math.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace pf {

// The old data is given up even when loading fails. Tracks and skin stay as they were.
bool SkeletonAnimation::Load(const std::string& path) {
  data_ = SkeletonData::Load(path);
  return data_ != nullptr;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
  return data_ && data_->animations.count(name) > 0;
}

// HasAnimation also covers missing data, so data_ can be dereferenced after it. A refused name
// leaves the track alone; an accepted one drops the queue and starts at time 0, even if the same
// clip is playing.
bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (!HasAnimation(name)) {
    Log::WarnOnce("skeleton-anim:" + name, "no skeleton animation named " + name);
    return false;
  }
  Track& t = tracks_[track];
  t.queue.clear();
  TakeOver(t, Entry{name, loop, 0, 0, data_->animations.at(name).duration});
  return true;
}

// Blends only from a clip that has started: a negative time means current is still waiting out its
// delay. A takeover during a blend drops the older of the two clips.
void SkeletonAnimation::TakeOver(Track& t, Entry next) {
  if (mix_ > 0 && t.current && t.current->time >= 0) {
    t.previous = t.current;
    t.mix = 0;
    t.mixDuration = mix_;
  } else {
    t.previous.reset();
  }
  t.current = std::move(next);
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!HasAnimation(name)) {
    Log::WarnOnce("skeleton-anim:" + name, "no skeleton animation named " + name);
    return false;
  }
  Track& t = tracks_[track];
  Entry e{name, loop, delay, 0, data_->animations.at(name).duration};
  // An idle track has no earlier clip to count from, so the delay becomes negative time: delay 0.5
  // starts the entry at -0.5.
  if (!t.current && t.queue.empty()) {
    e.time = -std::max(0.f, delay);  // waits out its delay, then plays
    t.current = e;
  } else {
    t.queue.push_back(e);
  }
  return true;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }
void SkeletonAnimation::ClearTracks() { tracks_.clear(); }

std::string SkeletonAnimation::Current(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.current ? it->second.current->name : std::string();
}

float SkeletonAnimation::TrackTime(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.current ? it->second.current->time : 0;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
  // An empty name goes back to the parts' own sprites.
  if (name.empty() || (data_ && data_->skins.count(name))) {
    skin_ = name;
    return true;
  }
  return false;
}

void SkeletonAnimation::Advance(float dt) {
  dt *= time_scale_;
  if (dt <= 0) return;
  // Copy the keys: completion handlers may clear tracks.
  std::vector<int> ids;
  for (auto& [id, t] : tracks_) ids.push_back(id);
  for (int id : ids) {
    auto it = tracks_.find(id);
    if (it == tracks_.end() || !it->second.current) continue;
    if (Track& t = it->second; t.previous) {
      t.previous->time += dt;
      if ((t.mix += dt) >= t.mixDuration) t.previous.reset();
    }
    float left = dt;
    // Each pass plays up to the next switch and hands the rest of the step to the new clip. The
    // cap bounds runs of zero-length clips, which use up no time.
    for (int guard = 0; guard < 64 && left > 0; ++guard) {
      it = tracks_.find(id);
      if (it == tracks_.end() || !it->second.current) break;
      Track& t = it->second;
      Entry& cur = *t.current;
      float before = cur.time;
      float after = before + left;
      float start_next = -1;
      if (!t.queue.empty()) {
        const Entry& next = t.queue.front();
        // Counted from the current clip's time 0: with duration 1, delay 0.3 gives 0.3 and delay
        // -0.25 gives 0.75.
        start_next = next.delay > 0 ? next.delay : cur.duration + next.delay;
        start_next = std::max(start_next, 0.f);
      }
      bool switching = start_next >= 0 && after >= start_next;
      // A clip queued after its start has passed switches at once, without moving time back.
      float until = switching ? std::max(start_next, before) : after;
      cur.time = until;
      // Completion at every whole duration crossed (once for a clip that does not loop).
      if (cur.duration > 0 && until > 0) {
        // With duration 0.5, going from 0.4 to 1.1 moves the count from floor(0.8) = 0 to
        // floor(2.2) = 2, so a looping clip reports twice and any other once. The small addend
        // absorbs rounding just below a whole duration.
        int crossed_before = before <= 0 ? 0 : static_cast<int>(std::floor(before / cur.duration + 1e-6f));
        int crossed_after = static_cast<int>(std::floor(until / cur.duration + 1e-6f));
        if (!cur.loop) crossed_after = std::min(crossed_after, 1), crossed_before = std::min(crossed_before, 1);
        // Copied because a handler may replace or erase the entry that holds the name.
        std::string name = cur.name;
        for (int i = crossed_before; i < crossed_after; ++i) completed_.Emit(id, name);
      }
      // A handler may have erased the track, which ends the references taken above.
      it = tracks_.find(id);
      if (it == tracks_.end() || !it->second.current) break;
      if (!switching) break;
      Track& t2 = it->second;
      left = after - until;
      Entry next = t2.queue.front();
      t2.queue.pop_front();
      next.time = 0;
      TakeOver(t2, next);
    }
  }
}

namespace {
template <class Get>
std::optional<float> Channel(const std::vector<SkeletonData::Key>& keys, float t, Get get) {
  const SkeletonData::Key* prev = nullptr;
  for (auto& k : keys) {
    auto v = get(k);
    if (!v) continue;
    if (k.t >= t) {
      if (!prev) return *v;
      float span = k.t - prev->t;
      float f = span > 0 ? (t - prev->t) / span : 1;
      float a = *get(*prev);
      return a + (*v - a) * f;
    }
    prev = &k;
  }
  if (prev) return *get(*prev);
  return std::nullopt;
}
}  // namespace

void SkeletonAnimation::Apply(const Entry& e, const SkeletonData::Part& part, Pose& pose) const {
  auto clip = data_->animations.find(e.name);
  if (clip == data_->animations.end()) return;
  auto keys_it = clip->second.parts.find(part.name);
  if (keys_it == clip->second.parts.end()) return;
  auto& keys = keys_it->second;
  float t = std::max(0.f, e.time);
  // A loop wraps, so its exact end shows the start again; other clips hold their last pose while
  // their time runs on.
  if (e.duration > 0) t = e.loop ? std::fmod(t, e.duration) : std::min(t, e.duration);
  if (auto v = Channel(keys, t, [](auto& k) { return k.x; })) pose.position.x = *v;
  if (auto v = Channel(keys, t, [](auto& k) { return k.y; })) pose.position.y = *v;
  if (auto v = Channel(keys, t, [](auto& k) { return k.rotation; })) pose.rotation = *v;
  if (auto v = Channel(keys, t, [](auto& k) { return k.alpha; })) pose.alpha = *v;
  auto sx = [](auto& k) { return k.scale ? std::optional<float>(k.scale->x) : std::nullopt; };
  auto sy = [](auto& k) { return k.scale ? std::optional<float>(k.scale->y) : std::nullopt; };
  if (auto v = Channel(keys, t, sx)) pose.scale.x = *v;
  if (auto v = Channel(keys, t, sy)) pose.scale.y = *v;
  for (auto& k : keys)
    if (k.t <= t && k.sprite) pose.sprite = *k.sprite;
}

SkeletonAnimation::Pose SkeletonAnimation::Sample(const SkeletonData::Part& part) const {
  Pose pose;
  pose.position = part.position;
  pose.sprite = part.sprite;
  if (!skin_.empty())
    if (auto s = data_->skins.find(skin_); s != data_->skins.end())
      if (auto p = s->second.find(part.name); p != s->second.end()) pose.sprite = p->second;
  // Tracks apply in number order; a higher track's keys win.
  for (auto& [id, track] : tracks_) {
    if (!track.current) continue;
    // Both clips of a blend are laid over the same pose from the lower tracks.
    Pose from = pose;
    Apply(*track.current, part, pose);
    if (!track.previous || track.mixDuration <= 0) continue;
    // Blending out of the clip it took over from; the picture is the new clip's.
    Apply(*track.previous, part, from);
    // At mix 0.05 of 0.2, f is 0.25, and a rotation going from 40 to 0 gives 30. Angles blend as
    // plain numbers, not the shorter way round.
    const float f = std::min(1.f, track.mix / track.mixDuration);
    auto lerp = [f](float a, float b) { return a + (b - a) * f; };
    pose.position = {lerp(from.position.x, pose.position.x), lerp(from.position.y, pose.position.y)};
    pose.scale = {lerp(from.scale.x, pose.scale.x), lerp(from.scale.y, pose.scale.y)};
    pose.rotation = lerp(from.rotation, pose.rotation);
    pose.alpha = lerp(from.alpha, pose.alpha);
  }
  return pose;
}

void SkeletonAnimation::AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const {
  if (!data_) return;
  bool ui = GetNode().GetComponentInParent<Canvas>() != nullptr;
  // Skeleton units are y-up: world space keeps them, canvas pixels flip them.
  Affine base = Compose(to_screen, Scaling(scale_, ui ? -scale_ : scale_));
  for (auto& part : data_->parts) {
    Pose p = Sample(part);
    if (p.alpha <= 0) continue;
    DrawCommand cmd;
    // The quad is y-down; flip it back into the skeleton's y-up space.
    cmd.transform = Compose(Compose(base, TranslateRotateScale(p.position, p.rotation, p.scale)), Scaling(1, -1));
    // Puts the pivot at the origin, measured from the bottom: size (2, 4) with pivot (0.5, 0.25)
    // starts at (-1, -3), so after the flip the part spans y -1 to 3.
    cmd.local = {-part.pivot.x * part.size.x, -(1 - part.pivot.y) * part.size.y, part.size.x, part.size.y};
    cmd.alpha = alpha;
    cmd.sprite.sprite = p.sprite;
    cmd.sprite.color = color_;
    cmd.sprite.color.a *= p.alpha;
    list.commands.push_back(std::move(cmd));
  }
}

}  // namespace pf
