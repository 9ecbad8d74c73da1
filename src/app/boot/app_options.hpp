#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf {

// The command line of the game binary.
struct AppOptions {
  bool help = false;
  bool list_windows = false;
  bool headless = false;
  bool realtime = false;
  bool editor = false;  // --editor: editor mode, starting in the level editor
  std::string script;  // file path or "-" for standard input
  std::string save_dir;
  std::string data_dir;
  std::string remote_config;
  std::string server;  // --server URL: the ranking and user server for this run
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> clock_utc;  // --clock ISO8601
  int window_w = 0, window_h = 0;         // --window WxH
  // `popfall level check|sim ...`: everything after "level".
  std::vector<std::string> level_command;
};

// Parses argv. On a bad option returns false and sets `error`.
bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error);
std::string AppUsage();
// $XDG_DATA_HOME/popfall, else ~/.local/share/popfall.
std::string DefaultSaveDir();

}  // namespace pf
