#include "engine/data_dir.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/log.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {
#ifdef POPFALL_DEFAULT_DATA_DIR
std::string gDataDir = POPFALL_DEFAULT_DATA_DIR;
#else
std::string gDataDir = "data";
#endif
std::string gSaveDir = ".";

// The data folder joined to `relative` as a path's "/" joins them (an absolute one stands alone),
// in a string: a path object splits both into their parts first, which cost most of the
// start's checks for the bonus level files.
std::string Resolve(const std::string& relative) {
  if (gDataDir.empty() || (!relative.empty() && relative.front() == '/')) return relative;
  std::string out;
  out.reserve(gDataDir.size() + 1 + relative.size());
  out.append(gDataDir);
  if (out.back() != '/') out.push_back('/');
  out.append(relative);
  return out;
}
}  // namespace

const std::string& DataDir() { return gDataDir; }
void SetDataDir(std::string dir) { gDataDir = std::move(dir); }
const std::string& SaveDir() { return gSaveDir; }
void SetSaveDir(std::string dir) { gSaveDir = std::move(dir); }

// Read with the system calls: a file stream and a string stream around them cost more than the
// reading itself for the many small tables a start reads.
std::optional<std::string> ReadDataFile(const std::string& relative_path) {
  const int fd = ::open(Resolve(relative_path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::WarnOnce("data:" + relative_path, "missing data file: " + relative_path);
    return std::nullopt;
  }
  struct stat st {};
  std::string text(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
  std::size_t used = 0;
  while (true) {
    if (used == text.size()) text.resize(text.size() * 2);
    const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end, or an error (a folder): what was read, as the stream gave
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(used);
  return text;
}

bool DataFileExists(const std::string& relative_path) {
  struct stat st {};
  return ::stat(Resolve(relative_path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> ListDataFolder(const std::string& relative_folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(Resolve(relative_folder), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace pf
