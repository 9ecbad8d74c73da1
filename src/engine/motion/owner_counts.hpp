#pragma once
#include <unordered_map>

namespace pf {

// How many live entries each owner has, so stopping an owner with none costs a lookup instead
// of a scan. A null owner is never counted.
class OwnerCounts {
 public:
  void Add(const void* owner) {
    if (owner) ++counts_[owner];
  }
  void Drop(const void* owner) {
    if (!owner) return;
    auto it = counts_.find(owner);
    if (it != counts_.end() && --it->second <= 0) counts_.erase(it);
  }
  bool Has(const void* owner) const { return owner && counts_.contains(owner); }

 private:
  std::unordered_map<const void*, int> counts_;
};

}  // namespace pf
