/*
 * Reads orders from a remote JSON text, grants them to the player and remembers the ids already
 * redeemed. FetchOrders fills the order list, GrantOrder applies one record and BuildRewards turns
 * a record into items to show. The redeemed list decides whether an id may be granted: Load reads
 * it from the preferences, and MergeRedeemed joins it with the cloud's list. Load therefore has to
 * come before granting, or earlier redemptions would not be known.
 */
#include "shop/order_inquire_manager.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "frame/services/daily_event_links.hpp"
#include "frame/services/snowman_links.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/coin_flow.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// A function-local static is created on first use; Instance and the test reset share this one
// holder.
std::unique_ptr<OrderInquireManager>& Slot() {
  static std::unique_ptr<OrderInquireManager> instance;
  return instance;
}

constexpr int kMaxCount = 1000000;
constexpr int kMaxLifeMinutes = 1440000;  // 1000 days
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;

// Ties a JSON key to a member of OrderRecord through a pointer to member, with the largest value
// accepted. One loop can then check and store the number fields alike.
struct IntField {
  const char* key;
  int OrderRecord::*field;
  int max;
};
// A new number field needs a row here to be read at all. GrantOrder and BuildRewards name their
// fields themselves, so they need their own change.
const IntField kFields[] = {
    {"GameProp1", &OrderRecord::GameProp1, kMaxCount},       {"GameProp2", &OrderRecord::GameProp2, kMaxCount},
    {"GameProp3", &OrderRecord::GameProp3, kMaxCount},       {"GoldCount", &OrderRecord::GoldCount, 100000000},
    {"HasRemoveAds", &OrderRecord::HasRemoveAds, 1},         {"LifeTime", &OrderRecord::LifeTime, kMaxLifeMinutes},
    {"RandomProp1", &OrderRecord::RandomProp1, kMaxCount},   {"RandomProp2", &OrderRecord::RandomProp2, kMaxCount},
    {"RandomProp3", &OrderRecord::RandomProp3, kMaxCount},   {"GameProgress", &OrderRecord::GameProgress, kMaxCount},
    {"StarProgress", &OrderRecord::StarProgress, kMaxCount}, {"TotalCashNum", &OrderRecord::TotalCashNum, kMaxCount},
    {"PetPowerNum", &OrderRecord::PetPowerNum, kMaxCount},   {"FreeCouponNum", &OrderRecord::FreeCouponNum, kMaxCount},
    {"snowMan_2020", &OrderRecord::snowMan_2020, kMaxCount}, {"snowMan_2021", &OrderRecord::snowMan_2021, kMaxCount},
    {"christmasTree_2021", &OrderRecord::christmasTree_2021, kMaxCount},
};

// One order, or none when a field is of the wrong type or out of range.
std::optional<OrderRecord> ParseOrder(const nlohmann::json& j, std::string& why) {
  if (!j.is_object()) {
    why = "an order that is not an object";
    return std::nullopt;
  }
  OrderRecord o;
  auto id = j.find("OrderID");
  // The id is required because the redeemed list and all lookups work by it. An empty one is
  // refused like a missing one.
  if (id == j.end() || !id->is_string() || id->get<std::string>().empty()) {
    why = "an order without an order id";
    return std::nullopt;
  }
  o.OrderID = id->get<std::string>();
  if (o.OrderID.size() > OrderInquireManager::kMaxOrderIdBytes) {
    why = "an order id longer than " + std::to_string(OrderInquireManager::kMaxOrderIdBytes) + " bytes";
    return std::nullopt;
  }
  // May be absent; an empty PlayerID means the order is open to any player.
  if (auto p = j.find("PlayerID"); p != j.end()) {
    if (!p->is_string()) {
      why = "order " + o.OrderID + ": PlayerID is not text";
      return std::nullopt;
    }
    o.PlayerID = p->get<std::string>();
  }
  for (const auto& f : kFields) {
    auto it = j.find(f.key);
    // A missing or null field keeps the record's default value.
    if (it == j.end() || it->is_null()) continue;
    // Compared as long long before narrowing: 5000000000 is refused rather than cut down to an
    // int. A number written as 3.0 is refused too, since the parser holds it as a float.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > f.max) {
      why = "order " + o.OrderID + ": " + f.key + " is not a whole number from 0 to " + std::to_string(f.max);
      return std::nullopt;
    }
    // Writes to the member of o that this row points to.
    o.*(f.field) = it->get<int>();
  }
  return o;
}

}  // namespace

OrderInquireManager& OrderInquireManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new OrderInquireManager());
  return *slot;
}

void OrderInquireManager::ResetInstanceForTest() { Slot().reset(); }

