#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#include "popfall_paths.hpp"

namespace pf::test {

// Runs the game binary headless on a script and keeps what it printed.
struct RunResult {
  int status = -1;
  std::string out, err;
  // The stdout lines that are JSON objects, in order.
  std::vector<nlohmann::json> Json() const {
    std::vector<nlohmann::json> v;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object()) v.push_back(j);
    }
    return v;
  }
};

// A fresh save folder per test, removed afterwards.
class SaveDir {
 public:
  SaveDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("popfall_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(path_);
  }
  ~SaveDir() { std::filesystem::remove_all(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

// The name of the top window a player deals with: the level's goal and power flights are
// drawn over every window they fly across, so they are passed by.
inline std::string TopWindow(const nlohmann::json& windows) {
  for (const auto& w : windows) {
    const std::string name = w.value("name", "");
    if (name != "ItemCollectWindow" && name != "BigRocketPowerCollectWindow") return name;
  }
  return "";
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline RunResult RunPopfall(const std::string& args, const std::string& script = "") {
  auto dir = std::filesystem::temp_directory_path() / ("popfall_run_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto script_file = dir / "script.txt", out = dir / "out.txt", err = dir / "err.txt";
  std::ofstream(script_file) << script;
  std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(POPFALL_BINARY) + "' " + args;
  if (!script.empty()) cmd += " --script '" + script_file.string() + "'";
  cmd += " >'" + out.string() + "' 2>'" + err.string() + "'";
  RunResult r;
  int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadAll(out);
  r.err = ReadAll(err);
  std::filesystem::remove_all(dir);
  return r;
}

// Script lines for a player who has seen the prop, combination and pet-skill guides: a test
// about something else plays its taps without them.
inline constexpr const char* kGuidesSeen =
    "pref set zvk_KeyFrontProp_TestBGuideManager 1\npref set zvk_KeyCombinationProp_TestBGuideManager 1\n"
    "pref set zvkland_KeyHasGuideSkill_PetManager 1\n";

inline std::string Headless(const SaveDir& save, const std::string& extra = "") {
  return "--headless --seed 7 --clock 2026-12-30T12:00:00Z --save-dir '" + save.Path() + "' " + extra;
}

}  // namespace pf::test
