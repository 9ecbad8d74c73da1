/*
 * Returns the same mini-game table on every call, created by the first.
 */
#include "frame/services/minigame_links.hpp"

namespace pf {

MiniGameLinks& MiniGameEntry() {
  static MiniGameLinks links;
  return links;
}

}  // namespace pf
