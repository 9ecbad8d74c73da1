/*
 * Takes the native side's answers as text, checks them, and passes the outcome to the host, the
 * analytics and the counters. Receive finds the method by name; the parsers turn bad text into
 * nothing, which the callbacks log and drop. Videos and purchases are armed before the native call
 * and disarmed before the payout, so an immediate answer finds its offer and a repeated one does
 * not. Purchases in flight live in two vectors, products and owners, that must change together at
 * the same index.
 */
#include "platform/native/game_interface_manager.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

// Hidden by a grant, a restore, a cancel or an error. A success that matches no purchase in flight
// leaves it as it is.
constexpr const char* kBlocker = "BuyBlockWindow";
constexpr const char* kResultWindow = "PurchaseResultWindow";
// Result kinds of the purchase result window.
constexpr int kResultCancel = 3;
constexpr int kResultError = 4;

// Milestone of a verified purchase, by commodity id; commodity 1 has no milestone name.
constexpr const char* kPurchaseMilestones[GameInterfaceManager::kPurchaseTokenCount] = {
    "2_2_removeads_iap_pay_099",      nullptr,
    "2_2_500_coin_iap_pay_499",       "2_2_1000_coin_iap_pay_999",
    "2_2_2000_coin_iap_pay_1999",     "2_2_4000_coin_iap_pay_3999",
    "2_2_8000_coin_iap_pay_7999",     "2_2_150_coingift_iap_pay_199",
    "2_2_500_coingift_iap_pay_699",   "2_2_1200_coingift_iap_pay_1299",
    "2_2_3000_coingife_iap_pay_2499", "2_2_7000_coingift_iap_pay_4999",
    "2_2_16000_coingift_iap_pay_9999", "2_2_Beginner_iap_pay_199",
    "2_2_Mega_iap_pay_399",           "2_2_Luxury_iap_pay_799",
    "2_2_Super_iap_pay_1999",         "2_2_Giant_iap_pay_3999",
    "2_2_Champion_iap_pay_8999",      "2_2_piggybank_iap_pay",
    "2_2_purchasesteps_iap_pay_0.99", "2_2_travelpass_iap_pay_5.99",
};

// Keeps a log line short, since a callback's text may be up to kMaxCallbackBytes long.
std::string Shorten(const std::string& s) { return s.size() <= 64 ? s : s.substr(0, 64) + "..."; }

}  // namespace

// Eleven characters hold a sign and ten digits, so the sum cannot overflow a long long before the
// 32-bit range is tested. "-2147483648" passes, "2147483648" and a lone "-" do not, and "007"
// reads as 7.
std::optional<int> ParseWholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 11) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

// Cuts fixed columns: "20240229123000" gives 2024, 2, 29, 12, 30, 0, while "20230229123000" is
// refused because that day does not exist. The digit test comes first, so stoi never meets text it
// would throw on.
std::optional<long long> ParseSdkTime(const std::string& text) {
  if (text.size() != 14) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  auto num = [&](std::size_t at, std::size_t len) { return std::stoi(text.substr(at, len)); };
  CivilTime c;
  c.year = num(0, 4);
  c.month = num(4, 2);
  c.day = num(6, 2);
  c.hour = num(8, 2);
  c.minute = num(10, 2);
  c.second = num(12, 2);
  if (c.year < 1 || !DateExists(c.year, c.month, c.day) || c.hour > 23 || c.minute > 59 || c.second > 59)
    return std::nullopt;
  return FromCivil(c);
}

GameInterfaceManager::GameInterfaceManager(PlatformBridge& bridge) : bridge_(bridge) {}

// Looked up when a purchase is made: the token tables are read on first use, which most starts
// never reach.
const std::string& GameInterfaceManager::PurchaseToken(std::size_t index) const {
  // An index past the table throws, so callers check the range first. Index 1 holds a null name
  // and takes the unlisted token instead.
  if (index >= kPurchaseTokenCount) throw std::out_of_range("purchase token " + std::to_string(index));
  return kPurchaseMilestones[index] ? bridge_.Analytics().TokenFor(kPurchaseMilestones[index])
                                    : bridge_.Analytics().UnlistedToken("purchase_product_1");
}

