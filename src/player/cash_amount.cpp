/*
 * Rounds, prints, parses and saves dollar amounts, with whole cents as the common ground. Reading
 * tries the saved text first and falls back to a float under the same key.
 */
#include "player/cash_amount.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/preferences.hpp"

namespace pf {
namespace {
// Past this many dollars a double no longer holds every cent.
constexpr double kMaxDollars = 1e12;
}  // namespace

double RoundToCents(double dollars) {
  // NaN, infinities and amounts past the limit on either side of zero become 0.
  if (!std::isfinite(dollars) || std::fabs(dollars) > kMaxDollars) return 0;
  return std::round(dollars * 100) / 100;
}

std::string CashText(double dollars) {
  // Working in whole cents avoids stray binary digits: 9.05 gives 905, so whole 9 and part 5,
  // printed as "9.05", while 0.5 gives part 50 and drops the last zero to print "0.5".
  const long long cents = std::llround(RoundToCents(dollars) * 100);
  const long long whole = std::llabs(cents) / 100, part = std::llabs(cents) % 100;
  std::string text = (cents < 0 ? "-" : "") + std::to_string(whole);
  if (part == 0) return text;
  text += '.';
  text += static_cast<char>('0' + part / 10);
  if (part % 10 != 0) text += static_cast<char>('0' + part % 10);
  return text;
}

std::optional<double> ParseCashText(std::string_view text) {
  if (text.empty() || text.size() > 16) return std::nullopt;
  int points = 0, digits = 0;
  for (char c : text) {
    if (c == '.') ++points;
    else if (c >= '0' && c <= '9') ++digits;
    else return std::nullopt;
  }
  // Refuses a lone "." as well as "1.2.3".
  if (points > 1 || digits == 0) return std::nullopt;
  return RoundToCents(std::strtod(std::string(text).c_str(), nullptr));
}

double ReadSavedCash(std::string_view key) {
  auto& p = Prefs();
  if (auto v = ParseCashText(p.GetString(key))) return *v;
  return RoundToCents(p.GetFloat(key, 0.f));
}

void SaveCash(std::string_view key, double dollars) { Prefs().SetString(key, CashText(dollars)); }

}  // namespace pf
