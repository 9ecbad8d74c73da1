#pragma once

namespace pf {

// The day task and the weekend keys: their windows, map rows and pop-ups, the home screen's
// buttons and flights, the level's reports and the won level's commit.
void RegisterDailyEvents();

}  // namespace pf
