/*
 * Keeps one process-wide slot table, built on first use; resetting empties every slot.
 */
#include "player/player_services.hpp"

namespace pf {

PlayerServices& Services() {
  static PlayerServices services;
  return services;
}

void ResetServices() { Services() = PlayerServices{}; }

}  // namespace pf
