#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/boot/game_app.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/scene/scene_tree.hpp"
#include "bench_paths.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

struct ChildRun {
  double seconds = 0;
  long peak_kb = 0;  // the child's VmHWM
  int status = -1;
};

// Runs `argv` with the game's headless environment, timing it from fork to exit.
ChildRun RunProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(args[0], args.data());
    _exit(127);
  }
  int raw = 0;
  rusage usage{};
  wait4(pid, &raw, 0, &usage);
  ChildRun r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.peak_kb = usage.ru_maxrss;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// Runs the game binary headless on a script in `save`.
ChildRun RunGame(const fs::path& save, const std::string& script_text) {
  fs::path script = save / "bench_script.txt";
  std::ofstream(script) << script_text;
  return RunProcess({POPFALL_BINARY, "--headless", "--seed", "1", "--save-dir", save.string(), "--script", script.string()});
}

fs::path FreshSave(const char* tag) {
  fs::path dir = fs::temp_directory_path() / (std::string("popfall_bench_") + tag + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The SDL floor's start, the median of a few runs now, for the ratio a start is given as.
double SdlFloorSeconds() {
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) runs.push_back(RunProcess({POPFALL_SDL_FLOOR_BINARY}).seconds);
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

// Process start until the start-up registry has loaded every manager (the third frame) and
// until the map scene takes input (after the loading scene's 3-second bar, run in fixed steps).
void BM_ColdStart(benchmark::State& state, const char* script) {
  fs::path save = FreshSave("cold");
  RunGame(save, "frames 10\n");  // the first run of a profile goes to level 1; later ones to the map
  std::vector<double> runs;
  for (auto _ : state) {
    ChildRun r = RunGame(save, script);
    if (r.status != 0) state.SkipWithError("the game did not exit cleanly");
    state.SetIterationTime(r.seconds);
    runs.push_back(r.seconds);
  }
  std::sort(runs.begin(), runs.end());
  state.counters["x_sdl_start"] = runs[runs.size() / 2] / SdlFloorSeconds();
  fs::remove_all(save);
}
BENCHMARK_CAPTURE(BM_ColdStart, ToManagersLoaded, "frames 3\n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ColdStart, ToMapScene, "seconds 3.1\nscene\n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The floors of a start: a process that only loads SDL and its libraries, initialises them and
// makes the game's software renderer; and one that does nothing at all.
void BM_StartFloor(benchmark::State& state, const char* binary) {
  for (auto _ : state) {
    ChildRun r = RunProcess({binary});
    if (r.status != 0) state.SkipWithError("the floor process failed");
    state.SetIterationTime(r.seconds);
  }
}
BENCHMARK_CAPTURE(BM_StartFloor, SdlRenderer, POPFALL_SDL_FLOOR_BINARY)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_StartFloor, BinTrue, "/bin/true")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak resident size of a run that boots and idles 600 frames.
void BM_PeakResidentIdle600(benchmark::State& state) {
  fs::path save = FreshSave("rss");
  long peak = 0;
  for (auto _ : state) {
    ChildRun r = RunGame(save, "frames 600\n");
    if (r.status != 0) state.SkipWithError("the game did not exit cleanly");
    peak = std::max(peak, r.peak_kb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["VmHWM_MB"] = static_cast<double>(peak) / 1024.0;
  fs::remove_all(save);
}
BENCHMARK(BM_PeakResidentIdle600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak resident size over a long session: eight round trips over the whole map, then 80 levels
// played one after another; flat when it stays at the idle run's figure.
void BM_PeakResidentLevelsAndMap(benchmark::State& state) {
  fs::path save = FreshSave("rss_long");
  RunGame(save, "frames 10\n");  // past the first run's level 1, so the next run starts on the map
  std::string script = "seconds 3.1\n";
  for (int trip = 0; trip < 8; ++trip) script += "map 3649\nframes 3\nmap 1\nframes 3\n";
  for (int level = 1; level <= 80; ++level) script += "level " + std::to_string(level) + "\nframes 30\n";
  long peak = 0;
  for (auto _ : state) {
    ChildRun r = RunGame(save, script);
    if (r.status != 0) state.SkipWithError("the game did not exit cleanly");
    peak = std::max(peak, r.peak_kb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["VmHWM_MiB"] = static_cast<double>(peak) / 1024.0;
  fs::remove_all(save);
}
BENCHMARK(BM_PeakResidentLevelsAndMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Opening a cached window: show, callback, hide.
void BM_OpenCachedWindow(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  RegisterGameContent();
  NullRenderer renderer;
  Engine engine(&renderer);
  Scenes().Reset();
  Scenes().LoadBuilt("bench", 4, [](Node&) {}, false);
  auto& panel = PanelHelper::Instance();
  panel.OpenWindow("CurtainCoverWindow");
  engine.Step(1.0 / 60);
  panel.HideWindow("CurtainCoverWindow");
  int calls = 0;
  for (auto _ : state) {
    panel.OpenWindow("CurtainCoverWindow", [&](Node*) { ++calls; });
    panel.HideWindow("CurtainCoverWindow");
  }
  benchmark::DoNotOptimize(calls);
  Scenes().Reset();
  PanelHelper::ResetForTest();
}
BENCHMARK(BM_OpenCachedWindow);

}  // namespace
}  // namespace pf
