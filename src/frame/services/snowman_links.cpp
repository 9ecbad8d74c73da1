/*
 * Keeps the shared SnowmanLinks, created empty on the first call.
 */
#include "frame/services/snowman_links.hpp"

namespace pf {

SnowmanLinks& SnowmanEntry() {
  static SnowmanLinks links;
  return links;
}

}  // namespace pf
