#include "map/map_block.hpp"

#include <nlohmann/json.hpp>

#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "engine/resources/resources.hpp"
#include "map/long_map.hpp"

namespace pf {

namespace {

bool ReadPoints(const nlohmann::json& list, std::vector<Vec2>& out) {
  if (!list.is_array()) return false;
  for (const auto& p : list) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return out.size() <= static_cast<std::size_t>(LongMap::kPointsPerVisual);
}

}  // namespace

bool MapBlockData::Parse(const std::string& jsonText, MapBlockData& out, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  const auto j = ParseJson(jsonText);
  if (!j.is_object()) return fail("not a JSON object");
  MapBlockData d;
  const auto visuals = j.find("visuals");
  if (visuals == j.end() || !visuals->is_array() || visuals->empty()) return fail("no visuals");
  for (const auto& v : *visuals) {
    if (!v.is_object()) return fail("a visual is not an object");
    Visual vis;
    vis.name = v.value("name", "");
    vis.height = v.value("height", 0.f);
    if (!(vis.height > 0)) return fail("a visual without height");
    if (auto bg = v.find("background"); bg != v.end() && bg->is_object()) {
      vis.background = bg->value("sprite", "");
      vis.backgroundY = bg->value("y", 0.f);
      vis.backgroundHeight = bg->value("height", vis.height);
    }
    if (!ReadPoints(v.value("points", nlohmann::json::array()), vis.points) ||
        !ReadPoints(v.value("goldPoints", nlohmann::json::array()), vis.goldPoints))
      return fail("bad point list");
    for (const auto& c : v.value("clouds", nlohmann::json::array()))
      if (c.is_object())
        vis.clouds.push_back({c.value("y", 0.f), c.value("speed", 1.f), c.value("min", 0.f), c.value("max", 0.f)});
    for (const auto& c : v.value("cableCars", nlohmann::json::array()))
      if (c.is_object()) vis.cableCars.push_back({c.value("x", 0.f), c.value("y", 0.f)});
    d.visuals.push_back(std::move(vis));
  }
  const auto blocks = j.find("blocks");
  if (blocks == j.end() || !blocks->is_array()) return fail("no blocks");
  const int visualCount = static_cast<int>(d.visuals.size());
  for (const auto& b : *blocks) {
    if (static_cast<int>(d.blocks.size()) >= LongMap::kMaxBlocks) break;
    if (!b.is_object()) return fail("a block is not an object");
    const auto visual = b.find("visual"), start = b.find("start");
    if (visual == b.end() || !visual->is_number_integer() || start == b.end() || !start->is_number_integer())
      return fail("a block without visual or start");
    Block block{visual->get<int>(), start->get<int>(), 0};
    if (block.visual < 0 || block.visual >= visualCount) return fail("a block names no visual");
    block.height = b.value("height", d.visuals[block.visual].height);
    if (!(block.height > 0)) return fail("a block without height");
    d.blocks.push_back(block);
  }
  if (d.blocks.empty()) return fail("no blocks");
  out = std::move(d);
  return true;
}

std::string MapBlockData::BlocksFileText(const std::string& visualsJson, const std::vector<Block>& blocks) {
  std::string text = "{\n \"idOffset\": " + std::to_string(LongMap::ID_Offset) + ",\n \"visuals\": " + visualsJson +
                     ",\n \"blocks\": [";
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const nlohmann::json b = {{"visual", blocks[i].visual}, {"start", blocks[i].startIndex}, {"height", blocks[i].height}};
    text += (i ? ",\n  " : "\n  ") + b.dump();
  }
  return text + "\n ]\n}\n";
}

const MapBlockData& MapBlockData::Shipped() {
  static const MapBlockData data = [] {
    MapBlockData d;
    std::string why;
    const auto text = Resources::Text("map/blocks.json");
    if (!text || !Parse(*text, d, &why)) Log::Error("map/blocks.json unreadable: " + (text ? why : "missing"));
    return d;
  }();
  return data;
}

void MapElement::OnEnable() {
  if (mRoot) mRoot->BindBlock(mEntity_Index, mStartIndex, mPosition);
}

void MapElement::OnDisable() {
  if (mRoot) mRoot->UnbindBlock(mEntity_Index);
}

}  // namespace pf