// True means the name was known and its method ran, not that the method accepted the argument: a
// malformed price list still returns true here.
bool GameInterfaceManager::Receive(const std::string& method, const std::string& arg) {
  using Fn = void (GameInterfaceManager::*)(const std::string&);
  static const std::map<std::string, Fn> kCallbacks = {
      {"BuyCoinsVerify", &GameInterfaceManager::BuyCoinsVerify},
      {"BuyCoinsOk_IOS_CallBack", &GameInterfaceManager::BuyCoinsOk_IOS_CallBack},
      {"BuyCoinsCancel", &GameInterfaceManager::BuyCoinsCancel},
      {"BuyCoinsError", &GameInterfaceManager::BuyCoinsError},
      {"RestoreBuyOk", &GameInterfaceManager::RestoreBuyOk},
      {"PlayVideoComplete", &GameInterfaceManager::PlayVideoComplete},
      {"FaceBookPrize_CallBack", &GameInterfaceManager::FaceBookPrize_CallBack},
      {"ChaPing_Num_Add", &GameInterfaceManager::ChaPing_Num_Add},
      {"ShowVideo_Num_Add", &GameInterfaceManager::ShowVideo_Num_Add},
      {"SetCommodityInfo", &GameInterfaceManager::SetCommodityInfo},
      {"SetSdkTime", &GameInterfaceManager::SetSdkTime},
      {"UserLogInSuccess", &GameInterfaceManager::UserLogInSuccess},
      {"UpdateRankScore", &GameInterfaceManager::UpdateRankScore},
      {"UpdateCoins", &GameInterfaceManager::UpdateCoins},
      {"UpdatePropsCount", &GameInterfaceManager::UpdatePropsCount},
      {"UpdateProgress", &GameInterfaceManager::UpdateProgress},
      {"DontEnterFirstLv", &GameInterfaceManager::DontEnterFirstLv},
      {"AddUser", &GameInterfaceManager::AddUser},
  };
  // Tested before the name is looked up, so an oversized text is never parsed. Exactly 1,048,576
  // bytes still pass.
  if (arg.size() > kMaxCallbackBytes) {
    Log::Warning("callback " + Shorten(method) + ": argument of " + std::to_string(arg.size()) + " bytes refused");
    return false;
  }
  // This method returns bool and so does not fit the void member pointers of the table; its result
  // is dropped here.
  if (method == "BuyCoinsOk_CallBack") {
    BuyCoinsOk_CallBack(arg);
    return true;
  }
  auto it = kCallbacks.find(method);
  if (it == kCallbacks.end()) {
    Log::Warning("callback: no receiver method \"" + Shorten(method) + "\"");
    return false;
  }
  (this->*(it->second))(arg);
  return true;
}

// ---- rewarded videos ----

void GameInterfaceManager::PlayVideoAds(const std::string& placement_name) {
  // The caller sets the current placement beforehand. It is copied because a device that answers
  // inside ShowRewardedVideo resets current_placement_ to autoMax, and the start is tracked after
  // that call.
  RewardedVideoPlacement p = current_placement_;
  bridge_.AdFunnel().TrackAdClickButton(p);
  NativeBridge& native = bridge_.Native();
  if (native.IsRewardedVideoReady(placement_name)) {
    pending_video_ = p;  // armed before the call: a device may answer at once
    native.ShowRewardedVideo(placement_name);
    bridge_.AdFunnel().TrackAdStart(p);
    return;
  }
  bridge_.Host().openWindow("NoAdsTipWindow", nlohmann::json::object());
}

