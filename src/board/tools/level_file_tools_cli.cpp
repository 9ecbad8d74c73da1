/*
 * Runs the level file checks and conversions from the command line. Each entry point validates its
 * arguments, fills in default folders, runs one checker or converter and passes the resulting
 * LevelToolRun to Summary, which prints it and picks the exit status. Status 2 means the arguments
 * were refused before any file was touched, 1 that the run was not fully successful, 0 that it
 * was.
 */
#include "board/tools/level_file_tools_cli.hpp"

#include <iostream>

#include "board/files/level_paths.hpp"
#include "board/tools/level_file_checker.hpp"
#include "board/tools/level_file_converter.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

constexpr const char* kCheckLevelsUsage = "popfall tools check-level-files [DIR] [--reports DIR]";
constexpr const char* kCheckGuidesUsage = "popfall tools check-guide-files [DIR] [--reports DIR]";
constexpr const char* kConvertUsage = "popfall tools convert-level-files qox|zvkland|vkt|wrn [DIR [OUT]]";

int Usage(const std::string& problem, const char* usage) {
  std::cerr << "popfall tools: " << problem << "\nusage: " << usage << "\n";
  return 2;
}

std::string Beside() { return LevelPaths::BesideDataFolder(DataDir()); }

// Prints what a run did; 0 when every listed file was done and every output written.
int Summary(const LevelToolRun& run, const std::string& what, const std::string& verb) {
  // Problems go to the error stream, skipped files and totals to the standard one, so redirected
  // output keeps the totals without the problems.
  for (const auto& p : run.problems) std::cerr << "popfall tools: " << p << "\n";
  for (const auto& s : run.skipped) std::cout << "skipped: " << s << "\n";
  std::cout << run.listed << " " << what << " listed, " << run.done << " " << verb << ", " << run.skipped.size()
            << " skipped\n";
  return run.Ok() ? 0 : 1;
}

// [DIR] [--reports DIR]: the game's level folder and the folder beside the data by default.
template <class Checker>
int RunChecker(const std::vector<std::string>& args, const char* usage, const std::string& what) {
  std::string folder, reports;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reports") {
      if (i + 1 >= args.size()) return Usage("--reports needs a folder", usage);
      // The increment consumes the value, so the loop does not take it for DIR: "levels --reports
      // out" gives folder "levels" and reports "out". If the option is repeated, the last one
      // counts.
      reports = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      return Usage("unknown option " + args[i], usage);
    } else if (folder.empty()) {
      folder = args[i];
    } else {
      return Usage("one DIR, not also " + args[i], usage);
    }
  }
  if (folder.empty()) folder = DataDir() + "/" + LevelPaths::kMainFolder;
  if (reports.empty()) reports = Beside();
  // The board's own log lines would drown the summary.
  Log::SetMinimumLevel(LogLevel::Error);
  Checker checker;
  const LevelToolRun run = checker.Run(folder, reports);
  for (const auto& w : run.written) std::cout << "report: " << w << "\n";
  return Summary(run, what, "checked");
}

}  // namespace

int RunCheckLevelFilesTool(const std::vector<std::string>& args) {
  return RunChecker<CheckLevelFile>(args, kCheckLevelsUsage, "level files");
}

int RunCheckGuideFilesTool(const std::vector<std::string>& args) {
  return RunChecker<CheckGuideFile>(args, kCheckGuidesUsage, "guide files");
}

int RunConvertLevelFilesTool(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("which layout?", kConvertUsage);
  const LevelFileConverter* converter = LevelFileConverter::Find(args[0]);
  if (!converter) return Usage("unknown layout " + args[0], kConvertUsage);
  if (args.size() > 3) return Usage("at most DIR and OUT after the layout", kConvertUsage);
  // Options are refused here because the arguments are purely positional; otherwise "--reports"
  // would be taken for a folder name.
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i].rfind("--", 0) == 0) return Usage("unknown option " + args[i], kConvertUsage);
  // The default source folder is the same for each layout; the converter's own file mark selects
  // what is read from it.
  const std::string folder = args.size() > 1 ? args[1] : Beside() + "/LevelFile/";
  const std::string out = args.size() > 2 ? args[2] : Beside();
  Log::SetMinimumLevel(LogLevel::Error);
  const auto result = converter->FileConvert(folder, out);
  for (const auto& n : result.lostCurtains) std::cout << "curtains not carried: " << n << "\n";
  std::cout << "into " << result.outputFolder << "\n";
  return Summary(result.run, "level files", "written");
}

}  // namespace pf
