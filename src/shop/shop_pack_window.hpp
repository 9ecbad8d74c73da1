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

// A pop-up offering one item pack of the pack table with its whole contents.
class ShopPackWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ShopPackWindow";
  static constexpr int kSortingOrder = 420;
  static constexpr int kDriverPack = 8;  // opened by name alone it offers the advanced pack
  using Callback = std::function<void()>;

  static void Fill(Node& window);
  static ShopPackWindow* Instance();
  static void Open(int commodityId, Callback closed);
  // The title key of an item pack (commodities 7 to 12), null otherwise.
  static const char* TitleKey(int commodityId);

  void ShowPack(int commodityId, Callback closed);
  void RefreshPack();
  void Buy_Click();
  void Close();
  const std::optional<PackInfo>& Shown() const { return pack_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonBuy = nullptr;
  Button* mButtonClose = nullptr;
  Node* mAds = nullptr;
  std::vector<Node*> mDiscountList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::optional<PackInfo> pack_;
  Callback closed_;
  bool closing_ = false;
};

// The same offer for one pack under a fixed title, with only its coins and price; the level
// preview shows it with coin pack 1 when coins run low. The granted items show over it and the
// window goes when they are closed.
class ShopPackWindow_Item_1 : public WindowBase {
 public:
  static constexpr const char* kType = "ShopPackWindow_Item_1";
  static constexpr int kSortingOrder = 420;
  static constexpr int kPreviewPack = 1;
  using Callback = std::function<void()>;

  static void Fill(Node& window);
  static ShopPackWindow_Item_1* Instance();
  // Shows the pack; false (and `closed` never run) when the window could not open.
  static bool Offer(int commodityId, Callback closed);

  void ShowPack(int commodityId, Callback closed);
  void RefreshPack();
  void BuyItem_CallBack(const std::vector<RewardItem>& items);
  void Buy_Click();
  void Close();
  const std::optional<PackInfo>& Shown() const { return pack_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextGold = nullptr;
  Text* mTextPrice = nullptr;
  Button* mButtonBuy = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Finish();
  std::optional<PackInfo> pack_;
  Callback closed_;
  bool closing_ = false;
};

}  // namespace pf
