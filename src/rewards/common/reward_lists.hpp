#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pf::reward_lists {

// Saved lists of reward features are decimal numbers, each followed by "," ("1,0,0,").
std::string Write(const std::vector<int>& values);
// Exactly `count` values: a part that is not a whole number reads 0, missing parts are 0 and
// parts past `count` are ignored.
std::vector<int> ReadFixed(std::string_view text, std::size_t count);

// Records of opened ids: each id followed by ",".
bool HasId(std::string_view record, std::string_view id);
void AppendId(std::string& record, std::string_view id);

}  // namespace pf::reward_lists
