#include "engine/fx/skeleton_data.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/log.hpp"
#include "engine/resources/resources.hpp"

namespace pf {
namespace {
using nlohmann::json;

float Num(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
std::optional<float> OptNum(const json& j, const char* key) {
  auto it = j.find(key);
  if (it != j.end() && it->is_number()) return it->get<float>();
  return std::nullopt;
}
std::optional<Vec2> OptVec(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (it->is_number()) return Vec2{it->get<float>(), it->get<float>()};
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    return Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
  return std::nullopt;
}
std::string Str(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

SkeletonData SkeletonData::Parse(const json& doc) {
  SkeletonData d;
  if (!doc.is_object()) return d;
  if (auto it = doc.find("parts"); it != doc.end() && it->is_array())
    for (auto& p : *it) {
      if (!p.is_object()) continue;
      Part part;
      part.name = Str(p, "name");
      part.sprite = Str(p, "sprite");
      part.size = OptVec(p, "size").value_or(Vec2{1, 1});
      part.pivot = OptVec(p, "pivot").value_or(Vec2{0.5f, 0.5f});
      part.position = {Num(p, "x", 0), Num(p, "y", 0)};
      d.parts.push_back(std::move(part));
    }
  if (auto it = doc.find("skins"); it != doc.end() && it->is_object())
    for (auto& [skin, map] : it->items()) {
      if (!map.is_object()) continue;
      for (auto& [part, sprite] : map.items())
        if (sprite.is_string()) d.skins[skin][part] = sprite.get<std::string>();
    }
  if (auto it = doc.find("animations"); it != doc.end() && it->is_object())
    for (auto& [name, a] : it->items()) {
      if (!a.is_object()) continue;
      Clip clip;
      clip.duration = std::max(0.f, Num(a, "duration", 1));
      if (auto pit = a.find("parts"); pit != a.end() && pit->is_object())
        for (auto& [part, keys] : pit->items()) {
          if (!keys.is_array()) continue;
          auto& out = clip.parts[part];
          for (auto& k : keys) {
            if (!k.is_object()) continue;
            Key key;
            key.t = Num(k, "t", 0);
            key.x = OptNum(k, "x");
            key.y = OptNum(k, "y");
            key.rotation = OptNum(k, "rotation");
            key.alpha = OptNum(k, "alpha");
            key.scale = OptVec(k, "scale");
            if (auto s = k.find("sprite"); s != k.end() && s->is_string()) key.sprite = s->get<std::string>();
            out.push_back(std::move(key));
          }
          std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
        }
      d.animations[name] = std::move(clip);
    }
  return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
  static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (auto doc = Resources::Json(path)) {
    if (doc->is_object())
      data = std::make_shared<const SkeletonData>(Parse(*doc));
    else
      Log::WarnOnce("skeleton:" + path, "skeleton file is not an object: " + path);
  }
  return cache[path] = data;
}

}  // namespace pf
