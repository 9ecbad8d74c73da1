/*
 * Pays out the piggy bank through its manager and shows the result if the window is up. Both
 * payout paths settle the coins first and only then call ShowPaid, so a closed window skips the
 * display and not the payout.
 */
#include "rewards/piggy/piggy_bank_actions.hpp"

#include <vector>

#include "engine/scene/node.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/reward_item.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"
#include "rewards/piggy/piggy_bank_window.hpp"

namespace pf::piggy_bank {
namespace {

void ShowPaid(int coins) {
  if (coins <= 0) return;
  PiggyBankWindow* window = PiggyBankWindow::Instance;
  if (!window || !window->GetNode().ActiveInHierarchy()) return;
  RewardItem item;
  item.Id = 0;
  item.Kind = ItemKind::gold;
  item.Count = coins;
  item.IconName = "qox_shopItem_Coin";
  item.Text = std::to_string(coins);
  window->ShowItemGet({item});
}

}  // namespace

int BreakAndShow() {
  const int coins = PiggyBankManager::Instance().Break();
  ShowPaid(coins);
  return coins;
}

int CompletePurchase() {
  const int coins = PiggyBankManager::Instance().OnPurchased();
  ShowPaid(coins);
  // Runs even when nothing was paid, and also for a window that is inactive.
  if (PiggyBankWindow::Instance) PiggyBankWindow::Instance->Refresh();
  return coins;
}

// Integer division drops the started day: 200000 / 86400 gives "2 days".
std::string DaysText(int seconds) { return std::to_string(seconds / 86400) + " days"; }

void MilestoneToken(const std::string& token) { Platform().Native().TrackMilestone(token); }

void Milestone(const std::string& name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  // A name without a token sends nothing.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace pf::piggy_bank
