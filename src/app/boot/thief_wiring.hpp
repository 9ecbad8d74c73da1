#pragma once

namespace pf {

// The thief chase: its managers' loads, its map refresh row, its windows and the HUD's power bar.
void RegisterThiefFeature();

}  // namespace pf
