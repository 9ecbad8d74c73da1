/*
 * Lists, reads and reports for the tools that work through a folder of level files. Take turns a
 * folder into sorted paths and notes a listing failure in the run's problems; ReadEach then feeds
 * each path's bytes to the tool's callback and sorts the files into done and skipped. WriteReport
 * stands apart from the run's counts, so its caller has to record a failure itself.
 */
#include "board/tools/level_tool_files.hpp"

#include <algorithm>
#include <filesystem>

#include "board/files/level_file.hpp"
#include "engine/file_write.hpp"

namespace pf {

std::vector<std::string> LevelToolRun::Take(const std::string& folder, const std::vector<std::string_view>& marks) {
  std::string why;
  auto paths = level_tool_files::List(folder, marks, &why);
  if (!why.empty()) problems.push_back(why);
  listed = int(paths.size());
  return paths;
}

void LevelToolRun::ReadEach(const std::vector<std::string>& paths,
                            const std::function<std::string(const std::string& path, std::string_view bytes)>& use) {
  for (const auto& path : paths) {
    std::string bytes, why;
    // `why` carries a failed read's reason as well as the callback's answer, and an empty one
    // counts the file as done, so whatever refuses a file has to give a reason.
    if (ReadLevelFileBytes(path, bytes, &why)) why = use(path, bytes);
    if (why.empty()) ++done;
    else skipped.push_back(path + ": " + why);
  }
}

namespace level_tool_files {

namespace fs = std::filesystem;

std::vector<std::string> List(const std::string& folder, const std::vector<std::string_view>& marks,
                              std::string* why) {
  std::vector<std::string> paths;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    if (why) *why = folder + ": no such folder";
    return paths;
  }
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  // Stepping with an error code keeps the walk from throwing. A failed step ends the loop, and the
  // paths found up to then are still sorted and returned.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code type;
    // The entry has an error code of its own, so one whose type cannot be read is passed over
    // without ending the walk through `ec`.
    if (!it->is_regular_file(type) || it->path().extension() != ".bytes") continue;
    const std::string name = it->path().filename().string();
    if (std::any_of(marks.begin(), marks.end(), [&](std::string_view m) { return name.find(m) != std::string::npos; }))
      paths.push_back(it->path().string());
  }
  if (ec && why) *why = folder + ": cannot be listed: " + ec.message();
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string NameOf(const std::string& path) { return fs::path(path).stem().string(); }

bool WriteReport(const std::string& folder, const std::string& title, const std::string& text, std::string* why) {
  return WriteFileReplacing((fs::path(folder) / (title + ".txt")).string(), "\xEF\xBB\xBF" + text, why);
}

}  // namespace level_tool_files
}  // namespace pf
