#pragma once
#include <array>
#include <string_view>

namespace pf {

// The game's scenes with their build indices, in one place. The boot scene and the
// transition overlay (which holds LoadingWindow) have none.
enum class SceneId : int {
  None = -1,
  Loading = 3,
  Main = 4,      // the level map
  GamePlay = 5,
  SmallGame = 6,  // the stick-puzzle mini-game
  Editor = 7,
};

struct SceneInfo {
  std::string_view name;
  int build_index;
};

inline constexpr SceneInfo kBootScene{"Boot", -1};
inline constexpr SceneInfo kTransitionScene{"Transition", -1};
inline constexpr std::array<SceneInfo, 5> kIndexedScenes{{
    {"LoadScene", 3},
    {"level_Main", 4},
    {"level_GamePlay", 5},
    {"level_SmallGame", 6},
    {"level_Editor", 7},
}};

// The name of a build index, or "" when no scene has it.
std::string_view SceneName(int build_index);

}  // namespace pf
