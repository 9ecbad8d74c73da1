#include "engine/resources/template_registry.hpp"

#include <map>

#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf {
namespace {
std::map<std::string, TemplateRegistry::Builder, std::less<>>& Builders() {
  static std::map<std::string, TemplateRegistry::Builder, std::less<>> b;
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
  auto builder = it->second;  // the builder may register more templates
  Node* n = parent->AddChild(std::string(name));
  n->SetActive(false);
  builder(*n);
  n->SetActive(true);
  return n;
}

void TemplateRegistry::Clear() { Builders().clear(); }

}  // namespace pf
