#pragma once

namespace pf {

// The holiday packs and gifts: their managers, windows, purchases, refresh rows and pop-ups.
void RegisterHolidayFeatures();

}  // namespace pf
