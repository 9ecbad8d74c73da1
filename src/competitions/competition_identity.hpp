#pragma once

namespace pf {

// Whether the player can take part in a competition and upload to its board: a Facebook id, or
// a device id the boards can tell apart from others. Devices that report "null" or a short
// placeholder would all upload as the same row, so they wait until they have a real id.
bool HasIdentity();

}  // namespace pf
