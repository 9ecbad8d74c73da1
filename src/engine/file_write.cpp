/*
 * Replaces whole files by way of a temporary file and a rename, and probes whether a folder takes
 * new data. In both, the stream is flushed before its state is tested, because buffered bytes can
 * still fail to reach the disk.
 */
#include "engine/file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pf {

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* why) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return fail("cannot make the folder: " + ec.message());
  // Kept beside the target so that the rename stays in one folder; the process id keeps two
  // processes from writing to the same temporary file.
  std::string temp = path + ".part" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot open " + temp);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    // The old file has not been touched yet, so a failure here costs only the temporary one.
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return fail("write failed");
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignore;
    // A separate error code, so that the removal does not overwrite the rename's reason in ec.
    fs::remove(temp, ignore);
    return fail("cannot replace the file: " + ec.message());
  }
  return true;
}

FolderProbe ProbeFolder(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  FolderProbe probe;
  // The unnamed file disappears when its descriptor closes, so this path has nothing to remove.
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    probe.created = true;
    probe.written = ::write(fd, "x", 1) == 1;
    ::close(fd);
    return probe;
  }
  // No unnamed files here: a named one, removed whatever happened (a full disk still lets the
  // empty file be made).
  const std::string path = dir + "/.prefs-write-probe";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    probe.created = out.is_open();
    out << 'x';
    out.flush();
    probe.written = probe.created && out.good();
  }
  std::error_code ignore;
  // The stream was closed at the end of the block above, before its file is removed.
  if (probe.created) std::filesystem::remove(path, ignore);
  return probe;
}

}  // namespace pf
