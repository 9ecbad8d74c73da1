#include "map/map_block.hpp"

#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json_scan.hpp"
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

// One pass over the file in the shape the tools write it, for the start's map. Anything else or
// any doubt (a member given twice, a value of another type, a point list too long) gives false
// and the parsed document decides, with its reasons.
class ShippedReader {
 public:
  explicit ShippedReader(std::string_view text) : in_(text) {}

  bool Read(MapBlockData& d) {
    bool ok = true, visualsSeen = false, blocksSeen = false;
    std::vector<RawBlock> raw;
    if (!in_.OpenObject(ok)) return false;
    do {
      if (!in_.Name(name_)) return false;
      if (name_ == "visuals") {
        if (visualsSeen || !Visuals(d.visuals)) return false;
        visualsSeen = true;
      } else if (name_ == "blocks") {
        if (blocksSeen || !Blocks(raw)) return false;
        blocksSeen = true;
      } else if (!in_.Skip()) {
        return false;
      }
    } while (in_.NextMember(ok));
    if (!ok || !in_.AtEnd() || d.visuals.empty()) return false;
    for (const auto& r : raw) {
      if (!r.hasVisual || !r.hasStart) return false;
      if (static_cast<int>(d.blocks.size()) >= LongMap::kMaxBlocks) break;
      if (r.visual < 0 || r.visual >= static_cast<int>(d.visuals.size())) return false;
      MapBlockData::Block block{r.visual, r.start, r.hasHeight ? r.height : d.visuals[r.visual].height};
      if (!(block.height > 0)) return false;
      d.blocks.push_back(block);
    }
    return !d.blocks.empty();
  }

 private:
  struct RawBlock {
    int visual = 0, start = 0;
    float height = 0;
    bool hasVisual = false, hasStart = false, hasHeight = false;
  };

  // Members of an object, each name at most once; `member` reads the value of the name given.
  template <class Member>
  bool Members(Member member) {
    std::vector<std::string> seen;
    return in_.Members(name_, [&] {
      for (const auto& s : seen)
        if (s == name_) return false;
      seen.push_back(name_);
      return member(name_);
    });
  }

  // An array of objects, each read into a new item by `member(item, name)` and appended.
  template <class T, class Member>
  bool ObjectList(std::vector<T>& out, Member member) {
    return in_.Elements([&] {
      T item;
      if (!Members([&](const std::string& name) { return member(item, name); })) return false;
      out.push_back(std::move(item));
      return true;
    });
  }

  bool Int(int& out) {
    std::string_view token;
    bool whole = false;
    if (!in_.Number(token, whole) || !whole) return false;
    auto [end, err] = std::from_chars(token.data(), token.data() + token.size(), out);
    return err == std::errc() && end == token.data() + token.size();
  }

  bool Points(std::vector<Vec2>& out) {
    return in_.Elements([&] {
      Vec2 p;
      bool ok = true;
      if (!in_.OpenArray(ok) || !in_.Float(p.x) || !in_.NextElement(ok) || !in_.Float(p.y) || in_.NextElement(ok) || !ok)
        return false;
      out.push_back(p);
      return out.size() <= static_cast<std::size_t>(LongMap::kPointsPerVisual);
    });
  }

  bool Visuals(std::vector<MapBlockData::Visual>& out) {
    return in_.Elements([&] {
      MapBlockData::Visual vis;
      bool hasBackground = false, hasBackgroundHeight = false;
      bool read = Members([&](const std::string& key) {
        if (key == "name") return in_.String(vis.name);
        if (key == "height") return in_.Float(vis.height);
        if (key == "points") return Points(vis.points);
        if (key == "goldPoints") return Points(vis.goldPoints);
        if (key == "background") {
          hasBackground = true;
          return Members([&](const std::string& k) {
            if (k == "sprite") return in_.String(vis.background);
            if (k == "y") return in_.Float(vis.backgroundY);
            if (k != "height") return in_.Skip();
            hasBackgroundHeight = true;
            return in_.Float(vis.backgroundHeight);
          });
        }
        if (key == "clouds")
          return ObjectList(vis.clouds, [&](MapBlockData::Cloud& c, const std::string& k) {
            if (k == "y") return in_.Float(c.y);
            if (k == "speed") return in_.Float(c.speed);
            if (k == "min") return in_.Float(c.min);
            if (k == "max") return in_.Float(c.max);
            return in_.Skip();
          });
        if (key == "cableCars")
          return ObjectList(vis.cableCars, [&](Vec2& at, const std::string& k) {
            if (k == "x") return in_.Float(at.x);
            if (k == "y") return in_.Float(at.y);
            return in_.Skip();
          });
        return in_.Skip();
      });
      if (!read || !(vis.height > 0)) return false;
      if (hasBackground && !hasBackgroundHeight) vis.backgroundHeight = vis.height;
      out.push_back(std::move(vis));
      return true;
    });
  }

  bool Blocks(std::vector<RawBlock>& out) {
    return ObjectList(out, [&](RawBlock& b, const std::string& k) {
      if (k == "visual") {
        b.hasVisual = true;
        return Int(b.visual);
      }
      if (k == "start") {
        b.hasStart = true;
        return Int(b.start);
      }
      if (k != "height") return in_.Skip();
      b.hasHeight = true;
      return in_.Float(b.height);
    });
  }

  JsonScanner in_;
  std::string name_;
};

}  // namespace

bool MapBlockData::Parse(const std::string& jsonText, MapBlockData& out, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (MapBlockData d; ShippedReader(jsonText).Read(d)) {
    out = std::move(d);
    return true;
  }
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
