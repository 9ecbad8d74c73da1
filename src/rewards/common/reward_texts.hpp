#pragma once
#include <string>

namespace pf::reward_texts {

// Texts that carry a number are written with "55" standing for it: every "55" becomes `n`.
std::string Replace55(std::string text, int n);

}  // namespace pf::reward_texts
