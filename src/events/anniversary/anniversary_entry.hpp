#pragma once
#include <functional>

#include "board/item_types.hpp"

namespace pf {

// The anniversary staged collect event and its New Year copy in the game: windows, the home
// panels' links, the map's rows and pop-ups, the board's count and the win's commit.
void RegisterAnniversary();
void LoadAnniversaryState();
void RefreshAnniversaryOnMap(bool newYear);
bool CheckAnniversary(bool newYear, std::function<void()> next);
// Opens the copy's window; `play` runs when the player leaves it through Play.
void OpenAnniversaryWindow(bool newYear, std::function<void()> play, std::function<void()> close);
void OnAnniversaryLevelStart();
void OnAnniversaryElement(EItemType type, EColorType colour, int x, int y);
void OnAnniversaryFirstWin();
// The developer window's stage progress, set in both copies.
void SetAnniversaryProgress(int n);

}  // namespace pf
