#pragma once
#include <functional>

namespace pf {

// What the lucky draw offers the level screens, reached without including it: the feature fills
// it when it registers. Empty parts answer as a draw that is not running.
struct LuckDrawLinks {
  using Done = std::function<void()>;
  // The event runs (its valid flag).
  std::function<bool()> valid;
  // Won levels towards the next ticket, unspent tickets, the current stage's goal and the goal
  // of the stage before it.
  std::function<int()> progress;
  std::function<int()> tickets;
  std::function<int()> currentGoal;
  std::function<int()> previousGoal;
  // A won level: true when it earned a ticket.
  std::function<bool()> addWinProgress;
  // A lost, quit or abandoned level throws the progress back.
  std::function<void()> resetProgress;
  // The draw window in draw mode (`closed` runs once it goes), or the notice without a callback.
  std::function<void(Done closed)> openDraw;
  std::function<void()> openNotice;
  // The draw window dims the level preview and victory screens behind it by this alpha.
  std::function<void(float alpha)> fadeScreensBehind;
};

LuckDrawLinks& LuckDrawEntry();

namespace luck_draw_links {
inline bool Valid() { return LuckDrawEntry().valid && LuckDrawEntry().valid(); }
inline int Value(const std::function<int()>& part, int closed = 0) { return part ? part() : closed; }
inline void ResetProgress() {
  if (LuckDrawEntry().resetProgress) LuckDrawEntry().resetProgress();
}
}  // namespace luck_draw_links

}  // namespace pf
