#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

class PlatformBridge;

// SDK enumerations the callers pass through.
enum class ProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow : int { Source = 1, Sink = 2 };

// The publisher SDK's analytics route: design, attribution, resource, progression and purchase
// events, and the milestone table (token -> milestone name, loaded once from data).
class AnalyticsEvents {
 public:
  explicit AnalyticsEvents(PlatformBridge& bridge);

  void Init() {}
  // Sends "t_" + the milestone's name; a token with no entry goes out unchanged.
  void TrackMilestone(const std::string& token);
  void TrackDesignEvent(const std::string& name, float value);
  void TrackAttributionAndDesignEvent(const std::string& name);
  void TrackResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& item_type,
                          const std::string& item_id);
  void TrackProgressionEvent(ProgressionStatus status, const std::string& level_id, int score);
  void TrackInAppPurchaseEvent(const std::string& product_id, const std::string& currency, double price,
                               const std::string& transaction_id, const std::string& payload);
  void MainMenuLoaded();
  void GameplayStarted();
  void LevelStarted(const std::string& level_id);
  void LevelFailed();
  void LevelCompleted();
  void TutorialStepCompleted();

  // Name of a token, or the token itself when the table has none.
  const std::string& MilestoneName(const std::string& token) const;
  // Token of a milestone name; empty when the name is not in the table.
  const std::string& TokenFor(const std::string& name) const;
  std::size_t MilestoneCount() const {
    LoadTables();
    return names_.size();
  }
  // Tokens that senders report without a table entry, by their purpose
  // ("video_completed", "shop_free_coin", ...); groups ("interstitial_day") by index.
  const std::string& UnlistedToken(const std::string& key, std::size_t index = 0) const;

 private:
  void Send(const char* call, nlohmann::json args, nlohmann::json event);
  // Reads the token tables when first asked: most starts name no token before the map.
  void LoadTables() const;
  PlatformBridge& bridge_;
  mutable bool tables_loaded_ = false;
  mutable std::unordered_map<std::string, std::string> names_;   // token -> name
  mutable std::unordered_map<std::string, std::string> tokens_;  // name -> token
  mutable std::unordered_map<std::string, std::vector<std::string>> unlisted_;
};

}  // namespace pf
