#include "board/core/group_labeler.hpp"

namespace pf {

void GroupLabeler::Label(const std::vector<uint8_t>& keys, int width) {
  const int n = int(keys.size());
  labels_.assign(size_t(n), kNoGroup);
  sizes_.clear();
  stack_.reserve(size_t(n));
  if (column_.size() != size_t(n) || columnWidth_ != width) {
    // The column of each cell, so the search needs no division; rebuilt when the board changes.
    column_.resize(size_t(n));
    for (int i = 0; i < n; ++i) column_[size_t(i)] = i % width;
    columnWidth_ = width;
  }
  const uint8_t* k = keys.data();
  int* labels = labels_.data();
  for (int start = 0; start < n; ++start) {
    const uint8_t key = k[start];
    if (key == 0 || labels[start] != kNoGroup) continue;
    const int group = int(sizes_.size());
    int size = 0;
    labels[start] = group;
    stack_.push_back(start);
    while (!stack_.empty()) {
      const int c = stack_.back();
      stack_.pop_back();
      ++size;
      const int x = column_[size_t(c)];
      auto visit = [&](int nb) {
        if (k[nb] == key && labels[nb] == kNoGroup) {
          labels[nb] = group;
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
