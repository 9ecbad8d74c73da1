/*
 * Takes a Play tap through a chain of checks and offers to the scene load. Play tests for lives
 * and may offer an item pack, TryOfferFreeBooster may offer a free booster, and StartLevel does
 * the actual start. An offer that opens continues the chain from its callback, and one that does
 * not open lets it continue at once. The level and its boosters reach the game scene through
 * GamePlay's static state, which must be written before the scene is loaded.
 */
#include "map/level_start.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "engine/log.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/services/ads_prize.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/buy_live_window.hpp"
#include "map/level_preview_window.hpp"
#include "map/shop_item_1_pop_manager.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/push_level_manager.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// The position is the prize number: 0 rocket, 1 bomb, 2 ball. The number just past the end, 3,
// means extra moves, so adding a booster here moves that prize to 4.
constexpr ItemKind kPrizeBoosters[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                       ItemKind::prop_RandomPosBall};

void SendUnlisted(const char* key) {
  const std::string& token = Platform().Analytics().UnlistedToken(key);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// The offer's answers reach the preview only while it is still showing.
void StartFromPreview(bool paid) {
  LevelPreviewWindow* preview = LevelPreviewWindow::Instance();
  // Nothing starts if the player has left the preview meanwhile; the pointer is used only after
  // this check.
  if (!LevelPreviewWindow::Showing()) return;
  if (paid) LevelStart::PlayLevel(preview->GetLevel(), preview->GetPropList());
  else LevelStart::StartLevel(preview->GetLevel(), preview->GetPropList());
}

}  // namespace

bool LevelStart::HasLives() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  // Brings the lives up to date before they are read. A running infinite life passes even with 0
  // lives.
  data.RefreshLives();
  return data.IsInfiniteLifeRunning() || data.Inventory().lives > 0;
}

void LevelStart::Play(LevelPreviewWindow& preview) {
  if (preview.Starting() || LevelManager::Instance().Switching()) return;
  if (!HasLives()) {
    // Nothing is written; the preview stays beneath the lives window.
    PanelHelper::Instance().OpenWindow(BuyLiveWindow::kType, [](Node*) {});
    return;
  }
  // Set only after the lives check, so a player who had none can tap Play again after getting
  // some.
  preview.MarkStarting();
  auto& pack = ShopItem_1_PopManager::Instance();
  // The pack is considered only below the gold limit and when its manager agrees; otherwise the
  // chain goes straight on.
  if (PlayerDataManager::Instance().Inventory().gold >= ShopItem_1_PopManager::kEnoughGold || !pack.ShouldPop()) {
    TryOfferFreeBooster();
    return;
  }
  // The offer counts as shown even when no pack window can open.
  pack.SetLastLevelId(ProgressManager::Instance().CurrentLevel());
  // True means the pack window took over and its callback continues; false continues right here.
  // Only one of the two paths should run, or the next offer would come twice.
  if (!OfferItemPack(ShopItem_1_PopManager::kCommodity, [] {
        if (LevelPreviewWindow::Showing()) TryOfferFreeBooster();
      }))
    TryOfferFreeBooster();
}

void LevelStart::TryOfferFreeBooster() {
  const bool offered = OfferFreeBoosterBefore([] { StartFromPreview(false); }, [] { StartFromPreview(true); });
  if (!offered && LevelPreviewWindow::Showing())
    StartLevel(LevelPreviewWindow::Instance()->GetLevel(), LevelPreviewWindow::Instance()->GetPropList());
}

int LevelStart::StreakWins() {
  const PushLevelManager& streak = PushLevelManager::Instance();
  // A closed streak event counts as no wins, and a negative count is raised to 0.
  return streak.IsOpen() ? std::max(0, streak.WinCount()) : 0;
}

// Gives a zero-based crown index, or -1 for none: 0 wins give -1, 1 gives 0, 2 gives 1, and 3 or
// more give 2.
int LevelStart::StreakCrown(int wins) { return wins < 1 ? -1 : std::min(wins, 3) - 1; }

int LevelStart::StreakBombs(const LevelInfo& level) {
  // Streak bombs go only to the player's current normal level, so replaying an earlier one brings
  // none.
  if (level.kind != LevelKind::normal || level.levelIndex != ProgressManager::Instance().CurrentLevel()) return 0;
  return std::min(StreakWins(), kMaxStreakBombs);
}

void LevelStart::StartLevel(const LevelInfo& level, const std::vector<PropSelectInfo>& props, int prize) {
  if (LevelManager::Instance().Switching()) return;  // one scene switch per start
  GameStatus& status = GamePlay::mGameStatus;
  // The status is static and outlives a level, so the boosters of the last start are removed
  // first.
  status.chosenBoosters.clear();
  status.startExtraMoves = 0;  // a prize of an earlier start never carries over
  for (const PropSelectInfo& p : props)
    if (p.chosen) status.chosenBoosters.push_back({int(p.kind), false, false});
  // Prize 1 adds a bomb, prize 3 gives the extra moves, and any other number outside 0 to 3 gives
  // nothing.
  if (prize >= 0 && prize < int(std::size(kPrizeBoosters)))
    status.chosenBoosters.push_back({int(kPrizeBoosters[prize]), true, false});
  else if (prize == int(std::size(kPrizeBoosters)))
    status.startExtraMoves = kPrizeExtraMoves;
  // Adds one entry per bomb, so a result of 2 appends two. They come on top of a bomb the player
  // chose or won.
  for (int i = StreakBombs(level); i > 0; --i)
    status.chosenBoosters.push_back({int(ItemKind::prop_RandomPosBomb), true, true});
  GamePlay::mLevelInfo = level;
  // Other kinds leave the map's from and to levels as they were.
  if (level.kind == LevelKind::normal) status.mapFromLevel = status.mapToLevel = level.levelIndex;
  LevelManager::Instance().LoadScene(SceneId::Main, SceneId::GamePlay);
}

void LevelStart::PlayLevel(const LevelInfo& level, const std::vector<PropSelectInfo>& props) {
  SendUnlisted("preview_free_booster_paid");
  StartLevel(level, props, RollAdsPrizeType());
}

}  // namespace pf
