/*
 * Routes a rewarded video placement to the handler registered for it, with one slot per placement.
 * Register fills a slot, Unregister empties it, and Dispatch runs what is there at that moment.
 * The two lists at the end are plain descriptions: dispatching does not consult them.
 */
#include "platform/native/rewarded_video_dispatch.hpp"

namespace pf {
namespace {
// An enum can carry a number that names no placement, so each slot access checks this first.
// Without it, -1 cast to size_t would become a huge index.
bool InRange(RewardedVideoPlacement p) {
  int i = static_cast<int>(p);
  return i >= 0 && i < kPlacementCount;
}
}  // namespace

// A second registration replaces the first, and an out-of-range placement is ignored without a
// report.
void RewardedVideoDispatch::Register(RewardedVideoPlacement p, Handler handler) {
  if (InRange(p)) handlers_[static_cast<std::size_t>(p)] = std::move(handler);
}

void RewardedVideoDispatch::Unregister(RewardedVideoPlacement p) {
  if (InRange(p)) handlers_[static_cast<std::size_t>(p)] = nullptr;
}

// The range test must stand on the left, so that && skips the slot lookup for a bad placement.
bool RewardedVideoDispatch::HasHandler(RewardedVideoPlacement p) const {
  return InRange(p) && static_cast<bool>(handlers_[static_cast<std::size_t>(p)]);
}

// The handler runs inside this call, before true is returned. False means that nothing ran.
bool RewardedVideoDispatch::Dispatch(RewardedVideoPlacement p) const {
  if (!HasHandler(p)) return false;
  handlers_[static_cast<std::size_t>(p)]();
  return true;
}

// The rows are built on the first call and live until the program ends, so callers may keep the
// reference.
const std::vector<RewardedVideoDispatch::Pending>& RewardedVideoDispatch::NotYetBuilt() {
  using P = RewardedVideoPlacement;
  static const std::vector<Pending> rows = {
      // The preview's free-to-play video has no behaviour: nothing shows it.
      {P::levelPreview_FreeToPlay, "map: level preview"},
  };
  return rows;
}

// A row here registers nothing: its placement still dispatches to false until some code calls
// Register for it. The text names the area and the place that uses the video, and several
// placements may share one text, as the pet work rows do.
const std::vector<RewardedVideoDispatch::Pending>& RewardedVideoDispatch::RegisteredByFeatures() {
  using P = RewardedVideoPlacement;
  static const std::vector<Pending> rows = {
      {P::levelPreviewFreeProp, "level ui: free booster before a level"},
      {P::missionTarget_ads, "level ui: goal dialog"},
      {P::adsToPower_InGame, "level ui: HUD power video"},
      {P::failFreeProp, "level ui: fail window"},
      {P::turnTableAds, "features: prize wheel"},
      {P::luckDraw_Ads, "features: lucky draw"},
      {P::treasureBoxAds, "features: treasure chest"},
      {P::replayWatchAd, "level ui: replay window"},
      {P::fail_3_ads, "level ui: extra moves on retry"},
      {P::watchAdsToAddMoves, "level ui: out-of-moves offer"},
      {P::watchAdsToAddLive, "map: lives window"},
      {P::free_reward, "rewards: free reward"},
      {P::signInPrizeDouble, "rewards: seven-day prize"},
      {P::everyDayActivityAds, "events: every-day activity"},
      {P::deep_sea_ads_to_start, "events: deep sea"},
      {P::snowman_2021_ads_double, "events: Snowman 2021"},
      {P::motherDayPushLvAds, "events: Mother's Day push level"},
      {P::petWork_dog, "pets: pet work"},
      {P::petWork_cat, "pets: pet work"},
      {P::petWork_panda, "pets: pet work"},
      {P::petWork_flamingo, "pets: pet work"},
      {P::petWork_tortoise, "pets: pet work"},
      {P::petWork_pig, "pets: pet work"},
      {P::petWork_woodpecker, "pets: pet work"},
      {P::petWork_littlePanda, "pets: pet work"},
      {P::mini_game_double, "minigame: win window"},
      {P::giftBoxInGame_Prop, "level ui: in-level gift box"},
      {P::giftBoxInGame_Coin, "level ui: after-game gift"},
      {P::giftBox_Lv, "level ui: level gift box"},
      {P::levelChestAds, "level ui: level chest"},
      {P::gold_level_double, "level ui: gold level victory"},
      {P::motherDayGift, "events: Mother's Day gift"},
      {P::fatherDayGift, "events: Father's Day gift"},
  };
  return rows;
}

}  // namespace pf
