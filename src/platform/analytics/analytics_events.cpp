/*
 * Turns game events into a native SDK call plus a JSON record for the analytics log. The senders
 * all end in Send, which takes positional arguments for the native side and a keyed object for the
 * log. Milestones go out on the design channel after their token is changed to a name. The lookups
 * share tables that the first of them loads, so they are const yet fill mutable members.
 */
#include "platform/analytics/analytics_events.hpp"
#include "engine/json_text.hpp"

#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/guarded_call.hpp"
#include "platform/native/platform_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

// Exactly six characters of a-z or 0-9: abc123 passes, ABC123 and abc12 do not. LoadTables uses
// this to keep badly formed tokens out of the tables.
bool IsToken(const std::string& t) {
  if (t.size() != 6) return false;
  for (char c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

const std::string kEmpty;

}  // namespace

AnalyticsEvents::AnalyticsEvents(PlatformBridge& bridge) : bridge_(bridge) {}

void AnalyticsEvents::LoadTables() const {
  if (tables_loaded_) return;
  // Set before reading, so a missing or bad file is tried once and not again at every lookup.
  tables_loaded_ = true;
  if (auto text = ReadDataFile("platform/milestones.json")) {
    auto doc = ParseJson(*text);
    if (doc.is_object() && doc["milestones"].is_array()) {
      for (const auto& row : doc["milestones"]) {
        // A row is [token, name]. A token or name already seen is refused, so the first row wins
        // and the two maps stay inverses of each other. The type tests come first because
        // get<std::string>() throws on other types.
        if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_string() ||
            !IsToken(row[0].get<std::string>()) || names_.count(row[0].get<std::string>()) ||
            tokens_.count(row[1].get<std::string>())) {
          Log::Warning("platform/milestones.json: bad or repeated row skipped: " + DumpJson(row));
          continue;
        }
        names_[row[0].get<std::string>()] = row[1].get<std::string>();
        tokens_[row[1].get<std::string>()] = row[0].get<std::string>();
      }
    } else {
      Log::Warning("platform/milestones.json: not a milestone table; tokens go out unnamed");
    }
  }
  if (auto text = ReadDataFile("platform/tokens.json")) {
    auto doc = ParseJson(*text);
    if (doc.is_object()) {
      for (const auto& [key, value] : doc.items()) {
        std::vector<std::string> list;
        // A single string becomes a list of one, read with index 0. A key without a valid token
        // still gets an entry, with an empty list, which UnlistedToken treats as a miss.
        if (value.is_string() && IsToken(value.get<std::string>())) list.push_back(value.get<std::string>());
        if (value.is_array())
          for (const auto& t : value)
            if (t.is_string() && IsToken(t.get<std::string>())) list.push_back(t.get<std::string>());
        unlisted_[key] = std::move(list);
      }
    } else {
      Log::Warning("platform/tokens.json: not a token table");
    }
  }
}

const std::string& AnalyticsEvents::MilestoneName(const std::string& token) const {
  LoadTables();
  auto it = names_.find(token);
  // On a miss the result refers to the caller's argument, so it must not be kept longer than that
  // string lives.
  return it == names_.end() ? token : it->second;
}

const std::string& AnalyticsEvents::TokenFor(const std::string& name) const {
  LoadTables();
  auto it = tokens_.find(name);
  return it == tokens_.end() ? kEmpty : it->second;
}

const std::string& AnalyticsEvents::UnlistedToken(const std::string& key, std::size_t index) const {
  LoadTables();
  auto it = unlisted_.find(key);
  if (it == unlisted_.end() || index >= it->second.size()) {
    // The warning's id holds the key but not the index, so misses at different indexes of one
    // group share it.
    Log::WarnOnce("unlisted-token:" + key, "platform/tokens.json has no token for " + key);
    return kEmpty;
  }
  return it->second[index];
}

void AnalyticsEvents::Send(const char* call, nlohmann::json args, nlohmann::json event) {
  // Without a device the native call is left out but the event is still recorded. The lambda holds
  // call and args by reference, so both have to live until it has run.
  if (PlatformDevice* device = bridge_.Device())
    GuardedNativeVoid(call, [&] { device->SdkAnalytics(call, args); });
  bridge_.Log().Record(std::move(event));
}

void AnalyticsEvents::TrackMilestone(const std::string& token) {
  TrackDesignEvent("t_" + MilestoneName(token), 0);
}

void AnalyticsEvents::TrackDesignEvent(const std::string& name, float value) {
  Send("TrackDesignEvent", {name, value}, {{"channel", "design"}, {"name", name}, {"value", value}});
}

void AnalyticsEvents::TrackAttributionAndDesignEvent(const std::string& name) {
  Send("TrackAttributionEvent", {name}, {{"channel", "attribution"}, {"name", name}});
  TrackDesignEvent(name, 0);
}

void AnalyticsEvents::TrackResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                         const std::string& item_type, const std::string& item_id) {
  int f = static_cast<int>(flow);
  Send("TrackResourceEvent", {f, currency, amount, item_type, item_id},
       {{"channel", "resource"}, {"flow", f}, {"currency", currency}, {"amount", amount}, {"item_type", item_type},
        {"item_id", item_id}});
}

void AnalyticsEvents::TrackProgressionEvent(ProgressionStatus status, const std::string& level_id, int score) {
  int s = static_cast<int>(status);
  Send("TrackProgressionEvent", {s, level_id, score},
       {{"channel", "progression"}, {"status", s}, {"level", level_id}, {"score", score}});
}

void AnalyticsEvents::TrackInAppPurchaseEvent(const std::string& product_id, const std::string& currency, double price,
                                              const std::string& transaction_id, const std::string& payload) {
  // The final false goes only to the native side; the log record has no field for it.
  Send("TrackInAppPurchaseEvent", {product_id, currency, price, transaction_id, payload, false},
       {{"channel", "purchase"}, {"product", product_id}, {"currency", currency}, {"price", price},
        {"transaction", transaction_id}, {"payload", payload}});
}

// An explicit empty array is passed because empty braces would make a JSON null.
void AnalyticsEvents::MainMenuLoaded() { Send("MainMenuLoaded", nlohmann::json::array(), {{"channel", "default"}, {"name", "MainMenuLoaded"}}); }
void AnalyticsEvents::GameplayStarted() { Send("GameplayStarted", nlohmann::json::array(), {{"channel", "default"}, {"name", "GameplayStarted"}}); }
void AnalyticsEvents::LevelStarted(const std::string& level_id) {
  Send("LevelStarted", {level_id}, {{"channel", "default"}, {"name", "LevelStarted"}, {"level", level_id}});
}
void AnalyticsEvents::LevelFailed() { Send("LevelFailed", nlohmann::json::array(), {{"channel", "default"}, {"name", "LevelFailed"}}); }
void AnalyticsEvents::LevelCompleted() { Send("LevelCompleted", nlohmann::json::array(), {{"channel", "default"}, {"name", "LevelCompleted"}}); }
void AnalyticsEvents::TutorialStepCompleted() {
  Send("TutorialStepCompleted", nlohmann::json::array(), {{"channel", "default"}, {"name", "TutorialStepCompleted"}});
}

}  // namespace pf
