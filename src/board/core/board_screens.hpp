#pragma once
#include <functional>
#include <string_view>

#include "board/core/grid_pos.hpp"
#include "board/files/guide_data.hpp"

namespace pf {

class GamePlay;

// The windows and flight overlays around a board (HUD, goal dialog, end screens, collect and
// launcher overlays, guides). The defaults stand for "no such window": nothing is pending and
// every dialog closes at once, and an out-of-moves offer is declined.
class BoardScreens {
 public:
  virtual ~BoardScreens() = default;

  // Flights still in the air, per overlay.
  virtual bool ItemCollectPending() const { return false; }
  virtual bool BreadDropPending() const { return false; }
  virtual bool BubbleCannonPending() const { return false; }
  virtual bool TimeLimitedPending() const { return false; }
  virtual bool BalloonLauncherPending() const { return false; }
  virtual bool BallLauncherPending() const { return false; }
  virtual bool RocketBoxPending() const { return false; }
  virtual bool BigRocketPowerPending() const { return false; }
  virtual bool StartBoostersBusy() const { return false; }
  virtual void ResetPendingOverlays() {}

  virtual void OpenLevelHud(GamePlay&, bool /*timeLimited*/) {}
  virtual void OpenGoalDialog(std::function<void()> closed) { closed(); }
  virtual void OpenStartBoosters(std::function<void()> finished) { finished(); }
  virtual void OpenGuideWindow(std::string_view /*type*/) {}
  virtual void ShowSimpleGuide(const GuideData&) {}
  virtual void OpenPropGuide() {}
  virtual void GuideNext() {}
  virtual void ShowGiftBox(GridPos /*from*/) {}
  virtual void UseBooster(int /*kind*/, GridPos /*cell*/) {}

  // The leftover-moves bonus; done() continues to the victory.
  virtual void OpenEndRockets(std::function<void()> done) { done(); }
  virtual bool TimeUp() const { return false; }
  virtual void EnableTimeLimitedStop() {}
  // Must end in GamePlay::AcceptContinue or GamePlay::DeclineContinue.
  virtual void OfferContinue(GamePlay& board);
  virtual void OpenGoldVictory() {}
  virtual void OpenVictory() {}
  virtual void OpenFail() {}
  virtual void HideLevelWindows() {}
  // A level that cannot be played; the caller returns to the map.
  virtual void ShowLevelError(std::string_view /*message*/) {}
};

}  // namespace pf
