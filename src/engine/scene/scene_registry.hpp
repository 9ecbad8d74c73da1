#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pf {

class Node;

// Scenes are built by code: game code registers one builder per scene at start-up,
//   SceneRegistry::Register("level_Main", 4, [](Node& root) { ... });
// and SceneTree::Load builds the scene by name or build index.
class SceneRegistry {
 public:
  using Builder = std::function<void(Node& root)>;
  struct Entry {
    std::string name;
    int build_index = -1;
    Builder builder;
  };

  // A second registration of the same name replaces the first.
  static void Register(std::string name, int build_index, Builder builder);
  static const Entry* Find(std::string_view name);
  static const Entry* FindByIndex(int build_index);
  static void Clear();
};

}  // namespace pf
