/*
 * Holds the one shared ChestLinks, created on first use; its function stays empty until filled.
 */
#include "frame/services/chest_links.hpp"

namespace pf {

ChestLinks& ChestEntry() {
  static ChestLinks links;
  return links;
}

}  // namespace pf
