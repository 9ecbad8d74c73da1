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

// a when `on`, else b, as a conditional move: two instructions where a mask takes four.
// Conditional moves have no byte form.
template <std::integral T>
  requires(sizeof(T) >= 2)
inline T Select(bool on, T a, T b) {
#if defined(__x86_64__)
  asm("test %[on], %[on]\n\tcmovne %[a], %[b]" : [b] "+r"(b) : [on] "r"(on), [a] "r"(a) : "cc");
  return b;
#else
  return Pick(on, a, b);
#endif
}

}  // namespace pf
