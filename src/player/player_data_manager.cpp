/*
 * Keeps lives, unlimited lives and purchases in step with the saved preferences and the callbacks
 * in Services(). Lives are not ticked: RefreshLives works out from the clock how many came back
 * since mLiveRestoreTime, so it has to run before lives are read or charged. A purchase goes from
 * a pack source through the inventory setters to SetInventory, which saves it, and then on to the
 * reward window, the refresh signal and tracking. Load restores the saved state and settles a
 * level that was cut off. Callbacks may be unset, so each is tested before it is called.
 */
#include "player/player_data_manager.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/number_text.hpp"
#include "player/player_keys.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

constexpr int kHolidayPackA = 32;
constexpr int kHolidayPackB = 33;
constexpr int kSecondsPerHour = 3600;
constexpr float kHoursShownAsHours = 24;
constexpr float kHoursShownAsDays = 24000;
// The first value shown in hours, so 60 still reads "60m" while 90 reads "1.5h".
constexpr int kMinutesShownAsMinutes = 61;

// Commodities no pack owns, each handed to its feature and then recorded as a payment. The
// amounts are the store prices used only when the catalogue has not answered.
struct SpecialCommodity {
  int id;
  double fallbackPrice;
};
constexpr SpecialCommodity kSpecials[] = {
    {19, 4.99}, {20, 0.99}, {21, 5.99}, {34, 0.}, {35, 0.}, {36, 0.}};

std::unique_ptr<PlayerDataManager>& Slot() {
  static std::unique_ptr<PlayerDataManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

// The fallback covers both a missing callback and a callback that returns no price.
double PaidPrice(int commodityId, double fallback) {
  if (auto& f = Services().commodityPrice)
    if (auto p = f(commodityId)) return *p;
  return fallback;
}

std::string StoreId(int commodityId) {
  auto& f = Services().commodityStoreId;
  return f ? f(commodityId) : std::string();
}

// Default stream formatting drops trailing zeros: 2.0 gives "2" and 1.5 gives "1.5", where
// std::to_string would print six decimals.
std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// 24 hours reads "24h", 48 reads "2d", and anything above 24,000 hours (1,000 days) reads "~".
std::string InfiniteLifeText(float hours) {
  if (hours <= kHoursShownAsHours) return Number(hours) + "h";
  if (hours <= kHoursShownAsDays) return Number(hours / 24.0) + "d";
  return "~";
}

std::string FreeMinutesText(int minutes) {
  if (minutes < kMinutesShownAsMinutes) return std::to_string(minutes) + "m";
  return Number(minutes / 60.0) + "h";
}

}  // namespace

PlayerDataManager& PlayerDataManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<PlayerDataManager>();
  return *Slot();
}

// References obtained from Instance() dangle after this, and the next Instance() call builds a
// manager that has not been loaded.
void PlayerDataManager::ResetInstanceForTest() { Slot().reset(); }

void PlayerDataManager::Load() {
  using namespace player_keys;
  inventory_ = PlayerInventory::Load();
  auto now = Now();
  // With no saved time the count starts now, so a fresh player is not credited with lives since
  // the epoch.
  mLiveRestoreTime = ReadSavedDate(kLiveRestoreTime).value_or(now);
  infiniteEnd_ = ReadSavedDate(kInfiniteLifeEnd).value_or(0);
  auto start = ReadSavedDate(kInfiniteLifeStart);
  // Kept apart from the value, because 0 would otherwise pass for a start that lies in the past.
  hasInfiniteStart_ = start.has_value();
  infiniteStart_ = start.value_or(0);
  // 72 x 10 = 720 hours, which is 30 days from now.
  const auto maxEnd = now + static_cast<UnixSeconds>(kMaxInfiniteLifeAheadHours * kSecondsPerHour);
  if (hasInfiniteStart_ && GetInfiniteLifeEnd() > maxEnd) {
    Log::Warning("unlimited lives saved to end " + FormatIso8601(infiniteEnd_) + ", past what a purchase grants; cut to " +
                 FormatIso8601(maxEnd));
    infiniteEnd_ = maxEnd;
    SaveLifeTimes();
  }
  inGame_ = Prefs().GetInt(kPlayerInGame, 0) == 1;
  // Lives earned while the app was closed are credited before the lost level is charged. With 0
  // lives and 900 seconds gone, the count goes to 1 and back to 0; charging first would stop at 0
  // and then leave 1.
  RefreshLives();
  if (inGame_) {
    // The last run ended inside a level: that level's life is lost now.
    if (!IsInfiniteLifeRunning()) TakeLife();
    // Cleared once the life is settled, so the next start does not charge for the same level
    // again.
    SetPlayerInGame(false);
    for (auto& reset : Services().resetsAfterKilledLevel)
      if (reset) reset();
  }
  // The strategy model loaded earlier, before the payment counters it reads were here.
  FeatureAndStrategyManager::Instance().RefreshFeatures();
}

