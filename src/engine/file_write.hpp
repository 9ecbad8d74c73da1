#pragma once
#include <string>
#include <string_view>

namespace pf {

// Creates or replaces a whole file, making its folder when missing. Written under a temporary
// name first and renamed over the old one, so a failed write never leaves a cut file; false with
// the reason in `why`.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* why = nullptr);

}  // namespace pf