void OrderInquireManager::Load() {
  redeemed_.clear();
  const std::string text = Prefs().GetString(kRedeemedKey);
  if (text.empty()) return;
  // A JSON array of ids; a comma list is what older saves held.
  auto doc = ParseJson(text);
  if (doc.is_array()) {
    for (const auto& id : doc)
      if (id.is_string() && !id.get<std::string>().empty()) AddRedeemed(id.get<std::string>());
    return;
  }
  // Empty pieces are skipped: "a1,,b2" gives a1 and b2. With no comma left the end of the text
  // serves as one, and start then moves past the size, which ends the loop.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) AddRedeemed(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// Keeps the list free of duplicates and in order of arrival. Past kMaxRedeemed the oldest id goes,
// and IsGranted no longer knows it.
void OrderInquireManager::AddRedeemed(const std::string& id) {
  if (IsGranted(id)) return;
  redeemed_.push_back(id);
  if (redeemed_.size() > kMaxRedeemed) redeemed_.erase(redeemed_.begin());
}

// Example: cloud a, b and local b, c give a, b, c. The list differs from the local one, so it is
// saved; c was unknown to the cloud, so the joined list is uploaded.
void OrderInquireManager::MergeRedeemed(const std::vector<std::string>& cloud) {
  const auto before = redeemed_;
  // The cloud's ids first: they are the older ones on this device too after a reinstall.
  redeemed_.clear();
  for (const auto& id : cloud)
    if (!id.empty()) AddRedeemed(id);
  bool onlyHere = false;
  for (const auto& id : before) {
    // Has to be asked before AddRedeemed, after which the id would be found.
    onlyHere = onlyHere || !IsGranted(id);
    AddRedeemed(id);
  }
  // The comparison includes the order, so the same ids in another sequence are saved as well.
  if (redeemed_ != before) SaveRedeemed();
  if (onlyHere) Platform().Native().UploadRedeemedOrders(redeemed_);
}

void OrderInquireManager::SaveRedeemed() const {
  Prefs().SetString(kRedeemedKey, DumpJson(nlohmann::json(redeemed_)));
  Prefs().Save();
}

std::vector<OrderRecord> OrderInquireManager::ParseOrders(const std::string& text) {
  std::vector<OrderRecord> out;
  if (text.empty()) return out;
  auto doc = ParseJson(text);
  if (!doc.is_array()) {
    Log::Warning(std::string(kRemoteKey) + " is not a JSON array of orders; no orders");
    return out;
  }
  for (const auto& j : doc) {
    std::string why;
    // One bad order is logged and dropped; the others in the array are kept.
    if (auto o = ParseOrder(j, why)) out.push_back(std::move(*o));
    else Log::Warning(std::string(kRemoteKey) + ": " + why + "; that order is left out");
  }
  return out;
}

void OrderInquireManager::FetchOrders() {
  // Orders already held are not fetched again. An empty result, also from unreadable text, leaves
  // the list empty, so the next call tries again.
  if (!orders_.empty()) return;
  SetOrders(ParseOrders(Platform().Native().GetOnlineParam(kRemoteKey)));
}

bool OrderInquireManager::HasOrder(const std::string& id) const {
  return std::any_of(orders_.begin(), orders_.end(), [&](const OrderRecord& o) { return o.OrderID == id; });
}

bool OrderInquireManager::IsGranted(const std::string& id) const {
  return std::find(redeemed_.begin(), redeemed_.end(), id) != redeemed_.end();
}

// An id that is not in the list answers false, not only one meant for another player.
bool OrderInquireManager::IsForThisPlayer(const std::string& id) const {
  for (const auto& o : orders_)
    if (o.OrderID == id) return o.PlayerID.empty() || o.PlayerID == Platform().Native().GetUniqueId();
  return false;
}

OrderRecord OrderInquireManager::GrantOrder(const std::string& id) {
  // Once per player: a redeemed id, or an order meant for someone else, grants nothing.
  if (IsGranted(id) || (HasOrder(id) && !IsForThisPlayer(id))) {
    Log::Warning("order " + id + " is redeemed already or not for this player; nothing granted");
    return {};
  }
  OrderRecord o;
  for (const auto& r : orders_)
    if (r.OrderID == id) {
      o = r;
      break;
    }
  auto& data = PlayerDataManager::Instance();
  // A working copy: the changes below reach the player only through SetInventory.
  PlayerInventory inv = data.Inventory();
  // The check keeps a gain of zero from being reported.
  if (o.GoldCount > 0) {
    inv.SetGold(inv.gold + o.GoldCount);
    PlayerInventory::ReportGoldGain(CoinGainSource::other, o.GoldCount);
  }
  inv.SetRandomPosRocket(inv.randomPosRocket + o.RandomProp1);
  inv.SetRandomPosBomb(inv.randomPosBomb + o.RandomProp2);
  inv.SetRandomPosBall(inv.randomPosBall + o.RandomProp3);
  inv.SetHammer(inv.hammer + o.GameProp1);
  inv.SetCrossRocket(inv.crossRocket + o.GameProp2);
  inv.SetFerrisWheel(inv.ferrisWheel + o.GameProp3);
  inv.SetPetPower(inv.petPower + o.PetPowerNum);
  inv.SetFreeCoupon(inv.freeCoupon + o.FreeCouponNum);
  // Raised to the order's figure, not added: an order with 20 leaves a total of 35.5 as it is, one
  // with 50 makes it 50.
  inv.SetTotalCash(std::max(inv.UserTotalCash, static_cast<double>(o.TotalCashNum)));
  // An order can switch ads off but never back on; 0 leaves the player's state alone.
  if (o.HasRemoveAds == 1) inv.SetRemoveAds(1);
  data.SetInventory(inv);
  // The cast comes before the division, so 90 minutes give 1.5 hours; whole-number division would
  // give 1.
  if (o.LifeTime > 0) data.AddInfiniteLife(static_cast<float>(o.LifeTime) / kMinutesPerHour);

  // Progress up to a level the game has: none below level 1, none past the last.
  auto& progress = ProgressManager::Instance();
  const int upTo = std::min(o.GameProgress, progress.LevelCount());
  if (upTo >= 1) {
    // Levels count from 1, the star index from 0. With GameProgress 10 and the player on level 5,
    // 4 < 10 and index 9 gets one star. On level 11 the test is 10 < 10, so this step is skipped
    // and only the star total is passed on.
    if (progress.CurrentLevel() - 1 < upTo) progress.SetStars(upTo - 1, 1);
    progress.RestoreStars(upTo - 1, o.StarProgress);
  }
  // Runs once inventory, lives and progress are all in place, so listeners see the final state.
  data.RunRefresh();
  if (o.christmasTree_2021 > 0)
    if (const auto& tree = DailyEvents().christmasTreeOrdered) tree();
  if (o.snowMan_2020 > 0 || o.snowMan_2021 > 0)
    if (const auto& snowman = SnowmanEntry().snowmanOrdered) snowman(o.snowMan_2020, o.snowMan_2021);
  // The id is recorded after the grant, then saved here and sent to the cloud, so that a later
  // call with it is refused.
  AddRedeemed(id);
  SaveRedeemed();
  Platform().Native().UploadRedeemedOrders(redeemed_);
  return o;
}

// Rounds down to whole units: 59 gives "59m", 90 gives "1H", 1439 gives "23H" and 1440 gives "1D".
// The largest accepted value, 1440000, gives "~".
std::string OrderInquireManager::LifeText(int m) {
  if (m <= 59) return std::to_string(m) + "m";
  if (m < kMinutesPerDay) return std::to_string(m / kMinutesPerHour) + "H";
  if (m < kMaxLifeMinutes) return std::to_string(m / kMinutesPerDay) + "D";
  return "~";
}

// Only builds the display list and changes nothing the player owns. Removed ads, level progress,
// stars, cash total and the event counts get no entry.
std::vector<RewardItem> OrderInquireManager::BuildRewards(const OrderRecord& o) {
  std::vector<RewardItem> out;
  auto add = [&](int count, ItemKind kind, const char* icon, std::string text) {
    // Amounts of zero are left out, so a record without items gives an empty list.
    if (count < 1) return;
    RewardItem r;
    r.Kind = kind;
    r.Count = count;
    r.IconName = icon;
    r.Text = std::move(text);
    out.push_back(std::move(r));
  };
  auto plain = [](int n) { return std::to_string(n); };
  add(o.GoldCount, ItemKind::gold, "qox_shopItem_Coin", plain(o.GoldCount));
  add(o.RandomProp1, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket", plain(o.RandomProp1));
  add(o.RandomProp2, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb", plain(o.RandomProp2));
  add(o.RandomProp3, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall", plain(o.RandomProp3));
  add(o.GameProp1, ItemKind::prop_hammer, "qox_shopItem_Hammer", plain(o.GameProp1));
  add(o.GameProp2, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket", plain(o.GameProp2));
  add(o.GameProp3, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel", plain(o.GameProp3));
  add(o.PetPowerNum, ItemKind::pet_power, "qox_shopItem_Power", plain(o.PetPowerNum));
  add(o.FreeCouponNum, ItemKind::free_coupon, "shopItem_FreeCoupon", plain(o.FreeCouponNum));
  // The count is in minutes here, while the text shows the rounded unit.
  add(o.LifeTime, ItemKind::live, "qox_heart_Infinite", LifeText(o.LifeTime));
  return out;
}

}  // namespace pf
