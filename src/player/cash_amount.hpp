#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Money is dollars in a double rounded to whole cents: sums of catalogue prices stay exact and
// print as the catalogue wrote them ("9.99", never 9.989999771118164).
double RoundToCents(double dollars);
// "9.99", "10", "0.5": the shortest text of the amount in cents.
std::string CashText(double dollars);
// A plain decimal ("19.99", "5", ".5"): digits with at most one point; nothing else reads.
std::optional<double> ParseCashText(std::string_view text);

// Amounts are saved as their exact text; a key that still holds the float of an older save
// reads as that float rounded to cents.
double ReadSavedCash(std::string_view key);
void SaveCash(std::string_view key, double dollars);

}  // namespace pf
