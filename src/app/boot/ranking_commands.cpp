/*
 * Lets a driver script read a leaderboard as JSON and, if asked, send the board's request first.
 * The command checks its arguments, picks the board's manager and turns its entries into rows with
 * the same keys for each board, so a script can read them alike. Star and bell go through
 * DumpActivity, which adds to the shared Dump; cup uses Dump directly, and level has its own entry
 * type and dump. The pinned flag comes from the windows that are open, not from the managers.
 */
#include "app/boot/ranking_commands.hpp"

#include <nlohmann/json.hpp>

#include "app/driver/command_table.hpp"
#include "competitions/collect_activity/collect_activity_windows.hpp"
#include "competitions/collect_activity/zoo_marathon_windows.hpp"
#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/level_ranking/rank_lv_element.hpp"
#include "competitions/level_ranking/ranking_window.hpp"
#include "engine/json_text.hpp"
#include "engine/scene/node.hpp"
#include "frame/localization/localization_manager.hpp"
#include "platform/saved_date.hpp"
#include "platform/social/rankings/level_ranking_data_manager.hpp"

namespace pf {
namespace {

using nlohmann::json;

const std::vector<std::string> kBoards{"star", "bell", "cup", "level"};

// The name as the board screens show it: the "Me" text on a row marked as the player's.
std::string ShownName(const RankingEntry& r) {
  // Other players' rows use their own shown name; the player's row falls back to it too when the
  // text "Me" is not found.
  if (!r.IsMe) return r.Shown();
  auto me = LocalizationManager::Instance().GetText("Me");
  return me ? me->text : r.Shown();
}

// Cup rows show the raw score and take their place from ShownPlace. Other boards show ShownScore
// and use the rank as place: Score 120, ShownScore 100 and Rank 3 give shownScore 100 and place 3
// there, but shownScore 120 for a cup row.
json Row(const RankingEntry& r, bool cups) {
  return {{"id", r.Id},
          {"name", ShownName(r)},
          {"avatar", r.Avatar},
          {"score", r.Score},
          {"shownScore", cups ? r.Score : r.ShownScore},
          {"rank", r.Rank},
          {"place", cups ? CupRankingDataManager::ShownPlace(r) : r.Rank}};
}

// Level entries carry one score and one rank, so each fills two keys, and the avatar is left empty
// to keep the row's shape.
json Row(const LevelRankingEntry& r) {
  return {{"id", r.id}, {"name", r.name}, {"avatar", ""}, {"score", r.score}, {"shownScore", r.score},
          {"rank", r.rankIndex}, {"place", r.rankIndex}};
}

json Dump(const std::vector<RankingEntry>& rows, const RankingEntry* own, float offset, bool pending, bool cups) {
  json list = json::array();
  for (const auto& r : rows) list.push_back(Row(r, cups));
  json j{{"rows", list}, {"rowOffset", offset}, {"pending", pending}};
  // A player without a row gives null rather than an empty object, so a script can tell the two
  // apart.
  j["own"] = own ? Row(*own, cups) : json();
  if (own) j["own"]["pinned"] = false;  // only the bell windows report a pinned row
  return j;
}

// Whether an open bell window pins the player's row below its list.
bool BellRowPinned() {
  // A window that is not open gives null in this list and is skipped below. The row must be active
  // in the hierarchy, so one inside a hidden parent does not count as pinned.
  const StarBoardList* lists[] = {
      CollectActivityWindow::Current ? CollectActivityWindow::Current->mRankingListObj : nullptr,
      ChrismasZooWindow::Instance ? ChrismasZooWindow::Instance->mRankingListObj : nullptr,
      NewYear2023ZooWindow::Instance ? NewYear2023ZooWindow::Instance->mRankingListObj : nullptr};
  for (const StarBoardList* l : lists)
    if (l && l->mSelfElement_HasLogIn && l->mSelfElement_HasLogIn->GetNode().ActiveInHierarchy()) return true;
  return false;
}

json DumpActivity(const ActivityBoard& b) {
  json j = Dump(b.Entries(), b.MyEntry(), b.MyRowOffset(), b.RequestPending, false);
  // The board is recognised by its address. The MyEntry check matters: own is null without an
  // entry, and writing a key into a null JSON value would turn it into an object holding only
  // pinned.
  if (&b == &BellRankingDataManager::Instance() && b.MyEntry()) j["own"]["pinned"] = BellRowPinned();
  j["myRank"] = b.GetMyRank();
  // The earliest date stands for no data received and is written as null, not as a date.
  j["receiveTime"] = b.ReceiveDataTime() == SavedDate::kEarliest ? json() : json(FormatIso8601(b.ReceiveDataTime()));
  return j;
}

json DumpLevel() {
  const LevelRankingDataManager& d = LevelRankingDataManager::Instance();
  json list = json::array();
  for (const auto& r : d.Entries()) list.push_back(Row(r));
  json j{{"rows", list}, {"rowOffset", d.MyRowOffset()}};
  j["lastRequest"] = d.LastRequestTime() == LevelRankingDataManager::kNeverRequested
                         ? json()
                         : json(FormatIso8601(d.LastRequestTime()));
  const LevelRankingEntry* own = d.MyEntry();
  j["own"] = own ? Row(*own) : json();
  if (own) {
    const RankingWindow* w = RankingWindow::Instance;
    // Each step of the path may be null while the window is closed or not built, and then pinned
    // is false.
    const RankLvElement* pinned = w && w->mRankingLevelWidget ? w->mRankingLevelWidget->mSelfElement : nullptr;
    j["own"]["pinned"] = pinned && pinned->GetNode().ActiveInHierarchy();
  }
  return j;
}

}  // namespace

void RegisterRankingCommands() {
  const char* usage = "rankings star|bell|cup|level | rankings request star|bell|cup|level";
  DriverCommands().Register(
      {"rankings", usage,
       "a leaderboard's rows and the player's own row (id, shown name, avatar, scores, rank, pinned); "
       "request: the board asks the server as its competition window does (once per map entry)",
       [usage](const ScriptArgs& a, std::ostream& out) {
         ExpectArgs(a, 1, 2, usage);
         const bool request = a[0] == "request";
         // ExpectArgs lets a lone "request" through, so this check is what keeps a[1] from being
         // read past the end.
         if (request && a.size() != 2) throw ScriptError(std::string("usage: ") + usage);
         const std::string& board = a[request ? 1 : 0];
         // Unknown names stop here, so the last else of each chain below stands for one board:
         // level in the request, cup in the dump.
         if (std::find(kBoards.begin(), kBoards.end(), board) == kBoards.end()) throw UnknownName("board", board, kBoards);
         // No frames are stepped between the request and the dump, so an answer that arrives later
         // shows only in a later call.
         if (request) {
           if (board == "star") StarRankingDataManager::Instance().RequestRanking();
           else if (board == "bell") BellRankingDataManager::Instance().RequestRanking();
           else if (board == "cup") CupRankingDataManager::Instance().RequestRanking();
           else LevelRankingDataManager::Instance().RequestRanking();
         }
         json j;
         if (board == "star") j = DumpActivity(StarRankingDataManager::Instance());
         else if (board == "bell") j = DumpActivity(BellRankingDataManager::Instance());
         else if (board == "level") j = DumpLevel();
         else {
           const CupRankingDataManager& c = CupRankingDataManager::Instance();
           j = Dump(c.Entries(), c.MyEntry(), c.MyRowOffset(), c.RequestPending, true);
         }
         j["board"] = board;
         out << DumpJson(j) << "\n";
       }});
}

}  // namespace pf
