#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "engine/data_dir.hpp"
#include "engine/preferences.hpp"
#include "engine/prefs/sqlite_preferences.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// A save folder with the game's preferences store, and a player on 40 stars who is not logged in.
class BoardsFixture {
 public:
  BoardsFixture() {
    std::string pattern = (fs::temp_directory_path() / "pf-boards-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    SetSaveDir(dir_);
    SetPrefs(SqlitePreferences::Open((fs::path(dir_) / SqlitePreferences::kFileName).string()));
    LeaderboardSources& s = Leaderboards();
    s = {};
    s.deviceId = [] { return std::string(36, 'd'); };
    s.meText = [] { return std::string("Me"); };
    s.starProgress = [] { return 40; };
    s.cupCount = [] { return 3; };
    std::string names;
    for (int i = 0; i < 100; ++i) names += "Name" + std::to_string(i) + "\r\n";
    const auto bin = BuildRandomNameBin(names);
    RandomNameManager::Instance().LoadNames(std::string(bin.begin(), bin.end()));
    // 200 players, every fourth one known only by a device id.
    for (int i = 0; i < 200; ++i) {
      const std::string id = i % 4 == 0 ? std::string(32, static_cast<char>('a' + i % 26)) + std::to_string(1000 + i)
                                        : std::to_string(100000 + i);
      rows.push_back({id.substr(0, i % 4 == 0 ? 36 : id.size()), i % 4 == 0 ? "" : "Player " + std::to_string(i),
                      500 - 2 * i, 0});
    }
  }
  ~BoardsFixture() {
    SetPrefs(MakeMemoryPreferences());
    Leaderboards() = {};
    fs::remove_all(dir_);
  }
  std::vector<RankField> rows;

 private:
  std::string dir_;
};

// One server answer of 200 rows: cleaned, merged with the own row, grown, sorted, both files
// written and the reception time stored.
void BM_StarAnswer200Rows(benchmark::State& state) {
  BoardsFixture f;
  StarRankingDataManager::ResetForTest();
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  for (auto _ : state) star.OnRankingReceived(f.rows, 57);
  benchmark::DoNotOptimize(star.Entries().data());
}
BENCHMARK(BM_StarAnswer200Rows)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The start-up load of the three boards, each with a full file and its own row.
void BM_LoadBoards(benchmark::State& state) {
  BoardsFixture f;
  StarRankingDataManager::ResetForTest();
  StarRankingDataManager::Instance().OnRankingReceived(f.rows, 57);
  BellRankingDataManager::ResetForTest();
  BellRankingDataManager::Instance().OnRankingReceived(f.rows, 57);
  std::string cups = R"({"code":0,"data":{"rank":57,"list":[)";
  for (int i = 0; i < 200; ++i)
    cups += std::string(i ? "," : "") + R"({"fbid":"","devicesid":"dev)" + std::to_string(i) + R"(","cups":)" +
            std::to_string(400 - i) + R"(,"name":""})";
  CupRankingDataManager::ResetForTest();
  CupRankingDataManager::Instance().OnRankingReceived(cups + "]}}");
  for (auto _ : state) {
    StarRankingDataManager::Instance().LoadSaved();
    BellRankingDataManager::Instance().LoadSaved();
    CupRankingDataManager::Instance().LoadSaved();
  }
  benchmark::DoNotOptimize(CupRankingDataManager::Instance().Entries().data());
}
BENCHMARK(BM_LoadBoards)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pf
