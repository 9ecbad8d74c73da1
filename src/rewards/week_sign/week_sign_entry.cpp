/*
 * Connects the map to the weekly sign-in by turning the manager's state into window openings and
 * reward pop-ups. The caller's `next` travels along whichever path is taken: through the reward
 * pop-up and the shop, or into the window's close callback.
 */
#include "rewards/week_sign/week_sign_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/week_sign/month_sign_window.hpp"
#include "rewards/week_sign/week_sign_manager.hpp"

namespace pf {
namespace {
WeekSignManager& M() { return WeekSignManager::Instance(); }
}  // namespace

void RegisterWeekSign() { PanelHelper::RegisterWindow(MonthSignWindow::kType, MonthSignWindow::Fill); }

// Activate does nothing while a week is still marked valid, so expiry goes first, and SignToday
// needs the week that Activate may just have started.
void RefreshWeekSign() {
  M().CheckExpire();
  M().Activate();
  M().SignToday();
}

bool CheckWeekSign(std::function<void()> next, std::function<void(std::function<void()> next)> shop) {
  WeekSignManager& m = M();
  if (m.Valid() == 1 && m.IsWeekOver()) {
    // Claimed before the refresh: unclaimed prizes keep the old week from expiring, and Activate
    // clears the claim flags and progress they depend on.
    const WeekSignPrize sum = m.ClaimAll();
    RefreshWeekSign();
    auto then = [next, shop] {
      if (shop) shop(next);
      else if (next) next();
    };
    std::vector<RewardItem> items = MonthSignWindow::PrizeItems(sum);
    if (items.empty()) then();
    else ShowRewards(std::move(items), then);
    return true;
  }
  // The window once a sign day: its opening count starts again with each new sign day.
  if (m.GetRemainingSeconds() < 0 || m.OpenCount() > 0) return false;
  MonthSignWindow* window = nullptr;
  if (!PanelHelper::Instance().OpenWindow(MonthSignWindow::kType, [&window](Node* w) {
        window = w ? w->GetComponent<MonthSignWindow>() : nullptr;
      }))
    return false;
  // Without the component nothing could hold `next`, so it runs at once.
  if (window) window->SetCloseCallback(std::move(next));
  else if (next) next();
  return true;
}

bool WeekGiftOnSale() { return M().CanBuyGift(); }

void BuyWeekGift() {
  // Saved first, because OnBought rebuilds the rows from the manager's flag.
  M().SetBought();
  if (MonthSignWindow::Instance) MonthSignWindow::Instance->OnBought();
}

}  // namespace pf
