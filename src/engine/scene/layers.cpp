/*
 * Gives names small integer ids by their position in two append-only lists, one for object layers
 * and one for sorting layers.
 */
#include "engine/scene/layers.hpp"

#include <vector>

#include "engine/log.hpp"

namespace pf {
namespace {
int IndexIn(std::vector<std::string>& names, std::string_view name, std::size_t cap, const char* what) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // The layer cap of 32 matches the bits of Layers::Mask. "Default" takes one slot, so after 31
  // other names the next new one gets 0, while names already listed keep resolving.
  if (names.size() >= cap) {
    Log::WarnOnce(std::string(what) + std::string(name), std::string("too many ") + what + ", using Default for " + std::string(name));
    return 0;
  }
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
std::vector<std::string>& SortingNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int Layers::Id(std::string_view name) { return IndexIn(LayerNames(), name, 32, "layers"); }

std::string Layers::Name(int id) {
  auto& n = LayerNames();
  return id >= 0 && id < static_cast<int>(n.size()) ? n[id] : std::string();
}

int SortingLayers::Index(std::string_view name) { return IndexIn(SortingNames(), name, 1024, "sorting layers"); }

}  // namespace pf
