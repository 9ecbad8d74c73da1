/*
 * Turns a skeleton file into parts, skins and clips, by two routes that must agree. Load first
 * tries ReadText, which runs SkeletonReader over the raw text, and falls back to Parse on the JSON
 * document when the reader gives up. Either result is cached by path. A rule changed in one route,
 * such as a default or what a wrong type yields, has to change in the other too.
 */
#include "engine/fx/skeleton_data.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/json_scan.hpp"
#include "engine/log.hpp"
#include "engine/resources/resources.hpp"

namespace pf {
namespace {
using nlohmann::json;

// A missing key and a value of another type are treated alike, so a string where a number belongs
// gives the fallback.
float Num(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
std::optional<float> OptNum(const json& j, const char* key) {
  auto it = j.find(key);
  if (it != j.end() && it->is_number()) return it->get<float>();
  return std::nullopt;
}
// A single number fills both axes, so 2 gives (2, 2). An array of another length, or with a
// non-number in it, counts as unset.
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

// The file read straight from its text, by Parse's rules, a later member of an object taking
// the place of an earlier one as in a parsed document: building the document first cost most
// of the load of the figures the map poses at the start. False for text the scanner does not
// take, which then goes through the document.
class SkeletonReader {
 public:
  explicit SkeletonReader(std::string_view text) : in_(text) {}

  // False from a helper means the scan failed and is passed up. The section name is kept in a
  // local, as the nested calls overwrite key_. On failure d may be partly filled.
  bool Read(SkeletonData& d) {
    std::string name;
    return in_.Members(name,
                       [&] {
                         if (name == "parts") {
                           // Cleared before the value's type is known: a second parts member that
                           // is not an array still replaces the first and leaves none.
                           d.parts.clear();
                           return Each('[', [&] { return Part(d.parts); });
                         }
                         if (name == "skins") {
                           d.skins.clear();
                           return Each('{', [&] { return Skin(d.skins); });
                         }
                         if (name == "animations") {
                           d.animations.clear();
                           return Each('{', [&] { return Animation(d.animations); });
                         }
                         return in_.Skip();
                       }) &&
           in_.AtEnd();
  }

 private:
  // Each element or member of an array or object (an object's members start at their value,
  // the name in key_), or any other value skipped.
  template <class F>
  bool Each(char open, F&& each) {
    if (!in_.Next(open)) return in_.Skip();
    return open == '[' ? in_.Elements(each) : in_.Members(key_, each);
  }
  // A value of another type is skipped and still counts as success, with the fallback in out;
  // false means only that the scanner failed.
  bool Number(float& out, float fallback) {
    out = fallback;
    return in_.NextIsNumber() ? in_.Float(out) : in_.Skip();
  }
  bool OptNumber(std::optional<float>& out) {
    // Reset first so that a repeated member wins even when its value is unusable: x given as 1 and
    // then as a string ends unset.
    out.reset();
    float v = 0;
    if (!in_.NextIsNumber()) return in_.Skip();
    if (!in_.Float(v)) return false;
    out = v;
    return true;
  }
  bool Text(std::string& out) {
    out.clear();
    return in_.Next('"') ? in_.String(out) : in_.Skip();
  }
  bool OptText(std::optional<std::string>& out) {
    out.reset();
    if (!in_.Next('"')) return in_.Skip();
    return in_.String(out.emplace());
  }
  // A number for both, or an array of exactly two numbers.
  bool Vector(std::optional<Vec2>& out) {
    out.reset();
    float v = 0;
    if (in_.NextIsNumber()) {
      if (!in_.Float(v)) return false;
      out = Vec2{v, v};
      return true;
    }
    std::vector<std::optional<float>> items;
    if (!Each('[', [&] { return OptNumber(items.emplace_back()); })) return false;
    // Elements that are not numbers stay in the list as empty items, so 1, a string and 2 make
    // three items and are refused, not read as (1, 2).
    if (items.size() == 2 && items[0] && items[1]) out = Vec2{*items[0], *items[1]};
    return true;
  }
  // A part of the drawing order; a value that is not an object adds none.
  bool Part(std::vector<SkeletonData::Part>& parts) {
    if (!in_.Next('{')) return in_.Skip();
    SkeletonData::Part part;
    std::optional<Vec2> v;
    if (!Each('{', [&] {
          if (key_ == "name") return Text(part.name);
          if (key_ == "sprite") return Text(part.sprite);
          // The comma makes the assignment yield true, so only a failed scan ends the part. An
          // unusable value gives the default, even over an earlier good one.
          if (key_ == "size") return Vector(v) && (part.size = v.value_or(Vec2{1, 1}), true);
          if (key_ == "pivot") return Vector(v) && (part.pivot = v.value_or(Vec2{0.5f, 0.5f}), true);
          if (key_ == "x") return Number(part.position.x, 0);
          if (key_ == "y") return Number(part.position.y, 0);
          return in_.Skip();
        }))
      return false;
    parts.push_back(std::move(part));
    return true;
  }
  bool Skin(std::map<std::string, std::map<std::string, std::string>>& skins) {
    // Copied, because reading the sprites below puts each part's name in key_.
    const std::string skin = key_;
    skins.erase(skin);
    if (!in_.Next('{')) return in_.Skip();
    std::map<std::string, std::string> sprites;
    std::optional<std::string> sprite;
    if (!Each('{', [&] {
          if (!OptText(sprite)) return false;
          // A later member of the same name that is not a string removes the sprite an earlier one
          // set.
          if (sprite) sprites[key_] = std::move(*sprite);
          else sprites.erase(key_);
          return true;
        }))
      return false;
    // A skin without a usable sprite is not stored, as in Parse, so SkeletonAnimation::SetSkin
    // refuses its name.
    if (!sprites.empty()) skins[skin] = std::move(sprites);
    return true;
  }
  bool Animation(std::map<std::string, SkeletonData::Clip>& clips) {
    const std::string name = key_;
    // A repeated clip replaces the earlier one whole, even when the new value is not an object.
    clips.erase(name);
    if (!in_.Next('{')) return in_.Skip();
    SkeletonData::Clip clip;
    const bool read = Each('{', [&] {
      if (key_ == "duration") {
        if (!Number(clip.duration, 1)) return false;
        // Negative lengths become 0, which turns off wrapping and completion reports in
        // SkeletonAnimation.
        clip.duration = std::max(0.f, clip.duration);
        return true;
      }
      if (key_ != "parts") return in_.Skip();
      clip.parts.clear();
      return Each('{', [&] {
        const std::string part = key_;
        clip.parts.erase(part);
        if (!in_.Next('[')) return in_.Skip();
        // An empty array still creates the part's entry, as Parse does.
        auto& keys = clip.parts[part];
        if (!Each('[', [&] { return Key(keys); })) return false;
        // Interpolation walks the keys in ascending t. The stable sort keeps keys of equal t in
        // file order, so the later one's sprite wins.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const SkeletonData::Key& a, const SkeletonData::Key& b) { return a.t < b.t; });
        return true;
      });
    });
    if (read) clips[name] = std::move(clip);
    return read;
  }
  bool Key(std::vector<SkeletonData::Key>& keys) {
    if (!in_.Next('{')) return in_.Skip();
    SkeletonData::Key key;
    if (!Each('{', [&] {
          if (key_ == "t") return Number(key.t, 0);
          if (key_ == "x") return OptNumber(key.x);
          if (key_ == "y") return OptNumber(key.y);
          if (key_ == "rotation") return OptNumber(key.rotation);
          if (key_ == "alpha") return OptNumber(key.alpha);
          if (key_ == "scale") return Vector(key.scale);
          if (key_ == "sprite") return OptText(key.sprite);
          return in_.Skip();
        }))
      return false;
    keys.push_back(std::move(key));
    return true;
  }

  JsonScanner in_;
  // Name of the member read last, shared by all nesting levels: compare or copy it before reading
  // the value.
  std::string key_;
};

}  // namespace

bool SkeletonData::ReadText(std::string_view text, SkeletonData& out) {
  // Takes the partial result of a read that fails halfway.
  SkeletonData read;
  if (!SkeletonReader(text).Read(read)) return false;
  out = std::move(read);
  return true;
}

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
      // Indexing creates the skin on its first string sprite, so a skin with none leaves no entry.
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
          // Taken before the loop, so a part with no usable keys still gets an empty list, which
          // changes nothing in the pose.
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
  // A stored null is a hit too: a path that failed once is not tried again.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (auto text = Resources::Text(path)) {
    SkeletonData read;
    if (ReadText(*text, read)) return cache[path] = std::make_shared<const SkeletonData>(std::move(read));
  }
  // Reached when there is no text or the reader gave up. Without a document, data stays null.
  if (auto doc = Resources::Json(path)) {
    if (doc->is_object())
      data = std::make_shared<const SkeletonData>(Parse(*doc));
    else
      Log::WarnOnce("skeleton:" + path, "skeleton file is not an object: " + path);
  }
  return cache[path] = data;
}

}  // namespace pf
