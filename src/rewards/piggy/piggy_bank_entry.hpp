#pragma once
#include <functional>

namespace pf {

// The piggy bank's windows and what the victory screen, the home screen, the developer window
// and the store ask of it.
void RegisterPiggyBank();
// The map's entry check: a full bank opens its window once a period.
bool CheckPiggyBank(std::function<void()> next);
// A completed store purchase of the break product.
void OnPiggyBankPurchased();

}  // namespace pf
