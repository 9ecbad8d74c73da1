#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/renderer.hpp"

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
  // The image's own size without loading it: a PNG's pixels, or the width and height an SVG
  // declares (its viewBox when it declares none). Nothing for a missing or unreadable image.
  static std::optional<Vec2> SpriteSize(const std::string& path);
  // Drops every cached entry (scene switches release what nothing holds).
  static void Clear();

  // Images made at run time (pictures fetched from a server), held in memory under a resource
  // path the renderer loads like a file. Clear() keeps them: their owner removes them.
  static void PutImage(const std::string& path, std::string bytes);
  static void RemoveImage(const std::string& path);
  // Null when no image is held under the path.
  static std::shared_ptr<const std::string> MemoryImage(const std::string& path);
};

}  // namespace pf
