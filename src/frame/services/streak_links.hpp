#pragma once
#include <functional>

namespace pf {

// What the win streak offers the map and the home screen, reached without including it: the
// streak fills it when it registers. Empty: no streak windows, the entries open nothing.
struct StreakLinks {
  using Done = std::function<void()>;
  // The prize tip: with `play` it offers Play, else Continue; the one given runs once when it goes.
  std::function<bool(Done play, Done continued)> openPrizeTip;
};

StreakLinks& StreakEntry();

}  // namespace pf
