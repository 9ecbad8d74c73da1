/*
 * Sets up three holiday pack sales on one shared base: which packs each sells, when it may open
 * and which pack a player is offered. Each constructor hands its keys, dates, gates and pack
 * builder to HolidayPackManager, which passes the opening rules on to EventWindowState. LoadState
 * then restores the saved state and fills Packs. The offer methods pick from Packs by position,
 * using the total the player has paid, so the order inside each builder matters.
 */
#include "events/holiday/holiday_pack_manager.hpp"

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr double kPaidLimit = 0.1;
constexpr double kSummerTopTier = 20;

bool FromLevel30() { return ProgressManager::Instance().CurrentLevel() >= EventWindowState::kUnlockLevel; }
bool SeasonalGate() { return IsGateOpen(FeatureGate::Seasonal); }

PackInfo Pack(int id, int gold, float lifeHours, int collect, double price) {
  PackInfo p;
  p.mCommodityId = id;
  p.mGold = gold;
  p.mInfiniteLifeHours = lifeHours;
  p.mCollectCount = collect;
  p.mPrice = price;
  return p;
}

// GetOffers reads these by position: 37 and 38 are alternatives for the first place, 39 and 40
// fill the other two.
std::vector<PackInfo> MotherDayPacks() {
  // The list price is 0: the grant adds what the catalogue says was paid.
  std::vector<PackInfo> packs = {Pack(37, 2400, 1, 300, 0), Pack(38, 6400, 1, 800, 0), Pack(39, 12000, 4, 1500, 0),
                                 Pack(40, 24000, 6, 3000, 0)};
  packs[2].mFreeRocketMinutes = 240;
  packs[3].mFreeRocketMinutes = 240;
  packs[3].mCrossRocket = 4;
  return packs;
}

// The small pack must come first: GetPack offers it to players who have not paid and the big one
// to the rest.
std::vector<PackInfo> FatherDayPacks() {
  PackInfo small = Pack(32, 2000, 0.5f, 500, 1.99);
  small.mRandomPosRocket = small.mRandomPosBomb = small.mRandomPosBall = 2;
  small.mHammer = small.mCrossRocket = small.mFerrisWheel = 1;
  small.mPetPower = 2;
  small.mRemoveAds = true;
  PackInfo big = Pack(33, 5000, 48, 1000, 4.99);
  big.mRandomPosRocket = big.mRandomPosBomb = big.mRandomPosBall = 4;
  big.mHammer = big.mCrossRocket = big.mFerrisWheel = 4;
  big.mPetPower = 4;
  big.mRemoveAds = true;
  return {small, big};
}

// The summer tiers sell the holiday products the catalogue has, each holding what that
// product's own pack holds: whichever offer finds a product, it grants the same.
std::vector<PackInfo> SummerDayPacks() {
  std::vector<PackInfo> packs = FatherDayPacks();
  // Position 2 of the Mother's Day packs is product 39, which becomes the top summer tier after 32
  // and 33.
  packs.push_back(MotherDayPacks()[2]);
  return packs;
}

}  // namespace

// The base is built before config_, so it copies what it needs from the parameter, which is moved
// from afterwards. The callback reads the member instead, because the parameter is gone by the
// time it runs; it must not be called while the base is still being constructed.
HolidayPackManager::HolidayPackManager(Config config)
    : EventWindowState(config.keys, Rules{{config.window}, config.levelGate, config.blocked, config.levelGate,
                                          OpenOrder::popCountThenRecord, false, [this] {
                                            if (config_.hasBuyKey) SetHasBuy(0);
                                          }}),
      config_(std::move(config)) {}

// Packs stays empty until this has run, and the offer methods then return nothing.
void HolidayPackManager::LoadState() {
  Load();
  if (config_.hasBuyKey) HasBuy = Prefs().GetInt(config_.hasBuyKey, 0);
  BuildPacks();
  CheckExpire();
}

void HolidayPackManager::BuildPacks() { Packs = config_.buildPacks(); }

