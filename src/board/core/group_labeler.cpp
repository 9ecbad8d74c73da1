#include "board/core/group_labeler.hpp"

namespace pf {

void GroupLabeler::Label(const std::vector<uint8_t>& keys, int width) {
  const int n = int(keys.size());
  labels_.assign(size_t(n), kNoGroup);
  sizes_.clear();
  stack_.reserve(size_t(n));
  for (int start = 0; start < n; ++start) {
    const uint8_t key = keys[size_t(start)];
    if (key == 0 || labels_[size_t(start)] != kNoGroup) continue;
    const int group = int(sizes_.size());
    int size = 0;
    labels_[size_t(start)] = group;
    stack_.push_back(start);
    while (!stack_.empty()) {
      const int c = stack_.back();
      stack_.pop_back();
      ++size;
      const int x = c % width;
      auto visit = [&](int nb) {
        if (keys[size_t(nb)] == key && labels_[size_t(nb)] == kNoGroup) {
          labels_[size_t(nb)] = group;
          stack_.push_back(nb);
        }
      };
      if (x + 1 < width) visit(c + 1);
      if (x > 0) visit(c - 1);
      if (c + width < n) visit(c + width);
      if (c >= width) visit(c - width);
    }
    sizes_.push_back(size);
  }
}

}  // namespace pf
