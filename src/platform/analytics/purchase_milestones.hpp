#pragma once
#include <string>
#include <vector>

namespace pf {

// The milestone names a granted purchase reports, in order: the product's own, the player's
// n-th purchase (first five), every purchase, and a first purchase by its kind.
// payCount counts this purchase.
std::vector<std::string> PurchaseMilestoneNames(int commodityId, int payCount);

}  // namespace pf