// Replaces the whole inventory and saves it. The old and new lives are compared before the
// assignment, while both are still known. Callers that edited inventory_ in place and pass it back
// get the save alone: both sides are then the same object, so the timer is not started here.
void PlayerDataManager::SetInventory(const PlayerInventory& inventory) {
  // Lives dropping below the maximum by any path start the timer from now, not from a stale time.
  bool timerStarts = inventory_.lives >= MaxLive && inventory.lives < MaxLive;
  inventory_ = inventory;
  inventory_.Save();
  if (timerStarts) {
    mLiveRestoreTime = Now();
    SaveLifeTimes();
  }
  Prefs().Save();
}

void PlayerDataManager::SaveLifeTimes() const {
  using namespace player_keys;
  WriteSavedDate(kLiveRestoreTime, mLiveRestoreTime);
  WriteSavedDate(kInfiniteLifeEnd, infiniteEnd_);
  // Without this test a player who has no unlimited lives would get a saved start of 0, which Load
  // would take for a real one.
  if (hasInfiniteStart_) WriteSavedDate(kInfiniteLifeStart, infiniteStart_);
}

void PlayerDataManager::RefreshLives() {
  if (inventory_.lives >= MaxLive) return;  // the timer only runs while lives are missing
  auto now = Now();
  bool changed = false;
  if (mLiveRestoreTime > now) {
    // The clock went back: count from now rather than wait out the difference or gain lives.
    mLiveRestoreTime = now;
    changed = true;
  }
  // Whole periods count, and the remainder is kept. With 2 lives and 2,000 seconds gone, 2 lives
  // are gained and the restore time moves on by 1,800, leaving 200 seconds towards the next life.
  long long gained = (now - mLiveRestoreTime) / LiveRestoreTime;
  if (gained > 0) {
    // The sum is capped as a 64-bit number before it is narrowed, so a very long absence cannot
    // overflow the int.
    long long lives = std::min<long long>(MaxLive, inventory_.lives + gained);
    inventory_.lives = static_cast<int>(lives);
    mLiveRestoreTime = lives >= MaxLive ? now : mLiveRestoreTime + gained * LiveRestoreTime;
    Prefs().SetInt(player_keys::kLives, inventory_.lives);
    changed = true;
  }
  if (changed) SaveLifeTimes();
}

// Charges one life with no check for unlimited lives; callers make that check. A drop from 4 to 3
// leaves the running timer alone, so progress towards the next life is kept.
void PlayerDataManager::TakeLife() {
  int was = inventory_.lives;
  inventory_.lives = std::max(0, was - 1);
  // Only a drop below the maximum starts the timer; above it (prizes) lives stay full.
  if (was >= MaxLive && inventory_.lives < MaxLive) mLiveRestoreTime = Now();
  Prefs().SetInt(player_keys::kLives, inventory_.lives);
  SaveLifeTimes();
}

// The refresh comes first, so a life that is already due is counted before one is taken, and the
// timer starts from an up-to-date count.
void PlayerDataManager::UseLife() {
  if (IsInfiniteLifeRunning()) return;
  RefreshLives();
  TakeLife();
}

void PlayerDataManager::BuyLives(int gold, int lives) {
  RefreshLives();
  inventory_.SetGold(std::max(0, inventory_.gold - gold));
  if (gold > 0) PlayerInventory::ReportGoldCost(CoinCostType::life, gold);
  inventory_.lives += lives;
  // On iOS purchased lives stop at the maximum: 3 plus 5 gives 5 there and 8 elsewhere.
  if (Services().isIos && Services().isIos()) inventory_.lives = std::min(inventory_.lives, MaxLive);
  SetInventory(inventory_);
  // A purchase starts the wait for the next life afresh; time already waited is not carried over.
  mLiveRestoreTime = Now();
  SaveLifeTimes();
}

