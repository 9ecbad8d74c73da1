#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace pf {

// Plays a sound unless the same name played less than `gap` seconds ago (hits that land in
// one frame would otherwise stack into one loud click).
class SoundThrottle {
 public:
  explicit SoundThrottle(std::function<void(const std::string&)> play) : play_(std::move(play)) {}
  void Advance(float dt) { now_ += dt; }
  bool PlayThrottled(const std::string& name, float gap);

 private:
  std::function<void(const std::string&)> play_;
  std::unordered_map<std::string, float> last_;
  float now_ = 0;
};

}  // namespace pf
