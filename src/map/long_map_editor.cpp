/*
 * Builds the block list of the long level map and rewrites the blocks file with it. The layout is
 * a running sum over the repeated design table, where a block starts at the point number its
 * predecessors have used up. WriteLayout is the entry to the disk: it reads the old file, checks
 * its visuals against the designs, and puts fresh blocks beside the same visuals. The checks stand
 * before the write, so a mismatch returns with the file untouched.
 */
#include "map/long_map_editor.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/file_write.hpp"
#include "map/long_map.hpp"

namespace pf {

const std::vector<LongMapEditor::MapElementInfo>& LongMapEditor::Designs() {
  static const std::vector<MapElementInfo> designs = {
      {0, 10, 720, 1280}, {1, 11, 720, 1280}, {2, 10, 720, 1280}, {3, 11, 720, 1280}, {4, 7, 720, 1280},
      {5, 11, 720, 1280}, {6, 10, 720, 1280}, {7, 9, 720, 1280},  {8, 9, 720, 1280},  {9, 9, 720, 1280},
      {10, 10, 720, 1280}, {11, 9, 720, 1280}, {12, 6, 720, 661}};
  return designs;
}

std::vector<LongMapEditor::MapElementInfo> LongMapEditor::DesignList() {
  std::vector<MapElementInfo> list;
  for (int r = 0; r < kRepeats; ++r) list.insert(list.end(), Designs().begin(), Designs().end());
  return list;
}

// A block's start is the sum of lvNum over the blocks before it: designs 0, 1 and 2 hold 10, 11
// and 10 points, so blocks 0 to 3 start at 0, 10, 21 and 31.
std::vector<MapBlockData::Block> LongMapEditor::LayoutMapBlocks(int blockCount, std::string* log) {
  const std::vector<MapElementInfo> list = DesignList();
  // A negative count becomes 0 and gives an empty layout; the list holds 1300 designs, so the
  // limit that applies is kMaxBlockNames, 1000.
  const int count = std::clamp(blockCount, 0, std::min(static_cast<int>(list.size()), kMaxBlockNames));
  if (log) *log = "地图块的数量：" + std::to_string(count);
  std::vector<MapBlockData::Block> blocks;
  int start = 0;
  for (int i = 0; i < count; ++i) {
    blocks.push_back({list[i].entity_ID, start, list[i].GetSize().y});
    start += list[i].lvNum;
  }
  return blocks;
}

bool LongMapEditor::WriteLayout(const std::string& path, int blockCount, std::string* error, std::string* log) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  // With exceptions off, broken JSON yields a discarded value, which fails the is_object test
  // below.
  const auto j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object() || !j.contains("visuals") || !j["visuals"].is_array()) return fail(path + " has no visuals");
  MapBlockData visuals;
  std::string why;
  // The visuals are checked by the map's own reader, with one block so it takes them.
  const std::string probe = MapBlockData::BlocksFileText(j["visuals"].dump(), {{0, 0, 1}});
  if (!MapBlockData::Parse(probe, visuals, &why)) return fail(path + ": " + why);
  // Blocks take their visuals from these designs alone, so one pass over the unrepeated table
  // covers a layout of any length.
  for (const MapElementInfo& d : Designs()) {
    if (d.entity_ID >= static_cast<int>(visuals.visuals.size()))
      return fail("design " + std::to_string(d.entity_ID) + " has no visual in " + path);
    const auto& v = visuals.visuals[d.entity_ID];
    if (static_cast<int>(v.points.size()) != d.lvNum)
      return fail("visual " + std::to_string(d.entity_ID) + " has " + std::to_string(v.points.size()) +
                  " level points, its design " + std::to_string(d.lvNum));
    if (v.height != float(d.height))
      return fail("visual " + std::to_string(d.entity_ID) + " is " + std::to_string(int(v.height)) +
                  " high, its design " + std::to_string(d.height));
  }
  std::string visualsText = j["visuals"].dump(1);
  // Shifts the nested text one space deeper. JSON strings hold line breaks escaped, so a raw one
  // is always layout; the search resumes past the inserted space.
  for (std::size_t at = visualsText.find('\n'); at != std::string::npos; at = visualsText.find('\n', at + 2))
    visualsText.insert(at + 1, " ");
  const std::string out = MapBlockData::BlocksFileText(visualsText, LayoutMapBlocks(blockCount, log));
  if (!WriteFileReplacing(path, out, &why)) return fail("cannot write " + path + ": " + why);
  return true;
}

}  // namespace pf
