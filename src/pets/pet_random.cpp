/*
 * Both functions share one generator with a fixed starting seed, so a run repeats its draws unless
 * it is reseeded.
 */
#include "pets/pet_random.hpp"

#include <random>

namespace pf {
namespace {
std::minstd_rand& Source() {
  static std::minstd_rand source(20240101u);
  return source;
}
}  // namespace

int PetRandomBelow(int count) {
  // A count of 0 or less would give the distribution a reversed range.
  if (count <= 1) return 0;
  return int(std::uniform_int_distribution<int>(0, count - 1)(Source()));
}

void SeedPetRandom(unsigned seed) { Source().seed(seed); }

}  // namespace pf
