/*
 * Registers the reward and bonus level windows and fills the FeatureLinks hooks through which
 * other features reach them. The level functions look a bonus level up by index in
 * GoldLevelManager and take IsLocked to mean still to win. The coin flight and the coin credit
 * call their callback at once when there is nothing to show, so the caller's chain of steps goes
 * on.
 */
#include "level_ui/special_windows.hpp"

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/gift_box_in_game_windows.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "level_ui/gold_level_victory_window.hpp"
#include "level_ui/item_get_window.hpp"
#include "level_ui/multi_item_get_window.hpp"
#include "level_ui/no_pet_level_preview_window.hpp"
#include "level_ui/no_pet_replay_window.hpp"
#include "level_ui/prop_collect_window.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"

namespace pf {

void RegisterSpecialWindows() {
  PropCollectWindow::RegisterWindow();
  MultiItemGetWindow::RegisterWindow();
  ItemGetWindow::RegisterWindow();
  GoldLevelVictoryWindow::RegisterWindow();
  NoPetLevelPreviewWindow::RegisterWindow();
  NoPetReplayWindow::RegisterWindows();
  GiftBoxInGameToCoinWindow::RegisterWindow();
  TimeLimitedLevelGamingWindow::RegisterWindow();
  FeatureLinks& links = Links();
  links.showRewards = [](std::vector<RewardItem> rewards, FeatureLinks::Done closed) {
    MultiItemGetWindow::Open(std::move(rewards), std::move(closed));
  };
  links.showItemGet = [](RewardItem reward, FeatureLinks::Done closed) {
    ItemGetWindow::Open(std::move(reward), std::move(closed));
  };
  links.playSpecialLevel = OpenGoldLevelPreview;
  links.goldLevel = GoldLevelRecord;
  links.creditSpecialLevelCoins = CreditGoldLevelCoins;
  // Takes a number of icons, not of coins: nothing is divided by 5 here, unlike in
  // reward_pop_up::FlyCoins.
  links.flyCoins = [](float x, float y, int icons, FeatureLinks::Done landed) {
    PropCollectWindow* overlay = PropCollectWindow::Instance();
    if (!overlay) {
      if (landed) landed();
      return;
    }
    overlay->ShowCollect({x, y}, icons, std::move(landed));
  };
  links.coinsInFlight = [] {
    const PropCollectWindow* overlay = PropCollectWindow::Instance();
    return overlay ? overlay->PendingCount() : 0;
  };
}

bool OpenGoldLevelPreview(int levelIndex) {
  GoldLevelManager& gold = GoldLevelManager::Instance();
  const LevelInfo* level = gold.GetLevel(levelIndex);
  // A level already won is refused here, as is any index without a bonus level.
  if (!level || !gold.IsLocked(levelIndex) || !gold.IsOpen()) return false;
  // The preview gets this copy, not the manager's own record; the lambda refers to it, so it must
  // outlive the OpenWindow call.
  const LevelInfo chosen = *level;
  return PanelHelper::Instance().OpenWindow(NoPetLevelPreviewWindow::kType, [&chosen](Node* w) {
    if (auto* preview = w ? w->GetComponent<NoPetLevelPreviewWindow>() : nullptr) preview->SetLevel(chosen);
  });
}

std::optional<LevelInfo> GoldLevelRecord(int levelIndex) {
  const GoldLevelManager& gold = GoldLevelManager::Instance();
  const LevelInfo* level = gold.GetLevel(levelIndex);
  if (!level) return std::nullopt;
  // The stars are set on a copy, which leaves the manager's record as it is.
  LevelInfo record = *level;
  // Won is what the prize marker says; the bonus level's end screen always gives three stars.
  record.stars = gold.IsLocked(levelIndex) ? 0 : 3;
  return record;
}

void CreditGoldLevelCoins(std::function<void()> next) {
  const int sum = GoldLevelManager::Instance().CreditCoins();
  // A sum of 0 means no coins were waiting, so no pop-up opens and the next step follows directly.
  if (sum < 1) {
    if (next) next();
    return;
  }
  RewardItem coins;
  coins.Kind = ItemKind::gold;
  coins.Count = sum;
  coins.IconName = "qox_shopItem_Coin";
  coins.Text = std::to_string(sum);
  ShowRewards({coins}, std::move(next));
}

}  // namespace pf
