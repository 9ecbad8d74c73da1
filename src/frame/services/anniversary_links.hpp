#pragma once
#include <functional>

namespace pf {

class Node;

// What the anniversary staged collect event asks of the screens around it, reached without
// including them: the composition fills it. An empty part is a screen that is not there.
struct AnniversaryLinks {
  // The home panel and the event entry button of the copy re-read their progress.
  std::function<void(bool newYear)> refreshHomePanels;
  // The entry buttons tween their progress bars over `seconds`.
  std::function<void(float seconds)> tweenEntryButtons;
  // Quit confirmation and out-of-moves offer: the running copy's cubes of this level (their
  // colour as an EColorType value) that leaving loses; false when nothing is at stake.
  std::function<bool(int& colour, int& count)> levelCubesAtStake;
  // The developer window's stage progress, set in both copies.
  std::function<void(int progress)> setProgress;
  // The level preview's and victory screen's black masks.
  std::function<void(float alpha)> fadeBlacks;
  // Map arrival: the home panel flies what the last level added, then runs `done`; false (and
  // `done` not run) when there is nothing to fly.
  std::function<bool(std::function<void()> done)> flyCollect;
};

AnniversaryLinks& AnniversaryEntry();

}  // namespace pf
