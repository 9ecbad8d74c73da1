/*
 * Plays the native side of the game without a phone. Calls coming in are recorded as JSON and
 * answered from the settings, the online parameters or the saved login, while anything the phone
 * would report back is queued with Post until TakeMessages collects it. Videos and purchases start
 * here, but a subclass decides how they end and reports that through the Post helpers. The login
 * part keeps one session in the preferences and lets several callers wait on a single renewal,
 * which ends with a login, a refusal or a logout.
 */
#include "platform/native/stand_in_device.hpp"
#include "engine/json_text.hpp"

#include <cstdio>

#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/native/json_fields.hpp"
#include "player/commodities/commodity_catalog.hpp"

namespace pf {
namespace {

// Keeps the arguments in call order, as numbers or text. An argument that is not an int must be a
// string, or std::get throws.
nlohmann::json ArgsJson(const NativeArgs& args) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& a : args) {
    if (const int* i = std::get_if<int>(&a))
      out.push_back(*i);
    else
      out.push_back(std::get<std::string>(a));
  }
  return out;
}

// An index past the end or an int argument gives empty text, so a short call is harmless to look
// up.
std::string TextArg(const NativeArgs& args, std::size_t i) {
  if (i < args.size())
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
  return {};
}

}  // namespace

std::vector<StoreProduct> LoadStandInCatalog() {
  std::vector<StoreProduct> out;
  auto text = ReadDataFile("platform/store_catalog.json");
  if (!text) return out;
  auto doc = ParseJson(*text);
  // The object test comes first because a key lookup throws on an array or a number. On an object
  // without "products" the lookup adds a null, which then fails the array test.
  if (!doc.is_object() || !doc["products"].is_array()) {
    Log::Warning("platform/store_catalog.json: not a product list; the stand-in store is empty");
    return out;
  }
  for (const auto& p : doc["products"]) {
    // The default of -1 makes a missing price fail the test, while a price of 0 is accepted.
    if (JsonText(p, "id").empty() || JsonNumber(p, "price", -1) < 0) {
      Log::Warning("platform/store_catalog.json: product without id or price skipped");
      continue;
    }
    StoreProduct s;
    s.id = JsonText(p, "id");
    s.sku = JsonText(p, "sku", s.id);
    s.currencyCode = JsonText(p, "currency", "USD");
    s.price = JsonNumber(p, "price");
    char buf[32];
    // The fallback when the row has no price text of its own: 4.5 becomes "$4.50".
    std::snprintf(buf, sizeof buf, "$%.2f", s.price);
    s.priceText = JsonText(p, "price_text", buf);
    out.push_back(std::move(s));
  }
  return out;
}

StandInDevice::StandInDevice(StandInSettings settings) : settings_(std::move(settings)) {}

void StandInDevice::Record(std::string call, nlohmann::json args) {
  recorded_.push_back({{"call", std::move(call)}, {"args", std::move(args)}});
  // One call goes in at a time, so dropping one is enough to hold the limit.
  if (recorded_.size() > kKeptCalls) recorded_.pop_front();
}

// Only queues: the receiver does not run inside the device call that caused the message.
void StandInDevice::Post(std::string target, std::string method, std::string arg) {
  messages_.push_back({std::move(target), std::move(method), std::move(arg)});
}

// The class name goes into the record only; the method name alone picks the action. A method not
// listed here is recorded and otherwise ignored.
void StandInDevice::CallVoid(const std::string& cls, const std::string& method, const NativeArgs& args) {
  Record(cls + "." + method, ArgsJson(args));
  // Raises a flag and posts no answer yet; the answer comes from LogInAccount after the window has
  // taken the request.
  if (method == "FacebookLogin") login_requested_ = true;
  if (method == "FacebookLogOut") LogOut();
  // What the phone's side does with these: the store's rating page, and the end of the app (as
  // closing the desktop window does).
  if (method == "on_Rate") OpenPage(settings_.ratePageUrl);
  if (method == "on_Exit" && Links().quitGame) Links().quitGame();
  if (method == "GetServerTime") {
    // The phone answers with its server's local time as fourteen digits; here the wall clock stands in.
    CivilTime c = Wall().LocalCivil();
    // Fourteen digits and the terminator need 15 bytes. 5 March 2024, 07:08:09 is sent as
    // "20240305070809".
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    Post(kReceiverObject, "SetSdkTime", buf);
  }
}

