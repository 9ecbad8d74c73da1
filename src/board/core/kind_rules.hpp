#pragma once
#include <atomic>
#include <vector>

#include "board/item_types.hpp"

namespace pf {

// What the board knows of an element kind. The board registers the kinds it plays itself
// (cube and the boosters); the damage and obstacle code registers the rest as it gives them
// behaviour; the element rule table is registered on first use, so a level is checked against
// what the rules play. A kind that is not playable is refused in level files and drop tables.
struct KindRule {
  bool playable = false;
  bool falls = false;       // moves with gravity (only size-1 elements ever fall)
  bool booster = false;     // a tap fires it
  bool blocking = false;    // blocks walkers
  bool collectAtBottom = false;  // walkers: collected on the lowest cell of their column
  bool tapFeedback = false; // a tap only plays its feedback
  int defaultLayers = 1;
  int score = 0;
  int defaultSize = 1;
  int parts = 0;             // parts counted for the goals one by one
  bool colourParts = false;  // the parts are the six cube colours in order
  bool startsOpen = false;   // toggling kinds that start open
  bool cover = false;        // a cell cover (cage, rope, grass, chain net, bubble), not an element
};

class KindRules {
 public:
  // Inline once the rule table has registered: the hot askers (every element made, every fall
  // looked at) then read the table without a call.
  static const KindRule& Get(EItemType kind) {
    const KindRule* table = sReady.load(std::memory_order_acquire);
    const int v = static_cast<int>(kind);
    return table && v >= 0 && v < kItemTypeCount ? table[v] : GetSlow(kind);
  }
  static void Register(EItemType kind, const KindRule& rule);
  // The kinds collected on the lowest cell of their column, so a board without any of them
  // skips the search for walkers.
  static const std::vector<EItemType>& CollectedAtBottom();

 private:
  static const KindRule& GetSlow(EItemType kind);
  // The table, set once the rule table has registered with it.
  static inline std::atomic<const KindRule*> sReady{nullptr};
};

}  // namespace pf
