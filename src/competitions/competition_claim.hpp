#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Node;

// The claim of a competition prize, shared by every competition window: the prize is granted
// first (the claim returns what it paid), then the reward pop-up lists it and runs `closed`
// when it goes; a claim that paid nothing runs `closed` at once.
void ClaimThenShow(const std::function<std::vector<RewardItem>()>& claim, std::function<void()> closed);

// A star competition's prize as the reward pop-up lists it: one item per positive field, coins
// first, unlimited lives last ("30m"); cups are not listed.
std::vector<RewardItem> RewardItemsOf(const StarCompetitionReward& r);
// Adds the prize to the wallet and boosters (coins reported as an activity gain) and saves it.
void GrantStarReward(const StarCompetitionReward& r);
// Field-by-field sum.
StarCompetitionReward operator+(const StarCompetitionReward& a, const StarCompetitionReward& b);

// The last min(board size, table size) records of a place table: small boards start further
// down the table, so their first place earns less.
std::vector<StarCompetitionReward> PrizesForBoard(const std::vector<StarCompetitionReward>& table, int boardSize);
// The icon and count a ranking row shows for a prize: its first positive field; none: empty, 0.
struct PrizeDisplay {
  std::string icon;
  int count = 0;
  int cups = 0;
};
PrizeDisplay DisplayOf(const StarCompetitionReward& r);
// The milestone group of a 0-based place on a competition board: 1st, 2nd, 3rd, 4th-5th, 6th on.
inline int PlaceMilestoneGroup(int place) { return place <= 2 ? place : place <= 4 ? 3 : 4; }

// Claim mode of a competition window: the loading indicator gives up after kGiveUpSeconds, and
// the claim button shows once the indicator is gone and a prize is due.
class ClaimModeGate {
 public:
  static constexpr double kGiveUpSeconds = 5;
  void Start() { shown_for_ = 0; }
  // Per frame: hides `loading` once it has shown too long, then shows `claim` when due.
  void Update(double dt, Node* loading, Node* claim, bool due);

 private:
  double shown_for_ = 0;
};

}  // namespace pf
