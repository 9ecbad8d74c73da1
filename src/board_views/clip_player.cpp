#include "board_views/clip_player.hpp"

namespace pf {

void ClipPlayer::Play(const std::string& name, bool loop) {
  queue_.clear();
  name_ = name;
  loop_ = loop;
  time_ = 0;
}

void ClipPlayer::Queue(const std::string& name, bool loop, float delay) {
  if (name_.empty()) {
    // Nothing playing: the queued entry starts after its delay.
    name_ = "";
    queue_.push_back({name, loop, delay});
    return;
  }
  queue_.push_back({name, loop, delay});
}

void ClipPlayer::ClearTracks() {
  queue_.clear();
  name_.clear();
  time_ = 0;
}

float ClipPlayer::CurrentLength() const {
  const Clip* c = name_.empty() ? nullptr : ClipLibrary::Get().Find(name_);
  return c ? c->Length() : 0.f;
}

void ClipPlayer::Update(float dt) {
  time_ += dt;
  // A looping clip ends only when a queued one takes over after the loop's first pass.
  while (!queue_.empty() && time_ >= CurrentLength() + queue_.front().delay) {
    const float over = time_ - CurrentLength() - queue_.front().delay;
    name_ = queue_.front().name;
    loop_ = queue_.front().loop;
    queue_.pop_front();
    time_ = over;
  }
}

ClipKey ClipPlayer::Pose() const {
  const Clip* c = name_.empty() ? nullptr : ClipLibrary::Get().Find(name_);
  if (!c) return {};
  if (loop_ && !c->loop) {
    Clip looped = *c;
    looped.loop = true;
    return looped.Sample(time_);
  }
  return c->Sample(time_);
}

}  // namespace pf
