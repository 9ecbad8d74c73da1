#pragma once
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class RectTransform;
class ScrollView;
class ShopElement;
class Text;

// The shop's products in a fixed order beside the ad removal: the packs (biggest first for
// payers), then the coin packs.
class CoinsAndRemoveAdsWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CoinsAndRemoveAdsWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kRowCount = 12;

  static void Fill(Node& window);
  // Display positions: the y of each row (from the list's top) and whether it is shown.
  struct Placement {
    bool shown = false;
    float y = 0;
  };
  static std::vector<Placement> Layout(bool noviceBought, bool payer, const std::vector<float>& anchors);
  void Refresh();

  Node* mTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  std::vector<ShopElement*> mElementList;
  std::vector<float> mEntireList;  // the anchors' y, from the list's top

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void SetTexts();
};

}  // namespace pf
