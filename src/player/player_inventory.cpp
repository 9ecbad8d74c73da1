/*
 * Holds the player's counts and reports their changes. The setters compare old and new values and
 * pass real changes to the callbacks in Services(), but they store nothing in the preferences;
 * that is the work of Save, the counterpart of Load. A setter can therefore run on a copy, and the
 * change lasts once that copy is taken back and saved. Code that assigns a field directly skips
 * the reports.
 */
#include "player/player_inventory.hpp"

#include <string>

#include "engine/preferences.hpp"
#include "player/cash_amount.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_keys.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

// "current_level" as the economy events count it: the number of the level in play, else the
// number of levels passed. 64-bit so a sentinel index can never overflow.
long long EventLevel() {
  auto& s = Services();
  // A missing callback counts as no level in play. Index 11 is reported as 12.
  int inPlay = s.levelInPlay ? s.levelInPlay() : -1;
  if (inPlay >= 0) return static_cast<long long>(inPlay) + 1;
  return ProgressManager::Instance().CurrentLevel();
}

std::string UserLabel() { return FeatureUnlockConfig::Instance().group == 2 ? "B" : "A"; }

void Upload(const char* field, double value) {
  if (auto& f = Services().uploadUserField) f(field, value);
}

void UserSet(const char* property, int value) {
  if (auto& f = Services().userSet) f(nlohmann::json{{property, value}});
}

// Receives both values and sends the difference, so it has to be called while the old count is
// still known.
void ResourceChanged(const char* item, int oldValue, int newValue) {
  if (auto& f = Services().resourceChanged) f(item, newValue - oldValue);
}

// Booster setters: upload the field, the user property and the resource change when the count
// changes.
void SetCounter(int& slot, int value, const char* field, const char* property, const char* resource) {
  if (value != slot) {
    Upload(field, value);
    // A null name leaves that report out; SetHasRate passes two and just uploads the field.
    if (property) UserSet(property, value);
    if (resource) ResourceChanged(resource, slot, value);
  }
  slot = value;
}

// Built from this inventory: setters often run on a copy the manager takes back afterwards.
void UploadPayInfo(const PlayerInventory& inv) {
  if (auto& f = Services().uploadPayInfo) f(inv.PayInfo());
}

}  // namespace

// Reports run before the assignment because they need the old amount. Going from 500 to 300 sends
// 200 to goldSpent, as a positive number, and -200 to CountCoins. Setting the same amount again
// reports nothing.
void PlayerInventory::SetGold(int value) {
  if (value != gold) {
    auto& s = Services();
    int delta = value - gold;
    if (delta > 0 && s.goldGained) s.goldGained(delta);
    if (delta < 0 && s.goldSpent) s.goldSpent(-delta);
    FeatureAndStrategyManager::Instance().CountCoins(delta);
    UserSet("current_gold", value);
    if (s.reportGold) s.reportGold(value);
    ResourceChanged("coin", gold, value);
    Upload("gold", value);
  }
  gold = value;
}

void PlayerInventory::SetHammer(int v) { SetCounter(hammer, v, "hammer", "item_in_1", "hammer"); }
void PlayerInventory::SetCrossRocket(int v) { SetCounter(crossRocket, v, "crossRocket", "item_in_2", "crossRocket"); }
void PlayerInventory::SetFerrisWheel(int v) { SetCounter(ferrisWheel, v, "ferrisWheel", "item_in_3", "ferrisWheel"); }
void PlayerInventory::SetRandomPosRocket(int v) { SetCounter(randomPosRocket, v, "randomPosRocket", "item_pre_1", "rocket"); }
void PlayerInventory::SetRandomPosBomb(int v) { SetCounter(randomPosBomb, v, "randomPosBomb", "item_pre_2", "bomb"); }
void PlayerInventory::SetRandomPosBall(int v) { SetCounter(randomPosBall, v, "randomPosBall", "item_pre_3", "ball"); }
void PlayerInventory::SetPetPower(int v) { SetCounter(petPower, v, "petPower", "item_pre_4", "petPower"); }
// Kinds that are not chosen before a level give 0, the same as a booster the player has run out
// of.
int PlayerInventory::StartBoosterCount(ItemKind kind) const {
  switch (kind) {
    case ItemKind::prop_RandomPosRocket: return randomPosRocket;
    case ItemKind::prop_RandomPosBomb: return randomPosBomb;
    case ItemKind::prop_RandomPosBall: return randomPosBall;
    case ItemKind::pet_power: return petPower;
    default: return 0;
  }
}

void PlayerInventory::SetFreeCoupon(int v) {
  // Compared first and assigned before the upload, because PayInfo reads the count from this
  // object and would otherwise send the old one.
  const bool changed = v != freeCoupon;
  freeCoupon = v;
  if (changed) UploadPayInfo(*this);
}
void PlayerInventory::SetHasRate(int v) { SetCounter(hasRated, v, "hasRated", nullptr, nullptr); }

