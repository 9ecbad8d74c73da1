#pragma once
#include <functional>

namespace pf {

class Node;

// What the deep-sea run offers the level screens, reached without including it: the feature
// fills it when it registers. Empty parts answer as a run that is not on.
struct DeepSeaLinks {
  // A failed or quit level ends the run.
  std::function<void()> closeRun;
  // The quit confirmation's deep-sea page: fills `page` with the prizes that leaving the level
  // loses (its rows built on the first call); false when nothing is at stake.
  std::function<bool(Node& page)> fillQuitPage;
  // The home entry's tap: the track, the start offer or the notice, as the run stands.
  std::function<void()> openFromEntry;
  // The run's points reached, and one more (the developer window's button; nothing while no run
  // is on).
  std::function<int()> progress;
  std::function<void()> addProgress;
};

DeepSeaLinks& DeepSeaEntry();

namespace deep_sea_links {
inline void CloseRun() {
  if (DeepSeaEntry().closeRun) DeepSeaEntry().closeRun();
}
inline bool FillQuitPage(Node& page) { return DeepSeaEntry().fillQuitPage && DeepSeaEntry().fillQuitPage(page); }
inline int Progress() { return DeepSeaEntry().progress ? DeepSeaEntry().progress() : 0; }
inline void AddProgress() {
  if (DeepSeaEntry().addProgress) DeepSeaEntry().addProgress();
}
inline void OpenFromEntry() {
  if (DeepSeaEntry().openFromEntry) DeepSeaEntry().openFromEntry();
}
}  // namespace deep_sea_links

}  // namespace pf
