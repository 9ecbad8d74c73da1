#include "frame/services/competition_links.hpp"

namespace pf {

CompetitionLinks& CompetitionEntries() {
  static CompetitionLinks links;
  return links;
}

}  // namespace pf