std::string StandInDevice::CallString(const std::string& cls, const std::string& method, const NativeArgs& args) {
  Record(cls + "." + method, ArgsJson(args));
  if (method == "getCountry") return settings_.country;
  if (method == "GetPackageName") return settings_.packageId;
  if (method == "getUniqueId") return settings_.deviceId;
  if (method == "GetOnlineParam") {
    // A parameter that was not set, or a call without a key, reads as empty text.
    auto it = online_params_.find(TextArg(args, 0));
    return it == online_params_.end() ? std::string() : it->second;
  }
  if (method == "GetSelfFacebookInfo") return Session() ? Session()->fbid + "|" + Session()->FbName : std::string();
  return {};  // no second login on a stand-in
}

int StandInDevice::CallInt(const std::string& cls, const std::string& method, const NativeArgs& args) {
  Record(cls + "." + method, ArgsJson(args));
  if (method == "GetAppVersionCode") return settings_.versionCode;
  if (method == "GetAbTestConfigType") return settings_.abTestConfigType;
  if (method == "HasLoginFacebook") return Session() ? 1 : 0;
  return 0;
}

// Reads and clears in one step, so one request is seen once.
bool StandInDevice::TakeLoginRequest() { return std::exchange(login_requested_, false); }

// Reads the saved session on first use. The flag is set before parsing, so unusable text is not
// parsed again on each call, and a login or logout sets it too, so the saved text cannot replace
// the newer state. Both id and token are required; the name may be empty.
const std::optional<CloudAccount>& StandInDevice::Session() {
  if (!session_loaded_) {
    session_loaded_ = true;
    auto doc = ParseJson(Prefs().GetString(kSessionKey));
    if (doc.is_object() && !JsonText(doc, "fbid").empty() && !JsonText(doc, "token").empty())
      session_ = CloudAccount{JsonText(doc, "fbid"), JsonText(doc, "name"), JsonText(doc, "token")};
  }
  return session_;
}

// Entries that are not text are skipped, and the list stops at five even if more were saved.
std::vector<std::string> StandInDevice::KnownAccounts() const {
  std::vector<std::string> out;
  auto doc = ParseJson(Prefs().GetString(kAccountsKey));
  if (doc.is_array())
    for (const auto& n : doc)
      if (n.is_string() && out.size() < kMaxKnownAccounts) out.push_back(n.get<std::string>());
  return out;
}

void StandInDevice::RememberAccount(const std::string& name) {
  auto names = KnownAccounts();
  // Erasing first moves a known name to the front without a duplicate. From a, b, c, d, e, a login
  // as c gives c, a, b, d, e, and a login as f gives f, a, b, c, d.
  std::erase(names, name);
  names.insert(names.begin(), name);
  if (names.size() > kMaxKnownAccounts) names.resize(kMaxKnownAccounts);
  Prefs().SetString(kAccountsKey, DumpJson(nlohmann::json(names)));
}

