#pragma once

namespace pf {

// The endless treasure: its window, map refresh step, home entry and the purchases of its paid
// steps' products.
void RegisterPeripheryFeatures();

}  // namespace pf