// A sale without a buy key keeps no purchase record, so the call does nothing there. Otherwise the
// value is saved at once.
void HolidayPackManager::SetHasBuy(int value) {
  if (!config_.hasBuyKey) return;
  HasBuy = value;
  Prefs().SetInt(config_.hasBuyKey, value);
  Prefs().Save();
}

// A recorded purchase stops the popup; a sale without a buy key follows the base rule alone.
bool HolidayPackManager::CanPopToday() const {
  return EventWindowState::CanPopToday() && (!config_.hasBuyKey || HasBuy != 1);
}

std::optional<PackInfo> HolidayPackManager::FindPack(int commodityId) const {
  for (const PackInfo& p : Packs)
    if (p.mCommodityId == commodityId) return p;
  return std::nullopt;
}

// Below one day the shared time format applies. From one day on, whole days and hours are shown
// and the rest is cut off: 200000 seconds leave 27200 after 2 days and give "2d 7h", while 88000
// leave 1600, less than an hour, and give "1d".
std::string HolidayPackManager::LeftTimeText(int s) {
  if (s < 86400) return UIHelper::FormatTime(s);
  std::string text = std::to_string(s / 86400) + "d";
  if (s % 86400 >= 3600) text += " " + std::to_string(s % 86400 / 3600) + "h";
  return text;
}

std::string HolidayPackManager::GetLeftTimeText() const { return LeftTimeText(GetLeftSeconds()); }

bool HolidayPackManager::NeverPaid() { return PlayerDataManager::Instance().Inventory().UserTotalCash < kPaidLimit; }

// Blocked while the Father's Day sale is open, as that one is by this. Each asks the other inside
// its lambda, when the rule is checked, so neither constructor needs the other manager to exist.
MotherDayPackManager::MotherDayPackManager()
    : HolidayPackManager({{kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount, kKeyPopCountResetTime, nullptr},
                          kKeyHasBuy,
                          {{2023, 12, 27, 0, 0, 0}, {2024, 1, 2, 23, 59, 59}, kWindowId},
                          FromLevel30,
                          [] { return NoviceStarCompetitionValid() || FatherDayPackManager::Instance().IsOpen(); },
                          MotherDayPacks}) {}

// Three offers, with the first chosen by payment: products 37, 39 and 40 for a player who has not
// paid, 38, 39 and 40 for the others.
std::vector<PackInfo> MotherDayPackManager::GetOffers() const {
  if (Packs.size() < 4) return {};
  return {Packs[NeverPaid() ? 0 : 1], Packs[2], Packs[3]};
}

FatherDayPackManager::FatherDayPackManager()
    : HolidayPackManager({{kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount, kKeyPopCountResetTime, nullptr},
                          kKeyHasBuy,
                          {{2024, 2, 5, 0, 0, 0}, {2024, 2, 25, 23, 59, 59}, kWindowId},
                          FromLevel30,
                          [] { return NoviceStarCompetitionValid() || MotherDayPackManager::Instance().IsOpen(); },
                          FatherDayPacks}) {}

std::optional<PackInfo> FatherDayPackManager::GetPack() const {
  if (Packs.size() < 2) return std::nullopt;
  return Packs[NeverPaid() ? 0 : 1];
}

// Passes no buy key and an empty blocking rule, so purchases are not recorded here and no other
// sale is named as holding it back.
SummerDayPackManager::SummerDayPackManager()
    : HolidayPackManager({{kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount, kKeyPopCountResetTime, nullptr},
                          nullptr,
                          {{2020, 7, 30, 0, 0, 0}, {2020, 8, 16, 23, 59, 59}, kWindowId},
                          SeasonalGate,
                          {},
                          SummerDayPacks}) {}

// Tiers by total paid: 0 gets product 32, 5 gets 33, and 20 or more gets 39.
std::optional<PackInfo> SummerDayPackManager::GetPack() const {
  if (Packs.size() < 3) return std::nullopt;
  const double paid = PlayerDataManager::Instance().Inventory().UserTotalCash;
  return Packs[paid < kPaidLimit ? 0 : paid < kSummerTopTier ? 1 : 2];
}

}  // namespace pf
