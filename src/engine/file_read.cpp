/*
 * Reads outside files under a size limit and renames bad ones out of the way. Both functions
 * report failure through their result and the optional why; the time in the new name comes from
 * Wall(), so an injected clock decides it.
 */
#include "engine/file_read.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/clock.hpp"

namespace pf {

bool ReadFileAtMost(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  std::error_code ec;
  // status follows links, so a link is judged by what it points to.
  auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return fail("cannot be read");
  if (!fs::is_regular_file(status)) return fail("is not a regular file");
  auto size = fs::file_size(path, ec);
  if (ec) return fail("cannot be read");
  if (size > max_bytes) return fail("is too large (" + std::to_string(size) + " bytes, at most " +
                                    std::to_string(max_bytes) + ")");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  // Read no more than the limit even if the file grew since it was measured.
  out.assign(static_cast<std::size_t>(size), '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that shrank since it was measured gives fewer bytes and still succeeds. Such a short
  // read sets failbit, which is why only bad() is tested below.
  out.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return fail("cannot be read");
  return true;
}

std::string SetFileAside(const std::string& path, const std::string& tag, std::string* why) {
  namespace fs = std::filesystem;
  CivilTime c = Wall().UtcCivil();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", c.year, c.month, c.day, c.hour, c.minute, c.second);
  const std::string base = path + "." + tag + "-" + stamp;
  std::string target = base;
  std::error_code ec;
  // rename would replace an existing file, so a free name is looked for first: the second file in
  // the same second ends in "-2", the third in "-3".
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    if (why) *why = ec.message();
    return {};
  }
  return target;
}

}  // namespace pf
