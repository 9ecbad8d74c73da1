#pragma once

namespace pf {

// Hands the server client's replies to the callback receiver, tells it who the player is
// (with the stand-in session's token), and lets the receiver and the stand-in account window
// reach the server. Run once the platform bridge and the server client exist.
void ConnectLogin();

}  // namespace pf
