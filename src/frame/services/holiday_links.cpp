/*
 * One holiday link table serves all callers; its parts start empty.
 */
#include "frame/services/holiday_links.hpp"

namespace pf {

HolidayLinks& HolidayEntries() {
  static HolidayLinks links;
  return links;
}

}  // namespace pf
