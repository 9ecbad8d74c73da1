#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "player/level_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Node;

// Entry points one feature offers the others. Features stand side by side and never include
// each other: the feature that owns an entry fills it when it registers its windows, and a
// caller goes through the helpers below, which fall back to what the game does without that
// feature (a pop-up that is not there has closed at once).
// A running staged collect event as its home panel shows it: the stage's collect kind, the
// progress in the stage and its goal, whether every stage is done, and the stage prize in the
// order coins, rockets, bombs, colour balls, hammers, cross rockets, ferris wheels, then minutes
// of infinite lives, rockets, bombs, colour balls and the double item.
struct StagedCollectStatus {
  int collectKind = 0;
  int progress = 0;
  int goal = 1;
  bool allStagesDone = false;
  std::array<int, 12> prize{};
};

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
  // One catalogue pack of a start booster for coins; `bought` runs with the kind once paid (short
  // of coins the shop opens instead and nothing is chosen).
  std::function<void(ItemKind, std::function<void(ItemKind)> bought)> buyBooster;
  // The free start booster offered for a video before a level: false when no offer shows (no
  // video ready, or the offer's limits); else `start` runs on "no thanks" and `paid` once a video
  // for the offer paid. Either one starts the level.
  std::function<bool(Done start, Done paid)> offerFreeBoosterBefore;
  // The single-pack offer of a shop commodity: true when it opened; then `closed` runs once when
  // it goes, after a purchase or without one.
  std::function<bool(int commodity, Done closed)> offerItemPack;
  // Coins already granted fly from a screen point to the top bar as `icons` icons; `landed`
  // runs once after the last one lands.
  std::function<void(float x, float y, int icons, Done landed)> flyCoins;
  // A floating text tip.
  std::function<void(const std::string& text)> showInfoTip;
  // A step of the map's pop-up chain that offers a shop pack, checking its own rule: "GiftPackage",
  // "TimeLimitPack", "ShopPack" or "AdvancedPack". True when a window opened (`closed` then runs
  // when it goes), false when none is due.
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
  // The screen point of the coin counter reward coins fly to: the home screen's top bar, or
  // the shop's while `shop`; none when that screen is not there.
  std::function<std::optional<Vec2>(bool shop)> coinCounterPoint;
  // A flying coin has landed: the counters showing coins count one step up.
  std::function<void()> coinLanded;
  // The map plays the level at this index: true when a special level stands there instead
  // and its preview opened.
  std::function<bool(int levelIndex)> playSpecialLevel;
  // The bonus level standing at this level index, with its stars once won; none when there is
  // none there.
  std::function<std::optional<LevelInfo>(int levelIndex)> goldLevel;
  // On return to the map: credits what special levels won since, showing it; `next` runs
  // when that is done (at once when there is nothing).
  std::function<void(Done next)> creditSpecialLevelCoins;
  // The level's quit confirmation; `quit` runs once the player confirmed and the quit's own
  // steps (the lost level) went through. A refused quit leaves the level running.
  std::function<void(Done quit)> confirmQuitLevel;
  // Closes the game (the developer's save wipe: no manager may write its old state back).
  std::function<void()> quitGame;
  // Whether the novice star competition runs (its valid flag is 1); seasonal periods wait for it.
  std::function<bool()> noviceStarCompetitionValid;
  // The anniversary staged collect event, or its New Year copy when `newYear`: nothing while it
  // is not running. Its window, where `play` runs when the player leaves it through play.
  std::function<std::optional<StagedCollectStatus>(bool newYear)> stagedCollectStatus;
  std::function<void(bool newYear, Done play)> openStagedCollect;
  // The Mother Day pack offer's valid flag (0, 1 or more).
  std::function<int()> motherDayPackValid;
  // Makes jigsaw puzzle `number` the current one and opens it: false when there is none.
  std::function<bool(int number)> openJigsawPuzzle;
  // A newly won pet flies from the screen point `from` to the home screen's pet button as its
  // icon; `arrived` runs once it landed (at once when the home screen is not on view).
  std::function<void(int petType, Vec2 from, Done arrived)> flyPetToHome;
  // The developer debugging window (developer builds only register it).
  std::function<void()> openDeveloperWindow;
  // Slides the home screen's side groups out (`hide`; the top group too when `withTop`) or all
  // back; nothing without the home screen.
  std::function<void(bool hide, bool withTop)> slideHomeGroups;
  // The home screen's blur behind a treasure-box presentation: on fades it in and slides the side
  // groups away, off fades it out and brings them back; nothing on another scene.
  std::function<void(bool on)> blurBehindPresentation;
  // How many restored orders the player has redeemed.
  std::function<int()> grantedOrderCount;
  // Takes in the restored orders waiting for the player, when none are held yet.
  std::function<void()> loadPendingOrders;
  // The shop's gift rotation waits its pause again, as after a gift bought (a seasonal pack bought).
  std::function<void()> delayNextGift;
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
// False when no booster shop is there.
bool BuyBooster(ItemKind kind, std::function<void(ItemKind)> bought);
// False when no offer was shown (the caller starts the level itself).
bool OfferFreeBoosterBefore(FeatureLinks::Done start, FeatureLinks::Done paid);
// False when no pack offer opened (the caller goes on at once).
bool OfferItemPack(int commodity, FeatureLinks::Done closed);
// Without the overlay the coins are simply there: `landed` runs at once.
void FlyCoins(float x, float y, int icons, FeatureLinks::Done landed);
// False when there is no tip window.
bool ShowInfoTip(const std::string& text);
bool OfferMapPack(const std::string& step, FeatureLinks::Done closed);
bool OpenOrderWindow(FeatureLinks::Done closed);
std::optional<Vec2> CoinCounterPoint(bool shop);
void CoinLanded();
bool PlaySpecialLevel(int levelIndex);
// None while the game has no bonus levels.
std::optional<LevelInfo> GoldLevelAt(int levelIndex);
void CreditSpecialLevelCoins(FeatureLinks::Done next);
// Without a confirmation window the quit is confirmed at once.
void ConfirmQuitLevel(FeatureLinks::Done quit);
// False while the game has no novice star competition.
bool NoviceStarCompetitionValid();
// Nothing while the game has no such event.
std::optional<StagedCollectStatus> GetStagedCollectStatus(bool newYear);
void OpenStagedCollect(bool newYear, FeatureLinks::Done play);
// 0 while the game has no Mother Day pack offer.
int MotherDayPackValid();
// False while the game has no such puzzle.
bool OpenJigsawPuzzle(int number);
// Without the home screen the pet is simply there: `arrived` runs at once.
void FlyPetToHome(int petType, Vec2 from, FeatureLinks::Done arrived);
// False when the build has no developer window.
bool OpenDeveloperWindow();
// 0 while the game has no order entry.
int GrantedOrderCount();
// Nothing while the game has no order entry.
void LoadPendingOrders();
// The shop's gift offer: seconds left and its position; -1 (and position -1) with no shop.
int GiftPackageSecondsLeft(int* giftIndex = nullptr);
// Nothing while the game has no gift rotation.
void DelayNextGift();

}  // namespace pf
