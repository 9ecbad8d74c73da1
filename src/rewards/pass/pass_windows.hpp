#pragma once
#include <functional>

namespace pf {

// Registers the pass's windows and fills the links the home screen, the victory screen, the
// continue offer and the store reach it through.
void RegisterPassWindows();
// Opens the pass window; `closed` runs once when it goes, `play` after it when left by Continue.
bool OpenPassWindow(std::function<void()> closed, std::function<void()> play);

// The map's entry checks of the pass. Each returns true when it opened the pass window, which
// runs `next` once it closes.
namespace pass_chain {
// Claims what is left (shown at once), ends and restarts a finished pass, then opens the window;
// `refreshHome` brings the home screen's pass button up to date.
bool CheckPassPrize(std::function<void()> next, const std::function<void()>& refreshHome);
// Offers the pass by itself to a player who comes back often and has bought before.
bool CheckPass(std::function<void()> next);
}  // namespace pass_chain

}  // namespace pf
