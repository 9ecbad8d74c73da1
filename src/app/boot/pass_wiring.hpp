#pragma once

namespace pf {

// The season pass: its windows, its map refresh row and entry checks, and the grant of its
// store product.
void RegisterSeasonPass();

}  // namespace pf
