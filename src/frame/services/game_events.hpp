#pragma once
#include <functional>
#include <string>

#include "engine/scene/signal.hpp"

namespace pf {

// Named events of the game: a lower floor raises one by name, whoever cares listens, and
// neither needs the other's header.
namespace game_events {

// The callback receiver has filled its friends ranking from a rank-list reply.
inline constexpr const char* kFriendRanksUpdated = "FriendRanksUpdated";

// The listener runs on every Raise of the name until the subscription goes.
[[nodiscard]] Subscription Listen(const std::string& name, std::function<void()> listener);
void Raise(const std::string& name);

}  // namespace game_events
}  // namespace pf
