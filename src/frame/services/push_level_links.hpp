#pragma once
#include <functional>

namespace pf {

// What the push-level events offer the level screens and the developer window, reached without
// including them: the feature fills it when it registers. Empty parts answer as no run.
struct PushLevelLinks {
  // A lost, quit or abandoned level: each series run not yet at its target falls back to 0.
  std::function<void()> resetUnfinishedSeries;
  // The wins of the Christmas series run (or its New Year copy) that leaving a level would cost:
  // its progress while between the first win and the target, else 0.
  std::function<int(bool newYear)> seriesWinsAtStake;
  // Developer window: one more win for each open series run.
  std::function<void()> addSeriesProgress;
};

PushLevelLinks& PushLevelEntry();

namespace push_level_links {
inline void ResetUnfinishedSeries() {
  if (PushLevelEntry().resetUnfinishedSeries) PushLevelEntry().resetUnfinishedSeries();
}
inline int SeriesWinsAtStake(bool newYear) {
  return PushLevelEntry().seriesWinsAtStake ? PushLevelEntry().seriesWinsAtStake(newYear) : 0;
}
inline bool AnySeriesAtStake() { return SeriesWinsAtStake(false) > 0 || SeriesWinsAtStake(true) > 0; }
}  // namespace push_level_links

}  // namespace pf
