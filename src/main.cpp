#include <iostream>

#include "app/boot/app_options.hpp"
#include "app/driver/command_table.hpp"

int main(int argc, char** argv) {
  pf::AppOptions options;
  std::string error;
  if (!pf::ParseAppOptions(argc, argv, options, error)) {
    std::cerr << "popfall: " << error << "\n" << pf::AppUsage();
    return 2;
  }
  if (options.help) {
    std::cout << pf::AppUsage() << "script commands (one a line, # comments):\n" << pf::DriverCommands().HelpText();
    return 0;
  }
  return 0;
}
