#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;

// Shown by the platform while a store purchase is in progress (it hides it when the purchase
// ends); swallows every tap and the back key meanwhile.
class BuyBlockWindow : public WindowBase {
 public:
  static constexpr const char* kType = "BuyBlockWindow";
  static constexpr int kSortingOrder = 900;  // over the shop and the dialogs, under the notices

  static void Fill(Node& window);

 protected:
  void Awake() override;
};

}  // namespace pf
