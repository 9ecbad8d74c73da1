#pragma once
#include <cstddef>
#include <string>

namespace pf {

// Reads a whole file of outside input. Refused before anything is read when it is not a
// regular file (a device such as /dev/zero, a pipe, a folder) or is larger than `max_bytes`;
// `why` then says which (or that it cannot be opened).
bool ReadFileAtMost(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why = nullptr);

}  // namespace pf
