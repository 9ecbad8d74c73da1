#pragma once

namespace pf {

// Registers the login windows, the follow prize window and the restore notice.
void RegisterSocialWindows();

}  // namespace pf
