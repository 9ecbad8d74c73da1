/*
 * Holds the one shared set of senders, built on first use.
 */
#include "competitions/competition_services.hpp"

namespace pf {

CompetitionServices& CompetitionOut() {
  static CompetitionServices services;
  return services;
}

}  // namespace pf
