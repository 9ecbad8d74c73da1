/*
 * Keeps the list of scene builders, looked up by name or build index.
 */
#include "engine/scene/scene_registry.hpp"

#include <vector>

namespace pf {
namespace {
std::vector<SceneRegistry::Entry>& Entries() {
  static std::vector<SceneRegistry::Entry> entries;
  return entries;
}
}  // namespace

void SceneRegistry::Register(std::string name, int build_index, Builder builder) {
  // Registering a known name replaces its entry in place, so names stay unique.
  for (auto& e : Entries())
    if (e.name == name) {
      e.build_index = build_index;
      e.builder = std::move(builder);
      return;
    }
  // Growing the vector can move its entries, so a pointer from Find may dangle after this.
  Entries().push_back({std::move(name), build_index, std::move(builder)});
}

const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) {
  for (auto& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::FindByIndex(int build_index) {
  // Scenes with kNoBuildIndex share -1 and can be found only by name.
  if (build_index < 0) return nullptr;
  for (auto& e : Entries())
    if (e.build_index == build_index) return &e;
  return nullptr;
}

void SceneRegistry::Clear() { Entries().clear(); }

}  // namespace pf
