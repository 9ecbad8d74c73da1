#pragma once

namespace pf {

// The Halloween pack offer and collect event: their managers in the start-up list and the map's
// refresh, their steps of the map's pop-ups, the offer's purchases and the event's won levels.
void RegisterHalloween();

}  // namespace pf
