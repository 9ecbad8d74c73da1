/*
 * Packs the text list of names into the binary resource the game reads, in three stages: read,
 * build, write. Each stage stops the run on failure, so the existing resource is not touched until
 * a complete new one is in memory. Exit status 2 means bad arguments, 1 a failed stage.
 */
#include "app/tools/name_tools.hpp"

#include <filesystem>
#include <iostream>

#include "competitions/names/random_name_manager.hpp"
#include "engine/data_dir.hpp"
#include "engine/file_read.hpp"
#include "engine/file_write.hpp"

namespace pf {

int RunRandomNamesTool(const std::vector<std::string>& args) {
  const char* usage = "usage: popfall tools random-names [--data-dir DIR]\n";
  std::string data = DataDir();
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A trailing --data-dir with no value fails this test and is reported as an unknown argument.
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      data = args[++i];
    } else {
      std::cerr << "popfall tools random-names: unknown argument " << args[i] << "\n" << usage;
      return 2;
    }
  }
  const std::filesystem::path text = std::filesystem::path(data) / RandomNameManager::kTextResource;
  const std::filesystem::path bin = std::filesystem::path(data) / RandomNameManager::kResource;
  std::string names, why;
  // The read limit is 1 << 20 = 1,048,576 bytes.
  if (!ReadFileAtMost(text.string(), 1u << 20, names, &why)) {
    std::cerr << "popfall tools random-names: cannot read " << text.string() << ": " << why << "\n";
    return 1;
  }
  std::size_t count = 0;
  const std::vector<uint8_t> bytes = BuildRandomNameBin(names, &count);
  if (bytes.empty()) {
    std::cerr << "popfall tools random-names: the names do not fit the resource\n";
    return 1;
  }
  // The view only points into bytes, which must stay alive and unchanged during the write.
  if (!WriteFileReplacing(bin.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          &why)) {
    std::cerr << "popfall tools random-names: cannot write " << bin.string() << ": " << why << "\n";
    return 1;
  }
  std::cout << "wrote " << count << " names to " << bin.string() << "\n";
  return 0;
}

}  // namespace pf
