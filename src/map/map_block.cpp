#include "map/map_block.hpp"

#include <array>
#include <cstdint>
#include <limits>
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

  // Members of an object, read by `member(i)` when the name is keys[i] and skipped otherwise;
  // false when a name of the keys comes twice. Names left to Skip may repeat: the document
  // ignores them just the same. The keys are given with their quotes, as the tools write them:
  // each is tried as it stands in the text, from the one after the last member's in the order
  // the tools write them, before a name is read and compared (one written with escapes, or
  // another name).
  template <std::size_t N, class Member>
  bool Members(const std::array<std::string_view, N>& keys, Member member) {
    static_assert(N <= 32);
    std::uint32_t seen = 0;
    std::size_t next = 0;
    bool ok = true;
    if (in_.OpenObject(ok)) do {
        std::size_t i = N;
        for (std::size_t tried = 0; tried < N && i == N; ++tried)
          if (in_.Literal(keys[(next + tried) % N])) i = (next + tried) % N;
        if (i == N) {
          if (!in_.String(name_)) return false;
          i = 0;
          while (i < N && name_ != keys[i].substr(1, keys[i].size() - 2)) ++i;
        }
        if (!in_.Take(':') || (i < N && (seen & (1u << i)))) return false;
        if (i < N) {
          seen |= 1u << i;
          next = (i + 1) % N;
        }
        if (!(i < N ? member(i) : in_.Skip())) return false;
      } while (in_.NextMember(ok));
    return ok;
  }

  // An array of objects, each read into a new item by `member(item, i)` for keys[i] and appended.
  template <class T, std::size_t N, class Member>
  bool ObjectList(std::vector<T>& out, const std::array<std::string_view, N>& keys, Member member) {
    return in_.Elements([&] {
      T item;
      if (!Members(keys, [&](std::size_t i) { return member(item, i); })) return false;
      out.push_back(std::move(item));
      return true;
    });
  }

  // The tools write plain decimals (a sign, at most a few digits, a fraction): those are read
  // here as the document reads them, as a 64-bit integer when whole and else as the nearest
  // double (an exact mantissa over an exact power of ten, divided once, rounds the same way).
  // Any other number is left to the scanner's own reading of its token.
  struct Decimal {
    std::uint64_t digits = 0;
    int fraction = -1;  // digits after the point; -1 for a whole number
    bool negative = false;
  };
  static bool ReadDecimal(std::string_view token, Decimal& d) {
    constexpr int kExactDigits = 15;
    int count = 0;
    std::size_t i = 0;
    if (token[0] == '-') d.negative = true, i = 1;
    for (; i < token.size(); ++i) {
      const char c = token[i];
      if (c == '.' && d.fraction < 0) {
        d.fraction = 0;
      } else if (c >= '0' && c <= '9' && ++count <= kExactDigits) {
        d.digits = d.digits * 10 + static_cast<unsigned>(c - '0');
        if (d.fraction >= 0) ++d.fraction;
      } else {
        return false;
      }
    }
    return true;
  }

  bool Float(float& out) {
    static constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::string_view token;
    bool whole = false;
    Decimal d;
    if (!in_.Number(token, whole)) return false;
    if (!ReadDecimal(token, d)) return JsonScanner(token).Float(out);
    if (d.fraction < 0) {
      const auto v = static_cast<std::int64_t>(d.digits);
      out = static_cast<float>(d.negative ? -v : v);
    } else {
      const double v = static_cast<double>(d.digits) / kTens[d.fraction];
      out = static_cast<float>(d.negative ? -v : v);
    }
    return true;
  }

  bool Int(int& out) {
    std::string_view token;
    bool whole = false;
    Decimal d;
    if (!in_.Number(token, whole) || !whole || !ReadDecimal(token, d)) return false;
    const auto v = static_cast<std::int64_t>(d.digits);
    if (v > std::int64_t{std::numeric_limits<int>::max()} + d.negative) return false;
    out = static_cast<int>(d.negative ? -v : v);
    return true;
  }

  bool Points(std::vector<Vec2>& out) {
    return in_.Elements([&] {
      Vec2 p;
      bool ok = true;
      if (!in_.OpenArray(ok) || !Float(p.x) || !in_.NextElement(ok) || !Float(p.y) || in_.NextElement(ok) || !ok)
        return false;
      out.push_back(p);
      return out.size() <= static_cast<std::size_t>(LongMap::kPointsPerVisual);
    });
  }

  bool Visuals(std::vector<MapBlockData::Visual>& out) {
    // Each in the order the tools write them.
    static constexpr std::array<std::string_view, 7> kVisual{
        R"("background")", R"("cableCars")", R"("clouds")", R"("goldPoints")", R"("height")", R"("name")", R"("points")"};
    static constexpr std::array<std::string_view, 3> kBackground{R"("height")", R"("sprite")", R"("y")"};
    static constexpr std::array<std::string_view, 4> kCloud{R"("max")", R"("min")", R"("speed")", R"("y")"};
    static constexpr std::array<std::string_view, 2> kAt{R"("x")", R"("y")"};
    return in_.Elements([&] {
      MapBlockData::Visual vis;
      bool hasBackground = false, hasBackgroundHeight = false;
      bool read = Members(kVisual, [&](std::size_t key) {
        switch (key) {
          case 0:
            hasBackground = true;
            return Members(kBackground, [&](std::size_t k) {
              if (k == 1) return in_.String(vis.background);
              if (k == 2) return Float(vis.backgroundY);
              hasBackgroundHeight = true;
              return Float(vis.backgroundHeight);
            });
          case 1:
            return ObjectList(vis.cableCars, kAt, [&](Vec2& at, std::size_t k) { return Float(k == 0 ? at.x : at.y); });
          case 2:
            return ObjectList(vis.clouds, kCloud, [&](MapBlockData::Cloud& c, std::size_t k) {
              return Float(k == 0 ? c.max : k == 1 ? c.min : k == 2 ? c.speed : c.y);
            });
          case 3: return Points(vis.goldPoints);
          case 4: return Float(vis.height);
          case 5: return in_.String(vis.name);
          default: return Points(vis.points);
        }
      });
      if (!read || !(vis.height > 0)) return false;
      if (hasBackground && !hasBackgroundHeight) vis.backgroundHeight = vis.height;
      out.push_back(std::move(vis));
      return true;
    });
  }

  bool Blocks(std::vector<RawBlock>& out) {
    // In the order the tools write them.
    static constexpr std::array<std::string_view, 3> kBlock{R"("height")", R"("start")", R"("visual")"};
    return ObjectList(out, kBlock, [&](RawBlock& b, std::size_t k) {
      if (k == 0) {
        b.hasHeight = true;
        return Float(b.height);
      }
      if (k == 1) {
        b.hasStart = true;
        return Int(b.start);
      }
      b.hasVisual = true;
      return Int(b.visual);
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