int PlayerDataManager::NextLifeSeconds() {
  RefreshLives();
  if (inventory_.lives >= MaxLive || IsInfiniteLifeRunning()) return 0;
  long long left = mLiveRestoreTime + LiveRestoreTime - Now();
  // Refreshed 200 seconds into a period, this gives 700. The clamp keeps the result within one
  // period even if the clock moves between the two reads.
  return static_cast<int>(std::clamp<long long>(left, 0, LiveRestoreTime));
}

// When there is no start, or the start is still ahead of the clock, an end one second in the past
// is returned. Callers can then compare against it without a special case for "not running".
UnixSeconds PlayerDataManager::GetInfiniteLifeEnd() const {
  auto now = Now();
  if (hasInfiniteStart_ && now >= infiniteStart_) return infiniteEnd_;
  return now - 1;
}

bool PlayerDataManager::IsInfiniteLifeRunning() const { return Now() < GetInfiniteLifeEnd(); }

long long PlayerDataManager::InfiniteLifeSecondsLeft() const {
  return std::max<long long>(0, GetInfiniteLifeEnd() - Now());
}

void PlayerDataManager::AddInfiniteLife(float hours) {
  // NaN or infinity has no integer value to convert to and would spoil the saved end.
  if (!std::isfinite(hours)) return;
  auto now = Now();
  // Time still running is extended, and expired time is not counted: 2 hours left plus 3 gives 5
  // hours from now, while an end that passed yesterday gives 3.
  auto base = std::max(now, GetInfiniteLifeEnd());
  infiniteEnd_ = base + static_cast<UnixSeconds>(std::llround(static_cast<double>(hours) * kSecondsPerHour));
  // A positive grant sets the start, without which GetInfiniteLifeEnd would ignore the new end.
  // Lives are raised to the maximum but not lowered if prizes took them above it. A negative
  // amount just moves the end.
  if (hours > 0) {
    infiniteStart_ = now;
    hasInfiniteStart_ = true;
    inventory_.lives = std::max(inventory_.lives, MaxLive);
    Prefs().SetInt(player_keys::kLives, inventory_.lives);
  }
  SaveLifeTimes();
  if (auto& f = Services().reportInfiniteLife) f(infiniteEnd_);
}

// Load reads this flag at the next start; finding it still set means the level was not left in the
// normal way.
void PlayerDataManager::SetPlayerInGame(bool inGame) {
  inGame_ = inGame;
  Prefs().SetInt(player_keys::kPlayerInGame, inGame ? 1 : 0);
}

void PlayerDataManager::AddCollectStars(int count) {
  inventory_.collectStars += count;
  Prefs().SetInt(player_keys::kCollectStarNum, inventory_.collectStars);
}

std::string PlayerDataManager::GetPayInfo() const { return inventory_.PayInfo(); }

