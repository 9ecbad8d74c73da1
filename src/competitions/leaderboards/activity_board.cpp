/*
 * Merges the ranking server's answers into the rows kept on the device and, on simulated boards,
 * lets the scores shown for rivals climb towards their real ones. OnRankingReceived is the main
 * path: clean the rows, match them by id, rebuild the own row, merge, grow, sort, announce, save.
 * Score is the real value; ShownScore decides the order. The player's row lives both in entries_
 * at my_index_ and as the copy my_, and the list row wins. So SyncMyEntry has to run before
 * entries_ is thinned or reordered, and my_index_ has to be reset or looked up again afterwards.
 */
#include "competitions/leaderboards/activity_board.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/ranking_files.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "engine/json_text.hpp"
#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"

namespace pf {

namespace {

// Length of the UTF-8 sequence led by `c`, 1 for a stray byte.
std::size_t SequenceLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

void SetOwnIdentity(RankingEntry& own, const LeaderboardSources& s) {
  if (s.LoggedIn()) {
    own.Id = LeaderboardSources::Ask(s.facebookId);
    own.Name = LeaderboardSources::Ask(s.facebookName);
    own.Avatar.clear();
    own.DisplayName.clear();
  } else {
    const std::string me = LeaderboardSources::Ask(s.meText);
    // Without a text for "me" the previous names stay, so the row is not blanked.
    if (!me.empty()) own.Name = own.DisplayName = me;
    own.Id = LeaderboardSources::Ask(s.deviceId);
    own.Avatar = std::string(ActivityBoard::kAvatarPrefix) + "0";
  }
}

// The limit counts characters, not bytes: each step jumps over a whole sequence, so the cut cannot
// fall inside a multi-byte character. Invalid UTF-8 gives an empty name, which OnRankingReceived
// replaces with a random one if the row has no shown name.
std::string CleanName(const std::string& name) {
  if (!IsValidUtf8(name)) return {};
  std::size_t pos = 0, chars = 0;
  while (pos < name.size() && chars < kMaxNameChars) {
    pos += SequenceLength(static_cast<unsigned char>(name[pos]));
    ++chars;
  }
  return name.substr(0, std::min(pos, name.size()));
}

bool IsAnonymousId(const std::string& id) {
  return id.size() == 32 || id.size() == 36 || id.rfind(kAnonymousPrefix, 0) == 0;
}

std::vector<RankField> CleanServerRows(const std::vector<RankField>& rows, const std::string& ownId, int place,
                                       std::size_t cap) {
  std::vector<RankField> out;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < rows.size() && out.size() < cap; ++i) {
    RankField r = rows[i];
    // The server counts its places from 1 in the order of its list and keeps the ids of
    // players who are not logged in to itself: the row at the player's place is the player's.
    if (place >= 1 && static_cast<std::size_t>(place) == i + 1 && !ownId.empty() && r.fbid.empty()) r.fbid = ownId;
    // Without an id the place in the answer is the only handle; it keeps a row's simulated
    // score while the server's order holds.
    if (r.fbid.empty()) r.fbid = kAnonymousPrefix + std::to_string(i);
    // The first row with an id wins and later ones are dropped. This has to follow both fill-ins
    // above, so that filled-in ids are checked for duplicates too. The cap counts rows kept, not
    // rows read.
    if (!seen.insert(r.fbid).second) continue;
    r.fbname = CleanName(r.fbname);
    r.score = std::max(0, r.score);
    out.push_back(std::move(r));
  }
  return out;
}

int ActivityBoard::GrowthStep(UnixSeconds lastReceive, UnixSeconds now) {
  if (lastReceive == SavedDate::kEarliest) return 1;
  // Whole hours only: 45 minutes give 0 and so step 1, 90 minutes give 1 and so step 1 * 2 + 5 =
  // 7. A clock set back gives a result below 1 and also ends in step 1. The cap is applied before
  // the cast to int.
  const long long hours = std::min<long long>((now - lastReceive) / 3600, kMaxGrowthHours);
  if (hours < 1) return 1;
  return static_cast<int>(hours) * 2 + 5;
}

std::string ActivityBoard::RandomAvatar() {
  return kAvatarPrefix + std::to_string(Leaderboards().RandomBelow(kAvatarCount));
}

int ActivityBoard::Progress() const {
  const LeaderboardSources& s = Leaderboards();
  // Every type other than star reads the bell progress; a negative answer counts as 0.
  return std::max(0, LeaderboardSources::Ask(config_.type == ERankingType::star ? s.starProgress : s.bellProgress));
}

int ActivityBoard::IndexOf(const std::string& id) const {
  if (id.empty()) return -1;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Id == id) return static_cast<int>(i);
  return -1;
}

