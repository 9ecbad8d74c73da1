#pragma once

namespace pf {

// Fills the loading scene's start-up steps with every manager, in their one fixed order.
void RegisterStartup();

}  // namespace pf
