#pragma once
#include <cstdint>

namespace pf {

// The one generator of a level. Its draws are defined here bit for bit (no standard
// distributions, whose output differs between libraries), so a seed replays a level exactly.
class BoardRandom {
 public:
  explicit BoardRandom(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // Inline: every refill and pick draws.
  uint64_t Next() {
    // xoshiro256**
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  // Uniform in [0, n); 0 when n <= 0.
  int NextInt(int n) {
    if (n <= 0) return 0;
    return int((static_cast<unsigned __int128>(Next()) * uint64_t(n)) >> 64);
  }
  // Uniform in [lo, hi], both included.
  int Range(int lo, int hi) { return lo + NextInt(hi - lo + 1); }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t s_[4]{};
};

}  // namespace pf
