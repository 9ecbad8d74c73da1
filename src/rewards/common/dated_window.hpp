#pragma once
#include <span>
#include <string>

#include "engine/clock.hpp"

namespace pf {

// A dated event's built-in run: local start and end, and the id it is recorded under once it
// has opened, so each run opens once per installation.
struct DatedRange {
  CivilTime start;
  CivilTime end;
  const char* id;
};

namespace dated_window {
// Both bounds are exclusive: `now` must lie strictly after the start and strictly before the end.
bool Contains(const DatedRange& range, UnixSeconds now);
// The first range holding `now` whose id is not in `openRecord`; nullptr when none.
const DatedRange* FindOpenable(std::span<const DatedRange> ranges, UnixSeconds now, const std::string& openRecord);
// FindOpenable, and when one is found its id is appended to the record.
const DatedRange* TryOpen(std::span<const DatedRange> ranges, UnixSeconds now, std::string& openRecord);
// End of a range as a UTC instant.
UnixSeconds EndOf(const DatedRange& range);
}  // namespace dated_window

}  // namespace pf
