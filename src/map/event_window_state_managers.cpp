/*
 * Gives the two holiday periods their keys, dates and blockers, each blocker asking whether the
 * other period runs.
 */
#include "map/event_window_state_managers.hpp"

#include "frame/services/feature_links.hpp"

namespace pf {

// The other manager is asked inside the lambda, when the check runs; asking during construction
// would make the two constructors wait on each other.
Christmas2023WindowManager::Christmas2023WindowManager()
    : EventWindowState({kIsValidKey, kEndTimeKey, kOpenRecordKey},
                       {{2023, 12, 8, 0, 0, 0}, {2023, 12, 26, 23, 59, 59}, kPeriodId},
                       [] { return NoviceStarCompetitionValid() || NewYear2024WindowManager::Instance().IsOpen() == 1; }) {}

NewYear2024WindowManager::NewYear2024WindowManager()
    : EventWindowState({kIsValidKey, kEndTimeKey, kOpenRecordKey},
                       {{2023, 12, 27, 0, 0, 0}, {2024, 1, 2, 23, 59, 59}, kPeriodId},
                       [] { return NoviceStarCompetitionValid() || Christmas2023WindowManager::Instance().IsOpen() == 1; }) {}

}  // namespace pf
