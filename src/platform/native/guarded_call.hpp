#pragma once
#include <exception>
#include <string>

#include "engine/log.hpp"

namespace pf {

// Runs one call into the native side. A failure there must never reach the frame loop: it is
// logged (debug builds) and the caller gets the off-device empty answer instead.
template <class Result, class F>
Result GuardedNative(const char* what, Result empty, F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    Log::Debug(std::string("native call ") + what + " failed: " + e.what());
  } catch (...) {
    Log::Debug(std::string("native call ") + what + " failed");
  }
  return empty;
}

template <class F>
void GuardedNativeVoid(const char* what, F&& call) {
  GuardedNative<int>(what, 0, [&] {
    call();
    return 0;
  });
}

}  // namespace pf
