#pragma once
#include <functional>

namespace pf {

// What the seven-day sign-in offers the home screen, reached without including it: the feature
// fills it when it registers. Empty: its button does nothing.
struct SignInLinks {
  // The home sign-in button's tap: the prize window while today's prize is due.
  std::function<void()> homeButton;
};

SignInLinks& SignInEntry();

}  // namespace pf
