/*
 * Runs the holiday gifts, in which a player draws prizes from a ten-entry table: one on the first
 * claim, two on the second, which also closes the gift. The two subclasses at the end supply only
 * keys, days, amounts and odds, while EventWindowState handles opening and closing and calls
 * OnOpen to reset the draws. LoadState has to run before a claim, since it builds the table, and
 * GetPrize returns nothing while the table is empty.
 */
#include "events/holiday/holiday_gift_manager.hpp"

#include <algorithm>

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

constexpr int kPopAfterSeconds = 10 * 60;

// Makes one window per day, with both `first` and `last` included, so 4 to 14 gives 11 windows.
// The day number at the end of each key keeps the days' records apart.
std::vector<EventWindowState::DateWindow> Days(int year, int month, int first, int last, const std::string& prefix) {
  std::vector<EventWindowState::DateWindow> days;
  for (int d = first; d <= last; ++d)
    days.push_back({{year, month, d, 0, 0, 0}, {year, month, d, 23, 59, 59}, prefix + std::to_string(d)});
  return days;
}

}  // namespace

// The base is built before config_, so it still reads an intact config; the move comes after. The
// open callback holds `this`, so it stays tied to this very object.
HolidayGiftManager::HolidayGiftManager(Config config)
    : EventWindowState(config.keys, Rules{config.windows, config.levelGate, {}, config.levelGate,
                                          OpenOrder::recordThenPopCount, false, [this] { OnOpen(); }}),
      config_(std::move(config)) {}

void HolidayGiftManager::LoadState() {
  BuildPrizeTable();
  Load();
  StartTime = ReadSavedDate(config_.startTimeKey).value_or(kEarliest);
  GetPrizeCount = Prefs().GetInt(config_.getPrizeCountKey, 0);
  HasGetPrizeIndex = Prefs().GetString(config_.hasGetPrizeIndexKey);
}

// A prize's position is what the saved record stores, so reordering entries would change the
// meaning of records already written. The table needs exactly ten entries: index 9 is filled here,
// and DrawnIndexes accepts single digits only.
void HolidayGiftManager::BuildPrizeTable() {
  PrizeTable.assign(kPrizeCount, {});
  PrizeTable[0].Coin = config_.amounts[0];
  PrizeTable[1].Coin = config_.amounts[1];
  PrizeTable[2].Coin = config_.amounts[2];
  PrizeTable[3].Rocket = 1;
  PrizeTable[4].Bomb = 1;
  PrizeTable[5].ColorBall = 1;
  PrizeTable[6].Hammer = 1;
  PrizeTable[7].CrossRocket = 1;
  PrizeTable[8].FerrisWheel = 1;
  PrizeTable[9].InfiniteLifeMinutes = config_.amounts[3];
  for (std::size_t i = 0; i < PrizeTable.size(); ++i) PrizeTable[i].Index = int(i);
}

void HolidayGiftManager::OnOpen() {
  PreferencesStore& prefs = Prefs();
  StartTime = Wall().NowUtc();
  WriteSavedDate(config_.startTimeKey, StartTime);
  GetPrizeCount = 0;
  prefs.SetInt(config_.getPrizeCountKey, 0);
  HasGetPrizeIndex.clear();
  prefs.SetString(config_.hasGetPrizeIndexKey, HasGetPrizeIndex);
}

bool HolidayGiftManager::CanPopToday() const {
  if (!PopGateOpen() || isValid != 1 || popCount > 0) return false;
  // A ready video allows the pop-up at once; otherwise the gift must have been open for more than
  // ten minutes, so 600 seconds is still too early and 601 is enough.
  return Platform().Native().IsRewardedVideoReady("smasheggs") || Wall().NowUtc() - StartTime > kPopAfterSeconds;
}

// Reads the comma-terminated record: "3,7," gives 3 and 7. It is all or nothing: "12,", "x," or a
// missing last comma as in "3,7" gives an empty list, the same as a record with no draws.
std::vector<int> HolidayGiftManager::DrawnIndexes() const {
  std::vector<int> drawn;
  std::string piece;
  for (char c : HasGetPrizeIndex) {
    if (c != ',') {
      piece += c;
      continue;
    }
    if (piece.size() != 1 || piece[0] < '0' || piece[0] > '9') return {};
    drawn.push_back(piece[0] - '0');
    piece.clear();
  }
  if (!piece.empty()) return {};
  return drawn;
}

