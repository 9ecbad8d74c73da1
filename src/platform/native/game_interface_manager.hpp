#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"
#include "player/commodities/commodity_info.hpp"
#include "platform/cloud/cloud_records.hpp"
#include "platform/native/rewarded_video_placement.hpp"

namespace pf {

class PlatformBridge;

// One row of the friends ranking as the server sent it.
struct FriendRankEntry {
  std::string id;
  std::string name;
  int score = 0;
};

// Which route a login went by (the failed-login window shows that route's button).
enum class LogInType { facebook = 0, ios = 1 };

// The player's user record as the server restores it: the 17 "|"-joined fields.
struct RestoreRecord {
  int gold = 0, randomPosRocket = 0, randomPosBomb = 0, randomPosBall = 0;
  int hammer = 0, crossRocket = 0, ferrisWheel = 0;
  int hasRated = 0, removeAds = 0, progress = 0, collectStars = 0, starTotal = 0;
  int freeCoupons = 0;
  double totalCash = 0;
  std::string levels;  // ";"-joined "index,stars,score"
  int petPower = 0;
  std::string ownedFashions, wornFashions;
};

// The whole record, or nothing when any field is missing, not a number or out of range.
// The progress (levels passed) lies in 0..level_count.
std::optional<RestoreRecord> ParseRestoreRecord(const std::string& record, int level_count);

// The receiver of the native side's named callbacks: purchase results, the end of a rewarded
// video, store prices, server time, advert counts. It also starts videos and purchases for the
// game. A completion pays only the offer that is pending, once. Every started purchase waits for
// its own answer: a success grants the product of one purchase in flight, once per purchase, in
// whatever order the answers come.
class GameInterfaceManager {
 public:
  static constexpr std::size_t kPurchaseTokenCount = 22;
  static constexpr std::size_t kMaxCallbackBytes = 1u << 20;
  static constexpr std::size_t kMaxHeldPurchases = 64;

  explicit GameInterfaceManager(PlatformBridge& bridge);

  // A named message as the native side sends it. False (and logged) for an unknown name.
  bool Receive(const std::string& method, const std::string& arg);

  // Callbacks.
  void BuyCoinsVerify(const std::string& text);
  // True when this call granted the product.
  bool BuyCoinsOk_CallBack(const std::string& text);
  void BuyCoinsOk_IOS_CallBack(const std::string&) {}
  void BuyCoinsCancel(const std::string& text);
  void BuyCoinsError(const std::string& text);
  void RestoreBuyOk(const std::string& text);
  void PlayVideoComplete(const std::string& text);
  void FaceBookPrize_CallBack(const std::string& text);
  void ChaPing_Num_Add(const std::string& text);
  void ShowVideo_Num_Add(const std::string& text);
  void SetCommodityInfo(const std::string& text);
  // The store's own list, read already: the same checks as the text's products.
  void SetStoreProducts(std::vector<CommodityInfo> products);
  void SetSdkTime(const std::string& text);
  // Login and the player's user record.
  void UserLogInSuccess(const std::string& text);
  void UpdateRankScore(const std::string& text);
  void UpdateCoins(const std::string& text);
  void UpdatePropsCount(const std::string& text);
  void UpdateProgress(const std::string&) {}
  void DontEnterFirstLv(const std::string& text);
  void AddUser(const std::string& text);
  // The full user record of the local state, as the first add sends it.
  std::string BuildUserRecord();

  // Replies of the server client.
  // The cloud restore: applied only when the whole record is valid; true when it was.
  bool RefreshProgress(const std::string& record);
  void UpdateFBRankScore(const RankList& rankList);
  void ForwardStarRanking(const std::vector<RankField>& list, int rank);
  void ForwardBellRanking(const std::vector<RankField>& list, int rank);
  // The player logged out: uploads stop and the old account's record is no longer read.
  void OnLoggedOut();

