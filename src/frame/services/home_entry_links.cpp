/*
 * Creates the shared entry table on first use and returns it by reference.
 */
#include "frame/services/home_entry_links.hpp"

namespace pf {

HomeEntryLinks& EntryLinks() {
  static HomeEntryLinks links;
  return links;
}

}  // namespace pf
