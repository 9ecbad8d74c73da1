#pragma once

namespace pf {

// The driver's `gate`: lists the closed-by-level features' gates, opens and closes them.
void RegisterGateCommands();

}  // namespace pf
