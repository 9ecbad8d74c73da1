#pragma once
#include <functional>

namespace pf {

// The star competitions in the game: their windows, the links the home screen, the map and the
// other features read, and what they send out.
void RegisterStarCompetitions();
// The start-up list's load of both competitions (before the boards load their files).
void LoadStarCompetitions();

// The map's refresh rows.
void RefreshNoviceStarCompetition();
void RefreshStarCollectActivity();
// The map's pop-up chain steps: true when a window opened, which runs `next` once it closed.
bool CheckStarCollectActivity(std::function<void()> next);
bool CheckNoviceStarCompetition(std::function<void()> next);
// The stars a won level adds (the victory screen's hook), with the level played.
void AddCompetitionStars(int stars, int level);

}  // namespace pf
