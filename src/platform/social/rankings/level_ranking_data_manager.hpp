#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"
#include "frame/singleton.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/social/rankings/level_ranking_entry.hpp"

namespace pf {

// The friends' level ranking: the friends' rows of the last rank-list reply ordered by level,
// highest first, with the player's own row merged in (its level always the current one). The
// callback receiver fills its friend list and raises FriendRanksUpdated; this keeps that list
// as it came and as the ranking screens show it.
class LevelRankingDataManager : public Singleton<LevelRankingDataManager> {
 public:
  static constexpr const char* kKeyReceiveDataTime = "wisp_KeyReceiveDataTime";
  static constexpr int kRequestSeconds = 120;
  static constexpr float kRowHeight = 125;
  // The server sends at most this many friends: an own row below them keeps the server's place.
  static constexpr int kServerFriends = 50;
  static constexpr UnixSeconds kNeverRequested = -62135596800;  // 0001-01-01

  // Listens to the process's receiver: its friend lists and its logins.
  void Listen();
  // Logged in and more than 120 s after the last request: asks the server for the friends'
  // ranking and empties the rows until the answer.
  void RequestRanking();
  // Reads the receiver's friend list and the player's own row.
  void OnFriendRanksUpdated();
  void SetFriendRanking(const std::vector<FriendRankEntry>& entries);
  // `place` is the server's, counted from 1 (0: the server does not know the player).
  void SetMyEntry(const FriendRankEntry& entry, int place);
  // Forgets the ranking, so the next request goes out at once (a login).
  void ClearData();

  // The rows as the screens show them.
  const std::vector<LevelRankingEntry>& Entries() const { return entries_; }
  const LevelRankingEntry* MyEntry() const;
  float MyRowOffset() const { return my_row_offset_; }
  UnixSeconds LastRequestTime() const { return last_request_; }

  // The reply as it came, for the player rankings panel.
  const std::vector<FriendRankEntry>& Friends() const { return friends_; }
  const std::optional<FriendRankEntry>& SelfEntry() const { return self_entry_; }
  int MyRank() const { return my_rank_; }

  // A request went out (the screens show their loading mark).
  Signal<> RequestSent;
  // The rows changed (the screens redraw and hide their loading mark).
  Signal<> Changed;
  // Runs after each change of the friends' rows, then after each change of the own entry.
  Signal<> FriendsChanged;
  Signal<> MyEntryChanged;
  // Runs after ClearData.
  Signal<> Cleared;

 private:
  friend class Singleton<LevelRankingDataManager>;
  LevelRankingDataManager() = default;
  void MergeMyEntry();
  void Sort();
  int OwnIndex() const;

  std::vector<LevelRankingEntry> entries_;
  std::optional<LevelRankingEntry> my_;
  int my_index_ = -1;
  float my_row_offset_ = 0;
  UnixSeconds last_request_ = kNeverRequested;

  std::vector<FriendRankEntry> friends_;
  std::optional<FriendRankEntry> self_entry_;
  int my_rank_ = 0;
  Subscription listening_, logged_in_;
};

}  // namespace pf
