/*
 * Gives both sides of the day task and weekend keys one shared link table, and maps a task kind to
 * its picture path by position.
 */
#include "frame/services/daily_event_links.hpp"

#include <iterator>

namespace pf {

DailyEventLinks& DailyEvents() {
  static DailyEventLinks links;
  return links;
}

const char* EveryDayKindIcon(int kind) {
  // Indexed by kind, so the order is fixed: kind 2 gives the bomb, and 12, one past the last
  // entry, gives the empty path.
  static constexpr const char* kIcons[] = {
      "art/boosters/rocket_h.svg",          "art/app/every_day/first_try.svg",        "art/boosters/bomb.svg",
      "art/app/every_day/moves.svg",        "art/boosters/color_ball.svg",            "art/app/every_day/star_3.svg",
      "art/boosters/combo_colorball_colorball.svg", "art/boosters/combo_rocket_rocket.svg", "art/boosters/combo_rocket_bomb.svg",
      "art/boosters/combo_bomb_bomb.svg",   "art/boosters/combo_colorball_rocket.svg", "art/boosters/combo_colorball_bomb.svg"};
  return kind >= 0 && kind < int(std::size(kIcons)) ? kIcons[kind] : "";
}

}  // namespace pf
