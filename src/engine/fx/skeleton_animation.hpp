#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/fx/skeleton_data.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/renderable.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

// Plays SkeletonData clips on numbered tracks (the game uses track 0) and draws the posed parts.
// Set replaces what a track plays; Add queues after it: with delay > 0 the queued clip starts
// that many seconds after the previous one started, with delay <= 0 at the previous one's end
// plus delay. A looping clip followed by a queued one loops until the queued one's start.
// With a default mix above 0 a clip that takes over from another blends from the other's pose
// over that many seconds (0, the default, switches at once). Under a canvas the skeleton's y-up units are flipped
// into the canvas's y-down pixels and multiplied by Scale().
class SkeletonAnimation : public Component, public Renderable {
 public:
  // Loads the data from a resource path; false (and nothing drawn) when it cannot be read.
  bool Load(const std::string& path);
  void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
  const SkeletonData* Data() const { return data_.get(); }

  bool SetAnimation(int track, const std::string& name, bool loop);
  bool AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  // The clip a track plays now ("" for none).
  std::string Current(int track) const;
  float TrackTime(int track) const;
  bool HasAnimation(const std::string& name) const;

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float s) { time_scale_ = s < 0 ? 0 : s; }
  bool SetSkin(const std::string& name);  // false for an unknown skin
  float DefaultMix() const { return mix_; }
  void SetDefaultMix(float seconds) { mix_ = seconds < 0 ? 0 : seconds; }
  const std::string& Skin() const { return skin_; }
  float Scale() const { return scale_; }
  void SetScale(float s) { scale_ = s; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // (track, clip name) each time a clip reaches its end (every loop of a looping one).
  Signal<int, const std::string&>& Completed() { return completed_; }

  void Advance(float dt);
  void AppendDraw(DrawList& list, const Affine& to_screen, float alpha) const override;

 protected:
  void Update(const FrameClock& clock) override { Advance(static_cast<float>(clock.Delta())); }

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    float delay = 0;
    float time = 0;
    float duration = 1;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    std::optional<Entry> previous;  // the clip blended out while `mix` runs
    float mix = 0, mixDuration = 0;
  };
  struct Pose {
    Vec2 position, scale{1, 1};
    float rotation = 0, alpha = 1;
    std::string sprite;
  };
  Pose Sample(const SkeletonData::Part& part) const;
  void Apply(const Entry& e, const SkeletonData::Part& part, Pose& pose) const;
  void TakeOver(Track& t, Entry next);

  std::shared_ptr<const SkeletonData> data_;
  std::map<int, Track> tracks_;
  std::string skin_;
  float time_scale_ = 1;
  float scale_ = 1;
  float mix_ = 0;
  Color color_;
  Signal<int, const std::string&> completed_;
};

}  // namespace pf
