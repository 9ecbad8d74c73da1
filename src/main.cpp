#include <fstream>
#include <iostream>

#include "app/boot/app_options.hpp"
#include "app/boot/driver_commands.hpp"
#include "app/boot/game_app.hpp"
#include "app/driver/command_table.hpp"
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
  pf::GameApp app(options);
  return app.Run(script, std::cout, std::cerr);
}
