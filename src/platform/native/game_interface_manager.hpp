#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/rewarded_video_placement.hpp"

namespace pf {

class PlatformBridge;

// One row of the friends ranking as the server sent it.
struct FriendRankEntry {
  std::string id;
  std::string name;
  int score = 0;
};

// The receiver of the native side's named callbacks: purchase results, the end of a rewarded
// video, store prices, server time, advert counts. It also starts videos and purchases for the
// game. A completion pays only the offer that is pending, once; a purchase result grants only
// the purchase in flight, once.
class GameInterfaceManager {
 public:
  static constexpr std::size_t kPurchaseTokenCount = 22;
  static constexpr std::size_t kMaxCallbackBytes = 1u << 20;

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
  void SetSdkTime(const std::string& text);

  // For the game.
  void PlayVideoAds(const std::string& placement_name);
  RewardedVideoPlacement CurrentPlacement() const { return current_placement_; }
  void SetCurrentPlacement(RewardedVideoPlacement p) { current_placement_ = p; }
  // The video on screen, if any: what a completion would pay.
  std::optional<RewardedVideoPlacement> PendingVideo() const { return pending_video_; }
  // A scene switch ends every offer: a completion arriving afterwards pays nothing.
  void CancelPendingVideo() { pending_video_.reset(); }
  void BuyProductByIndex(int n);
  std::optional<int> PendingPurchase() const { return pending_purchase_; }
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

 private:
  void ParseFacebookInfo();
  void DispatchCompletedVideo(RewardedVideoPlacement p);
  void ShowPurchaseError(const std::string& message);
  PlatformBridge& bridge_;
  std::array<std::string, kPurchaseTokenCount> purchase_tokens_;
  std::string facebook_id_, facebook_name_;
  RewardedVideoPlacement current_placement_ = RewardedVideoPlacement::autoMax;
  std::optional<RewardedVideoPlacement> pending_video_;
  std::optional<int> pending_purchase_;
  std::function<void()> facebook_prize_;
  std::vector<FriendRankEntry> friend_ranks_;
};

// Strict decimal integer: optional '-', digits only, fits 32 bits.
std::optional<int> ParseWholeNumber(const std::string& text);
// Fourteen digits yyyyMMddHHmmss of a real date and time, as civil seconds; nothing otherwise.
std::optional<long long> ParseSdkTime(const std::string& text);

}  // namespace pf
