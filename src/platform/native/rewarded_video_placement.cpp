/*
 * Turns rewarded video placements into their text names and back through one table indexed by the
 * enum's value, so both directions agree.
 */
#include "platform/native/rewarded_video_placement.hpp"

namespace pf {
namespace {
// Entry i names enum value i, so a new placement needs its name at the same position. The size
// check below catches a missing name but not two swapped ones.
constexpr const char* kNames[] = {
    "freeCoin_ShopUI", "freeCoin_LvUI", "levelPreviewFreeProp", "missionTarget_ads", "levelPreview_FreeToPlay",
    "failFreeProp", "replayWatchAd", "watchAdsToAddMoves", "turnTableAds", "watchAdsToAddLive", "signInPrizeDouble",
    "giftBoxInGame_Prop", "adsToPower_InGame", "giftBoxInGame_Coin", "giftBox_Lv", "free_reward", "treasureBoxAds",
    "levelChestAds", "motherDayGift", "fatherDayGift", "fail_3_ads", "everyDayActivityAds", "motherDayPushLvAds",
    "petWork_dog", "petWork_cat", "petWork_panda", "petWork_flamingo", "petWork_tortoise", "petWork_pig",
    "petWork_woodpecker", "petWork_littlePanda", "gold_level_double", "mini_game_double", "luckDraw_Ads",
    "deep_sea_ads_to_start", "snowman_2021_ads_double", "autoMax"};
static_assert(sizeof kNames / sizeof kNames[0] == kPlacementCount + 1);
}  // namespace

const char* PlacementName(RewardedVideoPlacement p) {
  int i = static_cast<int>(p);
  return i >= 0 && i < kPlacementCount ? kNames[i] : "autoMax";
}

std::optional<RewardedVideoPlacement> PlacementFromName(const std::string& name) {
  // The bound is inclusive, so "autoMax" at index 36 is found as well. Names match exactly, case
  // included.
  for (int i = 0; i <= kPlacementCount; ++i)
    if (name == kNames[i]) return static_cast<RewardedVideoPlacement>(i);
  return std::nullopt;
}

}  // namespace pf
