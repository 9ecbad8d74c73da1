/*
 * Keeps two counters per local day in preferences, videos watched and starts of the app, and
 * reports milestones from them for players who have paid. Load comes first: it restores both, lets
 * CheckReset zero them on a new day, and then counts the present start.
 */
#include "platform/analytics/cash_user_video_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kCountKey = "zvk_KeyCount_CashUserVideoManager";
constexpr const char* kLastResetKey = "zvk_KeyLastResetTime_CashUserVideoManager";
constexpr const char* kAppOpenKey = "zvk_KeyAppOpenCount_CashUserVideoManager";
// A lifetime purchase total above this makes a paying player.
constexpr double kPayingPlayerCash = 0.1;
}  // namespace

bool CashUserVideoManager::IsPayingPlayer() const { return bridge_.Host().lifetimePurchases() > kPayingPlayerCash; }

void CashUserVideoManager::Load() {
  count_ = Prefs().GetInt(kCountKey);
  last_reset_time_ = SavedDate::Read(kLastResetKey);
  app_open_count_ = Prefs().GetInt(kAppOpenKey);
  CheckReset();
  // Counted after the reset, so the first start of a day gives 1 and is the one that can be
  // reported.
  ++app_open_count_;
  Prefs().SetInt(kAppOpenKey, app_open_count_);
  Prefs().Save();
  if (app_open_count_ == 1 && IsPayingPlayer())
    bridge_.Native().TrackMilestone(bridge_.Analytics().TokenFor("1_stargame_payplayer_act"));
}

void CashUserVideoManager::CheckReset() {
  UnixSeconds now = Wall().NowUtc();
  if (SavedDate::SameLocalDay(now, last_reset_time_)) return;
  last_reset_time_ = now;
  SavedDate::Write(kLastResetKey, now);
  count_ = app_open_count_ = 0;
  Prefs().SetInt(kCountKey, 0);
  Prefs().SetInt(kAppOpenKey, 0);
  Prefs().Save();
}

void CashUserVideoManager::AddCount() {
  CheckReset();
  ++count_;
  Prefs().SetInt(kCountKey, count_);
  Prefs().Save();
  // The count is kept for everyone; only the report is limited, to counts 1 to 10 of paying
  // players.
  if (!IsPayingPlayer() || count_ > 10) return;
  // The third video's milestone stands for the fourth as well: there is no x4.
  int n = count_ == 4 ? 3 : count_;
  bridge_.Native().TrackMilestone(
      bridge_.Analytics().TokenFor("1_watch_videox" + std::to_string(n) + "_payplayer_act"));
}

}  // namespace pf