void GameInterfaceManager::PlayVideoComplete(const std::string& text) {
  if (text == "true") {
    if (!pending_video_) {
      // A repeated delivery, or a video whose offer ended with its scene: nothing to pay.
      Log::Info("video completion without a pending offer; nothing paid");
      bridge_.AdFunnel().TrackAdEnd(current_placement_, true);
      return;
    }
    RewardedVideoPlacement p = *pending_video_;
    // Cleared before the payout, so a second "true" pays nothing and a video started by the payout
    // handler keeps its own offer.
    pending_video_.reset();
    DispatchCompletedVideo(p);
  } else if (text == "false") {
    // A close with no offer pending is still tracked, under the current placement. Unlike a
    // completion, a close leaves current_placement_ as it was.
    RewardedVideoPlacement p = pending_video_.value_or(current_placement_);
    pending_video_.reset();
    bridge_.AdFunnel().TrackAdEnd(p, false);
  } else {
    Log::Warning("PlayVideoComplete: unexpected text \"" + Shorten(text) + "\" ignored");
  }
}

// The payout runs before the end is tracked, and the placement goes back to autoMax last, so a
// placement set by the payout handler does not survive this call.
void GameInterfaceManager::DispatchCompletedVideo(RewardedVideoPlacement p) {
  bridge_.Native().TrackMilestone(bridge_.Analytics().UnlistedToken("video_completed"));
  if (!bridge_.Dispatch().Dispatch(p) && p != RewardedVideoPlacement::autoMax)
    Log::Info(std::string("no payout handler for placement ") + PlacementName(p));
  bridge_.AdFunnel().TrackAdEnd(p, true);
  current_placement_ = RewardedVideoPlacement::autoMax;
}

// ---- purchases ----

bool GameInterfaceManager::IsPurchasePending(int n) const {
  return std::find(pending_purchases_.begin(), pending_purchases_.end(), n) != pending_purchases_.end();
}

// Product and owner must match at the same index: with products 5, 5 and owners "a", "b", asking
// for 5 and "b" is true.
bool GameInterfaceManager::IsPurchasePendingFor(int n, const std::string& owner) const {
  for (std::size_t i = 0; i < pending_purchases_.size(); ++i)
    if (pending_purchases_[i] == n && i < pending_owners_.size() && pending_owners_[i] == owner) return true;
  return false;
}

void GameInterfaceManager::BuyProductByIndex(int n, std::string owner) {
  std::string state = bridge_.Host().buildPurchaseState();
  pending_purchases_.push_back(n);  // before the call: a device may answer at once
  pending_owners_.push_back(std::move(owner));
  // The undo drops the last entry of both vectors, so it relies on a false return meaning that no
  // answer was delivered during the call.
  if (!bridge_.Native().PurchaseProduct(n, state)) {
    pending_purchases_.pop_back();
    pending_owners_.pop_back();
    // Nothing was started, so no result will come: drop the blocker ourselves.
    ShowPurchaseError("product not available");
  }
}

// Tracks milestones and grants nothing. An index outside the token table, such as 30, still counts
// towards the milestone for all purchases, but text that is no number counts for neither.
void GameInterfaceManager::BuyCoinsVerify(const std::string& text) {
  if (text.empty()) return;
  auto i = ParseWholeNumber(text);
  if (!i) {
    Log::Warning("BuyCoinsVerify: \"" + Shorten(text) + "\" is not a product index");
    return;
  }
  if (*i >= 0 && *i < static_cast<int>(kPurchaseTokenCount))
    bridge_.Native().TrackMilestone(PurchaseToken(static_cast<std::size_t>(*i)));
  bridge_.Native().TrackMilestone(bridge_.Analytics().TokenFor("2_2_all_iap_pay"));
}

