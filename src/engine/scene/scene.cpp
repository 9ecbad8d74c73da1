/*
 * Creates the scene's root node, named after it and pointing back.
 */
#include "engine/scene/scene.hpp"

namespace pf {

Scene::Scene(std::string name, int build_index)
    : name_(std::move(name)), build_index_(build_index), root_(Node::CreateRoot(name_, this)) {}

}  // namespace pf
