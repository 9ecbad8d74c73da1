#pragma once
#include <deque>
#include <string>

#include "board_views/clip_library.hpp"

namespace pf {

// Track 0 of a stand-in skeleton: "play" replaces the clip, "queue" starts one after the
// current clip ends plus a delay. A name without a clip still counts as played (it is what
// the tests and the sound cues follow) and holds the rest pose.
class ClipPlayer {
 public:
  void Play(const std::string& name, bool loop = false);
  void Queue(const std::string& name, bool loop, float delay);
  void ClearTracks();
  void Update(float dt);
  const std::string& Current() const { return name_; }
  ClipKey Pose() const;

 private:
  struct Entry {
    std::string name;
    bool loop;
    float delay;
  };
  float CurrentLength() const;

  std::string name_;
  bool loop_ = false;
  float time_ = 0;
  std::deque<Entry> queue_;
};

}  // namespace pf
