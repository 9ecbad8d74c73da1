#pragma once

namespace pf {

// The running build's version code, compared with the published one by the update gate.
inline constexpr int kAppVersionCode = 1;

}  // namespace pf
