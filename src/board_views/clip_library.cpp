#include "board_views/clip_library.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {

ClipKey Clip::Sample(float time) const {
  if (keys.empty()) return {};
  if (loop && Length() > 0) time = std::fmod(time, Length());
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
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.contains("clips") || !doc["clips"].is_object()) return false;
  for (const auto& [name, value] : doc["clips"].items()) {
    Clip clip;
    clip.loop = value.value("loop", false);
    const auto keys = value.find("keys");
    bool ok = keys != value.end() && keys->is_array();
    if (ok) {
      for (const auto& k : *keys) {
        if (!k.is_array() || k.size() != 6 || !std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); })) {
          ok = false;
          break;
        }
        clip.keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>(),
                             k[4].get<float>(), k[5].get<float>()});
      }
    }
    if (!ok) {
      Log::Warning("board clips: clip '" + name + "' skipped, keys must be [t, dx, dy, rot, sx, sy]");
      continue;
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
