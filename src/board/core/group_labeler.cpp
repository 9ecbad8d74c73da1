#include "board/core/group_labeler.hpp"

namespace pf {

// Every link points to a lower label, so by the time a label is reached the one it points at
// already holds its group's number: one step numbers it. parent_ is left holding the numbers.
void GroupLabeler::Resolve(int runs) {
  int* parent = parent_.data();
  const int* count = count_.data();
  int* sizes = sizes_.data();  // room for a group a label
  int groups = 0;
  for (int p = 0; p < runs; ++p) {
    if (parent[p] == p) {
      parent[p] = groups;
      sizes[groups++] = count[p];
    } else {
      const int g = parent[parent[p]];
      parent[p] = g;
      sizes[g] += count[p];
    }
  }
  groups_ = groups;
}

}  // namespace pf
