#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pf {

// Cached reads of files below DataDir() by resource path ("texts/common.json", "LevelData/...").
// A missing (or, for JSON, unreadable) resource gives nothing and is logged once.
class Resources {
 public:
  static std::optional<std::string> Text(const std::string& path);
  static std::optional<std::vector<std::uint8_t>> Bytes(const std::string& path);
  // Parsed once; null when missing or not valid JSON.
  static std::shared_ptr<const nlohmann::json> Json(const std::string& path);
  // Images are loaded by the renderer; here only whether the file exists ("art/x.svg").
  static bool SpriteExists(const std::string& path);
  // Drops every cached entry (scene switches release what nothing holds).
  static void Clear();
};

}  // namespace pf
