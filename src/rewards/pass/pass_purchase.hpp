#pragma once

namespace pf {

// The pass product (catalogue 21): bought from the window, its paid rows and the continue offer.
namespace PassPurchase {
// Starts the store purchase; nothing while a purchase is already in flight.
void Buy();
// A completed purchase: marks the pass bought for this period; false when it already was (a
// repeated or restored completion), which then grants nothing. Hides the continue offer's pass
// panel and refreshes an open pass window.
bool BuyToken();
}  // namespace PassPurchase

}  // namespace pf
