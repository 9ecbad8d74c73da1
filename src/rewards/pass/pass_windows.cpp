/*
 * Connects the season pass to the rest of the app and decides when its window opens unasked.
 * RegisterPassWindows gives PanelHelper a fill function per window type and stores lambdas in
 * shared link structs; these look up PassManager at the moment of the call, so no link holds on to
 * an instance. Both pass_chain checks end in OpenPassWindow and hand it `next`; where they return
 * false before that point, `next` is dropped without having run.
 */
#include "rewards/pass/pass_windows.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/pass_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_prize_view.hpp"
#include "rewards/pass/pass_side_windows.hpp"
#include "rewards/pass/pass_window.hpp"
#include "rewards/pass/travel_pass_item.hpp"
#include "rewards/pass/travel_pass_pop_manager.hpp"

namespace pf {

// The lambda borrows both callbacks by reference and moves them out, so it has to run before
// OpenWindow returns. A null node, or one without a PassWindow, leaves them unused.
bool OpenPassWindow(std::function<void()> closed, std::function<void()> play) {
  return PanelHelper::Instance().OpenWindow(PassWindow::kType, [&](Node* w) {
    if (auto* pass = w ? w->GetComponent<PassWindow>() : nullptr) pass->SetCallbacks(std::move(closed), std::move(play));
  });
}

void RegisterPassWindows() {
  PanelHelper::RegisterWindow(PassWindow::kType, PassWindow::Fill);
  PanelHelper::RegisterWindow(PassBuyStarWindow::kType, PassBuyStarWindow::Fill);
  PanelHelper::RegisterWindow(PassDetailWindow::kType, PassDetailWindow::Fill);
  PanelHelper::RegisterWindow(PassRuleWindow::kType, PassRuleWindow::Fill);

  PassLinks& links = PassEntry();
  links.stars = [] { return PassManager::Instance().Stars(); };
  links.setStars = [](int n) { PassManager::Instance().SetStars(n); };
  links.hasClaimableAt = [](int stars) { return PassManager::Instance().HasClaimableAt(stars); };
  // Unpacks the manager's progress struct into plain ints, so users of the link need not know its
  // type.
  links.rowProgress = [](int stars, int& completed, int& inRow, int& cost) {
    const auto p = PassManager::Instance().GetRowProgress(stars);
    completed = p.completedRows;
    inRow = p.starsInRow;
    cost = p.rowCost;
  };
  links.allClaimed = [] { return PassManager::Instance().AreAllPrizesClaimed(); };
  links.openWindow = [](PassLinks::Done closed, PassLinks::Done play) { OpenPassWindow(std::move(closed), std::move(play)); };
  links.buildTravelPass = [](Node* parent, PassLinks::Done bought) {
    if (parent) TravelPassItem::Build(parent).SetCloseCallback(std::move(bought));
  };
  links.travelPassOffered = [] {
    const PassManager& pass = PassManager::Instance();
    return pass.IsValid() == 1 && pass.HasBought() == 0;
  };

  WinFeatures& win = WinLinks();
  win.passAddStars = [](int n) { PassManager::Instance().AddStars(n); };
  win.passAllClaimed = [] { return PassManager::Instance().AreAllPrizesClaimed(); };

  // A completion of the pass product once it is held this period is a repeat or a restore.
  auto& services = Services();
  // The handler set before is copied first and then wrapped, so the checks of other products keep
  // working; with none set, other ids give false. A second registration would wrap this handler
  // once more.
  auto earlier = services.specialCommodityHeld;
  services.specialCommodityHeld = [earlier](int commodityId) {
    if (commodityId == PassManager::kProduct) return PassManager::Instance().HasBought() != 0;
    return earlier && earlier(commodityId);
  };
}

namespace pass_chain {

bool CheckPassPrize(std::function<void()> next, const std::function<void()>& refreshHome) {
  PassManager& pass = PassManager::Instance();
  // Goes on for a running pass that is past its end, or whenever a prize is still claimable,
  // whatever IsValid says.
  if (!((pass.IsValid() == 1 && pass.IsPastEnd()) || pass.HasClaimable())) return false;
  pass.RefreshFashionRows();
  // Claiming has to come before CheckExpire and Activate, which end the finished pass and start
  // the next one.
  std::vector<RewardItem> items = PassTotalItems(pass.ClaimAll());
  if (!items.empty()) ShowRewards(std::move(items));
  pass.CheckExpire();
  pass.Activate();
  TravelPassPopManager::Instance().SetAppOpenCount(0);
  const bool opened = OpenPassWindow(std::move(next), nullptr);
  // Runs even if the window did not open, because the claim and the restart above have already
  // changed the pass.
  if (refreshHome) refreshHome();
  return opened;
}

bool CheckPass(std::function<void()> next) {
  if (PassManager::Instance().IsValid() != 1 || !TravelPassPopManager::Instance().ShouldPop()) return false;
  // Starting again from 0 means ten more app starts before ShouldPop can be true again.
  TravelPassPopManager::Instance().SetAppOpenCount(0);
  return OpenPassWindow(std::move(next), nullptr);
}

}  // namespace pass_chain
}  // namespace pf
