#include "engine/resources/resources.hpp"
#include "engine/json_text.hpp"

#include <unordered_map>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {
struct Cache {
  std::unordered_map<std::string, std::optional<std::string>> text;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json;
  std::unordered_map<std::string, bool> sprites;
};
Cache& C() {
  static Cache c;
  return c;
}
std::unordered_map<std::string, std::shared_ptr<const std::string>>& MemoryImages() {
  static std::unordered_map<std::string, std::shared_ptr<const std::string>> images;
  return images;
}
}  // namespace

std::optional<std::string> Resources::Text(const std::string& path) {
  auto& t = C().text;
  if (auto it = t.find(path); it != t.end()) return it->second;
  return t[path] = ReadDataFile(path);  // ReadDataFile logs a missing file once
}

std::optional<std::vector<std::uint8_t>> Resources::Bytes(const std::string& path) {
  auto text = Text(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::shared_ptr<const nlohmann::json> Resources::Json(const std::string& path) {
  auto& j = C().json;
  if (auto it = j.find(path); it != j.end()) return it->second;
  std::shared_ptr<const nlohmann::json> parsed;
  if (auto text = Text(path)) {
    auto value = ParseJson(*text);
    if (value.is_discarded())
      Log::WarnOnce("json:" + path, "unreadable JSON resource: " + path);
    else
      parsed = std::make_shared<const nlohmann::json>(std::move(value));
  }
  return j[path] = parsed;
}

bool Resources::SpriteExists(const std::string& path) {
  auto& s = C().sprites;
  if (auto it = s.find(path); it != s.end()) return it->second;
  if (MemoryImage(path)) return true;
  bool ok = !path.empty() && DataFileExists(path);
  if (!ok) Log::WarnOnce("sprite:" + path, "missing sprite: " + path);
  return s[path] = ok;
}

void Resources::Clear() { C() = Cache{}; }

void Resources::PutImage(const std::string& path, std::string bytes) {
  MemoryImages()[path] = std::make_shared<const std::string>(std::move(bytes));
  C().sprites.erase(path);
}

void Resources::RemoveImage(const std::string& path) {
  MemoryImages().erase(path);
  C().sprites.erase(path);
}

std::shared_ptr<const std::string> Resources::MemoryImage(const std::string& path) {
  auto& m = MemoryImages();
  auto it = m.find(path);
  return it == m.end() ? nullptr : it->second;
}

}  // namespace pf
