/*
 * Keeps the shared PushLevelLinks, created empty on the first call.
 */
#include "frame/services/push_level_links.hpp"

namespace pf {

PushLevelLinks& PushLevelEntry() {
  static PushLevelLinks links;
  return links;
}

}  // namespace pf
