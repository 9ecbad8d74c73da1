/*
 * Keeps one signal per event name, made by whichever comes first, listening or raising.
 */
#include "frame/services/game_events.hpp"

#include <map>
#include <memory>

namespace pf::game_events {
namespace {
Signal<>& Named(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Signal<>>> signals;
  auto& s = signals[name];
  // A name seen for the first time maps to a null pointer, so its signal is made here.
  if (!s) s = std::make_unique<Signal<>>();
  return *s;
}
}  // namespace

Subscription Listen(const std::string& name, std::function<void()> listener) {
  return Named(name).Connect(std::move(listener));
}

void Raise(const std::string& name) { Named(name).Emit(); }

}  // namespace pf::game_events
