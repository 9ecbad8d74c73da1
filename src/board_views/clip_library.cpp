/*
 * Loads the board's named clips from JSON and samples them at a given time. Get builds one shared
 * library on first use; a failed load is only logged, leaving lookups to return null. Loading
 * expands sparse keys into full poses so that Sample can blend neighbouring keys directly.
 */
#include "board_views/clip_library.hpp"
#include "engine/json_text.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/fx/skeleton_data.hpp"
#include "engine/log.hpp"

namespace pf {

ClipKey Clip::Sample(float time) const {
  if (keys.empty()) return {};
  // A looping clip of length 2 sampled at 4.5 is read at 0.5.
  if (loop && Length() > 0) time = std::fmod(time, Length());
  // Times up to the first key hold its pose, which also guarantees a previous key in the loop
  // below.
  if (time <= keys.front().t) return keys.front();
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].t) {
      const ClipKey& a = keys[i - 1];
      const ClipKey& b = keys[i];
      const float span = b.t - a.t;
      const float p = span > 0 ? (time - a.t) / span : 1.f;
      auto mix = [p](float u, float v) { return u + (v - u) * p; };
      return {time, mix(a.dx, b.dx), mix(a.dy, b.dy), mix(a.rot, b.rot), mix(a.sx, b.sx), mix(a.sy, b.sy)};
    }
  }
  return keys.back();
}

const ClipLibrary& ClipLibrary::Get() {
  static const ClipLibrary library = [] {
    ClipLibrary lib;
    const auto text = ReadDataFile("art/board/clips.json");
    if (!text || !lib.LoadText(*text)) Log::Warning("board clips: art/board/clips.json missing or unreadable");
    return lib;
  }();
  return library;
}

bool ClipLibrary::LoadText(const std::string& text) {
  const auto doc = ParseJson(text);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("animations")) return false;
  // The engine's skeleton format; the board's stand-in has one part, "body", in cell units.
  const SkeletonData data = SkeletonData::Parse(doc);
  for (const auto& [name, anim] : data.animations) {
    auto part = anim.parts.find("body");
    if (part == anim.parts.end() || part->second.empty()) {
      Log::Warning("board clips: clip '" + name + "' skipped, it does not move the body");
      continue;
    }
    Clip clip;
    // Carries over from key to key, so a channel that a key omits keeps its previous value.
    ClipKey last;
    for (const SkeletonData::Key& k : part->second) {
      last.t = k.t;
      if (k.x) last.dx = *k.x;
      if (k.y) last.dy = *k.y;
      if (k.rotation) last.rot = *k.rotation;
      if (k.scale) {
        last.sx = k.scale->x;
        last.sy = k.scale->y;
      }
      clip.keys.push_back(last);
    }
    // Holds the last pose to the animation's full duration: a final key at 0.4 s in a 1 s
    // animation gains a copy at 1 s.
    if (anim.duration > last.t) {
      last.t = anim.duration;
      clip.keys.push_back(last);
    }
    clips_[name] = std::move(clip);
  }
  return true;
}

const Clip* ClipLibrary::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace pf
