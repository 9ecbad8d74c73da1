/*
 * Holds the table of board-level tools and the code that finds, describes and runs an entry of any
 * such table. RunToolCommand looks the first argument up, prints the help text to standard error
 * when nothing matches, and otherwise passes the remaining arguments to the entry's function and
 * returns its status. The lookup and help work on whichever table they are given, so adding a tool
 * here takes only a new entry.
 */
#include "board/tools/tool_commands.hpp"

#include <iostream>

#include "board/tools/level_file_tools_cli.hpp"

namespace pf {
namespace {

// Board-level tools, in the order --help lists them.
const std::vector<ToolCommand> kBoardTools = {
    {"check-level-files", "[DIR] [--reports DIR]",
     "checks every level file below DIR (default: the game's LevelData) against its goals and writes the "
     "eight level reports into --reports (default: beside the data folder)",
     RunCheckLevelFilesTool},
    {"check-guide-files", "[DIR] [--reports DIR]",
     "lists every guide file below DIR with its text box and Chinese text in the guide report",
     RunCheckGuideFilesTool},
    {"convert-level-files", "qox|zvkland|vkt|wrn [DIR [OUT]]",
     "rewrites the level files below DIR (default: LevelFile beside the data folder) into that layout, in "
     "OUT/to_<layout>/ (default OUT: beside the data folder); qox takes the game's files, the others qox files",
     RunConvertLevelFilesTool},
};

}  // namespace

std::span<const ToolCommand> BoardToolCommands() { return kBoardTools; }

// The result points into the table, so it lasts only as long as the table's storage. With two
// entries of one name the first wins.
const ToolCommand* FindToolCommand(std::span<const ToolCommand> table, std::string_view name) {
  for (const auto& t : table)
    if (t.name && name == t.name) return &t;
  return nullptr;
}

std::string ToolCommandsHelp(std::span<const ToolCommand> table) {
  std::string text;
  for (const auto& t : table) {
    text += std::string("  popfall tools ") + t.name;
    if (t.args && *t.args) text += std::string(" ") + t.args;
    text += std::string("\n      ") + t.summary + "\n";
  }
  return text;
}

int RunToolCommand(std::span<const ToolCommand> table, int argc, char** argv) {
  // argc is tested first, so argv[0] is not read when no tool was named.
  const ToolCommand* tool = argc > 0 ? FindToolCommand(table, argv[0]) : nullptr;
  if (!tool) {
    std::cerr << "popfall tools: " << (argc > 0 ? "unknown tool " + std::string(argv[0]) : std::string("which tool?"))
              << "\ntools:\n"
              << ToolCommandsHelp(table);
    return 2;
  }
  // The tool's own name is dropped: "check-level-files levels" runs with {"levels"}. argc is at
  // least 1 here, since a null tool has already returned.
  return tool->run(std::vector<std::string>(argv + 1, argv + argc));
}

}  // namespace pf
