// The level-file tools as objects of the running game: editor mode only, outputs beside the data
// folder, the converter's object gone once it has run.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core_fixture.hpp"
#include "editor/level_file_paths.hpp"
#include "editor/tools/level_file_tool_objects.hpp"
#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Each test has a folder with one small valid level, so a run over it has exactly one file to
// handle.
class LevelFileToolObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::make_unique<test::EditorFolder>();
    LevelFile level;
    level.cells.resize(3);
    level.targetText = "cube,red,5,\n";
    const auto bytes = level.Write();
    folder->Put("zvkland_level_0012", std::string(bytes.begin(), bytes.end()));
    // Any name serves here: the first parent is the level-file folder and the second is the folder
    // around it, where the outputs are expected.
    root = folder->LevelFile("x").parent_path().parent_path();
    Links().showInfoTip = [this](const std::string& t) { tips.push_back(t); };
  }
  // The tip callback points into this fixture and editor mode is static, so both are reset.
  void TearDown() override {
    Links().showInfoTip = nullptr;
    LevelFilePaths::SetEditorMode(false);
  }
  std::unique_ptr<test::EditorFolder> folder;
  fs::path root;
  std::vector<std::string> tips;
};

// Both tools refuse without a tip or an output file. The converter's object is kept, so the
// refusal does not use it up.
TEST_F(LevelFileToolObjectsTest, OutsideEditorModeNothingRunsAndTheConverterStays) {
  LevelFilePaths::SetEditorMode(false);
  auto host = Node::CreateRoot("host");
  auto* converter = LevelFileConverterObject::Create(*host, LevelFileConverter::Qox());
  EXPECT_FALSE(converter->FileConvert());
  EXPECT_FALSE(converter->GetNode().IsDestroyed());
  auto* check = LevelFileCheckObject::Create(*host);
  EXPECT_FALSE(check->Run());
  EXPECT_TRUE(tips.empty());
  EXPECT_FALSE(fs::exists(root / "to_qox"));
  EXPECT_FALSE(fs::exists(root / "滚动.txt"));
}

TEST_F(LevelFileToolObjectsTest, InEditorModeTheyReadTheLevelFileFolderAndWriteBesideTheData) {
  LevelFilePaths::SetEditorMode(true);
  auto host = Node::CreateRoot("host");
  auto* converter = LevelFileConverterObject::Create(*host, LevelFileConverter::Qox());
  EXPECT_TRUE(converter->FileConvert());
  // Exactly one tip is expected, and its quantity of 1 matches the single level file put in by
  // SetUp.
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], "New level files have been generated, quantity:1");
  // The converted file keeps its level number, but takes a new prefix and goes into a folder of
  // its own, so the source file is not overwritten.
  EXPECT_TRUE(fs::is_regular_file(root / "to_qox" / "qox_level_0012.bytes"));

  auto* check = LevelFileCheckObject::Create(*host);
  EXPECT_TRUE(check->Run());
  EXPECT_FALSE(check->Run()) << "one run per object";
  EXPECT_EQ(check->LevelRun().done, 1);
  // The check publishes its level data through a static instance, which must be the one owned by
  // this object.
  EXPECT_EQ(CheckLevelFile::Instance(), &check->Levels());
  EXPECT_TRUE(fs::is_regular_file(root / "游戏目标检查.txt"));
  EXPECT_TRUE(fs::is_regular_file(root / "引导文件信息.txt"));
}

}  // namespace
}  // namespace pf
