/*
 * Connects the treasure's manager and window to the home entry, the map refresh and purchases. The
 * home links ask the manager on each call and keep no state of their own. A completed purchase is
 * handed to the window when that is on show; otherwise the step is claimed here, reported and
 * shown as a pop-up.
 */
#include "rewards/endless_treasure/endless_treasure_entry.hpp"

#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_window.hpp"

namespace pf {
namespace {

EndlessTreasureProManager& M() { return EndlessTreasureProManager::Instance(); }

// Lines and texts are paired by position; both leave out zero counts, so entry t is the same prize
// in each. The step is taken by value because GetPrizeTexts fills a cache inside it.
std::vector<RewardItem> Items(EndlessTreasureStep step) {
  const std::vector<GrantLine> lines = step.Lines();
  const auto& texts = step.GetPrizeTexts();
  std::vector<RewardItem> items;
  for (std::size_t t = 0; t < lines.size() && t < texts.size(); ++t)
    items.push_back({0, lines[t].kind, lines[t].count, texts[t].icon, std::to_string(lines[t].count), {}});
  return items;
}

}  // namespace

void RegisterEndlessTreasure() {
  PanelHelper::RegisterWindow(EndlessTreasureProWindow::kType, EndlessTreasureProWindow::Fill);
  HomeEntryLinks& home = EntryLinks();
  home.endlessTreasureEntryOpen = [] { return M().IsActive(); };
  home.endlessTreasureSecondsLeft = [] { return M().GetSecondsLeft(); };
}

void RefreshEndlessTreasure() {
  // Must run first: Activate does nothing while a period is marked valid, so an ended one would
  // block the next.
  M().CheckExpire();
  M().Activate();
}

bool EndlessTreasureAcceptsPurchase(int product) { return M().AcceptsPurchase(product); }

void CompleteEndlessTreasurePurchase(int product, double price) {
  // Added before the claim, because the claim's own expiry check may reset the sum.
  M().SetPaidCash(M().PaidCash() + static_cast<float>(price));
  EndlessTreasureProWindow* w = EndlessTreasureProWindow::Instance;
  if (w && w->GetNode().ActiveInHierarchy()) {
    w->OnPurchaseComplete(product);
    return;
  }
  // The window has closed meanwhile: the paid step is shown as a pop-up.
  const EndlessTreasureStep step = M().ClaimPurchasedStep(product);
  // An empty step means that nothing was granted, so there is nothing to report or show.
  if (step.IsEmpty()) return;
  SendEndlessTreasureClaimEvent(step);
  ShowRewards(Items(step));
}

}  // namespace pf
