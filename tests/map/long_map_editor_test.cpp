/*
 * Checks the tool that lays the map's blocks out from a repeating series of 13 designs. The layout
 * is first tested as plain data, then written to a temporary copy of the shipped blocks.json, read
 * back and built into a map. The last test feeds files that do not match the designs or do not
 * exist and expects WriteLayout to refuse them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "map/long_map_editor.hpp"
#include "map_view_fixture.hpp"
#include "popfall_paths.hpp"

namespace pf::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the comparison of whole files needs. A file that
// cannot be opened gives an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LongMapEditor, ThirteenDesignsRepeatAndEachBlockStartsAfterTheLevelsBeforeIt) {
  const auto list = LongMapEditor::DesignList();
  ASSERT_EQ(list.size(), 1300u);
  int levels = 0;
  for (int i = 0; i < 13; ++i) levels += list[i].lvNum;
  EXPECT_EQ(levels, 122);
  EXPECT_EQ(list[12].GetSize().y, 661);
  EXPECT_EQ(list[5].GetSize().x, 720);
  std::string log;
  const auto blocks = LongMapEditor::LayoutMapBlocks(15, &log);
  EXPECT_EQ(log, "地图块的数量：15");
  ASSERT_EQ(blocks.size(), 15u);
  EXPECT_EQ(blocks[0].startIndex, 0);
  EXPECT_EQ(blocks[1].startIndex, 10);
  EXPECT_EQ(blocks[12].visual, 12);
  EXPECT_EQ(blocks[12].height, 661);
  EXPECT_EQ(blocks[13].visual, 0);
  EXPECT_EQ(blocks[13].startIndex, 122);
  // Block 14 is design 1 of the second round: it starts after the 122 levels of the first round
  // and the 10 of design 0, at 132.
  EXPECT_EQ(blocks[14].visual, 1);
  EXPECT_EQ(blocks[14].startIndex, 132);
  // Past the names "0" to "999" there is no block to lay out.
  EXPECT_EQ(LongMapEditor::LayoutMapBlocks(5000).size(), 1000u);
}

class LongMapLayout : public MapViewTest {
 protected:
  // The process id in the name keeps test programs that run at the same time from writing to one
  // file.
  fs::path file = fs::temp_directory_path() / ("popfall_blocks_" + std::to_string(::getpid()) + ".json");
  void TearDown() override {
    fs::remove(file);
    MapViewTest::TearDown();
  }
};

TEST_F(LongMapLayout, TheMapReadsTheWrittenLayoutAndHoldsAPointForEveryLevel) {
  // WriteLayout works on an existing file and takes its visuals from there, so the shipped file is
  // copied first.
  fs::copy_file(fs::path(POPFALL_SOURCE_DIR) / "data/map/blocks.json", file, fs::copy_options::overwrite_existing);
  std::string error, log;
  ASSERT_TRUE(LongMapEditor::WriteLayout(file.string(), LongMap::kMaxBlocks, &error, &log)) << error;
  EXPECT_EQ(log, "地图块的数量：500");
  // The shipped file is what the tool writes.
  EXPECT_EQ(Read(file), Read(fs::path(POPFALL_SOURCE_DIR) / "data/map/blocks.json"));
  MapBlockData d;
  ASSERT_TRUE(MapBlockData::Parse(Read(file), d, &error)) << error;
  ASSERT_EQ(d.blocks.size(), 500u);
  EXPECT_EQ(d.blocks[13].startIndex, 122);
  SetLevelIndex(0);
  SetWalk(0, 0);
  LongMap& map = BuildMap(d);
  int points = 0;
  for (int i = 0; i < ProgressManager::kLevelCount; ++i) points += map.GetLevelPointObject(i) != nullptr;
  EXPECT_EQ(points, 3649);
  // Levels run upward without a gap between blocks.
  for (int i : {0, 77, 121, 122, 3647}) EXPECT_LT(map.GetLevelPosition(i).y, map.GetLevelPosition(i + 1).y) << i;
}

TEST_F(LongMapLayout, VisualsThatDoNotFitTheDesignsLeaveTheFileAlone) {
  const std::string shipped = Read(fs::path(POPFALL_SOURCE_DIR) / "data/map/blocks.json");
  auto j = nlohmann::json::parse(shipped);
  j["visuals"][4]["points"].erase(0);  // design 4 holds 7 levels
  const std::string bad = j.dump();
  std::ofstream(file) << bad;
  std::string error;
  EXPECT_FALSE(LongMapEditor::WriteLayout(file.string(), 20, &error));
  EXPECT_NE(error.find("visual 4 has 6 level points"), std::string::npos) << error;
  EXPECT_EQ(Read(file), bad);
  j["visuals"].erase(12);
  std::ofstream(file) << j.dump();
  EXPECT_FALSE(LongMapEditor::WriteLayout(file.string(), 20, &error));
  EXPECT_FALSE(LongMapEditor::WriteLayout((file.string() + ".missing"), 20, &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace pf::test
