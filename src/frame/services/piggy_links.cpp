/*
 * Callers share this one piggy table and fill it by reference.
 */
#include "frame/services/piggy_links.hpp"

namespace pf {

PiggyLinks& PiggyEntry() {
  static PiggyLinks links;
  return links;
}

}  // namespace pf
