#pragma once

namespace pf {

// The Father's Day and Summer Day copy events: their managers in the start-up list and the map's
// refresh, their notice and entry steps of the map's pop-ups, their windows and won levels.
void RegisterCopyEvents();

}  // namespace pf
