#pragma once

namespace pf {

// The developer's save wipe: every saved key goes, and the game closes so its next start reads
// the empty store. The managers still hold the old values in memory and any of them would write
// its field back with its next change, so until the game is gone nothing more reaches the disk.
void WipeSavesAndQuit();

}  // namespace pf
