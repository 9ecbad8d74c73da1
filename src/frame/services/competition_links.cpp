/*
 * Keeps one shared table of competition callbacks, empty until filled, and forwards mask fades
 * through it.
 */
#include "frame/services/competition_links.hpp"

namespace pf {

CompetitionLinks& CompetitionEntries() {
  static CompetitionLinks links;
  return links;
}

void FadePreviewMask(float alpha) {
  if (CompetitionEntries().fadePreviewMask) CompetitionEntries().fadePreviewMask(alpha);
}

}  // namespace pf
