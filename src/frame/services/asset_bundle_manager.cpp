/*
 * Caches bundle files in memory by name and counts their users. LoadAsset reads a file only when
 * it is not in the map, and ReleaseBundle drops the entry with its last reference, so each
 * successful load needs one matching release.
 */
#include "frame/services/asset_bundle_manager.hpp"

#include <cctype>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {
// A name is one file name: letters, digits, '_', '-', '.', never "..", so a name from data
// or a server cannot reach outside the bundle folder.
bool SafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  // Path separators fail this test too. The cast matters because std::isalnum is undefined for
  // negative char values.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}
}  // namespace

std::optional<std::string> AssetBundleManager::LoadAsset(std::string_view name) {
  if (!SafeName(name)) {
    if (!name.empty()) Log::Warning("asset bundle name refused: " + std::string(name));
    return std::nullopt;
  }
  auto it = bundles_.find(name);
  if (it == bundles_.end()) {
    auto content = ReadDataFile(std::string(kFolder) + "/" + std::string(name));
    // A failed read leaves no entry, so the next request tries the file again.
    if (!content) return std::nullopt;
    // Inserted with 0 references because the line below adds one for new and cached bundles alike.
    it = bundles_.emplace(std::string(name), Bundle{std::move(*content), 0}).first;
  }
  ++it->second.references;
  // The caller gets its own copy of the text, which stays valid after the bundle is released.
  return it->second.content;
}

void AssetBundleManager::ReleaseBundle(std::string_view name) {
  auto it = bundles_.find(name);
  if (it == bundles_.end()) return;
  if (--it->second.references <= 0) bundles_.erase(it);
}

int AssetBundleManager::References(std::string_view name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? 0 : it->second.references;
}

std::string AssetBundleManager::StatusText() const {
  std::string out;
  for (const auto& [name, b] : bundles_)
    out += name + " refs=" + std::to_string(b.references) + " bytes=" + std::to_string(b.content.size()) + "\n";
  return out.empty() ? "no asset bundles loaded\n" : out;
}

}  // namespace pf
