#pragma once
#include <string>

namespace pf {

// The snapshot of the player's state sent with every purchase start, ending in the place the
// purchase began ("L0" the lives window, "G8" a pack sold in a level, ...).
class PurchaseEventFormatter {
 public:
  static PurchaseEventFormatter& Instance();

  // Windows set the place just before they open the shop or start a purchase; it stays until
  // another sets it (the shop clears it when it hides).
  void SetPlace(const std::string& place) { place_ = place; }
  const std::string& Place() const { return place_; }
  // Thirteen comma-joined fields; kept as the last snapshot.
  std::string BuildPlayerState();
  const std::string& LastState() const { return last_; }

 private:
  std::string place_;
  std::string last_;
};

}  // namespace pf
