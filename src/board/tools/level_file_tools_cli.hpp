#pragma once
#include <string>
#include <vector>

namespace pf {

// `popfall tools check-level-files [DIR] [--reports DIR]`, `check-guide-files` alike, and
// `convert-level-files LAYOUT [DIR [OUT]]`; each returns the exit status.
int RunCheckLevelFilesTool(const std::vector<std::string>& args);
int RunCheckGuideFilesTool(const std::vector<std::string>& args);
int RunConvertLevelFilesTool(const std::vector<std::string>& args);

}  // namespace pf
