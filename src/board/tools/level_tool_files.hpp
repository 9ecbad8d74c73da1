#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// What the level-file tools (checkers, converters) share: which files of a folder they read,
// and how a run tells what it did.
namespace level_tool_files {

// Every "*.bytes" file below `folder` (its subfolders too) whose file name contains one of
// `marks`, by full path, sorted so reports come out in the same order on every machine. A folder
// that cannot be listed gives nothing and `why` says so.
std::vector<std::string> List(const std::string& folder, const std::vector<std::string_view>& marks,
                              std::string* why = nullptr);
// The file name without folder and ".bytes".
std::string NameOf(const std::string& path);

// A designer's report: `text` as UTF-8 with a byte-order mark in `folder`/`title`.txt, made or
// replaced whole (the folder made when missing).
bool WriteReport(const std::string& folder, const std::string& title, const std::string& text,
                 std::string* why = nullptr);

}  // namespace level_tool_files

// What one run of a checker or converter did, file by file.
struct LevelToolRun {
  int listed = 0;                      // files the run took up
  int done = 0;                        // checked, or written by a converter
  std::vector<std::string> skipped;    // "path: why", one a file that was not done
  std::vector<std::string> written;    // paths of the reports or converted files
  std::vector<std::string> problems;   // the folder could not be listed, a report not written
  bool Ok() const { return skipped.empty() && problems.empty(); }

  // Lists the files of `folder` as level_tool_files::List does and takes them up.
  std::vector<std::string> Take(const std::string& folder, const std::vector<std::string_view>& marks);
  // Reads each file whole by its path and hands it to `use`, which returns why it could not use
  // it (empty: done); a file that does not read or is not used counts as skipped.
  void ReadEach(const std::vector<std::string>& paths,
                const std::function<std::string(const std::string& path, std::string_view bytes)>& use);
};

}  // namespace pf
