/*
 * Keeps one process-wide list of listeners and calls them synchronously, in the order they were
 * added, when an owner ends.
 */
#include "engine/owner_hooks.hpp"

#include <vector>

namespace pf {
namespace {
std::vector<OwnerEndedListener>& Listeners() {
  static std::vector<OwnerEndedListener> listeners;
  return listeners;
}
}  // namespace

void AddOwnerEndedListener(OwnerEndedListener listener) { Listeners().push_back(std::move(listener)); }

void NotifyOwnerEnded(const void* owner, OwnerEnd why) {
  for (auto& l : Listeners()) l(owner, why);
}

}  // namespace pf
