#include "level_ui/goal_tips_manager.hpp"

#include "board/core/game_play.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/platform_bridge.hpp"
#include "player/reward_item.hpp"

namespace pf {
namespace {
constexpr int kExtraMovesPrize = 3;
constexpr int kStartExtraMoves = 3;
}  // namespace

void GoalTipsManager::Load() { totalCount_ = Prefs().GetInt(kTotalCountKey, 0); }

void GoalTipsManager::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  SendVideoCountMilestone(kEventPrefix, n);
}

bool IsVideoCountMilestone(int n) { return n == 1 || n == 3 || n == 5 || n == 10; }

void SendVideoCountMilestone(const char* prefix, int n) {
  if (IsVideoCountMilestone(n)) Platform().Analytics().TrackAttributionAndDesignEvent(prefix + std::to_string(n));
}

void GrantAdsPrize(int prize) {
  GameStatus& s = GamePlay::mGameStatus;
  static constexpr ItemKind kKinds[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                        ItemKind::prop_RandomPosBall};
  if (prize >= 0 && prize < 3) s.chosenBoosters.push_back({int(kKinds[prize]), true, false});
  else s.startExtraMoves = kStartExtraMoves;
}

}  // namespace pf
