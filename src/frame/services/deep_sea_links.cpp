/*
 * Owns the single link table that the inline deep-sea helpers read.
 */
#include "frame/services/deep_sea_links.hpp"

namespace pf {

DeepSeaLinks& DeepSeaEntry() {
  static DeepSeaLinks links;
  return links;
}

}  // namespace pf
