#pragma once
#include <string>
#include <string_view>

namespace pf {

class MainWindow;
class Node;

// The home screen's per-entry status routines: each wakes once a second while the home screen
// shows, asks its feature whether it runs, shows or hides the entry and writes its count-down,
// counters and badges. A feature that is not in the game answers as a closed one.
namespace entry_status {

// Builds the count-downs and badges the routines write, under the entries `window` holds.
void BuildParts(Node& window);
// Starts every routine, owned by the window (they end when it hides).
void StartRoutines(MainWindow& window);
// Whether a routine (not the window's whole refresh) decides that entry.
bool OwnsEntry(std::string_view button);
// The win-streak count is reset while the streak is still locked (part of the whole refresh).
void ResetLockedStreak();

// The jigsaw's entries, the home screen's and the map's: they show while the jigsaw runs and
// its window is in the game, and open it from this current level index on.
inline constexpr const char* kPuzzleWindow = "PuzzleListWindow";
inline constexpr int kPuzzleFromIndex = 30;
bool PuzzleEntryOpen();

// Texts the routines write.
std::string DaysText(int seconds);       // "3 days"
std::string DaysHoursText(int seconds);  // "2d 5h"
// "Finished" below one second, days from a day on, else the clock.
std::string ActivityCountDown(int seconds);
// The competition rank as shown: rank + 1 below 100, else nothing.
std::string RankText(int progress, int rank);

}  // namespace entry_status
}  // namespace pf
