#pragma once
#include <functional>

namespace pf {

// Registers the jigsaw's windows and fills its links (home entries, victory, developer window).
void RegisterJigsaw();
// The managers' start-up loads.
void LoadJigsaw();
// The map's refresh rows: the notice periods, then the collection.
void RefreshPuzzleNotice();
void RefreshPuzzleActivity();
// The map's entry check: the notice pop-up once when the notice or the collection asks for it;
// true when it opened and will run `next` once it closes.
bool CheckPuzzle(std::function<void()> next);

}  // namespace pf
