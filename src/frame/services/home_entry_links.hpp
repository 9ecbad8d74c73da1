#pragma once
#include <functional>

namespace pf {

// What the home screen's entries ask of the features behind them, reached without including
// them: the feature that owns an entry fills its part when it registers. A part left empty is
// a feature that is not running, and the helpers below answer for it as a closed feature does
// (no time left, flags cleared), so its entry hides.
struct HomeEntryLinks {
  // Prize wheel: a free spin is there now. Empty: no wheel.
  std::function<bool()> turnTableCanSpinFree;
  // Win streak: the streak cap (-1 while locked), the streak's win count, whether its tip has
  // been shown, and the count's reset while the streak is locked.
  std::function<int()> pushLevelStreakCap;
  std::function<int()> pushLevelWinCount;
  std::function<bool()> pushLevelHasShownTip;
  std::function<void()> pushLevelResetWinCount;
  // Seven-day sign-in: its pop-up is due.
  std::function<bool()> sevenDayShouldPop;
  // Day task: seconds until it ends, and the kind of the current task (-1: none).
  std::function<int()> everyDaySecondsLeft;
  std::function<int()> everyDayTaskKind;
  // Key activity: seconds left.
  std::function<int()> keySecondsLeft;
  // Free reward: seconds until it ends, seconds until the next one unlocks.
  std::function<int()> freeRewardSecondsToEnd;
  std::function<int()> freeRewardLockSecondsLeft;
  // A collect activity (and its New Year 2023 copy): valid flag and seconds left.
  std::function<bool()> collectActivityValid;
  std::function<int()> collectActivitySecondsLeft;
  std::function<bool()> collectNewYear2023Valid;
  std::function<int()> collectNewYear2023SecondsLeft;
  // Their player's progress, and the 0-based place in the bell ranking (-1: none).
  std::function<int()> collectActivityProgress;
  std::function<int()> collectNewYear2023Progress;
  std::function<int()> collectActivityMyRank;
  // Their home buttons: the notice while nothing is counted yet, else the bell board.
  std::function<void(bool newYear)> openCollectActivity;
  // The bell activity's own board with its count-down, whose Play runs `play`.
  std::function<void(std::function<void()> play)> openCollectActivityBoard;
  // Novice star competition (its valid flag is the feature links'): seconds left, the player's
  // progress and 0-based place (-1: none).
  std::function<int()> noviceStarSecondsLeft;
  std::function<int()> noviceStarProgress;
  std::function<int()> noviceStarMyRank;
  // Series push-level event and its New Year 2023 copy: valid flag and seconds left.
  std::function<bool()> seriesPushLvValid;
  std::function<int()> seriesPushLvSecondsLeft;
  std::function<bool()> seriesPushLvNewYearValid;
  std::function<int()> seriesPushLvNewYearSecondsLeft;
  // Lucky draw and the holiday (Father Day) pack offer: valid flags.
  std::function<bool()> luckDrawValid;
  std::function<bool()> fatherDayPackValid;
  // Piggy bank: valid flag, seconds left, coins stored, full enough to break.
  std::function<bool()> piggyBankValid;
  std::function<int()> piggyBankSecondsLeft;
  std::function<int()> piggyBankCoins;
  std::function<bool()> piggyBankReady;
  // Star collect competition: valid flag (0 closed), seconds left, the player's progress in it
  // and rank (0-based, -1: none).
  std::function<int()> starCollectValid;
  std::function<int()> starCollectSecondsLeft;
  std::function<int()> starCollectProgress;
  std::function<int()> starCollectMyRank;
  // The star collect competition's home button: its notice, result or ranking window.
  std::function<void()> openStarCollect;
  // Mini-game: the first unlocked story not yet played (-1: none).
  std::function<int()> smallGameFirstUnDone;
  // Jigsaw collection: valid flag.
  std::function<bool()> puzzleValid;
  // Flamingo unlock offer: its entry shows.
  std::function<bool()> flamingoShouldShowEntry;
  // Endless treasure: the entry is open, and seconds left.
  std::function<bool()> endlessTreasureEntryOpen;
  std::function<int()> endlessTreasureSecondsLeft;
  // The level index from which interstitials start (the no-ads entry waits for it).
  std::function<int()> interstitialStartLevel;
  // The social-network follow prize: its entry button shows, it was already granted, and its
  // window (a pop counted).
  std::function<bool()> faceBookPrizeShowEntry;
  std::function<bool()> faceBookPrizeGranted;
  std::function<void()> openFaceBookPrize;
};

HomeEntryLinks& EntryLinks();

namespace entry_links {
// The answer of a part, or what a feature that is not running answers.
inline int Seconds(const std::function<int()>& part) { return part ? part() : -1; }
inline int Value(const std::function<int()>& part, int closed) { return part ? part() : closed; }
inline bool Flag(const std::function<bool()>& part) { return part && part(); }
}  // namespace entry_links

}  // namespace pf