// Each attempt ends in one of three ways: "false" for a refusal, "true" for a login, or no message
// to the game when a renewal succeeds. Without a service it is refused at once.
void StandInDevice::LogInAccount(const std::string& name, const std::string& password) {
  Record("LogInAccount", {name});  // never the password
  last_tried_name_ = name;
  if (!account_login_) {
    Log::Warning("login stand-in: no server to log in to");
    Post(kReceiverObject, "UserLogInSuccess", "false");
    return;
  }
  login_in_flight_ = true;
  // The reply may come after this device is gone. The weak pointer expires with the device, so the
  // callback can test it before touching any member.
  std::weak_ptr<int> alive = alive_;
  account_login_(name, password, [this, alive, name](std::optional<CloudAccount> account) {
    if (alive.expired()) return;
    login_in_flight_ = false;
    if (!account || account->fbid.empty() || account->token.empty()) {
      EndRenewal(false);
      Post(kReceiverObject, "UserLogInSuccess", "false");
      return;
    }
    // The same account again after a refused token: only the token changes.
    const bool renewal = RenewPending() && Session() && Session()->fbid == account->fbid;
    // Whether this is a renewal had to be settled above, since that compares the reply with the
    // old session, which is overwritten here.
    session_loaded_ = true;
    session_ = *account;
    Prefs().SetString(kSessionKey, DumpJson(nlohmann::json{
                                       {"fbid", account->fbid}, {"name", account->FbName}, {"token", account->token}}));
    RememberAccount(name);
    Prefs().Save();
    if (renewal) {
      EndRenewal(true);
      return;
    }
    // Callers still waiting wanted the earlier account, so they get false before the game hears of
    // the new login. With nobody waiting this does nothing.
    EndRenewal(false);
    Post(kReceiverObject, "UserLogInSuccess", "true");
  });
}

// Needs a session and an account service; otherwise the caller hears false at once, before this
// returns.
void StandInDevice::RenewSession(std::function<void(bool)> done) {
  if (!Session() || !account_login_) {
    if (done) done(false);
    return;
  }
  renew_waiting_.push_back(std::move(done));
  // The first caller opens the window and later ones join it: two requests refused together lead
  // to one window and two callbacks.
  if (renew_waiting_.size() > 1) return;
  Record("RenewSession");
  // The window starts from the account last used here.
  auto names = KnownAccounts();
  if (last_tried_name_.empty() && !names.empty()) last_tried_name_ = names.front();
  login_requested_ = true;
}

void StandInDevice::EndRenewal(bool renewed) {
  // The list is emptied before any callback runs. RenewPending is then already false, and a
  // callback that asks for another renewal joins a fresh list instead of changing the one being
  // walked.
  auto waiting = std::exchange(renew_waiting_, {});
  for (auto& done : waiting)
    if (done) done(renewed);
}

void StandInDevice::LogOut() {
  // Waiting callers are answered while the old session is still in place.
  EndRenewal(false);
  session_loaded_ = true;
  session_.reset();
  Prefs().DeleteKey(kSessionKey);
  Prefs().Save();
}

bool StandInDevice::IsRewardedVideoAvailable() { return VideoReady(); }

// The count message is queued before the subclass acts, so it precedes whatever OnVideoShown
// posts.
void StandInDevice::ShowRewardedVideo(const std::string& placement) {
  Record("ShowRewardedVideoAd", {placement});
  // The phone's side counts every video it shows, watched to the end or not.
  Post(kReceiverObject, "ShowVideo_Num_Add");
  OnVideoShown(placement);
}

void StandInDevice::ShowInterstitial(const std::string& reason) {
  Record("ShowInterstitial", {reason});
  // An interstitial counts as shown at once, before the subclass hook runs.
  Post(kSdkGlueObject, "OnInterstitialAdShowSucceededEvent");
  OnInterstitialShown(reason);
}

void StandInDevice::LoadBanner() {
  Record("LoadBanner", {"BANNER", "BOTTOM"});
  Post(kSdkGlueObject, "OnBannerLoaded");
}

void StandInDevice::ShowBanner() {
  Record("ShowBanner");
  banner_shown_ = true;
}

void StandInDevice::HideBanner() {
  Record("HideBanner");
  banner_shown_ = false;
}

