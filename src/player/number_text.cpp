/*
 * Formats integers with a comma between groups of three digits, so -1234567 becomes "-1,234,567".
 */
#include "player/number_text.hpp"

namespace pf {

std::string GroupThousands(long long n) {
  // Subtracting in unsigned arithmetic also works for the lowest long long, whose negation would
  // overflow.
  const unsigned long long magnitude = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Groups are counted from the right; testing `i` prevents a leading comma in "123".
    if (i && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return n < 0 ? "-" + out : out;
}

}  // namespace pf
