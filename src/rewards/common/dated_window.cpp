/*
 * Finds the dated range open at a given time and records its id so that it opens once.
 */
#include "rewards/common/dated_window.hpp"

#include "platform/saved_date.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf::dated_window {

bool Contains(const DatedRange& range, UnixSeconds now) {
  // Both ends are exclusive: the exact start and end seconds fall outside.
  return SavedDate::FromLocalCivil(range.start) < now && now < SavedDate::FromLocalCivil(range.end);
}

const DatedRange* FindOpenable(std::span<const DatedRange> ranges, UnixSeconds now, const std::string& openRecord) {
  // The first range containing now decides; if it is already recorded, later overlapping ones are
  // not tried.
  for (const DatedRange& range : ranges)
    if (Contains(range, now)) return reward_lists::HasId(openRecord, range.id) ? nullptr : &range;
  return nullptr;
}

const DatedRange* TryOpen(std::span<const DatedRange> ranges, UnixSeconds now, std::string& openRecord) {
  const DatedRange* found = FindOpenable(ranges, now, openRecord);
  if (found) reward_lists::AppendId(openRecord, found->id);
  return found;
}

UnixSeconds EndOf(const DatedRange& range) { return SavedDate::FromLocalCivil(range.end); }

}  // namespace pf::dated_window
