/*
 * Draws from one shared generator, so each draw shifts the results of later ones.
 */
#include "frame/app_random.hpp"

#include <random>

namespace pf {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(20261230);
  return generator;
}
}  // namespace

void SeedAppRandom(std::uint64_t seed) { Generator().seed(seed); }

int AppRandomBelow(int count) {
  if (count <= 0) return 0;
  // Both ends are included: a count of 3 gives 0, 1 or 2.
  return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(Generator()));
}

double AppRandomBetween(double min, double max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) return min;
  return std::uniform_real_distribution<double>(min, max)(Generator());
}

}  // namespace pf
