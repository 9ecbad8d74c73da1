#pragma once

namespace pf {

// What a start-bonus video gives: 0, 1, 2 a free rocket, bomb or colour ball to place at the
// start, 3 three extra moves. The first roll of a player's life is always 3. Shared by the
// level preview and the in-level offers, which each give the types their meaning.
int RollAdsPrizeType();

}  // namespace pf
