#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pf {

// The folder the game reads its levels, texts, art and sounds from (data/ in the source tree
// unless --data-dir says otherwise) and the folder it saves into.
const std::string& DataDir();
void SetDataDir(std::string dir);
const std::string& SaveDir();
void SetSaveDir(std::string dir);

// Whole file below DataDir(), or nothing when it is missing (logged once per path).
std::optional<std::string> ReadDataFile(const std::string& relative_path);
bool DataFileExists(const std::string& relative_path);
// File names (not paths) directly inside a data folder, sorted; empty when the folder is missing.
std::vector<std::string> ListDataFolder(const std::string& relative_folder);

}  // namespace pf
