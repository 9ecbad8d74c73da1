#pragma once

namespace pf {

class GameApp;

// Adds the game's commands to the driver's command table (frames, clock, taps, windows,
// prefs, language, ...). Commands that reach a subsystem's state are added here too.
// Safe to call more than once; the commands act on the app given to SetDriverApp.
void RegisterDriverCommands();
void SetDriverApp(GameApp* app);

}  // namespace pf
