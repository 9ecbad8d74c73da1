#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/renderer.hpp"

namespace pf {

// The data of a skeleton-style animation: sprite parts posed by keyframed clips. Stored as a
// JSON file under data/art/... :
//   {
//     "parts": [ {"name": "body", "sprite": "art/pets/cat_body.svg", "size": [1.2, 1.0],
//                 "pivot": [0.5, 0.5], "x": 0, "y": 0} ],          // drawn in this order
//     "skins": { "2": { "body": "art/pets/cat_body_dirty.svg" } },  // sprite per part
//     "animations": {
//       "idle": { "duration": 1.0,
//                 "parts": { "body": [ {"t": 0, "y": 0}, {"t": 0.5, "y": 0.1, "rotation": 5},
//                                      {"t": 1, "y": 0, "sprite": "art/pets/cat_blink.svg"} ] } }
//     }
//   }
// Units are the skeleton's own (y up); a key sets any of x, y, rotation (degrees, CCW),
// scale (number or [x, y]), alpha and sprite. Numbers interpolate linearly between the keys that
// set them and hold before the first and after the last; sprite swaps hold from their key on.
struct SkeletonData {
  struct Part {
    std::string name, sprite;
    Vec2 size{1, 1}, pivot{0.5f, 0.5f}, position;
  };
  struct Key {
    float t = 0;
    std::optional<float> x, y, rotation, alpha;
    std::optional<Vec2> scale;
    std::optional<std::string> sprite;
  };
  struct Clip {
    float duration = 1;
    std::map<std::string, std::vector<Key>> parts;  // keys sorted by t
  };

  std::vector<Part> parts;
  std::map<std::string, std::map<std::string, std::string>> skins;
  std::map<std::string, Clip> animations;

  // Parsed once per path through Resources; null (logged once) when missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);
  // Bad fields become their defaults; a document that is not an object gives an empty skeleton.
  static SkeletonData Parse(const nlohmann::json& doc);
  // The same straight from a file's text, without the document; false (and `out` untouched)
  // for text that needs the document to say what it is (not a JSON object, or beyond the
  // reader: see JsonScanner).
  static bool ReadText(std::string_view text, SkeletonData& out);
};

}  // namespace pf