void StandInDevice::InitializeStore() {
  Record("StoreInitialize");
  // The text a tree of the products would dump to, keys in its order, written value by value:
  // the tree cost more than the rest of the store's start.
  std::string list = "[";
  for (const auto& p : settings_.catalog) {
    // The opening bracket alone has length 1, so a comma goes before each product except the
    // first.
    if (list.size() > 1) list += ',';
    list += "{\"currency\":" + DumpJson(p.currencyCode);
    list += ",\"id\":" + DumpJson(p.id);
    list += ",\"price\":" + DumpJson(p.price);
    list += ",\"price_text\":" + DumpJson(p.priceText);
    list += ",\"sku\":" + DumpJson(p.sku) + "}";
  }
  list += ']';
  Post(kSdkGlueObject, "OnProductsRetrieved", std::move(list));
}

std::vector<StoreProduct> StandInDevice::StoreCatalog() { return settings_.catalog; }

// Compares the id, not the sku. The pointer leads into the settings' catalog, so it must not
// outlive the device.
const StoreProduct* StandInDevice::FindProduct(const std::string& id) const {
  for (const auto& p : settings_.catalog)
    if (p.id == id) return &p;
  return nullptr;
}

void StandInDevice::PurchaseProduct(const std::string& product_id) {
  Record("PurchaseProduct", {product_id});
  if (const StoreProduct* p = FindProduct(product_id)) {
    OnPurchaseStarted(*p);
  } else {
    // Reported as a store error, not as a cancellation by the player.
    PostPurchaseFailed(false, "unknown product " + product_id);
  }
}

void StandInDevice::OpenCustomerSupport(bool from_rate_popup) {
  Record("OpenCustomerSupport", {from_rate_popup});
  // The phone opens its support conversation; the desktop has the support page instead.
  OpenPage(settings_.supportPageUrl);
}

void StandInDevice::OpenPage(const std::string& url) {
  Record("OpenWebPage", {url});
  OpenWebPage(url);
}
void StandInDevice::EnablePushNotifications() { Record("EnablePushNotifications"); }
std::string StandInDevice::AttributionDeviceId() { return settings_.attributionId; }
void StandInDevice::SdkAnalytics(const std::string& call, const nlohmann::json& args) { Record(call, args); }

std::vector<NativeMessage> StandInDevice::TakeMessages() {
  std::vector<NativeMessage> out;
  // The swap leaves an empty queue, so messages posted while this batch is handled wait for the
  // next take.
  out.swap(messages_);
  return out;
}

nlohmann::json StandInDevice::TakeRecordedCalls() {
  nlohmann::json out = nlohmann::json::array();
  for (auto& call : recorded_) out.push_back(std::move(call));
  recorded_.clear();
  return out;
}

// The SDK reports a watched video as its reward event, which the glue turns into the receiver's call.
void StandInDevice::PostVideoPaid() { Post(kSdkGlueObject, "OnRewardedVideoAdRewardedEvent"); }
// Goes straight to the receiver with "false", whereas a paid video passes through the glue, which
// sends "true".
void StandInDevice::PostVideoClosed() { Post(kReceiverObject, "PlayVideoComplete", "false"); }

void StandInDevice::PostPurchaseSuccess(const StoreProduct& product) {
  // The phone's side reports the verified order by commodity id before the store's success.
  int id = CommodityCatalog::Instance().CommodityIdOf(product.sku);
  // The sku is tried first, then the id, in the same order as TessarSdk::FindCommodityId. If
  // neither is known the verify message is left out, but the success is still posted.
  if (id < 0) id = CommodityCatalog::Instance().CommodityIdOf(product.id);
  if (id >= 0) Post(kReceiverObject, "BuyCoinsVerify", std::to_string(id));
  Post(kSdkGlueObject, "OnPurchaseSuccessForProduct",
       DumpJson(nlohmann::json{{"id", product.id}, {"currency", product.currencyCode}, {"price", product.price}}));
}

void StandInDevice::PostPurchaseFailed(bool cancelled, const std::string& message) {
  // TessarSdk compares the code with "PlayerCancelled" to tell a cancellation from an error, so
  // the two spellings must stay equal.
  Post(kSdkGlueObject, "OnPurchaseFailedWithError",
       DumpJson(nlohmann::json{{"code", cancelled ? "PlayerCancelled" : "StoreError"}, {"message", message}}));
}

}  // namespace pf
