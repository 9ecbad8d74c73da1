#pragma once

namespace pf {

// The endless treasure, the week sign-in and the flower farm: their windows, map refresh steps,
// the week's entry check, the home entries and the purchases of products 34 to 36, which the
// chain's paid steps and the week gift share.
void RegisterPeripheryFeatures();

}  // namespace pf
