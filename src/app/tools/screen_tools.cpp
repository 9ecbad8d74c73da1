/*
 * Runs two command-line tools that need the game's code. The screenshot tool boots a headless game
 * in editor mode and feeds it a short built-in script, so its exit status is whatever that run
 * returns. The layout tool starts no game and hands a file and block count to the map editor. Both
 * return 2 for bad arguments.
 */
#include "app/tools/screen_tools.hpp"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/boot/app_options.hpp"
#include "app/boot/game_app.hpp"
#include "engine/data_dir.hpp"
#include "map/long_map_editor.hpp"
#include "map/long_map.hpp"

namespace pf {

namespace {

// Accepts a number only when it fills the whole text: "12x" stops at the x and fails, though out
// already holds 12. Empty text, a leading space or a plus sign fail too.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// The save folder of one tool run, removed when the run ends.
class ScratchSaves {
 public:
  ScratchSaves() {
    // The process id keeps tools running at the same time in separate folders.
    path_ = std::filesystem::temp_directory_path() / ("popfall_tool_saves_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_, ec_);
  }
  // The error_code overload reports failures without throwing, which matters because an exception
  // leaving a destructor ends the process.
  ~ScratchSaves() { std::filesystem::remove_all(path_, ec_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  std::error_code ec_;
};

}  // namespace

int RunScreenshotTool(const std::vector<std::string>& args) {
  const char* usage = "usage: popfall tools screenshot [--data-dir DIR]\n";
  AppOptions options;
  options.headless = true;
  options.editor = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--data-dir" && hasValue) {
      options.data_dir = args[++i];
    } else {
      std::cerr << "popfall tools screenshot: unknown argument " << args[i] << "\n" << usage;
      return 2;
    }
  }
  // The designer's own saves stay untouched.
  ScratchSaves saves;
  // The folder object is declared before the app, so it is destroyed after it and the folder
  // outlives everything the app does.
  options.save_dir = saves.Path();
  // The editor scene opens in the first frames.
  std::istringstream script("frames 30\neditor-screenshots wait\n");
  GameApp app(options);
  return app.Run(&script, std::cout, std::cerr);
}

int RunMapLayoutTool(const std::vector<std::string>& args) {
  const char* usage = "usage: popfall tools map-layout [--blocks N] [--file PATH]\n";
  int blocks = LongMap::kMaxBlocks;
  std::string file = (std::filesystem::path(DataDir()) / "map" / "blocks.json").string();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--blocks" && hasValue) {
      // The value is parsed straight into blocks, which is harmless to the default because a
      // failed parse ends the run.
      if (!ParseInt(args[++i], blocks) || blocks < 1 || blocks > LongMapEditor::kMaxBlockNames) {
        std::cerr << "popfall tools map-layout: --blocks takes 1 to " << LongMapEditor::kMaxBlockNames << "\n" << usage;
        return 2;
      }
    } else if (args[i] == "--file" && hasValue) {
      file = args[++i];
    } else {
      std::cerr << "popfall tools map-layout: unknown argument " << args[i] << "\n" << usage;
      return 2;
    }
  }
  std::string error, log;
  if (!LongMapEditor::WriteLayout(file, blocks, &error, &log)) {
    std::cerr << "popfall tools map-layout: " << error << "\n";
    return 1;
  }
  std::cout << log << "\n" << file << "\n";
  return 0;
}

}  // namespace pf
