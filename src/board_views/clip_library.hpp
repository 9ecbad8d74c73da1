#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

// One key of a stand-in clip: time, offset (cells), rotation (degrees), scale.
struct ClipKey {
  float t = 0, dx = 0, dy = 0, rot = 0, sx = 1, sy = 1;
};

struct Clip {
  bool loop = false;
  std::vector<ClipKey> keys;
  float Length() const { return keys.empty() ? 0.f : keys.back().t; }
  ClipKey Sample(float time) const;
};

// The board's stand-in skeleton clips (data/art/board/clips.json, the engine's skeleton format),
// loaded once.
class ClipLibrary {
 public:
  static const ClipLibrary& Get();
  // Parses the clip file; a bad file or entry is skipped with one log line.
  bool LoadText(const std::string& text);
  const Clip* Find(const std::string& name) const;
  size_t Size() const { return clips_.size(); }

 private:
  std::unordered_map<std::string, Clip> clips_;
};

}  // namespace pf