void PlayerDataManager::BuyShopItem(int commodityId) {
  auto& s = Services();
  std::optional<PackInfo> pack;
  // Sources are asked in order and the first to return a pack wins, so their order matters when
  // two know the same id.
  for (auto& source : s.packSources)
    if (source && (pack = source(commodityId))) break;
  if (!pack) {
    for (auto special : kSpecials)
      if (special.id == commodityId) {
        // Tested before the hand-over, so a commodity already held is neither granted nor counted
        // as a payment.
        if (s.specialCommodityHeld && s.specialCommodityHeld(commodityId)) {
          Log::Info("commodity " + std::to_string(commodityId) + " is already held this period; nothing granted");
          return;
        }
        if (s.onSpecialCommodity) s.onSpecialCommodity(commodityId);
        RecordPurchase(commodityId);
        return;
      }
    Log::Warning("no pack for commodity " + std::to_string(commodityId));
    return;
  }

  // This must stay a reference. AddInfiniteLife below changes inventory_.lives directly, and a
  // copy would put the old count back when it reaches SetInventory.
  auto& inv = inventory_;
  const auto& p = *pack;
  inv.SetRandomPosRocket(inv.randomPosRocket + p.mRandomPosRocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + p.mRandomPosBomb);
  inv.SetRandomPosBall(inv.randomPosBall + p.mRandomPosBall);
  inv.SetHammer(inv.hammer + p.mHammer);
  inv.SetCrossRocket(inv.crossRocket + p.mCrossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + p.mFerrisWheel);
  inv.SetPetPower(inv.petPower + p.mPetPower);
  inv.SetFreeCoupon(inv.freeCoupon + p.mFreeCoupon);
  bool adsRemoved = false;
  // The pack's flag counts for these two ids alone. The earlier state is read before it is
  // overwritten, so mAc_Banner fires for the purchase that really removed the adverts and not for
  // a repeat.
  if (p.mRemoveAds && (commodityId == kRemoveAdsCommodityA || commodityId == kRemoveAdsCommodityB)) {
    adsRemoved = inv.GetRemoveAds() == 0;
    inv.SetRemoveAds(1);
  }
  if (p.mGold != 0) {
    inv.SetGold(inv.gold + p.mGold);
    PlayerInventory::ReportGoldGain(CoinGainSource::pay, p.mGold);
  }
  if (p.mInfiniteLifeHours != 0) AddInfiniteLife(p.mInfiniteLifeHours);
  if (s.startFreeMinutes) {
    if (p.mFreeRocketMinutes > 0) s.startFreeMinutes(ItemKind::prop_RandomPosRocket, p.mFreeRocketMinutes);
    if (p.mFreeBombMinutes > 0) s.startFreeMinutes(ItemKind::prop_RandomPosBomb, p.mFreeBombMinutes);
    if (p.mFreeBallMinutes > 0) s.startFreeMinutes(ItemKind::prop_RandomPosBall, p.mFreeBallMinutes);
  }
  // The catalogue's price is what was paid; the pack's list price stands in until it answers.
  const double price = PaidPrice(commodityId, p.mPrice);
  inv.SetTotalCash(inv.UserTotalCash + price);
  ++inv.PayCount;
  if (s.cashPaid) s.cashPaid(price);
  if (commodityId == kNoviceCommodity) inv.noviceBought = 1;
  if (p.mCollectCount > 0 && s.addCollectCount) s.addCollectCount(p.mCollectCount);
  // Saved before the window, signals and callbacks below run, so they find the grant already
  // stored.
  SetInventory(inv);

  ShowItemGet(p);
  if (s.onPackGranted) s.onPackGranted(p);
  if (adsRemoved) mAc_Banner.Emit();
  RunRefresh();
  auto storeId = StoreId(commodityId);
  if (s.trackPurchaseMilestone) s.trackPurchaseMilestone(commodityId);
  if (s.trackPurchase) s.trackPurchase(price, storeId);
  if ((commodityId == kHolidayPackA || commodityId == kHolidayPackB) && s.trackEvent)
    s.trackEvent("pay_holidaypack", {{"holidaypack_id", storeId}});
  if (s.hideBanner) s.hideBanner();
  FeatureAndStrategyManager::Instance().RefreshFeatures();
}

// Counts a payment without granting items; BuyShopItem uses it once a special commodity has been
// handed to its feature. An id outside kSpecials with no catalogue price is recorded at 0.
void PlayerDataManager::RecordPurchase(int commodityId) {
  auto& s = Services();
  double fallback = 0;
  for (auto special : kSpecials)
    if (special.id == commodityId) fallback = special.fallbackPrice;
  const double price = PaidPrice(commodityId, fallback);
  inventory_.SetTotalCash(inventory_.UserTotalCash + price);
  ++inventory_.PayCount;
  if (s.cashPaid) s.cashPaid(price);
  SetInventory(inventory_);
  if (s.trackPurchaseMilestone) s.trackPurchaseMilestone(commodityId);
  FeatureAndStrategyManager::Instance().RefreshFeatures();
  if (s.onPurchaseRecorded) s.onPurchaseRecorded(inventory_.UserTotalCash, price);
  RunRefresh();
}

void PlayerDataManager::OnProductPurchased(int commodityId) { BuyShopItem(commodityId); }

