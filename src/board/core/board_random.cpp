/*
 * Expands one seed into the generator's four state words.
 */
#include "board/core/board_random.hpp"

namespace pf {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void BoardRandom::Seed(uint64_t seed) {
  // SplitMix advances seed by reference, so each word comes out different.
  for (auto& s : s_) s = SplitMix(seed);
}

}  // namespace pf
