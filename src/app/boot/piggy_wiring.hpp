#pragma once

namespace pf {

// The piggy bank: its windows, its map refresh row and entry check, the grant of its store
// product and the token's flight into the home screen's button.
void RegisterPiggyBankFeature();

}  // namespace pf
