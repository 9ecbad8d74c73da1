#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/boot/app_options.hpp"
#include "engine/input_event.hpp"

namespace pf {

class Engine;
class SdlPlatform;
class ScriptRunner;

// The game process: folders, saves, clock, platform, audio and the engine, then either the
// headless script driver in fixed 1/60 s steps or the window loop.
class GameApp {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;
  // A window nobody has touched for this long shows its ambient motion at a third of the rate.
  static constexpr double kSlowDrawAfterSeconds = 5;
  static constexpr int kSlowDrawEvery = 3;

  explicit GameApp(AppOptions options);
  ~GameApp();
  // The whole run; returns the process exit status (1 set-up failure, 2 script error).
  int Run(std::istream* script, std::ostream& out, std::ostream& err);

  // Used by the driver commands.
  void Step(int frames);
  void Queue(InputEvent e) { input_.push_back(std::move(e)); }
  Engine& GetEngine() { return *engine_; }
  ScriptRunner* Runner() { return runner_; }

 private:
  bool SetUp(std::ostream& err);
  void ConnectCloud();
  int RunWindow();
  // After each frame: the time the game ran counts as play time once the managers loaded.
  void StepFrame(double seconds, bool window);
  void CountPlayTime(double seconds);

  AppOptions options_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  InputQueue input_;
  ScriptRunner* runner_ = nullptr;
  double uncountedPlaySeconds_ = 0;
  double untouchedSeconds_ = 0;
};

// Registers every scene, window and start-up step of the game (app frame first, then the
// subsystems that replace its placeholders). Safe to call more than once.
void RegisterGameContent();

// The end of the game's process, after its GameApp is gone: the saves are closed (and synced)
// and the standard streams flushed, then the process ends without freeing the managers and
// their tables, which the system takes back at once (a tenth of a start to the map went on
// freeing them). Sanitizer builds return `status` and free everything, so the leak checks still
// cover it; so does a run whose saves something else still holds.
int EndGameProcess(int status);

}  // namespace pf
