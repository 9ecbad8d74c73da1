/*
 * Keeps the shared TutorialLinks, created empty on the first call.
 */
#include "frame/services/tutorial_links.hpp"

namespace pf {

TutorialLinks& Tutorial() {
  static TutorialLinks links;
  return links;
}

}  // namespace pf
