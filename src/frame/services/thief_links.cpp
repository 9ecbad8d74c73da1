/*
 * Keeps the shared thief hooks and picks the level to play, falling back from copy level to map
 * level.
 */
#include "frame/services/thief_links.hpp"

#include "board/files/map_level_info.hpp"

namespace pf {

ThiefLinks& ThiefEntry() {
  static ThiefLinks links;
  return links;
}

namespace thief_links {

LevelInfo PlayLevelInfo(int index) {
  if (auto& copy = ThiefEntry().copyLevelAt)
    if (auto level = copy(index)) return *level;
  return MapLevelInfo(index);
}

}  // namespace thief_links
}  // namespace pf
