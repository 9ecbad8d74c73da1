#pragma once
#include <memory>

namespace pf {

// The lazily created instance holder of the plain managers. Tests start from a fresh
// instance with ResetForTest(); the game never resets.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new T());
    return *slot;
  }
  static bool Exists() { return Slot() != nullptr; }
  static void ResetForTest() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

}  // namespace pf
