#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;
enum class StandInPurchaseOutcome;

// The desktop stand-in of the store's purchase sheet: the product's name and price from the
// store catalogue, and Buy and Cancel, as a store offers them. The choice goes to the desktop
// device, whose answer reaches the game through the callback receiver as a store result would.
// Dismissed without a choice (the back key, hidden any other way) it counts as cancelled. A
// store's failure is the script driver's (`store next error`), not the player's.
class StandInStoreWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StandInStoreWindow";
  static constexpr int kSortingOrder = 910;  // over the advert overlays
  // Product names are texts "StandInProduct_" + the product id after its last dot.
  static constexpr const char* kProductKeyPrefix = "StandInProduct_";

  static void Fill(Node& window);
  static std::string ProductNameKey(const std::string& product_id);

  Node* mPanel = nullptr;
  Node* mBackground = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextProduct = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonBuy = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Choose(StandInPurchaseOutcome outcome);
  void Report(StandInPurchaseOutcome outcome);
  void RefreshTexts();

  bool chosen_ = true;
  std::string product_id_;
};

}  // namespace pf
