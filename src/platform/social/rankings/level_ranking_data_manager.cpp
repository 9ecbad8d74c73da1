#include "platform/social/rankings/level_ranking_data_manager.hpp"

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {

void LevelRankingDataManager::Listen() {
  GameInterfaceManager& receiver = Platform().Receiver();
  listening_ = receiver.FriendRanksUpdated.Connect([this] { OnFriendRanksUpdated(); });
  // A login (of this or another account) forgets the last account's ranking.
  logged_in_ = receiver.LoggedIn.Connect([this] { ClearData(); });
}

void LevelRankingDataManager::OnFriendRanksUpdated() {
  GameInterfaceManager& receiver = Platform().Receiver();
  SetFriendRanking(receiver.FriendRanks());
  SetMyEntry(receiver.SelfRank(), receiver.SelfRankPlace());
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
  Cleared.Emit();
}

}  // namespace pf
