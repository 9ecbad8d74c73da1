/*
 * Points the slots of the shared Services() at lambdas: most append to `calls` in the order they
 * run, while the query slots answer from this object's public fields. Named and Count then filter
 * that log. The lambdas hold `this`, so the object must stay alive and in place while they are
 * installed. Fields are read at call time, so an answer changed after Install counts from the next
 * query on.
 */
#include "player/recording_player_services.hpp"

#include "player/player_services.hpp"

namespace pf {

RecordingPlayerServices::RecordingPlayerServices() = default;

// Returns copies in call order, so the result stays usable after Clear. An empty name matches
// every entry of the slot.
std::vector<ServiceCall> RecordingPlayerServices::Named(const std::string& slot, const std::string& name) const {
  std::vector<ServiceCall> out;
  for (const auto& c : calls)
    if (c.slot == slot && (name.empty() || c.name == name)) out.push_back(c);
  return out;
}

void RecordingPlayerServices::Install() {
  auto& s = Services();
  auto log = [this](std::string slot, std::string name, nlohmann::json params = nullptr) {
    calls.push_back({std::move(slot), std::move(name), std::move(params)});
  };
  s.trackEvent = [log](const std::string& n, const nlohmann::json& p) { log("trackEvent", n, p); };
  s.userSet = [log](const nlohmann::json& p) {
    // One entry per property: {"a": 1, "b": 2} is logged as two userSet calls, named a and b.
    for (auto it = p.begin(); it != p.end(); ++it) log("userSet", it.key(), it.value());
  };
  s.designEvent = [log](const std::string& n) { log("designEvent", n); };
  s.trackPurchaseMilestone = [log](int id) { log("milestone", std::to_string(id)); };
  s.trackPurchase = [log](double price, const std::string& id) { log("purchase", id, price); };
  s.resourceChanged = [log](const std::string& item, int delta) { log("resource", item, delta); };
  s.goldGained = [log](int a) { log("goldGained", "", a); };
  s.goldSpent = [log](int a) { log("goldSpent", "", a); };
  s.cashPaid = [log](double p) { log("cashPaid", "", p); };
  s.reportGold = [log](int g) { log("native", "gold", g); };
  s.reportTotalCash = [log](double t) { log("native", "totalCash", t); };
  s.reportRemoveAds = [log](bool r) { log("native", "removeAds", r); };
  s.reportInfiniteLife = [log](UnixSeconds e) { log("native", "infiniteLife", e); };
  // The braces become a JSON array, so a test reads the three numbers back by position.
  s.reportLevelResult = [log](int i, int st, int b) { log("native", "levelResult", {i, st, b}); };
  s.setAbTestConfigType = [log](int g) { log("native", "SetAbTestConfigType", g); };
  s.getAbTestConfigType = [this] { return abGroup; };
  s.reportLoginDays = [log](int d) { log("native", "loginDays", d); };
  s.isIos = [this] { return ios; };
  s.countryCode = [this] { return country; };
  s.remoteString = [this](const std::string& n) {
    // A missing name or a value that is not text answers with an empty string. The contains check
    // comes first because operator[] on a mutable object would insert a null under the name.
    return remote.contains(n) && remote[n].is_string() ? remote[n].get<std::string>() : std::string();
  };
  s.firstRunTime = [this]() -> std::optional<UnixSeconds> {
    // An unset firstRun stays distinct from a recorded time of 0.
    if (!firstRun) return std::nullopt;
    return static_cast<UnixSeconds>(*firstRun);
  };
  s.uploadUserField = [log](const std::string& f, double v) { log("upload", f, v); };
  s.uploadPayInfo = [log](const std::string& text) { log("uploadPayInfo", text); };
  s.uploadLevelRecord = [log](int i, int st, int sc) { log("uploadLevel", std::to_string(i), {st, sc}); };
  s.commodityStoreId = [](int id) { return "product_" + std::to_string(id); };
  s.onSpecialCommodity = [log](int id) { log("special", std::to_string(id)); };
  s.onPackGranted = [log](const PackInfo& p) { log("packGranted", std::to_string(p.mCommodityId)); };
  s.startFreeMinutes = [log](ItemKind k, int m) { log("freeMinutes", std::string(ItemKindName(k)), m); };
  s.addCollectCount = [log](int n) { log("collect", "", n); };
  s.hideBanner = [log] { log("hideBanner", ""); };
  s.onPurchaseRecorded = [log](double paid, double price) { log("purchaseRecorded", "", {paid, price}); };
  s.showMultiItemGet = [log](const std::vector<RewardItem>& items) {
    // Flattened to plain JSON so that tests can compare it; the kind is stored as its number, gold
    // as 1.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& i : items)
      list.push_back({{"kind", static_cast<int>(i.Kind)}, {"count", i.Count}, {"icon", i.IconName}, {"text", i.Text}});
    log("showMultiItemGet", "", list);
  };
  s.afterItemGet = [log] { log("afterItemGet", ""); };
  s.levelInPlay = [this] { return levelInPlay; };
  // This slot is a list, so the recorder joins the entries already there instead of replacing them
  // as the assignments above do.
  s.resetsAfterKilledLevel.push_back([log] { log("reset", "afterKilledLevel"); });
  s.onStrategyLoaded = [log] { log("strategyLoaded", ""); };
}

}  // namespace pf
