#include "board/core/board_screens.hpp"

#include "board/core/game_play.hpp"

namespace pf {

// Without a continue window there is nobody to accept the offer.
void BoardScreens::OfferContinue(GamePlay& board) { board.DeclineContinue(); }

}  // namespace pf