HolidayGiftPrize HolidayGiftManager::DrawPrize() {
  const std::vector<int> drawn = DrawnIndexes();
  const int size = int(PrizeTable.size());
  int pick = 0;
  for (int i = 0; i < kMaxDraws; ++i) {
    // Rolls past the table's end all land on its last entry. With 18 draws over 10 prizes, indexes
    // 0 to 8 have one roll each and index 9 has nine, from 9 to 17. Taking the larger of draws and
    // size keeps every prize reachable.
    pick = std::min(AppRandomBelow(std::max(config_.weightedDraws, size)), size - 1);
    // An undrawn prize ends the loop; if all kMaxDraws rolls hit drawn ones, the last roll stands
    // and a prize can repeat.
    if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) break;
  }
  // A damaged record is started over rather than appended to.
  if (drawn.empty()) HasGetPrizeIndex.clear();
  HasGetPrizeIndex += std::to_string(PrizeTable[std::size_t(pick)].Index) + ",";
  Prefs().SetString(config_.hasGetPrizeIndexKey, HasGetPrizeIndex);
  return PrizeTable[std::size_t(pick)];
}

void HolidayGiftManager::Grant(const HolidayGiftPrize& prize) const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold + prize.Coin);
  PlayerInventory::ReportGoldGain(CoinGainSource::activity, prize.Coin);
  inv.SetRandomPosRocket(inv.randomPosRocket + prize.Rocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + prize.Bomb);
  inv.SetRandomPosBall(inv.randomPosBall + prize.ColorBall);
  inv.SetHammer(inv.hammer + prize.Hammer);
  inv.SetCrossRocket(inv.crossRocket + prize.CrossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + prize.FerrisWheel);
  player.SetInventory(inv);
  // The table holds minutes and the call takes hours: 30 becomes 0.5.
  if (prize.InfiniteLifeMinutes >= 1) player.AddInfiniteLife(float(prize.InfiniteLifeMinutes) / 60.f);
}

std::vector<HolidayGiftPrize> HolidayGiftManager::GetPrize() {
  if (!PopGateOpen() || isValid == 0 || PrizeTable.empty()) return {};
  std::vector<HolidayGiftPrize> prizes;
  if (GetPrizeCount == 0) prizes.push_back(DrawPrize());
  else if (GetPrizeCount == 1) {
    prizes.push_back(DrawPrize());
    // This draw already avoids the one before it, because DrawPrize adds its pick to the record
    // before returning.
    prizes.push_back(DrawPrize());
  }
  // The count is written ahead of the grant and both go out in one flush: a stop in between
  // never offers the same eggs again.
  PreferencesStore& prefs = Prefs();
  GetPrizeCount += 1;
  prefs.SetInt(config_.getPrizeCountKey, GetPrizeCount);
  // The second claim raises the count to 2 and closes the gift, so a third call stops at the
  // isValid test above.
  if (GetPrizeCount > 1) {
    isValid = 0;
    prefs.SetInt(GetKeys().isValid, 0);
  }
  for (const HolidayGiftPrize& p : prizes) Grant(p);
  prefs.Save();
  return prizes;
}

// As many draws as prizes gives each entry a single roll. The amounts are three coin prizes and
// then the minutes of infinite life.
MotherDayGiftManager::MotherDayGiftManager()
    : HolidayGiftManager({{kKeyIsValid, kKeyEndTime, kKeyOpenStatus, kKeyPopCount, nullptr, nullptr},
                          kKeyStartTime,
                          kKeyGetPrizeCount,
                          kKeyHasGetPrizeIndex,
                          Days(2020, 5, 4, 14, "zvk_MotherDayGift_2020_5_"),
                          [] { return IsGateOpen(FeatureGate::Seasonal); },
                          {15, 20, 25, 15},
                          kPrizeCount}) {}

// Here the level gate accepts everyone, and 18 draws give the infinite life prize half of the
// rolls.
FatherDayGiftManager::FatherDayGiftManager()
    : HolidayGiftManager({{kKeyIsValid, kKeyEndTime, kKeyOpenStatus, kKeyPopCount, nullptr, nullptr},
                          kKeyStartTime,
                          kKeyGetPrizeCount,
                          kKeyHasGetPrizeIndex,
                          Days(2024, 2, 5, 25, "qmr_FatherDayGift_2024_2_"),
                          [] { return true; },
                          {150, 200, 250, 30},
                          18}) {}

}  // namespace pf
