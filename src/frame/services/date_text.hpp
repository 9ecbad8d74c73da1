#pragma once
#include <string>
#include <string_view>

#include "engine/clock.hpp"

namespace pf {

// Dates are written as ISO 8601 UTC ("2026-12-30T05:33:40Z"). Reading also takes the
// older locale-style texts "2026/12/30 05:33:40" and "12/30/2026 05:33:40" (seconds and
// time optional), so a save from another locale still reads.
bool ReadDateLenient(std::string_view text, UnixSeconds& out);
inline std::string WriteDate(UnixSeconds t) { return FormatIso8601(t); }

}  // namespace pf
