#pragma once
#include <functional>
#include <string>
#include <vector>

#include "player/reward_item.hpp"

namespace pf {

class Node;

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
  // A floating text tip.
  std::function<void(const std::string& text)> showInfoTip;
  // The shop's pack offers where others pop them, each checking its own rule: true when a
  // window opened (`closed` then runs when it goes), false when none is due.
  //   offerPreviewPack: the coin pack before a level (the preview's Play, lives available).
  //   offerMapPack: a step of the map's pop-up chain: "GiftPackage", "TimeLimitPack",
  //   "ShopPack" or "AdvancedPack".
  std::function<bool(Done closed)> offerPreviewPack;
  std::function<bool(const std::string& step, Done closed)> offerMapPack;
  // The order entry (the settings window's order button).
  std::function<void(Done closed)> openOrderWindow;
  // Builds the gift panel of the continue offer under `parent` (afterPurchase: after a gift
  // bought there was shown); the flip-book and shake of a button that starts a rewarded video.
  std::function<void(Node* parent, Done afterPurchase)> buildReliveGiftPack;
  std::function<void(Node& button)> decorateAdvertButton;
  // The gift on offer for the home screen's gift button: the day's reset, then the seconds
  // left (-1: no gift, the button hides) and the gift's position 0..5; and its window.
  std::function<int(int* giftIndex)> giftPackageSecondsLeft;
  std::function<void(Done closed, Done afterPurchase)> openGiftPackage;
};

FeatureLinks& Links();

// The helpers a caller uses: each runs the feature's entry when one is set.
void ShowRewards(std::vector<RewardItem> rewards, FeatureLinks::Done closed = {});
void ShowItemGet(RewardItem reward, FeatureLinks::Done closed = {});
// False when there is no shop to open.
bool OpenShop(const std::string& place);
bool OfferRevivePack(FeatureLinks::Done closed, FeatureLinks::Done afterPurchase);
bool OpenBuyLives();
// False when there is no tip window.
bool ShowInfoTip(const std::string& text);
bool OfferPreviewPack(FeatureLinks::Done closed);
bool OfferMapPack(const std::string& step, FeatureLinks::Done closed);
bool OpenOrderWindow(FeatureLinks::Done closed);

}  // namespace pf
