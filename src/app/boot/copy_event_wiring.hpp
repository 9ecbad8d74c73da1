#pragma once

namespace pf {

// The Father's Day copy event: its managers in the start-up list and the map's refresh, its
// notice and entry steps of the map's pop-ups, its windows and its won levels.
void RegisterCopyEvents();

}  // namespace pf
