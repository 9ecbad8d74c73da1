#pragma once
#include <functional>

namespace pf {

// Registers the win streak's windows.
void RegisterPushLvWindows();
// The prize tip with Play (`play` given) or Continue; the one given runs once when it closes.
bool OpenPushLvPrizeTip(std::function<void()> play, std::function<void()> continued);

}  // namespace pf