void PlayerInventory::SetTotalCash(double value) {
  // Rounded before the comparison, so the value compared is the one that gets stored.
  value = RoundToCents(value);
  const bool grew = value > UserTotalCash;
  UserTotalCash = value;
  // A lower or equal total is still stored, but it is not reported as a payment.
  if (!grew) return;
  if (auto& f = Services().reportTotalCash) f(value);
  // The cloud record keeps the total too, so a payer restored on another device is still one.
  UploadPayInfo(*this);
}

// Coupons come first, then the total; each field ends with a comma, the last one too.
std::string PlayerInventory::PayInfo() const {
  return std::to_string(freeCoupon) + "," + CashText(UserTotalCash) + ",";
}

void PlayerInventory::SetRemoveAds(int flag) {
  // Any non-zero flag becomes 1, so going from 1 to another non-zero value is no change and
  // reports nothing.
  int v = flag ? 1 : 0;
  if (v != GetRemoveAds()) {
    if (auto& f = Services().reportRemoveAds) f(v == 1);
    Upload("removeAds", v);
  }
  removeAds = v;
}

// Sends the event alone and does not touch the balance; callers change the gold through SetGold as
// well.
void PlayerInventory::ReportGoldGain(CoinGainSource source, int amount) {
  if (amount == 0) return;
  if (auto& f = Services().trackEvent)
    f("coin_gain", {{"source", std::string(CoinGainSourceName(source))},
                    {"amount", amount},
                    {"current_level", EventLevel()},
                    {"user_label", UserLabel()}});
}

void PlayerInventory::ReportGoldCost(CoinCostType type, int amount) {
  if (auto& f = Services().trackEvent)
    f("coin_cost", {{"current_level", EventLevel()},
                    {"user_label", UserLabel()},
                    {"type", std::string(CoinCostTypeName(type))},
                    {"amount", amount}});
}

// Fills the fields directly rather than through the setters, so starting the game does not upload
// the saved counts or report them as gains.
PlayerInventory PlayerInventory::Load() {
  using namespace player_keys;
  PlayerInventory inv;
  inv.gold = ReadSavedCount(kGold);
  inv.lives = ReadSavedCount(kLives, inv.lives);
  inv.hammer = ReadSavedCount(kHammer);
  inv.crossRocket = ReadSavedCount(kCrossRocket);
  inv.ferrisWheel = ReadSavedCount(kFerrisWheel);
  inv.randomPosRocket = ReadSavedCount(kRandomPosRocket);
  inv.randomPosBomb = ReadSavedCount(kRandomPosBomb);
  inv.randomPosBall = ReadSavedCount(kRandomPosBall);
  inv.petPower = ReadSavedCount(kPetPower);
  inv.rocketV = ReadSavedCount(kRocketV);
  inv.rocketH = ReadSavedCount(kRocketH);
  inv.bomb = ReadSavedCount(kBomb);
  inv.freeCoupon = ReadSavedCount(kFreeCoupon);
  // Flags are reduced to 0 or 1, whatever number was saved.
  inv.removeAds = ReadSavedCount(kRemoveAds) ? 1 : 0;
  inv.noviceBought = ReadSavedCount(kNoviceBought) ? 1 : 0;
  inv.hasRated = ReadSavedCount(kHasRate) ? 1 : 0;
  inv.rateTipLevel = ReadSavedCount(kRateTipLevel, FeatureUnlockConfig::rateTipLevel);
  inv.collectStars = ReadSavedCount(kCollectStarNum);
  inv.progressPrizeLevel = ReadSavedCount(kHasGetProgressPrize);
  inv.PayCount = ReadSavedCount(kPayCount);
  const double cash = ReadSavedCash(kUserTotalCash);
  // NaN fails both comparisons and so becomes 0 too, as do -3 and 2e9.
  inv.UserTotalCash = cash > 0 && cash < 1e9 ? cash : 0;  // negatives and junk read as never paid
  return inv;
}

// Writes the same keys that Load reads, so a new field has to be added to both or it is lost at
// the next start. The values are set one by one; SetInventory calls Prefs().Save() afterwards.
void PlayerInventory::Save() const {
  using namespace player_keys;
  auto& p = Prefs();
  p.SetInt(kGold, gold);
  p.SetInt(kLives, lives);
  p.SetInt(kHammer, hammer);
  p.SetInt(kCrossRocket, crossRocket);
  p.SetInt(kFerrisWheel, ferrisWheel);
  p.SetInt(kRandomPosRocket, randomPosRocket);
  p.SetInt(kRandomPosBomb, randomPosBomb);
  p.SetInt(kRandomPosBall, randomPosBall);
  p.SetInt(kPetPower, petPower);
  p.SetInt(kRocketV, rocketV);
  p.SetInt(kRocketH, rocketH);
  p.SetInt(kBomb, bomb);
  p.SetInt(kFreeCoupon, freeCoupon);
  p.SetInt(kRemoveAds, removeAds);
  p.SetInt(kNoviceBought, noviceBought);
  p.SetInt(kHasRate, hasRated);
  p.SetInt(kRateTipLevel, rateTipLevel);
  p.SetInt(kCollectStarNum, collectStars);
  p.SetInt(kHasGetProgressPrize, progressPrizeLevel);
  p.SetInt(kPayCount, PayCount);
  SaveCash(kUserTotalCash, UserTotalCash);
}

}  // namespace pf
