#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/signal.hpp"
#include "frame/singleton.hpp"
#include "platform/native/game_interface_manager.hpp"

namespace pf {

// The friends level ranking as the last rank-list reply gave it: the friends' rows and the
// player's own entry with its place. The callback receiver fills its friend list and raises
// FriendRanksUpdated; this keeps that as the ranking and tells the ranking panels.
class LevelRankingDataManager : public Singleton<LevelRankingDataManager> {
 public:
  static constexpr const char* kKeyReceiveDataTime = "wisp_KeyReceiveDataTime";

  // Listens to the process's receiver: its friend lists and its logins.
  void Listen();
  // Reads the receiver's friend list and the player's identity.
  void OnFriendRanksUpdated();
  void SetFriendRanking(const std::vector<FriendRankEntry>& entries);
  // `rank` is 1-based.
  void SetMyEntry(const FriendRankEntry& entry, int rank);
  // Forgets the ranking and its receive time (a logout).
  void ClearData();

  const std::vector<FriendRankEntry>& Friends() const { return friends_; }
  const std::optional<FriendRankEntry>& MyEntry() const { return my_entry_; }
  int MyRank() const { return my_rank_; }

  // Runs after each change of the friends' rows, then after each change of the own entry.
  Signal<> FriendsChanged;
  Signal<> MyEntryChanged;
  // Runs after ClearData.
  Signal<> Cleared;

 private:
  friend class Singleton<LevelRankingDataManager>;
  LevelRankingDataManager() = default;

  std::vector<FriendRankEntry> friends_;
  std::optional<FriendRankEntry> my_entry_;
  int my_rank_ = 0;
  Subscription listening_, logged_in_;
};

}  // namespace pf
