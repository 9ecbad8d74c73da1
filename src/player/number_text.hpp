#pragma once
#include <string>

namespace pf {

// "1,000": thousands separators, no decimals, the same in every language.
std::string GroupThousands(long long n);

}  // namespace pf
