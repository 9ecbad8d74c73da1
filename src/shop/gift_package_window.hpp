#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;

// Sells the gift on offer (the first gift when none is), with its 24-hour count-down; one
// panel per gift, only the current one shown.
class GiftPackageWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GiftPackageWindow";
  static constexpr int kSortingOrder = 420;
  using Callback = std::function<void()>;

  static void Fill(Node& window);
  static GiftPackageWindow* Instance();

  void SetCallbacks(Callback closed, Callback afterPurchase);
  void RefreshGift();
  // The granted items of a purchase made here: the window goes, the pop-up shows them.
  void ShowItemGet(const std::vector<RewardItem>& items);
  void Buy_Click();
  void Close();
  const std::optional<PackInfo>& Shown() const { return gift_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<Text*> mGiftNameList;
  std::vector<Button*> mButtonBuy_List;
  std::vector<Node*> mSubUI_List;
  Text* mTextCountDown = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshNames();
  std::optional<PackInfo> gift_;
  Callback closed_, afterPurchase_;
  bool closing_ = false;
};

}  // namespace pf
