/*
 * Keeps builder functions in one process-wide table by name and runs them to fill new nodes.
 * Registering a name again replaces its builder. Instantiate attaches the node to its parent
 * first, so the builder already works inside the tree.
 */
#include "engine/resources/template_registry.hpp"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf {
namespace {
// Hashed: the start registers a few hundred templates and looks up a handful.
struct NameHash {
  using is_transparent = void;
  // Together with std::equal_to<>, this lets find take a string_view without building a
  // std::string.
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
std::unordered_map<std::string, TemplateRegistry::Builder, NameHash, std::equal_to<>>& Builders() {
  static std::unordered_map<std::string, TemplateRegistry::Builder, NameHash, std::equal_to<>> b;
  return b;
}
}  // namespace

void TemplateRegistry::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool TemplateRegistry::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

Node* TemplateRegistry::Instantiate(std::string_view name, Node* parent) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::WarnOnce("template:" + std::string(name), "no template named " + std::string(name));
    return nullptr;
  }
  if (!parent) parent = &Scenes().DefaultParent();
  // A copy, because registering can rehash the table and invalidate the iterator, or replace the
  // very function that is running.
  auto builder = it->second;  // the builder may register more templates
  Node* n = parent->AddChild(std::string(name));
  n->SetActive(false);
  builder(*n);
  // Applies even if the builder switched the root off itself.
  n->SetActive(true);
  return n;
}

void TemplateRegistry::Clear() { Builders().clear(); }

}  // namespace pf
