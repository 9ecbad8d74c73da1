/*
 * Turns a build index into a scene name by scanning kIndexedScenes; -1 has no entry there.
 */
#include "frame/scenes/scene_list.hpp"

namespace pf {

std::string_view SceneName(int build_index) {
  for (const auto& s : kIndexedScenes)
    if (s.build_index == build_index) return s.name;
  return {};
}

}  // namespace pf
