#pragma once

namespace pf {

class Node;

// What giving up a level in progress loses besides a life and the win streak: the progress the
// running events gathered in it (the day task's count, the bells or New Year fireworks, the
// series runs' wins, the anniversary's and the 2021 snowman's cubes). The quit confirmation and
// the out-of-moves offer show the same badges.
namespace stake_badges {

constexpr int kTaskKinds = 12;

// The warning's text key for what is at stake.
const char* WarningKey(bool streak, bool eventProgress);
// Some event gathered progress in this level.
bool AnyEventAtStake();
// Adds the badges under `page`, hidden, each centred at `rowY` of it and offset by `offsetY`.
void Build(Node* page, float rowY, float offsetY);
// Shows the badges of what is at stake in one row, after `lead` (the crowns) when it is given;
// true when an event badge shows.
bool Fill(Node& page, Node* lead);

}  // namespace stake_badges
}  // namespace pf