bool GameInterfaceManager::BuyCoinsOk_CallBack(const std::string& text) {
  if (text.empty()) return false;
  auto i = ParseWholeNumber(text);
  // The range is the host's catalogue, not the token table. On a bad id the purchases in flight
  // stay as they are, as the text does not tell which one it answers.
  if (!i || *i < 0 || *i >= bridge_.Host().catalogueSize()) {
    Log::Warning("BuyCoinsOk_CallBack: \"" + Shorten(text) + "\" is not a commodity id; nothing granted");
    ShowPurchaseError("unknown product");
    return false;
  }
  // Finds the oldest purchase of this product: with 3, 7, 3 in flight, a success for 3 takes the
  // first entry and its owner, and leaves 7, 3.
  auto it = std::find(pending_purchases_.begin(), pending_purchases_.end(), *i);
  if (it == pending_purchases_.end()) {
    // Never another product in its place: the success is kept for the order inquiry to settle.
    Log::Warning("BuyCoinsOk_CallBack(" + text + "): no purchase of this product in flight (repeated, or never "
                 "started); held, nothing granted");
    // Past kMaxHeldPurchases further successes are logged but no longer kept, so repeated
    // deliveries cannot grow the list without end.
    if (held_purchases_.size() < kMaxHeldPurchases) held_purchases_.push_back(*i);
    return false;
  }
  const auto at = it - pending_purchases_.begin();
  pending_purchases_.erase(it);
  // Set just for the length of buyShopItem, which can read it through GrantingPurchaseOwner. The
  // purchase has already left the list, so IsPurchasePending no longer counts it during the grant.
  granting_owner_ = at < static_cast<std::ptrdiff_t>(pending_owners_.size()) ? pending_owners_[static_cast<std::size_t>(at)] : "";
  if (at < static_cast<std::ptrdiff_t>(pending_owners_.size())) pending_owners_.erase(pending_owners_.begin() + at);
  bridge_.Host().buyShopItem(*i);
  granting_owner_.clear();
  bridge_.Host().hideWindow(kBlocker);
  return true;
}

// Leaves the purchases in flight alone: a restore answers none of them.
void GameInterfaceManager::RestoreBuyOk(const std::string&) {
  bridge_.Host().restoreRemoveAds();
  bridge_.Host().hideWindow(kBlocker);
}

// A cancel or an error names no product; the store's sheet on screen belongs to the purchase
// started last, so that one ends. Older purchases still wait for their own answers.
void GameInterfaceManager::EndLatestPurchase(const char* how) {
  // With nothing in flight there is nothing to end, yet the callers still hide the blocker and
  // open the result window.
  if (pending_purchases_.empty()) return;
  Log::Info(std::string("store: purchase of commodity ") + std::to_string(pending_purchases_.back()) + " " + how);
  pending_purchases_.pop_back();
  if (!pending_owners_.empty()) pending_owners_.pop_back();
}

void GameInterfaceManager::BuyCoinsCancel(const std::string&) {
  EndLatestPurchase("cancelled");
  bridge_.Host().hideWindow(kBlocker);
  bridge_.Host().openWindow(kResultWindow, {{"result", kResultCancel}});
}

void GameInterfaceManager::BuyCoinsError(const std::string& text) {
  EndLatestPurchase("failed");
  ShowPurchaseError(text);
}

void GameInterfaceManager::ShowPurchaseError(const std::string& message) {
  bridge_.Host().hideWindow(kBlocker);
  bridge_.Host().openWindow(kResultWindow, {{"result", kResultError}, {"message", message}});
}

void GameInterfaceManager::SetCommodityInfo(const std::string& text) {
  if (text.empty()) return;
  auto doc = ParseJson(text);
  if (!doc.is_array()) {
    Log::Warning("SetCommodityInfo: not a JSON array of products; prices unchanged");
    return;
  }
  std::vector<CommodityInfo> list;
  int junk = 0;
  for (const auto& r : doc) {
    // Each contains test must stand before its lookup, because indexing a const JSON object by a
    // missing key is undefined. The type tests keep get from throwing; a price sent as the string
    // "1.99" makes the row junk.
    if (!r.is_object() || !r.contains("productId") || !r["productId"].is_string() || !r.contains("price_currency_code") ||
        !r["price_currency_code"].is_string() || !r.contains("price") || !r["price"].is_number()) {
      ++junk;
      continue;
    }
    CommodityInfo c;
    c.productId = r["productId"].get<std::string>();
    c.price_currency_code = r["price_currency_code"].get<std::string>();
    c.price = r["price"].get<double>();
    list.push_back(std::move(c));
  }
  OfferStoreProducts(std::move(list), junk);
}

