/*
 * Turns the id text of an opened notification into one analytics report. Text that is not a whole
 * number, or an id outside 1 to 11, reports nothing.
 */
#include "platform/native/notifications_manage.hpp"

#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void NotificationsManage::OnNotificationOpened(const std::string& id_text) {
  auto id = ParseWholeNumber(id_text);
  if (!id) return;
  static constexpr const char* kOpenTokens[] = {"notification_star_tournament", "notification_new_player_tip",
                                                "notification_user_enter_game"};
  // Ids start at 1 and the array at 0, so id 3 sends "notification_user_enter_game". The range
  // check must come before the indexing.
  if (*id >= 1 && *id <= 3) {
    bridge_.Native().TrackMilestone(bridge_.Analytics().UnlistedToken(kOpenTokens[*id - 1]));
  } else if (*id >= 4 && *id <= 11) {
    bridge_.Tracking().TrackEvent("push_awake",
                                  TrackingProperties{{"push_id", NotificationIdName(static_cast<NotificationId>(*id))}});
  }
}

}  // namespace pf
