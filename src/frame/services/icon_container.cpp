/*
 * Maps icon names to sprite paths, with a separate map for local icons. Paths come from a JSON
 * table, a direct set, or image bytes registered with Resources under a generated memory path. The
 * runtime map records which names hold such an image, so that replacing the icon also releases it.
 */
#include "frame/services/icon_container.hpp"
#include "engine/json_text.hpp"

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/resources/resources.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {
std::string Lookup(const std::map<std::string, std::string, std::less<>>& m, std::string_view name) {
  auto it = m.find(name);
  return it == m.end() ? std::string() : it->second;
}
}  // namespace

void IconContainer::LoadTable(const std::string& relative_path) {
  auto text = ReadDataFile(relative_path);
  if (!text) return;  // logged by the reader
  auto json = ParseJson(*text);
  if (!json.is_object()) {
    Log::Error("icon table " + relative_path + " is not a JSON object");
    return;
  }
  for (const auto& [name, path] : json.items()) {
    // The type test comes first because get<std::string>() throws on a non-string value.
    if (!path.is_string() || !DataFileExists(path.get<std::string>())) {
      Log::Warning("icon " + name + " has no art; left out");
      continue;
    }
    SetIcon(name, path.get<std::string>());
  }
}

std::string IconContainer::GetIcon(std::string_view name) const { return Lookup(icons_, name); }

void IconContainer::SetIcon(const std::string& name, const std::string& sprite) {
  if (name.empty()) return;
  // Without this, a replaced runtime image would stay registered under a name that no longer uses
  // it.
  DropRuntime(name);
  icons_[name] = sprite;
}

// Leaves icons_ pointing at the removed path, so both callers store a new path right after.
void IconContainer::DropRuntime(const std::string& name) {
  auto it = runtime_.find(name);
  if (it == runtime_.end()) return;
  Resources::RemoveImage(it->second);
  runtime_.erase(it);
}

bool IconContainer::SetRuntimeIcon(const std::string& name, std::string bytes) {
  if (name.empty() || bytes.empty()) return false;
  // A new path each time: the renderer keeps what it drew under a path.
  const bool svg = bytes.find("<svg") != std::string::npos;
  // If the third image to get here is a PNG named "coin", its path is memory/icons/3_coin.png;
  // rejected images use up a number too.
  const std::string path = "memory/icons/" + std::to_string(++runtimeCount_) + "_" + name + (svg ? ".svg" : ".png");
  Resources::PutImage(path, std::move(bytes));
  auto size = Resources::SpriteSize(path);
  // The size is read from the stored image, so a failure takes it out again and the icon already
  // under the name stays.
  if (!size || size->x <= 0 || size->y <= 0) {
    Resources::RemoveImage(path);
    return false;
  }
  DropRuntime(name);
  icons_[name] = path;
  runtime_[name] = path;
  return true;
}

std::string IconContainer::GetLocalIcon(std::string_view name) const {
  if (name.empty()) return {};
  return Lookup(local_, name);
}

void IconContainer::SetLocalIcon(const std::string& name, const std::string& sprite) {
  if (name.empty() || sprite.empty()) return;
  local_[name] = sprite;
}

}  // namespace pf
