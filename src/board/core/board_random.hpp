#pragma once
#include <cstdint>

namespace pf {

// The one generator of a level. Its draws are defined here bit for bit (no standard
// distributions, whose output differs between libraries), so a seed replays a level exactly.
class BoardRandom {
 public:
  explicit BoardRandom(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  // Uniform in [0, n); 0 when n <= 0.
  int NextInt(int n);
  // Uniform in [lo, hi], both included.
  int Range(int lo, int hi) { return lo + NextInt(hi - lo + 1); }

 private:
  uint64_t s_[4]{};
};

}  // namespace pf
