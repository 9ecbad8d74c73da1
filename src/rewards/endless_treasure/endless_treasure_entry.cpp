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

std::vector<RewardItem> Items(EndlessTreasureStep step) {
  const std::pair<ItemKind, int> kinds[] = {{ItemKind::gold, step.coins},
                                            {ItemKind::prop_RandomPosRocket, step.rocket},
                                            {ItemKind::prop_RandomPosBomb, step.bomb},
                                            {ItemKind::prop_RandomPosBall, step.colourBall},
                                            {ItemKind::prop_hammer, step.hammer},
                                            {ItemKind::prop_rocket_cross, step.crossRocket},
                                            {ItemKind::prop_ferrisWheel, step.ferrisWheel}};
  std::vector<RewardItem> items;
  const auto& texts = step.GetPrizeTexts();
  std::size_t t = 0;
  for (const auto& [kind, count] : kinds) {
    if (count <= 0) continue;
    items.push_back({0, kind, count, t < texts.size() ? texts[t].icon : std::string(), std::to_string(count), {}});
    ++t;
  }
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
  M().CheckExpire();
  M().Activate();
}

bool EndlessTreasureAcceptsPurchase(int product) { return M().AcceptsPurchase(product); }

void CompleteEndlessTreasurePurchase(int product, double price) {
  M().SetPaidCash(M().PaidCash() + static_cast<float>(price));
  EndlessTreasureProWindow* w = EndlessTreasureProWindow::Instance;
  if (w && w->GetNode().ActiveInHierarchy()) {
    w->OnPurchaseComplete(product);
    return;
  }
  // The window has closed meanwhile: the paid step is shown as a pop-up.
  const EndlessTreasureStep step = M().ClaimPurchasedStep(product);
  if (step.IsEmpty()) return;
  SendEndlessTreasureClaimEvent(step);
  ShowRewards(Items(step));
}

}  // namespace pf
