#pragma once
#include <string>

#include "engine/clock.hpp"

namespace pf {

// An offer or notice that a dated window opens once per window id and that pops up once: its
// valid flag, end, pop count and the record of the ids opened, each under its own key.
struct DatedOfferKeys {
  const char* isValid;
  const char* endTime;
  const char* openRecord;
  const char* popCount;
};

struct DatedOfferState {
  int& isValid;
  UnixSeconds& endTime;
  std::string& openRecord;
  int& popCount;
};

namespace dated_offer {
// Opens it for the window (start, end) when now lies strictly inside, the id is not yet
// recorded and it is not already open: valid, the window's end, no pops, the id recorded.
void OpenInWindow(const DatedOfferKeys& keys, DatedOfferState s, const char* id, UnixSeconds start, UnixSeconds end);
// Closes it once now has reached its end.
void ExpireIfEnded(const DatedOfferKeys& keys, DatedOfferState s);
}  // namespace dated_offer

}  // namespace pf
