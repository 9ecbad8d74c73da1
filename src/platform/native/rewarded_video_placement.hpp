#pragma once
#include <optional>
#include <string>

namespace pf {

// Where a rewarded video was offered. The names go out as the ad funnel's "view_reason".
enum class RewardedVideoPlacement : int {
  freeCoin_ShopUI = 0,
  freeCoin_LvUI,
  levelPreviewFreeProp,
  missionTarget_ads,
  levelPreview_FreeToPlay,
  failFreeProp,
  replayWatchAd,
  watchAdsToAddMoves,
  turnTableAds,
  watchAdsToAddLive,
  signInPrizeDouble,
  giftBoxInGame_Prop,
  adsToPower_InGame,
  giftBoxInGame_Coin,
  giftBox_Lv,
  free_reward,
  treasureBoxAds,
  levelChestAds,
  motherDayGift,
  fatherDayGift,
  fail_3_ads,
  everyDayActivityAds,
  motherDayPushLvAds,
  petWork_dog,
  petWork_cat,
  petWork_panda,
  petWork_flamingo,
  petWork_tortoise,
  petWork_pig,
  petWork_woodpecker,
  petWork_littlePanda,
  gold_level_double,
  mini_game_double,
  luckDraw_Ads,
  deep_sea_ads_to_start,
  snowman_2021_ads_double,
  autoMax,
};

inline constexpr int kPlacementCount = static_cast<int>(RewardedVideoPlacement::autoMax);  // 36 real ones
// Pet work placements are the pet type (dog 1 .. little panda 8) plus this.
inline constexpr int kPetWorkPlacementOffset = 22;

// The value's name; "autoMax" for anything outside 0..35.
const char* PlacementName(RewardedVideoPlacement p);
std::optional<RewardedVideoPlacement> PlacementFromName(const std::string& name);

}  // namespace pf
