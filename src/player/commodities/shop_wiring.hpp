#pragma once

namespace pf {

// Gives the player state the shop's side of a purchase: the pack table as the first pack source,
// and each commodity's default dollar price and product id for the total paid and the analytics.
// Call after the player services are filled and before a purchase can arrive.
void ConnectShopToPlayer();

}  // namespace pf
