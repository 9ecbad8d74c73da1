#pragma once
#include <optional>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/scene/signal.hpp"
#include "frame/singleton.hpp"
#include "platform/cloud/cloud_records.hpp"

namespace pf {

// The cup board: players ranked by the cups they won in star competitions. Rows without a name
// or known only by a device id get an avatar and a name picked by the id's hash, so the same
// player looks the same on every device and every run.
class CupRankingDataManager : public Singleton<CupRankingDataManager> {
 public:
  static constexpr const char* kListFile = "zvk_RankingFileName_CupRankingDataManager";
  static constexpr const char* kOwnFile = "zvk_AinRankingFileName_CupRankingDataManager";
  static constexpr float kRowHeight = 125.f;

  bool RequestPending = false;

  void LoadSaved();
  void RequestRanking();
  // The server's answer as text; empty or unreadable changes nothing.
  void OnRankingReceived(const std::string& text);
  void SetRanking(const std::vector<CupRankingRow>& rows, int cups, int place);
  void MergeMyEntry();

  const std::vector<RankingEntry>& Entries() const { return entries_; }
  const RankingEntry* MyEntry() const;
  float MyRowOffset() const { return my_row_offset_; }
  // The place a row shows (0-based): its index, or the server's place for an own row that the
  // server did not list and that stands below the list.
  static int ShownPlace(const RankingEntry& row) { return row.ServerPlace >= 0 ? row.ServerPlace : row.Rank; }

  // 0 for an empty id, else the sum of the 16 bytes of the id's MD5 digest (0 to 4080).
  static int IdHash(const std::string& id);

  Signal<> RequestSent;
  Signal<> Changed;

 private:
  friend class Singleton<CupRankingDataManager>;
  CupRankingDataManager() = default;
  void GiveStrangersLooks();
  void Save();

  std::vector<RankingEntry> entries_;
  std::optional<RankingEntry> my_;
  int my_index_ = -1;
  float my_row_offset_ = 0;
};

}  // namespace pf
