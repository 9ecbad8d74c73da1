#pragma once

namespace pf {

class GameApp;

// Adds the game's commands to the driver's command table (frames, clock, taps, windows,
// prefs, language, ...). Commands that reach a subsystem's state are added here too.
// Safe to call more than once; the commands act on the app given to SetDriverApp.
void RegisterDriverCommands();
void SetDriverApp(GameApp* app);
// On a clock moved by the steps, the server's clock runs with the game's time: frames and
// `clock pass` move both, while `clock set` and `clock advance` move only the phone's.
void UseDriverServerClock();

}  // namespace pf
