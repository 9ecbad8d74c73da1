#pragma once
#include <memory>
#include <string>

#include "engine/scene/node.hpp"

namespace pf {

// Build indices of the game's scenes. Scenes without one (boot, the transition overlay) use kNoBuildIndex.
inline constexpr int kNoBuildIndex = -1;

// A loaded scene: a name, a build index and the root node everything in it hangs from.
class Scene {
 public:
  Scene(std::string name, int build_index);
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return build_index_; }
  Node& Root() const { return *root_; }
  bool Unloading() const { return unloading_; }

 private:
  friend class SceneTree;
  std::string name_;
  int build_index_;
  std::unique_ptr<Node> root_;
  bool unloading_ = false;
};

}  // namespace pf
