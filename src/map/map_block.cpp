#include "map/map_block.hpp"

#include <nlohmann/json.hpp>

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
  const auto j = nlohmann::json::parse(jsonText, nullptr, false);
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
    d.visuals.push_back(std::move(vis));
  }
  const auto blocks = j.find("blocks");
  if (blocks == j.end() || !blocks->is_object()) return fail("no blocks");
  const int visualCount = static_cast<int>(d.visuals.size());
  auto visualOk = [visualCount](int v) { return v >= 0 && v < visualCount; };
  if (auto first = blocks->find("first"); first != blocks->end() && first->is_object()) {
    Block b{first->value("visual", -1), first->value("start", 0)};
    if (!visualOk(b.visual)) return fail("the first block names no visual");
    d.blocks.push_back(b);
  }
  if (auto rest = blocks->find("rest"); rest != blocks->end() && rest->is_object()) {
    std::vector<int> cycle;
    for (const auto& v : rest->value("visuals", nlohmann::json::array()))
      if (v.is_number_integer() && visualOk(v.get<int>())) cycle.push_back(v.get<int>());
      else return fail("a block names no visual");
    const int start = rest->value("start", 0), step = rest->value("step", 0);
    const int count = std::min(rest->value("count", 0), LongMap::kMaxBlocks);
    if (cycle.empty() || step <= 0) return fail("no repeating blocks");
    for (int i = 0; i < count && static_cast<int>(d.blocks.size()) < LongMap::kMaxBlocks; ++i)
      d.blocks.push_back({cycle[i % cycle.size()], start + i * step});
  }
  if (d.blocks.empty()) return fail("no blocks");
  out = std::move(d);
  return true;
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