const RankingEntry* ActivityBoard::MyEntry() const {
  if (my_index_ >= 0 && my_index_ < static_cast<int>(entries_.size())) return &entries_[my_index_];
  return my_ ? &*my_ : nullptr;
}

void ActivityBoard::SyncMyEntry() {
  if (my_index_ >= 0 && my_index_ < static_cast<int>(entries_.size())) my_ = entries_[my_index_];
}

void ActivityBoard::LoadSaved() {
  receive_time_ = SavedDate::Read(config_.receiveKey);
  ranking_files::ReadList(ranking_files::PathOf(config_.listFile), ranking_files::RowLayout::Full, entries_);
  // An index from the previous list would make MergeMyEntry copy an unrelated row over the own
  // record just read.
  my_index_ = -1;
  ranking_files::ReadOwnRow(ranking_files::PathOf(config_.ownFile), my_);
  if (my_ && config_.marksMe) my_->IsMe = !Leaderboards().LoggedIn();
  MergeMyEntry(true);
}

void ActivityBoard::RequestRanking() {
  if (!RequestPending) return;
  // Cleared before the pull, so a second call made while it runs returns at once.
  RequestPending = false;
  const LeaderboardSources& s = Leaderboards();
  if (s.pullActivity) s.pullActivity(LeaderboardSources::Ask(s.currentLevel), config_.type);
  RequestSent.Emit();
}

void ActivityBoard::BuildMyEntry(int place) {
  SyncMyEntry();
  if (!my_) my_.emplace();
  const LeaderboardSources& s = Leaderboards();
  // A provisional, 1-based place: once the row is merged into the list, Sort replaces it with the
  // 0-based index.
  my_->Rank = place;
  SetOwnIdentity(*my_, s);
  // Follows the login of this answer, so a player who logged in no longer shows "Me".
  if (config_.marksMe) my_->IsMe = !s.LoggedIn();
  my_->Score = Progress();
}

void ActivityBoard::OnRankingReceived(const std::vector<RankField>& serverRows, int place) {
  const LeaderboardSources& s = Leaderboards();
  const std::string ownId = LeaderboardSources::Ask(s.LoggedIn() ? s.facebookId : s.deviceId);
  std::vector<RankField> rows = CleanServerRows(serverRows, ownId, place, kMaxServerRows);
  SyncMyEntry();

  // Ids are unique in `rows` once cleaned; looked up by hash, as answers run to hundreds of rows.
  std::unordered_map<std::string, int32_t> scores;
  for (const RankField& r : rows) scores.emplace(r.fbid, r.score);
  // Rows missing from the answer leave the board. Those that stay keep their shown score, name and
  // avatar and take only the new real score, and at() below cannot miss because every remaining id
  // is in the map.
  std::erase_if(entries_, [&](const RankingEntry& e) { return !scores.count(e.Id); });
  std::unordered_set<std::string> matched;
  for (RankingEntry& e : entries_) {
    e.Score = scores.at(e.Id);
    matched.insert(e.Id);
  }
  // What is left in `rows` are players new to the board.
  std::erase_if(rows, [&](const RankField& r) { return matched.count(r.fbid) != 0; });
  for (const RankField& r : rows) {
    RankingEntry e(0, r.fbid, r.fbname, r.score);
    if (IsAnonymousId(r.fbid)) {
      e.Avatar = RandomAvatar();
      e.DisplayName = RandomNameManager::Instance().GetRandomName();
      e.ShownScore = 0;
    }
    if (e.Name.empty() && e.DisplayName.empty()) e.DisplayName = RandomNameManager::Instance().GetRandomName();
    entries_.push_back(std::move(e));
  }
  // Erasing may have shifted the rows, so the old index could name another player; BuildMyEntry
  // would then copy that row into my_.
  my_index_ = -1;
  BuildMyEntry(place);
  MergeMyEntry(true);
  const UnixSeconds now = Wall().NowUtc();
  // Uses the previous reception time, so it has to run before receive_time_ moves on below.
  Grow(config_.simulated ? GrowthStep(receive_time_, now) : 1, true);
  Changed.Emit();
  // The reception time moves on before the write, so a failed write does not grow twice.
  receive_time_ = now;
  SavedDate::Write(config_.receiveKey, now);
  Prefs().Save();
  Save();
}

