#pragma once
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class LongMap;

// The map's scenery as authored in data/map/blocks.json: the shared block visuals (a background,
// level point and gold point places, drifting clouds, cable cars; tools/map/make_map_blocks.py
// draws them) and the block list (which visual each block shows, the point number of its first
// point and its height; `popfall tools map-layout` lays it out). Positions are from the visual's
// top centre, y down, in unscaled map units.
struct MapBlockData {
  struct Cloud {
    float y = 0, speed = 1, min = 0, max = 0;
  };
  struct Visual {
    std::string name;
    float height = 0;
    std::string background;
    float backgroundY = 0, backgroundHeight = 0;
    std::vector<Vec2> points;
    std::vector<Vec2> goldPoints;
    std::vector<Cloud> clouds;
    std::vector<Vec2> cableCars;  // where each cable car stands
  };
  struct Block {
    int visual = 0;
    int startIndex = 0;
    float height = 0;
  };
  std::vector<Visual> visuals;
  std::vector<Block> blocks;

  // False (and nothing read) when the file is missing or not of this shape.
  static bool Parse(const std::string& jsonText, MapBlockData& out, std::string* why = nullptr);
  // The file text of these visuals (as given, one JSON value) and this block list, one block a
  // line, as Parse reads it.
  static std::string BlocksFileText(const std::string& visualsJson, const std::vector<Block>& blocks);
  // data/map/blocks.json, read once.
  static const MapBlockData& Shipped();
};

// One block of the map: an empty placeholder of its visual's height, a child of the scroll
// content named by its block number. While it is live it lends its place to its visual.
class MapElement final : public Component {
 public:
  LongMap* mRoot = nullptr;
  int mEntity_Index = 0;
  int mStartIndex = 0;
  Vec2 mPosition;  // map space, top edge

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
