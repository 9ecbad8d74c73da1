#include "platform/social/rankings/level_ranking_data_manager.hpp"

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace {

bool LoggedIn() {
  NativeBridge& native = Platform().Native();
  return native.HasLoginFacebook() || native.HasLoginOtherAccount();
}

}  // namespace

void LevelRankingDataManager::Listen() {
  GameInterfaceManager& receiver = Platform().Receiver();
  listening_ = receiver.FriendRanksUpdated.Connect([this] { OnFriendRanksUpdated(); });
  // A login (of this or another account) forgets the last account's ranking.
  logged_in_ = receiver.LoggedIn.Connect([this] { ClearData(); });
}

void LevelRankingDataManager::RequestRanking() {
  if (!LoggedIn()) return;
  const UnixSeconds now = Wall().NowUtc();
  if (now - last_request_ <= kRequestSeconds) return;
  last_request_ = now;
  Platform().Receiver().ClearFriendRanks();
  Platform().Native().RequestFriendRankList();
  entries_.clear();
  my_.reset();
  my_index_ = -1;
  my_row_offset_ = 0;
  RequestSent.Emit();
}

void LevelRankingDataManager::OnFriendRanksUpdated() {
  GameInterfaceManager& receiver = Platform().Receiver();
  SetFriendRanking(receiver.FriendRanks());
  SetMyEntry(receiver.SelfRank(), receiver.SelfRankPlace());
}

void LevelRankingDataManager::SetFriendRanking(const std::vector<FriendRankEntry>& entries) {
  friends_ = entries;
  entries_.clear();
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries_.push_back({static_cast<int>(i), entries[i].id, entries[i].name, entries[i].score});
  // The own row of an earlier reply is placed again among the new friends.
  MergeMyEntry();
  SavedDate::Write(kKeyReceiveDataTime, Wall().NowUtc());
  Prefs().Save();
  FriendsChanged.Emit();
  Changed.Emit();
}

void LevelRankingDataManager::SetMyEntry(const FriendRankEntry& entry, int place) {
  self_entry_ = entry;
  my_rank_ = place;
  if (const LevelRankingEntry* mine = MyEntry()) my_ = *mine;
  if (!my_) my_.emplace();
  my_->rankIndex = place >= 1 ? place - 1 : -1;
  my_->id = entry.id;
  my_->name = entry.name;
  my_->score = entry.score;
  my_index_ = -1;
  MergeMyEntry();
  MyEntryChanged.Emit();
  Changed.Emit();
}

void LevelRankingDataManager::ClearData() {
  SavedDate::Write(kKeyReceiveDataTime, SavedDate::kEarliest);
  Prefs().Save();
  entries_.clear();
  my_.reset();
  my_index_ = -1;
  my_row_offset_ = 0;
  last_request_ = kNeverRequested;
  friends_.clear();
  self_entry_.reset();
  my_rank_ = 0;
  Cleared.Emit();
  Changed.Emit();
}

const LevelRankingEntry* LevelRankingDataManager::MyEntry() const {
  if (my_index_ >= 0 && my_index_ < static_cast<int>(entries_.size())) return &entries_[my_index_];
  return my_ ? &*my_ : nullptr;
}

int LevelRankingDataManager::OwnIndex() const {
  if (!my_ || my_->id.empty()) return -1;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == my_->id) return static_cast<int>(i);
  return -1;
}

void LevelRankingDataManager::MergeMyEntry() {
  my_row_offset_ = 0;
  // Nothing matches on an empty id, and a row without one is nobody's.
  if (my_ && !my_->id.empty() && OwnIndex() < 0) entries_.push_back(*my_);
  Sort();
}

void LevelRankingDataManager::Sort() {
  int own = OwnIndex();
  if (own >= 0) entries_[own].score = OwnLevelRankingScore();
  const int count = static_cast<int>(entries_.size());
  // Below the 50 friends the server sends, the own row keeps the server's place: its index would
  // claim a place it does not hold.
  const int kept = own >= 0 && own == count - 1 && count > kServerFriends ? my_->rankIndex : -1;
  // Neighbours swap only when the upper one is strictly lower: equal levels keep their order.
  for (int pass = 0; pass + 1 < count; ++pass)
    for (int i = 0; i + 1 < count - pass; ++i)
      if (entries_[i].score < entries_[i + 1].score) std::swap(entries_[i], entries_[i + 1]);
  for (int i = 0; i < count; ++i) entries_[i].rankIndex = i;
  own = OwnIndex();
  if (kept >= 0 && own == count - 1) entries_[own].rankIndex = kept;
  my_index_ = own;
  if (own >= 0) {
    my_row_offset_ = static_cast<float>(own) * kRowHeight;
    my_ = entries_[own];
  }
}

int OwnLevelRankingScore() { return ProgressManager::Instance().CurrentLevel(); }

}  // namespace pf
