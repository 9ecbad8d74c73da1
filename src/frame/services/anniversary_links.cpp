/*
 * Holds the one shared AnniversaryLinks, created on first use and returned by reference so that it
 * can be filled.
 */
#include "frame/services/anniversary_links.hpp"

namespace pf {

AnniversaryLinks& AnniversaryEntry() {
  static AnniversaryLinks links;
  return links;
}

}  // namespace pf
