#pragma once
#include <cstdint>

namespace pf {

// The app frame's own draws (which loading picture shows). Seeded from --seed so a run
// replays exactly.
void SeedAppRandom(std::uint64_t seed);
// 0 <= r < count; 0 when count <= 0.
int AppRandomBelow(int count);
// A real number drawn uniformly with min <= r < max; min when max <= min.
double AppRandomBetween(double min, double max);

}  // namespace pf