void ActivityBoard::Save() {
  ranking_files::WriteList(ranking_files::PathOf(config_.listFile), ranking_files::RowLayout::Full, entries_);
  if (const RankingEntry* me = MyEntry())
    ranking_files::WriteOwnRow(ranking_files::PathOf(config_.ownFile), me->Id, me->Name, me->Score, me->Rank);
}

void ActivityBoard::MergeMyEntry(bool sort) {
  my_row_offset_ = 0;
  // Has to come before the index is cleared, since SyncMyEntry does nothing at -1 and the latest
  // state of the own row would be lost.
  SyncMyEntry();
  my_index_ = -1;
  if (my_ && !my_->Id.empty()) {
    int i = IndexOf(my_->Id);
    if (i >= 0) {
      RankingEntry& row = entries_[i];
      // An own record read back from its file has no avatar or shown name: keep the row's.
      if (!my_->Avatar.empty()) row.Avatar = my_->Avatar;
      if (!my_->DisplayName.empty()) row.DisplayName = my_->DisplayName;
      if (config_.marksMe) row.IsMe = my_->IsMe;
      row.Score = my_->Score;
      my_index_ = i;
    } else {
      entries_.push_back(*my_);
      my_index_ = static_cast<int>(entries_.size()) - 1;
    }
    my_row_offset_ = static_cast<float>(my_index_) * config_.rowHeight;
    // Live progress replaces the stored score, which may be older when the record was read from
    // its file.
    entries_[my_index_].Score = Progress();
    SyncMyEntry();
  }
  if (sort) Sort();
}

void ActivityBoard::Grow(int step, bool sort) {
  if (!config_.simulated) {
    for (RankingEntry& e : entries_) e.ShownScore = e.Score;
  } else {
    const int p = Progress();
    float c = 0;
    // Walks from the bottom up so that c lifts higher rows a little more. With p = 50, step 1 and
    // r = 2, a rival at Score 80 showing 0 goes to 50 + 0 + 2 = 52; the next such row up starts
    // from 51, as ceil(0.2) is 1. The real score is the ceiling, and long long keeps the sum from
    // overflowing before that limit applies.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      RankingEntry& e = *it;
      // Rivals at or below the player show their real score at once; the player's own row lands
      // here too, as its Score is the progress.
      if (e.Score <= p) {
        e.ShownScore = e.Score;
        continue;
      }
      const int r = 1 + Leaderboards().RandomBelow(3);
      const long long add = static_cast<long long>(step) * r;
      long long shown = e.ShownScore < p ? p + static_cast<long long>(std::ceil(c)) + add : e.ShownScore + add;
      c += 0.2f;
      e.ShownScore = static_cast<int32_t>(std::min<long long>(shown, e.Score));
    }
  }
  SyncMyEntry();
  if (sort) Sort();
}

void ActivityBoard::Sort() {
  // Stable, so rows with equal shown scores keep their order instead of swapping places on each
  // refresh.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const RankingEntry& a, const RankingEntry& b) { return a.ShownScore > b.ShownScore; });
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].Rank = static_cast<int32_t>(i);
  if (my_) {
    // The sort moved the rows, so the own one is found again by id before its new rank is copied
    // to my_.
    my_index_ = IndexOf(my_->Id);
    if (my_index_ >= 0) my_row_offset_ = static_cast<float>(my_index_) * config_.rowHeight;
    SyncMyEntry();
  }
}

void ActivityBoard::Refresh(bool sort) {
  MergeMyEntry(sort);
  // On a simulated board each refresh moves the rivals on by 1 to 3 points, even without a new
  // answer.
  Grow(1, sort);
  Changed.Emit();
}

int ActivityBoard::GetMyRank() const {
  const RankingEntry* me = MyEntry();
  // An own record that is not in the list may still carry the server's 1-based place, so it counts
  // as no rank.
  if (entries_.empty() || !me || my_index_ < 0) return kNoRank;
  return me->Rank;
}

void ActivityBoard::Reset() {
  ranking_files::Delete(ranking_files::PathOf(config_.listFile));
  ranking_files::Delete(ranking_files::PathOf(config_.ownFile));
  entries_.clear();
  my_index_ = -1;
  my_row_offset_ = 0;
  // With this value GrowthStep returns 1 for the next answer, so an emptied board does not start
  // with a long absence's growth.
  receive_time_ = SavedDate::kEarliest;
  Prefs().SetString(config_.receiveKey, "");
  Prefs().Save();
  Changed.Emit();
}

}  // namespace pf
