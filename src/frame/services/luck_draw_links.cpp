/*
 * The lucky draw's single link table lives here, empty until filled.
 */
#include "frame/services/luck_draw_links.hpp"

namespace pf {

LuckDrawLinks& LuckDrawEntry() {
  static LuckDrawLinks links;
  return links;
}

}  // namespace pf
