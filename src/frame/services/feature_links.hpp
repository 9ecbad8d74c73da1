#pragma once
#include <functional>
#include <string>
#include <vector>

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
  // Reward icons still flying to the coin counter (the counter holds its number until they land).
  std::function<int()> coinsInFlight;
  // A web page in the system browser.
  std::function<void(const std::string& url)> openWebPage;
};

FeatureLinks& Links();

// The helpers a caller uses: each runs the feature's entry when one is set.
void ShowRewards(std::vector<RewardItem> rewards, FeatureLinks::Done closed = {});
void ShowItemGet(RewardItem reward, FeatureLinks::Done closed = {});
// False when there is no shop to open.
bool OpenShop(const std::string& place);
bool OfferRevivePack(FeatureLinks::Done closed, FeatureLinks::Done afterPurchase);
bool OpenBuyLives();
// 0 when nothing flies.
int CoinsInFlight();
// False when the game has no browser to open.
bool OpenWebPage(const std::string& url);

}  // namespace pf
