/*
 * Plugs the piggy bank into the app. RegisterPiggyBank registers its windows and fills the link
 * structs through which other screens read the bank, add to it and drive its panel; the lambdas
 * fetch the manager at each call and store none. CheckPiggyBank opens the window unasked when the
 * bank is full, and OnPiggyBankPurchased passes a finished purchase on to the shared payout.
 */
#include "rewards/piggy/piggy_bank_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "rewards/piggy/piggy_bank_actions.hpp"
#include "rewards/piggy/piggy_bank_coin_element.hpp"
#include "rewards/piggy/piggy_bank_detail_window.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"
#include "rewards/piggy/piggy_bank_widget.hpp"
#include "rewards/piggy/piggy_bank_window.hpp"

namespace pf {
namespace {

PiggyBankManager& Bank() { return PiggyBankManager::Instance(); }

// Null when the panel carries no widget; the panel links below then do nothing.
PiggyBankWidget* WidgetOf(Node& panel) { return panel.GetComponent<PiggyBankWidget>(); }

}  // namespace

void RegisterPiggyBank() {
  PanelHelper::RegisterWindow(PiggyBankWindow::kType, PiggyBankWindow::Fill);
  PanelHelper::RegisterWindow(PiggyBankDetailWindow::kType, PiggyBankDetailWindow::Fill);

  WinFeatures& win = WinLinks();
  win.piggyValid = [] { return Bank().IsValid(); };
  win.piggyBelowCap = [] { return Bank().WasNotFullBefore(); };
  win.piggyAddProgress = [](int coins) { Bank().AddProgress(coins); };
  win.piggyBuildPanel = [](Node& holder) { PiggyBankWidget::Build(holder); };
  // The added element destroys the coin's node on landing, so the caller must not use the coin
  // afterwards. If the coin is disabled in flight it is destroyed as well, and `landed` does not
  // run.
  win.piggyFlyCoin = [](Node& coin, Vec2 target, std::function<void()> landed) {
    coin.AddComponent<PiggyBankCoinElement>()->FlyTo(target, std::move(landed));
  };
  win.piggyCoinLanded = [](Node& panel) {
    if (auto* w = WidgetOf(panel)) w->AddDisplayedCoins();
  };
  win.piggyShake = [](Node& panel) {
    if (auto* w = WidgetOf(panel)) w->Shake();
  };

  HomeEntryLinks& home = EntryLinks();
  home.piggyBankValid = [] { return Bank().IsValid(); };
  home.piggyBankSecondsLeft = [] { return Bank().GetRemainingSeconds(); };
  home.piggyBankCoins = [] { return Bank().Progress(); };
  home.piggyBankReady = [] { return Bank().CanBuy(); };

  PiggyLinks& piggy = PiggyEntry();
  piggy.progress = [] { return Bank().Progress(); };
  piggy.setProgress = [](int coins) { Bank().SetProgress(coins); };

  // A completion with nothing due (a repeat of an order already paid out) is neither granted
  // nor counted again.
  auto& services = Services();
  // Copied before the member is overwritten, so the new handler can pass other product ids on to
  // the earlier one; with none set they give false. Registering twice would add another layer.
  auto held = services.specialCommodityHeld;
  services.specialCommodityHeld = [held](int commodityId) {
    if (commodityId == PiggyBankManager::kProduct) return Bank().PurchaseHeld();
    return held && held(commodityId);
  };
}

bool CheckPiggyBank(std::function<void()> next) {
  if (!Bank().IsFull() || !Bank().ShouldAutoPop()) return false;
  // Counted before the window is opened, so an attempt that fails to open uses up a pop too.
  Bank().IncreasePopCount();
  // `next` is captured by reference and moved out, so the lambda has to run before OpenWindow
  // returns.
  return PanelHelper::Instance().OpenWindow(PiggyBankWindow::kType, [&](Node* w) {
    if (auto* window = w ? w->GetComponent<PiggyBankWindow>() : nullptr) window->SetCloseCallback(std::move(next));
  });
}

// The amount paid is dropped here; showing it is already done inside CompletePurchase.
void OnPiggyBankPurchased() { piggy_bank::CompletePurchase(); }

}  // namespace pf
