#pragma once
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace pf {

// Reads a whole text as one base-10 number of type T: no sign on unsigned types, no spaces,
// no trailing characters, nothing out of T's range, no infinity or NaN. Everything that reads
// a number from a person (command line, driver scripts, level tools) goes through here, so
// "abc" is never 0 and "-1" is never 2^64-1.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (text.empty()) return false;
  // from_chars takes no '+', and a leading '-' on an unsigned type wraps: both are refused.
  if (text.front() == '+' || (std::is_unsigned_v<T> && text.front() == '-')) return false;
  T value{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) r = std::from_chars(text.data(), text.data() + text.size(), value,
                                                                 std::chars_format::general);
  else r = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace pf
