#pragma once
#include <functional>
#include <string>

namespace pf {

// Registers every shop window with the window manager and fills the shop's entries of the
// feature links (the shop, the revive pack).
void RegisterShopWindows();
// Start-up step: the shop's managers load, its offers become pack sources, its windows take
// the granted items, and the store's results reach the result window.
void LoadShopManagers();
void ConnectShopWindows();

// A step of the map's pop-up chain (see the feature links): true when a window opened.
bool OfferMapPackNow(const std::string& step, std::function<void()> closed);

}  // namespace pf
