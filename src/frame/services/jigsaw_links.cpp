/*
 * Gives both sides the same jigsaw table, built on first call.
 */
#include "frame/services/jigsaw_links.hpp"

namespace pf {

JigsawLinks& JigsawEntry() {
  static JigsawLinks links;
  return links;
}

}  // namespace pf
