#pragma once
#include <concepts>

namespace pf {

// For the hot loops' picks on random board data (a neighbour's colour, a gap in a column): the
// compiler turns a ternary or a `&` of two tests back into a branch where it judges that
// cheaper, and on such data the branch goes wrong about every other time.

// The value, hidden from the optimiser: what depends on it cannot become a branch on it.
template <std::integral T>
inline T Opaque(T v) {
  asm("" : "+r"(v));
  return v;
}

// a when `on`, else b, by a mask.
template <std::integral T>
inline T Pick(bool on, T a, T b) {
  const T mask = T(0) - T(Opaque(on));
  return T((a & mask) | (b & ~mask));
}

}  // namespace pf
