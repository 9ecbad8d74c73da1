/*
 * Builds the cup board from the saved files, the server's answer and the player's own record.
 * LoadSaved and SetRanking both refill entries_ and my_, then leave it to MergeMyEntry to put the
 * own row in, sort, number the rows and give strangers their looks. my_index_ is the own row's
 * index in entries_, or -1, and has to be reset whenever entries_ is refilled.
 */
#include "competitions/leaderboards/cup_ranking_data_manager.hpp"

#include <algorithm>
#include <set>

#include "competitions/leaderboards/activity_board.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/ranking_files.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "frame/hash/md5.hpp"
#include "platform/cloud/cloud_record_parsing.hpp"

namespace pf {

int CupRankingDataManager::IdHash(const std::string& id) {
  if (id.empty()) return 0;
  int sum = 0;
  for (uint8_t b : Md5(id)) sum += b;
  return sum;
}

const RankingEntry* CupRankingDataManager::MyEntry() const {
  if (my_index_ >= 0 && my_index_ < static_cast<int>(entries_.size())) return &entries_[my_index_];
  return my_ ? &*my_ : nullptr;
}

void CupRankingDataManager::LoadSaved() {
  ranking_files::ReadList(ranking_files::PathOf(kListFile), ranking_files::RowLayout::Cups, entries_);
  // A stale index would make the merge copy some list row over the own record read on the next
  // line.
  my_index_ = -1;
  ranking_files::ReadOwnRow(ranking_files::PathOf(kOwnFile), my_);
  MergeMyEntry();
}

void CupRankingDataManager::RequestRanking() {
  if (!RequestPending) return;
  RequestPending = false;
  if (Leaderboards().pullCups) Leaderboards().pullCups();
  RequestSent.Emit();
}

void CupRankingDataManager::OnRankingReceived(const std::string& text) {
  if (text.empty()) return;
  auto answer = ParseCupRankingReply(text);
  if (!answer) return;
  const LeaderboardSources& s = Leaderboards();
  const bool loggedIn = s.LoggedIn();
  const std::string myFb = loggedIn ? LeaderboardSources::Ask(s.facebookId) : std::string();
  const std::string myDevice = loggedIn ? std::string() : LeaderboardSources::Ask(s.deviceId);
  int cups = std::max(0, LeaderboardSources::Ask(s.cupCount));
  const int localCups = cups;
  // The higher count wins: with 7 cups here, an own row of 5 is raised to 7, while one of 9 lifts
  // the count to 9, which then goes to setCupCount.
  for (CupRankingRow& row : answer->list) {
    row.cups = std::max(0, row.cups);
    // Empty ids are ruled out first, because the login state leaves either myFb or myDevice empty,
    // and that would match rows without an id.
    const bool mine = (!row.fbid.empty() && row.fbid == myFb) ||
                      (!row.devicesid.empty() && row.devicesid != "null" && row.devicesid == myDevice);
    if (!mine) continue;
    if (row.cups < cups) row.cups = cups;
    else cups = row.cups;
  }
  if (cups > localCups && s.setCupCount) s.setCupCount(cups);
  SetRanking(answer->list, cups, answer->rank);
}

void CupRankingDataManager::SetRanking(const std::vector<CupRankingRow>& rows, int cups, int place) {
  const LeaderboardSources& s = Leaderboards();
  entries_.clear();
  std::set<std::string> seen;
  for (std::size_t i = 0; i < rows.size() && entries_.size() < ActivityBoard::kMaxServerRows; ++i) {
    const CupRankingRow& row = rows[i];
    std::string id = !row.fbid.empty() ? row.fbid : row.devicesid;
    // The row at index 3 becomes "row:3", so several rows without an id do not fall to the
    // duplicate check below.
    if (id.empty() || id == "null") id = kAnonymousPrefix + std::to_string(i);
    if (!seen.insert(id).second) continue;
    entries_.emplace_back(0, id, CleanName(row.name), std::max(0, row.cups));
  }
  if (!my_) my_.emplace();
  my_->Score = std::max(0, cups);
  // The server counts places from 1 (0: it does not know the player); rows count from 0.
  my_->Rank = place >= 1 ? place - 1 : -1;
  // With ServerPlace dropped, the merge takes the fresh Rank as the reported place.
  my_->ServerPlace = -1;
  SetOwnIdentity(*my_, s);
  my_index_ = -1;
  MergeMyEntry();
  Changed.Emit();
  Save();
}

void CupRankingDataManager::MergeMyEntry() {
  my_row_offset_ = 0;
  if (my_index_ >= 0 && my_index_ < static_cast<int>(entries_.size())) my_ = entries_[my_index_];
  my_index_ = -1;
  int place = -1;
  if (my_ && !my_->Id.empty()) {
    // Taken before the loop below overwrites both fields. A server place of 57 arrives as Rank 56;
    // behind 50 listed rows the own row lands at index 50 and, as 56 > 50, keeps 56 as its
    // ServerPlace, where the next merge finds it.
    place = my_->ServerPlace >= 0 ? my_->ServerPlace : my_->Rank;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const RankingEntry& e) { return e.Id == my_->Id; });
    if (it == entries_.end() && my_->Score >= 1) entries_.push_back(*my_);
  }
  // Ties keep their order, so an own row just appended goes below others with the same score.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const RankingEntry& a, const RankingEntry& b) { return a.Score > b.Score; });
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].Rank = static_cast<int32_t>(i);
    entries_[i].ServerPlace = -1;
    if (my_ && !my_->Id.empty() && my_index_ < 0 && entries_[i].Id == my_->Id) my_index_ = static_cast<int>(i);
  }
  // Rank stays the index (a restored own row would otherwise show place 0); the server's place
  // is shown only for an own row standing last, below the rows it listed, when that place lies
  // further down than the index.
  if (my_index_ >= 0 && my_index_ == static_cast<int>(entries_.size()) - 1 && place > my_index_)
    entries_[my_index_].ServerPlace = place;
  if (my_index_ >= 0) my_row_offset_ = static_cast<float>(my_index_) * kRowHeight;
  GiveStrangersLooks();
  if (my_index_ >= 0) my_ = entries_[my_index_];
}

// The Cups file layout holds neither avatar nor display name, so both are worked out again on each
// merge. A hash of 100 gives 100 % 9 = 1, "random-avatar-1".
void CupRankingDataManager::GiveStrangersLooks() {
  for (RankingEntry& e : entries_) {
    if (!IsAnonymousId(e.Id) && !e.Name.empty()) continue;
    const int h = IdHash(e.Id);
    e.Avatar = std::string(ActivityBoard::kAvatarPrefix) + std::to_string(h % ActivityBoard::kAvatarCount);
    e.DisplayName = RandomNameManager::Instance().GetNameByIndex(h);
  }
}

// Writing the shown place as the rank lets the next LoadSaved restore a server place below the
// list.
void CupRankingDataManager::Save() {
  ranking_files::WriteList(ranking_files::PathOf(kListFile), ranking_files::RowLayout::Cups, entries_);
  if (const RankingEntry* me = MyEntry())
    ranking_files::WriteOwnRow(ranking_files::PathOf(kOwnFile), me->Id, me->Name, me->Score, ShownPlace(*me));
}

}  // namespace pf
