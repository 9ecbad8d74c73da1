#pragma once

namespace pf {

// True in developer builds (the asan and debug presets); the release preset is a player's build.
inline constexpr bool kDeveloperBuild = POPFALL_DEVELOPER_BUILD != 0;

}  // namespace pf
