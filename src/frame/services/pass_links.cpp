/*
 * Owns the season pass table as a function-local static, built when first asked for.
 */
#include "frame/services/pass_links.hpp"

namespace pf {

PassLinks& PassEntry() {
  static PassLinks links;
  return links;
}

}  // namespace pf