  // For the game.
  void PlayVideoAds(const std::string& placement_name);
  RewardedVideoPlacement CurrentPlacement() const { return current_placement_; }
  void SetCurrentPlacement(RewardedVideoPlacement p) { current_placement_ = p; }
  // The video on screen, if any: what a completion would pay.
  std::optional<RewardedVideoPlacement> PendingVideo() const { return pending_video_; }
  // A scene switch ends every offer: a completion arriving afterwards pays nothing.
  void CancelPendingVideo() { pending_video_.reset(); }
  // `owner` names the feature that sells the product (one product can be sold by two): the
  // store hands no tag back, so the owner is kept with the purchase in flight and its success
  // is granted as that owner's, readable through GrantingPurchaseOwner while it is granted.
  void BuyProductByIndex(int n, std::string owner = {});
  // The purchases started and not yet answered, oldest first (a product may appear twice).
  const std::vector<int>& PendingPurchases() const { return pending_purchases_; }
  bool IsPurchasePending(int n) const;
  bool IsPurchasePendingFor(int n, const std::string& owner) const;
  // Whose purchase is being granted now; empty outside a grant or for a purchase started without one.
  const std::string& GrantingPurchaseOwner() const { return granting_owner_; }
  // Successes that matched no purchase in flight (never started, or repeated): kept, never granted.
  const std::vector<int>& HeldPurchases() const { return held_purchases_; }
  const std::string& GetFacebookId();
  const std::string& GetFacebookName();
  void ClearFacebookCache();
  void FollowUsOnFacebook();
  // The Facebook prize window sets this while it is open.
  void SetFaceBookPrizeHandler(std::function<void()> handler) { facebook_prize_ = std::move(handler); }
  const std::string& PurchaseToken(std::size_t index) const;

  // The friends ranking of the last rank-list reply; emptied before each new request.
  const std::vector<FriendRankEntry>& FriendRanks() const { return friend_ranks_; }
  void ClearFriendRanks() { friend_ranks_.clear(); }
  // The player's own row (id, name, current level) and place of the last rank-list reply.
  const FriendRankEntry& SelfRank() const { return self_rank_; }
  int SelfRankPlace() const { return self_rank_place_; }
  // Raised at each successful login, before the record comes back.
  Signal<> LoggedIn;
  // Raised after a rank-list reply has filled FriendRanks().
  Signal<> FriendRanksUpdated;

  // The activity rankings, handed on unchanged to the ranking data managers.
  struct ActivityRanking {
    std::vector<RankField> list;
    int rank = 0;
    bool received = false;
  };
  const ActivityRanking& StarRanking() const { return star_ranking_; }
  const ActivityRanking& BellRanking() const { return bell_ranking_; }
  Signal<const ActivityRanking&> StarRankingReceived;
  Signal<const ActivityRanking&> BellRankingReceived;

  // Five seconds after a login, each ranking window still open asks for its list again:
  // raised with the window's type ("RankingWindow", "CollectActivityWindow",
  // "StarCollectActivityWindow"). At the login itself an open one is redrawn.
  Signal<const std::string&> RankingRequestDue;
  static constexpr int kRankingRequestDelaySeconds = 5;
  // Runs the delayed ranking requests that are due; called every frame.
  void Tick();

 private:
  void ParseFacebookInfo();
  void DispatchCompletedVideo(RewardedVideoPlacement p);
  void ShowPurchaseError(const std::string& message);
  void EndLatestPurchase(const char* how);
  // Drops the products with no id or no usable price, counted with `junk` already dropped.
  void OfferStoreProducts(std::vector<CommodityInfo> products, int junk);
  PlatformBridge& bridge_;
  std::string facebook_id_, facebook_name_;
  RewardedVideoPlacement current_placement_ = RewardedVideoPlacement::autoMax;
  std::optional<RewardedVideoPlacement> pending_video_;
  std::vector<int> pending_purchases_;
  std::vector<std::string> pending_owners_;  // beside pending_purchases_, one each
  std::string granting_owner_;
  std::vector<int> held_purchases_;
  std::function<void()> facebook_prize_;
  std::vector<FriendRankEntry> friend_ranks_;
  FriendRankEntry self_rank_;
  int self_rank_place_ = 0;
  ActivityRanking star_ranking_, bell_ranking_;
  struct DelayedRequest {
    std::string window;
    UnixSeconds due = 0;
  };
  std::vector<DelayedRequest> delayed_requests_;
};

// Strict decimal integer: optional '-', digits only, fits 32 bits.
std::optional<int> ParseWholeNumber(const std::string& text);
// Fourteen digits yyyyMMddHHmmss of a real date and time, as civil seconds; nothing otherwise.
std::optional<long long> ParseSdkTime(const std::string& text);

}  // namespace pf
