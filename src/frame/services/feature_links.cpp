/*
 * Routes calls between features through one table of callbacks, so a caller never needs the owning
 * feature. Each helper tests its entry at the moment of the call and then either runs it or takes
 * a fallback. The fallbacks differ in who continues: some helpers run the completion callback
 * themselves, some return false and leave that to the caller, and some do nothing.
 */
#include "frame/services/feature_links.hpp"

namespace pf {

FeatureLinks& Links() {
  static FeatureLinks links;
  return links;
}

// The completion is moved only in the branch that passes it on, so the fallback still holds it; it
// may be empty, hence the test before the call.
void ShowRewards(std::vector<RewardItem> rewards, FeatureLinks::Done closed) {
  if (Links().showRewards) {
    Links().showRewards(std::move(rewards), std::move(closed));
  } else if (closed) {
    closed();
  }
}

void ShowItemGet(RewardItem reward, FeatureLinks::Done closed) {
  if (Links().showItemGet) {
    Links().showItemGet(std::move(reward), std::move(closed));
  } else if (closed) {
    closed();
  }
}

// True means the entry was set and called; it does not report whether a window opened.
bool OpenShop(const std::string& place) {
  if (!Links().openShop) return false;
  Links().openShop(place);
  return true;
}

// With no entry the && stops before the moves and neither callback runs, so on false the caller
// must go on itself.
bool OfferRevivePack(FeatureLinks::Done closed, FeatureLinks::Done afterPurchase) {
  return Links().offerRevivePack && Links().offerRevivePack(std::move(closed), std::move(afterPurchase));
}

bool OpenBuyLives() {
  if (!Links().openBuyLives) return false;
  Links().openBuyLives();
  return true;
}

int CoinsInFlight() { return Links().coinsInFlight ? Links().coinsInFlight() : 0; }

bool OpenWebPage(const std::string& url) {
  if (!Links().openWebPage) return false;
  Links().openWebPage(url);
  return true;
}

bool BuyBooster(ItemKind kind, std::function<void(ItemKind)> bought) {
  if (!Links().buyBooster) return false;
  Links().buyBooster(kind, std::move(bought));
  return true;
}

bool OfferFreeBoosterBefore(FeatureLinks::Done start, FeatureLinks::Done paid) {
  return Links().offerFreeBoosterBefore && Links().offerFreeBoosterBefore(std::move(start), std::move(paid));
}

bool OfferItemPack(int commodity, FeatureLinks::Done closed) {
  return Links().offerItemPack && Links().offerItemPack(commodity, std::move(closed));
}

void FlyCoins(float x, float y, int icons, FeatureLinks::Done landed) {
  if (Links().flyCoins) {
    Links().flyCoins(x, y, icons, std::move(landed));
  } else if (landed) {
    landed();
  }
}

bool ShowInfoTip(const std::string& text) {
  if (!Links().showInfoTip) return false;
  Links().showInfoTip(text);
  return true;
}

bool OfferMapPack(const std::string& step, FeatureLinks::Done closed) {
  return Links().offerMapPack && Links().offerMapPack(step, std::move(closed));
}

// On false closed has not run and is dropped, unlike in ShowRewards, so the caller continues by
// itself.
bool OpenOrderWindow(FeatureLinks::Done closed) {
  if (!Links().openOrderWindow) return false;
  Links().openOrderWindow(std::move(closed));
  return true;
}

// None can mean two things here: no entry is set, or the entry found no counter on that screen.
std::optional<Vec2> CoinCounterPoint(bool shop) {
  return Links().coinCounterPoint ? Links().coinCounterPoint(shop) : std::nullopt;
}

void CoinLanded() {
  if (Links().coinLanded) Links().coinLanded();
}

bool PlaySpecialLevel(int levelIndex) { return Links().playSpecialLevel && Links().playSpecialLevel(levelIndex); }
std::optional<LevelInfo> GoldLevelAt(int levelIndex) {
  return Links().goldLevel ? Links().goldLevel(levelIndex) : std::nullopt;
}

void CreditSpecialLevelCoins(FeatureLinks::Done next) {
  if (Links().creditSpecialLevelCoins) {
    Links().creditSpecialLevelCoins(std::move(next));
  } else if (next) {
    next();
  }
}

void ConfirmQuitLevel(FeatureLinks::Done quit) {
  if (Links().confirmQuitLevel) Links().confirmQuitLevel(std::move(quit));
  else if (quit) quit();
}

bool NoviceStarCompetitionValid() { return Links().noviceStarCompetitionValid && Links().noviceStarCompetitionValid(); }

std::optional<StagedCollectStatus> GetStagedCollectStatus(bool newYear) {
  if (!Links().stagedCollectStatus) return std::nullopt;
  return Links().stagedCollectStatus(newYear);
}

// Returns nothing, and play is dropped when no entry is set, so a caller must not rely on play
// running.
void OpenStagedCollect(bool newYear, FeatureLinks::Done play) {
  if (Links().openStagedCollect) Links().openStagedCollect(newYear, std::move(play));
}

int MotherDayPackValid() { return Links().motherDayPackValid ? Links().motherDayPackValid() : 0; }

bool OpenJigsawPuzzle(int number) { return Links().openJigsawPuzzle && Links().openJigsawPuzzle(number); }

void FlyPetToHome(int petType, Vec2 from, FeatureLinks::Done arrived) {
  if (Links().flyPetToHome) Links().flyPetToHome(petType, from, std::move(arrived));
  else if (arrived) arrived();
}

bool OpenDeveloperWindow() {
  if (!Links().openDeveloperWindow) return false;
  Links().openDeveloperWindow();
  return true;
}

int GrantedOrderCount() { return Links().grantedOrderCount ? Links().grantedOrderCount() : 0; }
void LoadPendingOrders() {
  if (Links().loadPendingOrders) Links().loadPendingOrders();
}
int GiftPackageSecondsLeft(int* giftIndex) {
  // Starts at -1 so that the caller's index is written even with no entry; a null giftIndex is
  // skipped, while the entry gets a valid pointer either way.
  int index = -1;
  const int seconds = Links().giftPackageSecondsLeft ? Links().giftPackageSecondsLeft(&index) : -1;
  if (giftIndex) *giftIndex = index;
  return seconds;
}

void DelayNextGift() {
  if (Links().delayNextGift) Links().delayNextGift();
}

}  // namespace pf
