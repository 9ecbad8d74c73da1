/*
 * Keeps the list of start-up steps, the names of those that ran and the once-only flag in one
 * shared state. Steps have to be added before RunOnce, since later additions are stored but not
 * run.
 */
#include "frame/scenes/startup_steps.hpp"

#include "engine/log.hpp"

namespace pf {
namespace {
struct State {
  std::vector<StartupSteps::Step> steps;
  std::vector<std::string> ran;
  bool has_run = false;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void StartupSteps::Add(std::string name, std::function<void()> run) { S().steps.push_back({std::move(name), std::move(run)}); }
const std::vector<StartupSteps::Step>& StartupSteps::All() { return S().steps; }
bool StartupSteps::HasRun() { return S().has_run; }
const std::vector<std::string>& StartupSteps::RanNames() { return S().ran; }

bool StartupSteps::RunOnce() {
  if (S().has_run) return false;
  // Set before the loop, so a step that calls RunOnce itself gets false and does not start the
  // list again.
  S().has_run = true;
  for (const auto& step : S().steps) {
    Log::Debug("start-up: " + step.name);
    // A step with an empty function is skipped, yet its name is still recorded.
    if (step.run) step.run();
    S().ran.push_back(step.name);
  }
  return true;
}

void StartupSteps::ResetForTest() { S() = State{}; }

}  // namespace pf
