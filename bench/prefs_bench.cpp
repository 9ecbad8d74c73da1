#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/sqlite_preferences.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

class PrefsFixture {
 public:
  PrefsFixture() {
    std::string pattern = (fs::temp_directory_path() / "pf-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store = SqlitePreferences::Open((fs::path(dir_) / SqlitePreferences::kFileName).string());
    // A save of realistic size: a few hundred keys of every kind.
    for (int i = 0; i < 300; ++i) {
      store->SetInt("zvk_KeyCount" + std::to_string(i), i);
      store->SetString("zvk_KeyList" + std::to_string(i), "1,2,3,0,3,2,1,1,3,2,2,3");
    }
  }
  ~PrefsFixture() {
    store.reset();
    fs::remove_all(dir_);
  }
  std::shared_ptr<SqlitePreferences> store;

 private:
  std::string dir_;
};

// Each set is its own committed transaction; the value changes every time so none is skipped.
void BM_PrefsDurableSetInt(benchmark::State& state) {
  PrefsFixture f;
  int i = 0;
  for (auto _ : state) f.store->SetInt("zvk_KeyGold_PlayerDataManager", ++i);
}
// Repetitions report the median across runs.
BENCHMARK(BM_PrefsDurableSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsDurableSetString(benchmark::State& state) {
  PrefsFixture f;
  int i = 0;
  for (auto _ : state) f.store->SetString("zvk_KeyStars_ProgressManager", "3,3,2,1,3," + std::to_string(++i));
}
BENCHMARK(BM_PrefsDurableSetString)->Unit(benchmark::kMicrosecond);

// A run of the game as the saves see it: open the store a run before left, change a dozen
// values as a start does, close. Wall time, with the disk syncs the run pays.
void BM_PrefsRunOpenSetClose(benchmark::State& state) {
  PrefsFixture f;
  const std::string path = f.store->Path();
  f.store.reset();
  int run = 0;
  for (auto _ : state) {
    auto store = SqlitePreferences::Open(path);
    ++run;
    for (int i = 0; i < 12; ++i) store->SetInt("zvk_KeyAppOpenCount" + std::to_string(i), run);
    store.reset();
  }
}
BENCHMARK(BM_PrefsRunOpenSetClose)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_PrefsGetInt(benchmark::State& state) {
  PrefsFixture f;
  f.store->SetInt("zvk_KeyGold_PlayerDataManager", 1250);
  for (auto _ : state) benchmark::DoNotOptimize(f.store->GetInt("zvk_KeyGold_PlayerDataManager"));
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace pf
