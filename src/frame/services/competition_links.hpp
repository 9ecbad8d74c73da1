#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;

// What the map asks of the competitions, reached without including them; the competitions fill
// it when they register. Empty: no competitions in the game, nothing runs.
struct CompetitionLinks {
  // The map scene starts: each leaderboard may ask the server once more, and the boards of the
  // competitions the player is taking part in ask now.
  std::function<void()> mapEntered;
  // The level preview's black mask fades to `alpha` (the competition windows open over it);
  // nothing while no preview is open.
  std::function<void(float alpha)> fadePreviewMask;
  // After a win that added `newStars`, the competition may offer to count them again: true when
  // its offer opened, which runs `then` once it goes.
  std::function<bool(int newStars, std::function<void()> then)> offerMoreStars;
  // The level preview's novice competition entry: built into the preview's template, and lifted
  // away as the player closes the preview.
  std::function<void(Node& preview)> buildPreviewEntry;
  std::function<void()> liftPreviewEntry;
  // The victory screen's strip of the star board: built into its template; once the screen has
  // presented the stars, the player's portrait climbs to its new place.
  std::function<void(Node& victory)> buildVictoryStrip;
  std::function<void()> animateVictoryStrip;
  // The bell activities' home buttons: the three points of a flight into the button (empty
  // while it is not shown), and their shake as the bells land.
  std::function<std::vector<Vec2>(bool newYear)> collectFlyPoints;
  std::function<void()> playCollectReaction;
  // At the map arrival: the bells won since the last visit fly in; false when nothing flies,
  // else `landed` runs once they are in.
  std::function<bool(std::function<void()> landed)> flyCollect;
  // Quit confirmation and out-of-moves offer: the bells (or New Year items) this level gathered,
  // which leaving loses; false when there are none.
  std::function<bool(int& count, bool& newYear)> collectCountAtStake;
  // Whether the holiday pack that the New Year zoo window offers was bought; empty: not bought.
  std::function<bool()> holidayPackBought;
};

// Fades the preview's mask when there is one.
void FadePreviewMask(float alpha);

CompetitionLinks& CompetitionEntries();

}  // namespace pf
