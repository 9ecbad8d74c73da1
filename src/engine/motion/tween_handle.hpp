#pragma once
#include <cstdint>

#include "engine/motion/tween_settings.hpp"

namespace pf {

// A running tween or sequence, by id. Safe to keep and use after it ended: every call on an
// ended (or default) handle does nothing and every query answers "not alive".
class TweenHandle : public TweenSetters<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t Id() const { return id_; }
  bool Valid() const { return id_ != 0; }
  bool IsAlive() const;
  // Finished but kept (SetAutoKill(false)); Restart plays it again.
  bool IsComplete() const;
  bool IsPaused() const;

  void Kill(bool complete = false) const;
  void Pause() const;
  void Resume() const;
  void Restart() const;

  // For TweenSetters: the live settings, or null once the tween has ended.
  TweenSettings* EditSettings() const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace pf
