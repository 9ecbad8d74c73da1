#pragma once

namespace pf {

// The driver's `blur`: the home screen's blur behind a treasure-box presentation, shown and read.
void RegisterBlurCommands();

}  // namespace pf
