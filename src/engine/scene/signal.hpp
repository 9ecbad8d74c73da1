#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pf {

// A connection to a Signal. Disconnects when destroyed, so a node or component that keeps its
// subscriptions (Node::Keep / Component::Keep) stops hearing the signal when it is destroyed.
// Safe in either order: a subscription that outlives its signal does nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Subscription(Subscription&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Disconnect();
      disconnect_ = std::exchange(o.disconnect_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }

  void Disconnect() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// A list of callbacks run in the order they were connected. Connecting or disconnecting while
// the signal is being emitted is allowed: a slot removed mid-emit is not called, one added
// mid-emit waits for the next emit.
template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription Connect(Fn fn) {
    auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weak_state = state_;
    std::weak_ptr<Slot> weak_slot = slot;
    return Subscription([weak_state, weak_slot] {
      auto s = weak_slot.lock();
      if (!s) return;
      s->alive = false;
      if (auto st = weak_state.lock()) std::erase(st->slots, s);
    });
  }

  // Connects for the owner's lifetime: Owner is a Node or Component (anything with Keep()).
  template <class Owner>
  void Connect(Owner& owner, Fn fn) {
    owner.Keep(Connect(std::move(fn)));
  }

  // Connects for good (the slot lives as long as the signal).
  void ConnectForever(Fn fn) { state_->slots.push_back(std::make_shared<Slot>(Slot{std::move(fn), true})); }

  void Emit(Args... args) {
    auto slots = state_->slots;  // a copy: slots may come and go while they run
    for (auto& s : slots)
      if (s->alive) s->fn(args...);
  }

  void Clear() {
    for (auto& s : state_->slots) s->alive = false;
    state_->slots.clear();
  }
  std::size_t Count() const { return state_->slots.size(); }

 private:
  struct Slot {
    Fn fn;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> state_;
};

}  // namespace pf
