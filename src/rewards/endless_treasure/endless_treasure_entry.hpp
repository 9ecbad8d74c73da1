#pragma once

namespace pf {

// Registers the endless treasure's window and fills the home entry's links.
void RegisterEndlessTreasure();
// The map's refresh step: an ended period closes, a weekend one opens.
void RefreshEndlessTreasure();
// Whether a completed purchase of `product` pays a step of the chain.
bool EndlessTreasureAcceptsPurchase(int product);
// Its completion: the paid cash of the period grows by `price`, the step is claimed (shown in
// the window when it is there, else as a reward pop-up) and reported.
void CompleteEndlessTreasurePurchase(int product, double price);

}  // namespace pf
