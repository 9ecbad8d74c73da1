#pragma once
#include <optional>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"
#include "platform/cloud/cloud_records.hpp"
#include "platform/saved_date.hpp"

namespace pf {

struct LeaderboardSources;

// What the star and bell boards share: the server's rows merged with the player's own row,
// kept in the ranking files between runs. The star board also makes its rows look alive: shown
// scores climb towards the real ones each time it hears from the server.
class ActivityBoard {
 public:
  struct Config {
    const char* listFile;
    const char* ownFile;
    const char* receiveKey;
    float rowHeight;
    ERankingType type;
    bool simulated;  // star: shown scores grow; bell: they are the real ones
    bool marksMe;    // bell: the own row shows "Me" while logged out
  };
  static constexpr int kNoRank = 2147483647;
  // Server rows taken per answer: the sort is quadratic on older boards' terms, and no screen
  // shows more.
  static constexpr std::size_t kMaxServerRows = 200;
  static constexpr int kMaxGrowthHours = 10;
  static constexpr const char* kAvatarPrefix = "random-avatar-";
  static constexpr int kAvatarCount = 9;

  explicit ActivityBoard(Config config) : config_(config) {}

  // True while the board may ask the server; the map entry sets it, a request clears it.
  bool RequestPending = false;

  void LoadSaved();
  void RequestRanking();
  void OnRankingReceived(const std::vector<RankField>& rows, int place);
  void Refresh(bool sort);
  void Reset();
  void MergeMyEntry(bool sort);
  void Grow(int step, bool sort);
  int GetMyRank() const;

  const std::vector<RankingEntry>& Entries() const { return entries_; }
  // The own row as the list holds it, or the own record while it is not in the list.
  const RankingEntry* MyEntry() const;
  float MyRowOffset() const { return my_row_offset_; }
  UnixSeconds ReceiveDataTime() const { return receive_time_; }
  const Config& Settings() const { return config_; }

  // Hours since the last answer to the growth step of the next one.
  static int GrowthStep(UnixSeconds lastReceive, UnixSeconds now);
  static std::string RandomAvatar();

  // After a request went out (windows show their loading indicator) and after every change of
  // the rows (windows redraw and hide it).
  Signal<> RequestSent;
  Signal<> Changed;

 private:
  int Progress() const;
  void Sort();
  void SyncMyEntry();
  void BuildMyEntry(int place);
  void Save();
  int IndexOf(const std::string& id) const;

  Config config_;
  std::vector<RankingEntry> entries_;
  std::optional<RankingEntry> my_;
  int my_index_ = -1;
  float my_row_offset_ = 0;
  UnixSeconds receive_time_ = SavedDate::kEarliest;
};

// Server answers are outside input: at most the row cap, scores at 0 or above, names as plain
// UTF-8 cut near 20 characters, duplicate ids merged into the first; the id-less row at the
// player's reported place (1-based) takes `ownId`, any other row without an id a key of its own.
std::vector<RankField> CleanServerRows(const std::vector<RankField>& rows, const std::string& ownId, int place,
                                       std::size_t cap);
// Device ids (32 or 36 characters) and rows the server sent without an id are strangers.
bool IsAnonymousId(const std::string& id);
// The own row as the login shows it: the Facebook id and name, else the device id with "Me"
// (when the language has it) and the first random avatar.
void SetOwnIdentity(RankingEntry& own, const LeaderboardSources& s);
// A name as a row shows it: valid UTF-8, at most kMaxNameChars characters.
std::string CleanName(const std::string& name);
inline constexpr std::size_t kMaxNameChars = 20;
// The key of a server row that came without an id.
inline constexpr const char* kAnonymousPrefix = "row:";

}  // namespace pf
