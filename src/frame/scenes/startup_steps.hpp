#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pf {

// The ordered start-up of every manager. Boot fills it in one list in code; the loading
// scene runs it once per process (a scene switch never runs it again).
class StartupSteps {
 public:
  struct Step {
    std::string name;
    std::function<void()> run;
  };
  static void Add(std::string name, std::function<void()> run);
  static const std::vector<Step>& All();
  // Runs every step in order the first time; later calls do nothing. Returns whether it ran.
  static bool RunOnce();
  static bool HasRun();
  // The names of the steps that ran, in order (start-up log).
  static const std::vector<std::string>& RanNames();
  static void ResetForTest();
};

}  // namespace pf
