#pragma once
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "map/map_block.hpp"

namespace pf {

// Lays out the blocks of the long level map: block i takes design i of the design list (the
// thirteen designs repeated a hundred times), which gives it its visual, its height and, as the
// sum of the level counts of the designs before it, the point number of its first point. A
// designer runs it by hand (`popfall tools map-layout`) after changing the map; the map reads
// what it writes.
class LongMapEditor {
 public:
  struct MapElementInfo {
    int entity_ID = 0;
    int lvNum = 0;
    int width = 720;
    int height = 0;
    Vec2 GetSize() const { return {float(width), float(height)}; }
  };
  static constexpr int kRepeats = 100;
  static constexpr int kMaxBlockNames = 1000;  // blocks "0" to "999"

  // The thirteen designs in map order.
  static const std::vector<MapElementInfo>& Designs();
  // The design list: Designs() repeated kRepeats times.
  static std::vector<MapElementInfo> DesignList();

  // The first `blockCount` blocks (at most the design list's length and kMaxBlockNames), laid
  // out; `log` gets the count line.
  static std::vector<MapBlockData::Block> LayoutMapBlocks(int blockCount, std::string* log = nullptr);

  // Rewrites the blocks file at `path` with the layout of `blockCount` blocks, keeping its
  // visuals, after checking that every design's visual has as many level points as the design
  // has levels. False with the reason in `error`; the file is then unchanged.
  static bool WriteLayout(const std::string& path, int blockCount, std::string* error = nullptr,
                          std::string* log = nullptr);
};

}  // namespace pf
