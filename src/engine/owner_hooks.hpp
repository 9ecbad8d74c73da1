#pragma once
#include <functional>

namespace pf {

// Tweens, tasks and callback lists are owned by a node or component (an opaque key here).
// When the owner is disabled or destroyed the scene tree calls NotifyOwnerEnded, and every
// registered listener drops what that owner held. No dangling callback survives its owner.
enum class OwnerEnd { Disabled, Destroyed };
using OwnerEndedListener = std::function<void(const void* owner, OwnerEnd why)>;

void AddOwnerEndedListener(OwnerEndedListener listener);
void NotifyOwnerEnded(const void* owner, OwnerEnd why);

}  // namespace pf
