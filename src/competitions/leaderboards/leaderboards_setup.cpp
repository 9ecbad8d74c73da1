/*
 * Connects the ranking boards to the rest of the game in both directions. The boards' questions go
 * out through the functions FillSources puts into Leaderboards(); server answers and requests due
 * after a login come in through the receiver's signals, and the map entry through the mapEntered
 * hook. The lambdas capture nothing and look up their singletons on each call, so a change of
 * login or progress shows at the next call.
 */
#include "competitions/leaderboards/leaderboards_setup.hpp"

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/level_ranking/ranking_window.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "engine/preferences.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/level_ranking_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

bool NoviceRunning() { return NoviceStarCompetitionValid(); }
bool StarCollectRunning() { return entry_links::Value(EntryLinks().starCollectValid, 0) == 1; }
bool NewYearCollectRunning() { return entry_links::Flag(EntryLinks().collectNewYear2023Valid); }

// Two competitions feed the one star board, so the novice one wins whenever it is running, even
// while its progress is 0.
int StarProgress() {
  const HomeEntryLinks& l = EntryLinks();
  return NoviceRunning() ? entry_links::Value(l.noviceStarProgress, 0) : entry_links::Value(l.starCollectProgress, 0);
}

// While the New Year event runs, its progress replaces the ordinary collect progress; the two are
// not added up.
int BellProgress() {
  const HomeEntryLinks& l = EntryLinks();
  return NewYearCollectRunning() ? entry_links::Value(l.collectNewYear2023Progress, 0)
                                 : entry_links::Value(l.collectActivityProgress, 0);
}

void FillSources() {
  LeaderboardSources& s = Leaderboards();
  s.facebookLoggedIn = [] { return Platform().Native().HasLoginFacebook(); };
  s.facebookId = [] { return Platform().Receiver().GetFacebookId(); };
  s.facebookName = [] { return Platform().Receiver().GetFacebookName(); };
  s.deviceId = [] { return Platform().Native().GetUniqueId(); };
  s.meText = [] {
    auto t = LocalizationManager::Instance().GetText("Me");
    return t ? t->text : std::string();
  };
  s.currentLevel = [] { return ProgressManager::Instance().CurrentLevel(); };
  s.starProgress = StarProgress;
  s.bellProgress = BellProgress;
  s.cupCount = [] { return StarCollectActivityManager::Instance().CupNum; };
  s.setCupCount = [](int cups) { StarCollectActivityManager::Instance().SetCupNum(cups); };
  s.pullActivity = [](int level, ERankingType type) { CloudData::Instance()->PullActivityData(level, type); };
  s.pullCups = [] { CloudData::Instance()->PullCupsData(); };
}

// The map's entry: one request per board and entry, sent at once for the boards of the
// competitions the player has progress in.
void OnMapEntered() {
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  BellRankingDataManager& bell = BellRankingDataManager::Instance();
  // The flags go up first, since a board asked while its flag is down sends nothing. The cup board
  // is only armed here and sends when its RequestRanking is called later.
  star.RequestPending = true;
  CupRankingDataManager::Instance().RequestPending = true;
  bell.RequestPending = true;
  const HomeEntryLinks& l = EntryLinks();
  // Each competition is tested on its own progress, not through StarProgress(), which reports just
  // one of them. When both tests pass, the first request has already cleared the flag and the
  // second call sends nothing.
  if (StarCollectRunning() && entry_links::Value(l.starCollectProgress, 0) > 0) star.RequestRanking();
  if (NoviceRunning() && entry_links::Value(l.noviceStarProgress, 0) > 0) star.RequestRanking();
  if (entry_links::Flag(l.collectActivityValid) && entry_links::Value(l.collectActivityProgress, 0) > 0)
    bell.RequestRanking();
}

}  // namespace

void RegisterLeaderboards() {
  // The sources are filled before the windows and signals are hooked up, so that a handler finds
  // them in place from the start.
  FillSources();
  RankingWindow::RegisterWindows();
  CompetitionEntries().mapEntered = OnMapEntered;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.StarRankingReceived.ConnectForever([](const GameInterfaceManager::ActivityRanking& r) {
    StarRankingDataManager::Instance().OnRankingReceived(r.list, r.rank);
  });
  receiver.BellRankingReceived.ConnectForever([](const GameInterfaceManager::ActivityRanking& r) {
    BellRankingDataManager::Instance().OnRankingReceived(r.list, r.rank);
  });
  // Five seconds after a login the ranking windows still open ask again, for the new account.
  receiver.RankingRequestDue.ConnectForever([](const std::string& window) {
    // Windows are told apart by name: three event windows share the bell board, and a name outside
    // this chain is ignored.
    if (window == RankingWindow::kType) LevelRankingDataManager::Instance().RequestRanking();
    else if (window == "StarCollectActivityWindow") StarRankingDataManager::Instance().RequestRanking();
    else if (window == "CollectActivityWindow" || window == "ChrismasZooWindow" || window == "NewYear2023ZooWindow")
      BellRankingDataManager::Instance().RequestRanking();
  });
}

// The opponent names have to be there first because the cup board's LoadSaved ends in a merge,
// which already asks RandomNameManager for the names of strangers.
void LoadLeaderboards() {
  StarRankingDataManager::Instance().LoadSaved();
  BellRankingDataManager::Instance().LoadSaved();
  CupRankingDataManager::Instance().LoadSaved();
}

}  // namespace pf
