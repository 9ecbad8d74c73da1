/*
 * Writes and reads comma-terminated lists, and looks up whole ids in them.
 */
#include "rewards/common/reward_lists.hpp"

#include "player/saved_values.hpp"

namespace pf::reward_lists {

std::string Write(const std::vector<int>& values) {
  std::string out = JoinIntList(values, ',');
  if (!values.empty()) out.push_back(',');
  return out;
}

std::vector<int> ReadFixed(std::string_view text, std::size_t count) {
  std::vector<int> out = ParseIntList(text, ',', count);
  // Pads a short list: "1,2," read with a count of 4 gives 1, 2, 0, 0.
  out.resize(count, 0);
  return out;
}

bool HasId(std::string_view record, std::string_view id) {
  std::size_t start = 0;
  while (start <= record.size()) {
    std::size_t end = record.find(',', start);
    if (end == std::string_view::npos) end = record.size();
    // Whole parts are compared, so "a1" is not found in "a10,". The empty part after the last
    // comma never counts as an id.
    if (record.substr(start, end - start) == id && !id.empty()) return true;
    start = end + 1;
  }
  return false;
}

void AppendId(std::string& record, std::string_view id) {
  record.append(id);
  record.push_back(',');
}

}  // namespace pf::reward_lists
