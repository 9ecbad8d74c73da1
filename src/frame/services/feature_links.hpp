#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "player/reward_item.hpp"

namespace pf {

// Entry points one feature offers the others. Features stand side by side and never include
// each other: the feature that owns an entry fills it when it registers its windows, and a
// caller goes through the helpers below, which fall back to what the game does without that
// feature (a pop-up that is not there has closed at once).
struct FeatureLinks {
  using Done = std::function<void()>;
  // Reward pop-ups for rewards already granted; `closed` runs once when the pop-up goes.
  std::function<void(std::vector<RewardItem>, Done closed)> showRewards;
  std::function<void(RewardItem, Done closed)> showItemGet;
  // The shop, opened from `place` (the tag the purchase report carries).
  std::function<void(const std::string& place)> openShop;
  // The revive pack at a declined continue offer: true when it opened; then `closed` runs when
  // the player leaves it and `afterPurchase` after a purchase from it.
  std::function<bool(Done closed, Done afterPurchase)> offerRevivePack;
  // The lives window.
  std::function<void()> openBuyLives;
  // The screen point of the coin counter reward coins fly to: the home screen's top bar, or
  // the shop's while `shop`; none when that screen is not there.
  std::function<std::optional<Vec2>(bool shop)> coinCounterPoint;
  // A flying coin has landed: the counters showing coins count one step up.
  std::function<void()> coinLanded;
  // The map plays the level at this index: true when a special level stands there instead
  // and its preview opened.
  std::function<bool(int levelIndex)> playSpecialLevel;
  // On return to the map: credits what special levels won since, showing it; `next` runs
  // when that is done (at once when there is nothing).
  std::function<void(Done next)> creditSpecialLevelCoins;
};

FeatureLinks& Links();

// The helpers a caller uses: each runs the feature's entry when one is set.
void ShowRewards(std::vector<RewardItem> rewards, FeatureLinks::Done closed = {});
void ShowItemGet(RewardItem reward, FeatureLinks::Done closed = {});
// False when there is no shop to open.
bool OpenShop(const std::string& place);
bool OfferRevivePack(FeatureLinks::Done closed, FeatureLinks::Done afterPurchase);
bool OpenBuyLives();
std::optional<Vec2> CoinCounterPoint(bool shop);
void CoinLanded();
bool PlaySpecialLevel(int levelIndex);
void CreditSpecialLevelCoins(FeatureLinks::Done next);

}  // namespace pf