std::vector<RewardItem> PlayerDataManager::BuildRewardList(const PackInfo& p) {
  std::vector<RewardItem> out;
  auto add = [&](int count, ItemKind kind, const char* icon, std::string text) {
    // Lets the calls below list every item a pack might hold; those it lacks drop out here.
    if (count == 0) return;
    RewardItem r;
    r.Kind = kind;
    r.Count = count;
    r.IconName = icon;
    r.Text = std::move(text);
    out.push_back(std::move(r));
  };
  auto plain = [](int n) { return std::to_string(n); };
  add(p.mRandomPosRocket, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket", plain(p.mRandomPosRocket));
  add(p.mRandomPosBomb, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb", plain(p.mRandomPosBomb));
  add(p.mRandomPosBall, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall", plain(p.mRandomPosBall));
  add(p.mHammer, ItemKind::prop_hammer, "qox_shopItem_Hammer", plain(p.mHammer));
  add(p.mCrossRocket, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket", plain(p.mCrossRocket));
  add(p.mFerrisWheel, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel", plain(p.mFerrisWheel));
  add(p.mGold, ItemKind::gold, "qox_shopItem_Coin", GroupThousands(p.mGold));
  add(p.mPetPower, ItemKind::pet_power, "qox_shopItem_Power", plain(p.mPetPower));
  add(p.mFreeCoupon, ItemKind::free_coupon, "shopItem_FreeCoupon", plain(p.mFreeCoupon));
  if (p.mInfiniteLifeHours > 0) {
    // Rounded up so that half an hour counts as 1 and is not dropped as 0. The cap at 24,001 keeps
    // a huge value within int range for the cast.
    int count = static_cast<int>(std::ceil(std::min(p.mInfiniteLifeHours, kHoursShownAsDays + 1)));
    add(count, ItemKind::live, "qox_heart_Infinite", InfiniteLifeText(p.mInfiniteLifeHours));
  }
  // Timed boosters share kind and icon with the counted ones, and Count holds minutes; the text,
  // such as "30m", tells them apart.
  add(p.mFreeRocketMinutes, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket", FreeMinutesText(p.mFreeRocketMinutes));
  add(p.mFreeBombMinutes, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb", FreeMinutesText(p.mFreeBombMinutes));
  add(p.mFreeBallMinutes, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall", FreeMinutesText(p.mFreeBallMinutes));
  if (p.mCollectCount != 0) {
    auto& running = Services().collectNewYearRunning;
    add(p.mCollectCount, ItemKind::none, running && running() ? "icon_sakura_2" : "icon_sakura", plain(p.mCollectCount));
  }
  return out;
}

// Offers the list to each taker in turn until one accepts, and falls back to the general window if
// none does and the list is not empty. afterItemGet runs in every case, even when nothing was
// shown.
void PlayerDataManager::ShowItemGet(const PackInfo& pack) {
  auto& s = Services();
  auto items = BuildRewardList(pack);
  bool taken = false;
  for (auto& taker : s.packWindowTakers)
    if (taker && taker(items)) {
      taken = true;
      break;
    }
  if (!taken && !items.empty() && s.showMultiItemGet) s.showMultiItemGet(items);
  if (s.afterItemGet) s.afterItemGet();
}

void PlayerDataManager::MergeInventory(const CloudInventory& c) {
  auto& upload = Services().uploadUserField;
  auto& inv = inventory_;
  // The higher value wins field by field: 500 gold here against 800 in the cloud becomes 800,
  // while 900 here is uploaded. The fields are written directly, so a merge does not go through
  // the setters and their gain and spend reports.
  auto merge = [&](auto& local, auto cloud, const char* field) {
    if (local > cloud) {
      if (upload) upload(field, static_cast<double>(local));
    } else {
      local = cloud;
    }
  };
  merge(inv.gold, c.gold, "gold");
  merge(inv.randomPosRocket, c.randomPosRocket, "randomPosRocket");
  merge(inv.randomPosBomb, c.randomPosBomb, "randomPosBomb");
  merge(inv.randomPosBall, c.randomPosBall, "randomPosBall");
  merge(inv.hammer, c.hammer, "hammer");
  merge(inv.crossRocket, c.crossRocket, "crossRocket");
  merge(inv.ferrisWheel, c.ferrisWheel, "ferrisWheel");
  merge(inv.UserTotalCash, c.totalCash, "totalCash");
  merge(inv.petPower, c.petPower, "petPower");
  merge(inv.freeCoupon, c.freeCoupon, "freeCoupon");
  merge(inv.hasRated, c.hasRated, "hasRated");
  merge(inv.removeAds, c.removeAds, "removeAds");
  merge(inv.collectStars, c.collectStars, "collectStars");
  // A cloud progress of 40 raises this to at least 41; a higher local value stays.
  inv.progressPrizeLevel = std::max(inv.progressPrizeLevel, c.progress + 1);
  auto& progress = ProgressManager::Instance();
  // Progress is sent when this device is ahead; the merge does not change the local level
  // progress.
  if (upload && progress.CurrentLevel() > c.progress) {
    upload("progress", progress.CurrentLevel());
    upload("stars", progress.GetTotalStars());
    upload("progressPrize", inv.progressPrizeLevel);
  }
  SetInventory(inv);
  RunRefresh();
}

}  // namespace pf
