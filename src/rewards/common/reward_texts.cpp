/*
 * Puts a number into a text in one pass from left to right.
 */
#include "rewards/common/reward_texts.hpp"

namespace pf::reward_texts {

std::string Replace55(std::string text, int n) {
  const std::string value = std::to_string(n);
  // The search resumes past the inserted value, so n = 55 cannot loop forever.
  for (std::size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + value.size()))
    text.replace(at, 2, value);
  return text;
}

}  // namespace pf::reward_texts
