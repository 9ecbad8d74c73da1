#pragma once
#include <cstddef>
#include <string>

namespace pf {

// Reads a whole file of outside input. Refused before anything is read when it is not a
// regular file (a device such as /dev/zero, a pipe, a folder) or is larger than `max_bytes`;
// `why` then says which (or that it cannot be opened).
bool ReadFileAtMost(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why = nullptr);

// Renames a bad file of outside input to "<path>.<tag>-<UTC time>" (a counter added when that
// name is taken), so it is kept for a look but not read again. The new path, or empty with the
// reason in `why`.
std::string SetFileAside(const std::string& path, const std::string& tag, std::string* why = nullptr);

}  // namespace pf
