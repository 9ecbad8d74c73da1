/*
 * Refused calls leave the stored time alone, so the gap runs from the last accepted play.
 */
#include "board_views/sound_throttle.hpp"

namespace pf {

bool SoundThrottle::PlayThrottled(const std::string& name, float gap) {
  auto it = last_.find(name);
  if (it != last_.end() && now_ - it->second < gap) return false;
  last_[name] = now_;
  if (play_) play_(name);
  return true;
}

}  // namespace pf
