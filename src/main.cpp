// Two executables are built from this file (see CMakeLists.txt). `popfall_game` is the game.
// `popfall` is the front every caller runs: it plays `popfall level ...` and the board's
// `popfall tools ...` itself and links only
// the board, so the level tools start without loading SDL and the ~90 shared libraries behind
// it (about 20 ms a start); any other command line it hands to the game beside it by exec, with
// the same argv and pid, so exit codes, signals and standard streams pass straight through.
#ifdef POPFALL_FRONT

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "board/tools/level_cli.hpp"
#include "board/tools/tool_commands.hpp"

int main(int argc, char** argv) {
  // A bare `popfall level` goes to the game, whose option parser reports it.
  if (argc > 2 && std::string_view(argv[1]) == "level") return pf::RunLevelCommand(argc - 2, argv + 2);
  // The game lists every tool and runs those that need it.
  if (argc > 2 && std::string_view(argv[1]) == "tools" && pf::FindToolCommand(pf::BoardToolCommands(), argv[2]))
    return pf::RunToolCommand(pf::BoardToolCommands(), argc - 2, argv + 2);
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "popfall: cannot find the game beside this program (/proc/self/exe: " << ec.message() << ")\n";
    return 1;
  }
  const std::string game = (self.parent_path() / POPFALL_GAME_FILE).string();
  execv(game.c_str(), argv);
  std::cerr << "popfall: cannot start the game " << game << ": " << std::strerror(errno) << "\n";
  return 1;
}

#else

#include <fstream>
#include <iostream>

#include "app/boot/app_options.hpp"
#include "app/boot/driver_commands.hpp"
#include "app/boot/game_app.hpp"
#include "app/driver/command_table.hpp"
#include "app/tools/game_tools.hpp"
#include "frame/windows/panel_helper.hpp"
#include "board/tools/level_cli.hpp"

int main(int argc, char** argv) {
  pf::AppOptions options;
  std::string error;
  if (!pf::ParseAppOptions(argc, argv, options, error)) {
    std::cerr << "popfall: " << error << " (see popfall --help)\n";
    return 2;
  }
  if (options.help) {
    pf::RegisterDriverCommands();
    std::cout << pf::AppUsage() << "script commands (one a line, # comments):\n" << pf::DriverCommands().HelpText();
    return 0;
  }
  if (!options.level_command.empty()) {
    std::vector<char*> args;
    for (auto& a : options.level_command) args.push_back(a.data());
    return pf::RunLevelCommand(static_cast<int>(args.size()), args.data());
  }
  if (options.tools) {
    const auto tools = pf::GameToolCommands();
    std::vector<char*> args;
    for (auto& a : options.tool_command) args.push_back(a.data());
    return pf::RunToolCommand(tools, static_cast<int>(args.size()), args.data());
  }
  if (options.list_windows) {
    pf::RegisterGameContent();
    for (const auto& type : pf::PanelHelper::WindowTypes()) std::cout << type << "\n";
    return 0;
  }
  std::ifstream file;
  std::istream* script = nullptr;
  if (options.script == "-") {
    script = &std::cin;
  } else if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      std::cerr << "popfall: cannot read script " << options.script << "\n";
      return 2;
    }
    script = &file;
  }
  int status = 0;
  {
    pf::GameApp app(options);
    status = app.Run(script, std::cout, std::cerr);
  }
  return pf::EndGameProcess(status);
}

#endif