void GameInterfaceManager::SetStoreProducts(std::vector<CommodityInfo> products) { OfferStoreProducts(std::move(products), 0); }

// Both product routes end here. A price of 0 is accepted; an empty id or a negative or non-finite
// price is not. With 1 row dropped by the parser and 2 here, the warning says 3. The host is
// called even when no product is left.
void GameInterfaceManager::OfferStoreProducts(std::vector<CommodityInfo> products, int junk) {
  // A product the store reported badly keeps the price the game already has for it.
  auto bad = [](const CommodityInfo& c) { return c.productId.empty() || !std::isfinite(c.price) || c.price < 0; };
  const auto kept = std::remove_if(products.begin(), products.end(), bad);
  junk += static_cast<int>(products.end() - kept);
  products.erase(kept, products.end());
  if (junk > 0) Log::Warning("SetCommodityInfo: " + std::to_string(junk) + " malformed products skipped; their prices stay");
  bridge_.Host().setStoreProducts(products);
}

void GameInterfaceManager::SetSdkTime(const std::string& text) {
  auto t = ParseSdkTime(text);
  if (!t) {
    // Passing a made-up date would shift every server-time expiry; the manager asks again.
    Log::Warning("SetSdkTime: \"" + Shorten(text) + "\" is not a time; server time stays unknown");
    return;
  }
  bridge_.Host().onServerTime(*t);
}

// ---- counts, Facebook ----

void GameInterfaceManager::ChaPing_Num_Add(const std::string&) {
  bridge_.Counters().ChaPingNum().AddCount();
  bridge_.Counters().ChaPingStatistics().AddCount();
  bridge_.Host().addInterstitialCount();
}

void GameInterfaceManager::ShowVideo_Num_Add(const std::string&) {
  bridge_.Counters().VideoStatistics().AddCount();
  bridge_.Host().addRewardedCount();
  bridge_.Counters().CashUserVideo().AddCount();
}

void GameInterfaceManager::FaceBookPrize_CallBack(const std::string&) {
  // A copy: the window drops its handler as it hides, while this call runs.
  if (auto handler = facebook_prize_) handler();
}

void GameInterfaceManager::FollowUsOnFacebook() { bridge_.Native().FollowUsOnFacebook(); }

void GameInterfaceManager::ParseFacebookInfo() {
  NativeBridge& native = bridge_.Native();
  // The other account's text wins whenever such a login exists; the player's own info is the
  // fallback.
  std::string text = native.HasLoginOtherAccount() ? native.GetOtherAccountInfo() : native.GetSelfFacebookInfo();
  if (text.empty() || text.find('|') == std::string::npos) return;
  std::string id, name;
  std::size_t start = 0;
  std::vector<std::string> pieces;
  // Empty pieces are skipped, so "12||Ann" gives "12" and "Ann". For the last piece bar becomes
  // the text's size, which puts start past the end and stops the loop.
  while (start <= text.size()) {
    std::size_t bar = text.find('|', start);
    if (bar == std::string::npos) bar = text.size();
    if (bar > start) pieces.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (pieces.empty()) return;
  facebook_id_ = pieces[0];
  // With an id alone, as in "12|", the cached name keeps its former value.
  if (pieces.size() > 1) facebook_name_ = pieces[1];
}

// Read on first need and then served from the cache. While the id is empty, each call asks the
// native side again. The reference points at the member, so ClearFacebookCache empties what the
// caller holds.
const std::string& GameInterfaceManager::GetFacebookId() {
  if (facebook_id_.empty()) ParseFacebookInfo();
  return facebook_id_;
}

const std::string& GameInterfaceManager::GetFacebookName() {
  if (facebook_name_.empty()) ParseFacebookInfo();
  return facebook_name_;
}

// Needed when the account changes: the getters parse again only once their field is empty.
void GameInterfaceManager::ClearFacebookCache() {
  facebook_id_.clear();
  facebook_name_.clear();
}

}  // namespace pf
