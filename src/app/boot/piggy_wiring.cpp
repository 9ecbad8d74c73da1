/*
 * Stores callbacks that other parts of the game run later: a start-up step loads the manager, the
 * map's refresh keeps its state current, and a purchase, a map entry or a token flight reaches it
 * through a hook. The callbacks look up the manager and the home window when they run, so they
 * hold no window that may have closed since.
 */
#include "app/boot/piggy_wiring.hpp"

#include "engine/scene/node.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/piggy_links.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "player/player_services.hpp"
#include "rewards/piggy/piggy_bank_collect_object.hpp"
#include "rewards/piggy/piggy_bank_entry.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf {
namespace {

constexpr int kRefreshRow = 18;
constexpr int kPiggyBankStep = 34;

// The home screen's token, made the first time it flies.
PiggyBankCollectObject* HomeToken(MainWindow& home) {
  Node& root = home.GetNode();
  if (Node* n = root.FindDeep("PiggyCollectObject")) return n->GetComponent<PiggyBankCollectObject>();
  return PiggyBankCollectObject::Build(root, root.FindDeep("ButtonPiggyBank"), [] {
    if (MainWindow::Instance) MainWindow::Instance->PlayPiggyArrival();
  });
}

}  // namespace

void RegisterPiggyBankFeature() {
  RegisterPiggyBank();
  StartupSteps::Add("PiggyBankManager.Load", [] { PiggyBankManager::Instance().Load(); });
  auto& services = Services();
  // The handler installed earlier is kept and gets the other product ids; a plain assignment would
  // cut it off.
  auto earlier = services.onSpecialCommodity;
  services.onSpecialCommodity = [earlier](int commodityId) {
    if (commodityId == PiggyBankManager::kProduct) OnPiggyBankPurchased();
    else if (earlier) earlier(commodityId);
  };
  MapRefreshTable::Fill(kRefreshRow, [] {
    PiggyBankManager::Instance().CheckExpire();
    PiggyBankManager::Instance().Activate();
  });
  EntryPopupChain::SetCheck(kPiggyBankStep, [](EntryPopupChain::Next next) { return CheckPiggyBank(std::move(next)); });
  PiggyEntry().flyTokenHome = [](Vec2 from, PiggyLinks::Done done) {
    MainWindow* home = MainWindow::Instance;
    // With no active home screen there is no token to fly, so done runs at once and the caller's
    // sequence still goes on.
    PiggyBankCollectObject* token = home && home->GetNode().ActiveInHierarchy() ? HomeToken(*home) : nullptr;
    if (!token) {
      if (done) done();
      return;
    }
    token->GetNode().SetWorldPosition(from);
    token->GetNode().SetActive(true);
    token->FlyToPiggyButton(std::move(done));
  };
}

}  // namespace pf
