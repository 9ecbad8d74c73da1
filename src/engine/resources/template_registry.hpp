#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pf {

class Node;

// Window and prefab templates are builder functions registered by name:
//   TemplateRegistry::Register("ShopWindow", [](Node& root) { ... add children and components ... });
//   Node* w = TemplateRegistry::Instantiate("ShopWindow", parent);
// The builder fills a fresh node (named after the template) while it is switched off; the node is
// then switched on, so every Awake and OnEnable of the instance sees the whole tree. Start runs at
// the next lifecycle pass, after the caller's set-up code.
class TemplateRegistry {
 public:
  using Builder = std::function<void(Node& root)>;
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  // Null (and one log line per name) when no template of that name exists.
  static Node* Instantiate(std::string_view name, Node* parent);
  static void Clear();
};

}  // namespace pf
