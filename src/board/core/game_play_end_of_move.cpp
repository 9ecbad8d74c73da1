#include "board/core/game_play.hpp"

#include <algorithm>
#include <tuple>

#include "board/core/board_rules.hpp"
#include "board/damage/board_damage.hpp"

namespace pf {

// End of move: the per-frame state machine that settles the board and decides win, loss,
// continue offer and shuffle.

void GamePlay::Update(float dt) {
  if (outcome_ != Outcome::playing) return;
  damage_->NextFrame();
  if (status_.shuffleBusy) {
    shuffleBusyTime_ -= dt;
    if (shuffleBusyTime_ <= 0) status_.shuffleBusy = false;
  }
  ShowIdleHint(dt);
  EndOfMoveStep();
}

void GamePlay::Advance(int maxFrames) {
  for (int i = 0; i < maxFrames && outcome_ == Outcome::playing; ++i) {
    auto before = std::make_tuple(needsSettle_, settledMove_, status_.levelEndPending, status_.continueDeclined,
                                  status_.movesAllowed, status_.lastShuffleMove, status_.shuffleBusy);
    Update(0);
    if (outcome_ != Outcome::playing) break;
    auto after = std::make_tuple(needsSettle_, settledMove_, status_.levelEndPending, status_.continueDeclined,
                                 status_.movesAllowed, status_.lastShuffleMove, status_.shuffleBusy);
    if (before == after && !needsSettle_) break;
  }
}

bool GamePlay::PostMoveWaiting() const {
  return screens_->BalloonLauncherPending() || screens_->BallLauncherPending() || screens_->RocketBoxPending() ||
         screens_->BigRocketPowerPending();
}

void GamePlay::EndOfMoveStep() {
  GameStatus& s = status_;
  if (outcome_ != Outcome::playing || s.levelOver) return;
  if (s.shuffleBusy || s.effectCount > 0 || s.inputLock > 0 || s.petSkillRunning) return;
  if (needsSettle_) {
    needsSettle_ = false;
    Settle();
    while (CollectWalkers()) Settle();
    needsSettle_ = false;
    if (startBallsPending_) ColourStartBalls();
  }
  if (!IsBoardStable()) {
    // Settle counts groups while the fallen cubes are still busy (busy cubes join no group) and
    // views clear busy on their own when a fall lands: count again once the board is still.
    groupsStale_ = true;
    return;
  }
  if (groupsStale_) {
    groupsStale_ = false;
    // Walkers still falling at the settle were passed over; they have landed now.
    if (CollectWalkers()) {
      needsSettle_ = true;
      return;
    }
    RefreshGroupSizes();
  }
  if (settledMove_ != s.movesUsed) {
    settledMove_ = s.movesUsed;
    effects_->PerTurnStep(*this);
    // A time bomb at 0 ends the level at once: lost like an out-of-moves level, no offer.
    if (s.lostByTimeBomb) {
      LoseWithoutMoves();
      return;
    }
    if (hooks_.onMoveSettled) hooks_.onMoveSettled();
    if (needsSettle_ || s.effectCount > 0 || !IsBoardStable()) return;
  }
  if (PostMoveWaiting()) return;
  TryToTriggerCombineGuide();
  // Goal pieces still flying decide nothing yet: the level is won once they have landed.
  if (screens_->BubbleCannonPending() || screens_->TimeLimitedPending() || screens_->ItemCollectPending()) return;
  if (goals_.AreTargetsComplete()) {
    if (s.levelEndPending) return;
    s.levelEndPending = true;
    if (levelInfo_.kind == LevelKind::time_limited_level) {
      if (!screens_->TimeUp()) screens_->EnableTimeLimitedStop();
    } else {
      SaveWin();
      HideLevelWindows();
      if (hooks_.onEndBonusStart) hooks_.onEndBonusStart(s.movesAllowed - s.movesUsed);
      screens_->OpenEndRockets([this] { ShowWin(); });
    }
    return;
  }
  MovesNumTest();
  if (!s.levelEndPending && outcome_ == Outcome::playing) ShuffleCubes();
}

void GamePlay::MovesNumTest() {
  GameStatus& s = status_;
  if (screens_->ItemCollectPending() || screens_->RocketBoxPending() || screens_->BreadDropPending()) return;
  if (levelInfo_.kind == LevelKind::time_limited_level) return;  // the clock ends these levels
  if (s.movesUsed < s.movesAllowed || s.levelEndPending) return;
  s.levelEndPending = true;
  HideLevelWindows();
  if (levelInfo_.kind == LevelKind::gold_level) {
    outcome_ = Outcome::goldDone;
    s.levelOver = true;
    screens_->OpenGoldVictory();
    return;
  }
  if (!s.continueDeclined) {
    ++s.continueCount;
    screens_->OfferContinue(*this);
    return;
  }
  ShowFailUI();
}

void GamePlay::AcceptContinue() {
  status_.movesAllowed += BoardRules::kContinueMoves;
  status_.movesLeft = status_.movesAllowed - status_.movesUsed;
  status_.levelEndPending = false;
}

void GamePlay::DeclineContinue() {
  status_.continueDeclined = true;
  status_.levelEndPending = false;
}

int GamePlay::GetContinuePrice(int currentMainLevelBase) const {
  int base = levelInfo_.kind == LevelKind::thief_copy_level ? currentMainLevelBase : levelInfo_.continueBasePrice;
  return std::max(base, base * status_.continueCount);
}

void GamePlay::LoseWithoutMoves() {
  if (outcome_ != Outcome::playing) return;
  status_.levelEndPending = true;
  status_.continueDeclined = true;
  HideLevelWindows();
  ShowFailUI();
}

void GamePlay::ShowWin() {
  if (outcome_ != Outcome::playing) return;
  outcome_ = Outcome::won;
  status_.levelOver = true;
  status_.failsInRow = 0;
  for (auto& e : elements_) e.groupSize = 0;
  HideLevelWindows();
  SaveWin();  // levels that end without the bonus save here
  if (hooks_.onLevelWon) hooks_.onLevelWon(levelInfo_, status_);
  screens_->OpenVictory();
}

void GamePlay::SaveWin() {
  if (status_.winSaved) return;
  status_.winSaved = true;
  status_.starsBefore = levelInfo_.stars;
  if (hooks_.onGoalsMet) hooks_.onGoalsMet(levelInfo_, status_);
}

void GamePlay::ShowFailUI() {
  if (outcome_ != Outcome::playing) return;
  outcome_ = Outcome::lost;
  status_.levelOver = true;
  screens_->OpenFail();
  ++status_.failsInRow;
  if (hooks_.onLevelLost) hooks_.onLevelLost(levelInfo_, status_);
  // Behind the outcome's guard, so a level costs its life once however it is lost.
  if (levelInfo_.kind != LevelKind::thief_copy_level && hooks_.useLife) hooks_.useLife();
}

}  // namespace pf
