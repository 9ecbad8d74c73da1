#include "platform/social/rankings/level_ranking_data_manager.hpp"

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "frame/services/game_events.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void LevelRankingDataManager::Listen() {
  if (listening_.Connected()) return;
  listening_ = game_events::Listen(game_events::kFriendRanksUpdated, [this] { OnFriendRanksUpdated(); });
}

void LevelRankingDataManager::OnFriendRanksUpdated() {
  GameInterfaceManager& receiver = Platform().Receiver();
  const std::vector<FriendRankEntry> friends = receiver.FriendRanks();
  SetFriendRanking(friends);
  // The server lists the player among the friends; the own place is that row's, or after
  // the last friend when the list leaves the player out.
  FriendRankEntry me{receiver.GetFacebookId(), receiver.GetFacebookName(), ProgressManager::Instance().CurrentLevel()};
  int rank = static_cast<int>(friends.size()) + 1;
  for (std::size_t i = 0; i < friends.size(); ++i)
    if (!me.id.empty() && friends[i].id == me.id) {
      rank = static_cast<int>(i) + 1;
      break;
    }
  SetMyEntry(me, rank);
}

void LevelRankingDataManager::SetFriendRanking(const std::vector<FriendRankEntry>& entries) {
  friends_ = entries;
  SavedDate::Write(kKeyReceiveDataTime, Wall().NowUtc());
  Prefs().Save();
  FriendsChanged.Emit();
}

void LevelRankingDataManager::SetMyEntry(const FriendRankEntry& entry, int rank) {
  my_entry_ = entry;
  my_rank_ = rank;
  MyEntryChanged.Emit();
}

void LevelRankingDataManager::ClearData() {
  SavedDate::Write(kKeyReceiveDataTime, SavedDate::kEarliest);
  Prefs().Save();
  friends_.clear();
  my_entry_.reset();
  my_rank_ = 0;
}

}  // namespace pf
