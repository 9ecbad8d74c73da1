/*
 * Keeps a fixed, ordered list of refresh steps, each a number, a descriptive text and a function
 * that starts out empty. Other code hands in the functions by number through Fill, and RunAll then
 * calls those present from the first row to the last. All of it works on one shared table that is
 * built on first use and lasts for the whole run of the program.
 */
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {

// A row's number is its place in this list plus one, so the order here is both the order of the
// calls and the meaning of the numbers passed to Fill. Inserting or moving a text shifts the
// numbers after it, and the callers of Fill must follow. The texts only describe: nothing here
// looks a function up by them.
std::array<MapRefreshTable::Row, MapRefreshTable::kRowCount> MakeRows() {
  const char* names[MapRefreshTable::kRowCount] = {
      "SevenDayManager.IncMapVisitCount",
      "HalloweenPackManager.CheckExpire, RefreshOpenState",
      "HallowCollectManager.CheckExpire, RefreshOpenState",
      "SnowmanManager.CheckExpire, RefreshOpenState",
      "Snowman2021Manager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "SeriesPushLvNoticeManager.CheckExpire, RefreshOpenState",
      "ChristmasPackManager.CheckExpire, RefreshOpenState",
      "MotherDayPackManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "FlamingoManager.ResetDailyPopCount",
      "MotherDayGiftManager.CheckExpire, RefreshOpenState",
      "MotherDayPushLvNoticeManager.CheckExpire, RefreshOpenState",
      "MotherDayPushLvManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "CollectActivityManager.RefreshOpenState, ResetDailyPopCount",
      "CollectActivity_NewYear2023.RefreshOpenState, ResetDailyPopCount",
      "NoviceStarCompetitionManager.RefreshOpenState",
      "StarCollectActivityManager.TryOpen",
      "CollectActivityNoticeManager.CheckExpire, RefreshOpenState",
      "PiggyBankManager.CheckExpire, Activate",
      "FatherDayPackManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "FatherDayGiftManager.CheckExpire, RefreshOpenState",
      "FatherDayCopyManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "FatherDayCopyNoticeManager.CheckExpire, RefreshOpenState",
      "SummerDayPackManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "SummerDayCopyManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "SummerDayCopyNoticeManager.CheckExpire, RefreshOpenState",
      "PuzzleActivityNoticeManager.CheckExpire, RefreshOpenState",
      "PuzzleActivityManager.CheckExpire, Activate",
      "EveryDayActivityManager.CheckExpire, RefreshDay",
      "KeyActivityManager.CheckExpire, RefreshOpenState",
      "WeekSignManager.CheckExpire, Activate, SignToday",
      "PassManager.CheckExpire, Activate",
      "FlowerFarmManager.RefreshFlowers",
      "PetWorkManager.EmptyHook",
      "ThiefActivityManager.CheckExpire",
      "PetManager.RestoreDailyHappiness",
      "LuckDrawManager.CheckExpire, Activate, ResetDailyAdsCount, RefreshOnMap",
      "LuckDrawNoticeManager.CheckExpire, Activate",
      "EndlessTreasureProManager.CheckExpire, RefreshOpenState",
      "DeepSeaManager.CloseOldRound, CheckExpire, ResetDaily",
      "DeepSeaNoticeManager.CheckExpire, RefreshOpenState",
      "GoldLevelManager.ResetDaily",
      "SmallGameManager.ResetDailyIfNewDay",
      "FreeBoosterBeforeManager.ResetDaily",
      "ReplayAdsManager.ResetDaily",
      "BuyLiveAdsManager.CheckDailyReset",
      "InsertScreenAdsManager.ResetDaily",
      "TimeLimitedLevelManager.IsEnabled",
      "Anniversary2022Manager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "Anniversary2022Manager_NewYear_2023.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "SeriesPushLvManager.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "SeriesPushLvManager_NewYear_2023.CheckExpire, RefreshOpenState, ResetDailyPopCount",
      "TurnTableManager.ResetDailyCounts, LoadStrategy",
      "Christmas2023WindowManager.CheckExpire, RefreshOpenState",
      "NewYear2024WindowManager.CheckExpire, RefreshOpenState",
  };
  std::array<MapRefreshTable::Row, MapRefreshTable::kRowCount> rows;
  for (int i = 0; i < MapRefreshTable::kRowCount; ++i) rows[i] = {i + 1, names[i], nullptr};
  return rows;
}

// Being a local static, the table is built by the first call, so Fill can be used even while other
// statics are still being initialised.
std::array<MapRefreshTable::Row, MapRefreshTable::kRowCount>& Table() {
  static auto rows = MakeRows();
  return rows;
}

}  // namespace

// Gives the live table, not a copy: a later Fill or reset shows through a reference already held.
const std::array<MapRefreshTable::Row, MapRefreshTable::kRowCount>& MapRefreshTable::Rows() { return Table(); }

// Numbers count from 1, so 3 fills index 2, the HallowCollectManager row. A number out of range is
// ignored without a report, a second call for a row replaces its function, and an empty function
// makes the row unfilled again.
void MapRefreshTable::Fill(int number, std::function<void()> run) {
  if (number < 1 || number > kRowCount) return;
  Table()[number - 1].run = std::move(run);
}

// Rows without a function are skipped. The table is walked in place, so a step that fills a later
// row has it run in the same pass, while one that fills an earlier row has it run only in the
// next.
void MapRefreshTable::RunAll() {
  for (const Row& row : Table())
    if (row.run) row.run();
}

// The numbers come out in ascending order and can be passed back to Fill as they are.
std::vector<int> MapRefreshTable::FilledRows() {
  std::vector<int> out;
  for (const Row& row : Table())
    if (row.run) out.push_back(row.number);
  return out;
}

// Numbers and texts stay; only the functions go, which would otherwise carry over from one test to
// the next in the same process.
void MapRefreshTable::ResetForTest() {
  for (Row& row : Table()) row.run = nullptr;
}

}  // namespace pf
