/*
 * Wires the shop into the rest of the game. RegisterShopWindows registers the window builders and
 * fills the feature links through which other code opens shop features. LoadShopManagers loads the
 * managers' data and counts the app start. ConnectShopWindows hooks pack lookup, the display of
 * granted items and the store's results into the player services and the platform host.
 * OfferMapPackNow decides for one map step whether a pack pops up.
 */
#include "shop/shop_windows.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "shop/ads_button_effect.hpp"
#include "shop/coins_and_remove_ads_window.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/order_inquire_manager.hpp"
#include "shop/order_window.hpp"
#include "shop/pack_pop_managers.hpp"
#include "shop/relive_gift_pack.hpp"
#include "shop/shop_pack_window.hpp"
#include "shop/gift_package_window.hpp"
#include "shop/no_ads_tip_window.hpp"
#include "shop/purchase_event_formatter.hpp"
#include "shop/purchase_result_window.hpp"
#include "shop/relive_pack_manager.hpp"
#include "shop/relive_pack_window.hpp"
#include "shop/shop_window.hpp"

namespace pf {
namespace {

// The window's own visible flag, as the grant asks it.
template <class W>
W* Shown() {
  // Null both when the window was never created and when it or a parent is inactive, so callers
  // need only one check.
  W* w = W::Instance();
  return w && w->GetNode().ActiveInHierarchy() ? w : nullptr;
}

}  // namespace

// Pairs each type name with the function that fills its window; the same kType is used later to
// open and hide it. The links are plain assignments, so a second call replaces them instead of
// adding to them.
void RegisterShopWindows() {
  PanelHelper::RegisterWindow(ShopWindow::kType, ShopWindow::Fill);
  PanelHelper::RegisterWindow(PurchaseResultWindow::kType, PurchaseResultWindow::Fill);
  PanelHelper::RegisterWindow(NoAdsTipWindow::kType, NoAdsTipWindow::Fill);
  PanelHelper::RegisterWindow(GiftPackageWindow::kType, GiftPackageWindow::Fill);
  PanelHelper::RegisterWindow(RelivePackWindow::kType, RelivePackWindow::Fill);
  PanelHelper::RegisterWindow(ShopPackWindow::kType, ShopPackWindow::Fill);
  PanelHelper::RegisterWindow(ShopPackWindow_Item_1::kType, ShopPackWindow_Item_1::Fill);
  PanelHelper::RegisterWindow(OrderWindow::kType, OrderWindow::Fill);
  PanelHelper::RegisterWindow(CoinsAndRemoveAdsWindow::kType, CoinsAndRemoveAdsWindow::Fill);
  auto& links = Links();
  // Counts the redeemed orders at the moment of the call, not at registration.
  links.grantedOrderCount = [] { return static_cast<int>(OrderInquireManager::Instance().Redeemed().size()); };
  // The map reads them as it starts (once they arrived, never again).
  links.loadPendingOrders = [] { OrderInquireManager::Instance().FetchOrders(); };
  links.openShop = [](const std::string& place) { ShopWindow::Open(place); };
  links.offerRevivePack = [](FeatureLinks::Done closed, FeatureLinks::Done afterPurchase) {
    return RelivePackWindow::Offer(std::move(closed), std::move(afterPurchase));
  };
  links.offerItemPack = [](int commodity, FeatureLinks::Done closed) {
    return ShopPackWindow_Item_1::Offer(commodity, std::move(closed));
  };
  links.offerMapPack = [](const std::string& step, FeatureLinks::Done closed) {
    return OfferMapPackNow(step, std::move(closed));
  };
  links.openOrderWindow = [](FeatureLinks::Done closed) {
    PanelHelper::Instance().OpenWindow(OrderWindow::kType, [&](Node* w) {
      if (auto* o = w ? w->GetComponent<OrderWindow>() : nullptr) o->SetCloseCallback(closed);
    });
  };
  links.buildReliveGiftPack = [](Node* parent, FeatureLinks::Done afterPurchase) {
    // Without a parent nothing is built, and afterPurchase is dropped without being run.
    if (parent) ReliveGiftPack::Build(parent).SetCallback(std::move(afterPurchase));
  };
  links.decorateAdvertButton = [](Node& button) { AdsButtonEffectWidget::Decorate(button); };
  links.giftPackageSecondsLeft = [](int* giftIndex) {
    auto& gifts = GiftPackageManager::Instance();
    // The daily reset comes first, so the seconds and the index are both read from the state it
    // leaves. A caller that needs only the time can pass null for giftIndex.
    gifts.ResetDaily(1);
    const int seconds = gifts.GetRemainingSeconds();
    if (giftIndex) *giftIndex = gifts.CurrentGiftIndex();
    return seconds;
  };
  links.openGiftPackage = [](FeatureLinks::Done closed, FeatureLinks::Done afterPurchase) {
    PanelHelper::Instance().OpenWindow(GiftPackageWindow::kType, [&](Node* w) {
      if (auto* g = w ? w->GetComponent<GiftPackageWindow>() : nullptr) g->SetCallbacks(closed, afterPurchase);
    });
  };
  links.delayNextGift = [] { GiftPackageManager::Instance().DelayNextGift(); };
}

// Handles one named step and returns false when that step has nothing to offer, in which case this
// function does not run `closed`. Each branch checks its condition first and records the pop-up
// only after that, so a refused step uses up nothing. An unknown step name also returns false.
bool OfferMapPackNow(const std::string& step, FeatureLinks::Done closed) {
  auto openGift = [&] {
    return PanelHelper::Instance().OpenWindow(GiftPackageWindow::kType, [&](Node* w) {
      // The map's callback serves both as the close and as the after-purchase callback.
      if (auto* g = w ? w->GetComponent<GiftPackageWindow>() : nullptr) g->SetCallbacks(closed, closed);
    });
  };
  if (step == "GiftPackage") {
    auto& gifts = GiftPackageManager::Instance();
    gifts.ResetDaily(1);
    if (!gifts.ShouldPop()) return false;
    gifts.RecordPop();
    // The gift step also restarts the time-limit count, because both steps open the same window.
    // Without this the TimeLimitPack step could offer it again on a count gathered before this
    // pop-up.
    TimeLimitPackPopManager::SetAppOpenCount(0);
    return openGift();
  }
  if (step == "TimeLimitPack") {
    // This step opens the gift window without ResetDaily and without RecordPop, so it is not
    // entered as a gift pop-up.
    if (!TimeLimitPackPopManager::ShouldPop()) return false;
    TimeLimitPackPopManager::SetAppOpenCount(0);
    return openGift();
  }
  if (step == "ShopPack") {
    const int pack = ShopPackPopManager::ChoosePack();
    // 0 means no pack was chosen, so the last level stays unchanged.
    if (pack == 0) return false;
    // Stores the level of this offer for the pop manager; it is written only when a pack is really
    // chosen.
    ShopPackPopManager::SetLastLevel(ProgressManager::Instance().CurrentLevel());
    ShopPackWindow::Open(pack, std::move(closed));
    return true;
  }
  if (step == "AdvancedPack") {
    if (!AdvancedPackPopManager::ShouldPop()) return false;
    AdvancedPackPopManager::SetAppOpenCount(0);
    ShopPackWindow::Open(AdvancedPackPopManager::kPack, std::move(closed));
    return true;
  }
  return false;
}

// Belongs to the app's start and should run once per launch: each call adds an app open to both
// pop managers, so a second call would count the same start twice.
void LoadShopManagers() {
  IconContainer::Instance().LoadTable("art/app/shop/icons.json");
  OrderInquireManager::Instance().Load();
  GiftPackageManager::Instance().Load();
  TimeLimitPackPopManager::CountAppOpen();
  AdvancedPackPopManager::CountAppOpen();
  RelivePackManager::Instance().Load();
}

// Call this once. The sources and takers are appended and host.openWindow is wrapped around its
// former value, so a second call would add every entry again and wrap the hook twice.
void ConnectShopWindows() {
  auto& s = Services();
  // After the pack table (asked first), in the order purchases are looked up.
  s.packSources.push_back([](int id) { return GiftPackageManager::Instance().GetGift(id); });
  s.packSources.push_back([](int id) { return RelivePackManager::Instance().GetPack(id); });
  // The pack windows that show the granted items their own way, in this order.
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    auto* w = Shown<GiftPackageWindow>();
    if (!w) return false;
    w->ShowItemGet(items);
    return true;
  });
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    auto* w = Shown<ReliveGiftPack>();
    // Being active is not enough here: the widget must also report that it is showing something
    // before it takes the items.
    if (!w || !w->Shown()) return false;
    w->ShowItemGet(items);
    return true;
  });
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    auto* w = Shown<ShopPackWindow_Item_1>();
    if (!w) return false;
    w->BuyItem_CallBack(items);
    return true;
  });
  s.showMultiItemGet = [](const std::vector<RewardItem>& items) { ShowRewards(items); };
  s.onPackGranted = [](const PackInfo& pack) {
    // Only a pack with commodity id 0 opens the success window here; other packs are granted
    // without it.
    if (pack.mCommodityId == 0) PurchaseResultWindow::Open(PurchaseResult::success);
    // GetGift serves as the test for whether the id is a gift, so OnGiftBought does not run for
    // ordinary packs.
    if (GiftPackageManager::Instance().GetGift(pack.mCommodityId)) GiftPackageManager::Instance().OnGiftBought();
    // The shop and the revive window are updated only while visible. They are checked separately,
    // so both are updated if both are open.
    if (auto* shop = Shown<ShopWindow>()) shop->RefreshItems();
    if (auto* revive = Shown<RelivePackWindow>()) revive->OnPackBought(pack.mCommodityId);
  };

  // The store's results and the purchase snapshot.
  PlatformHost& host = Platform().Host();
  host.buildPurchaseState = [] { return PurchaseEventFormatter::Instance().BuildPlayerState(); };
  // The former hook is copied into the lambda before the assignment replaces it, so open() reaches
  // the earlier function and does not call itself. Every type but the purchase result goes through
  // to it unchanged.
  host.openWindow = [open = host.openWindow](const std::string& type, const nlohmann::json& setup) {
    if (type != PurchaseResultWindow::kType) {
      open(type, setup);
      return;
    }
    // A setup that is not an object, or that lacks a key, gives result 0 and an empty message. The
    // number is cast straight to PurchaseResult, so the sender's values have to match the order of
    // that enum.
    const int result = setup.is_object() ? setup.value("result", 0) : 0;
    const std::string message = setup.is_object() ? setup.value("message", std::string()) : std::string();
    PurchaseResultWindow::Open(static_cast<PurchaseResult>(result), message);
  };
}

}  // namespace pf
