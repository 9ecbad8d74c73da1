/*
 * Checks how level screenshots are framed and how a run over the level files starts and ends. The
 * framing functions are static and are tested with plain numbers. The run needs a live engine,
 * because the tool is a component whose loop advances with the frames. Which files it lists
 * depends on the global editor mode, so the tests switch that on and off around each start.
 */
#include <gtest/gtest.h>

#include "editor/screenshot/level_screenshot_tool.hpp"
#include "panels_fixture.hpp"

namespace pf {
namespace {

// The strip is as high as the screen and 9/16 of that wide: 2048 * 9 / 16 = 1152, which leaves
// (1536 - 1152) / 2 = 192 on either side.
TEST(LevelScreenshotTool, PortraitStripIsTheCentredNineBySixteenPartOfTheScreen) {
  struct Case {
    Vec2 screen;
    RectF strip;
  };
  for (const Case& c : {Case{{1080, 1920}, {0, 0, 1080, 1920}}, Case{{1536, 2048}, {192, 0, 1152, 2048}},
                        Case{{720, 1280}, {0, 0, 720, 1280}},
                        // Narrower than 9:16: wider than the screen; the capture keeps what lies on it.
                        Case{{600, 1280}, {-60, 0, 720, 1280}}}) {
    const RectF r = LevelScreenshotTool::PortraitRectFor(c.screen);
    EXPECT_FLOAT_EQ(r.x, c.strip.x) << c.screen.x;
    EXPECT_FLOAT_EQ(r.y, c.strip.y);
    EXPECT_FLOAT_EQ(r.w, c.strip.w) << c.screen.x;
    EXPECT_FLOAT_EQ(r.h, c.strip.h);
  }
}

// The size is half the distance between the rows, but at least 7: a distance of 14 gives exactly
// 7, 15 gives 7.5 and 280 gives 140.
TEST(LevelScreenshotTool, CameraFramesTheUsedRowsAndNeverZoomsInPastSeven) {
  struct Case {
    int lowest, highest;
    float size;
  };
  for (const Case& c : {Case{100, 100, 7}, Case{100, 114, 7}, Case{100, 115, 7.5f}, Case{100, 120, 10},
                        Case{10, 290, 140}}) {
    EXPECT_FLOAT_EQ(LevelScreenshotTool::CaptureOrthoSize(c.lowest, c.highest), c.size) << c.highest - c.lowest;
  }
  // The middle of the rows, 0.76 a row, plus half a row.
  EXPECT_FLOAT_EQ(LevelScreenshotTool::CaptureCameraY(100, 110), 105 * 0.76f + 0.38f);
}

class ScreenshotToolRun : public test::PanelsFixture {
 protected:
  // Editor mode is static and would carry over into the next test.
  void TearDown() override {
    LevelFilePaths::SetEditorMode(false);
    PanelsFixture::TearDown();
  }
};

TEST_F(ScreenshotToolRun, ListsTheLevelFilesOfTheFolderOnlyInEditorModeAndEndsWhenTheyAreDone) {
  folder->Put("zvkland_level_0002", "x");
  folder->Put("zvkland_level_0001", "x");
  folder->Put("guide_0001", "x");
  std::filesystem::create_directories(folder->LevelFile("hard/x").parent_path());
  folder->Put("hard/zvkland_level_0030_2", "x");
  auto* tool = Scenes().DefaultParent().AddChild("Tool")->AddComponent<LevelScreenshotTool>();
  ASSERT_EQ(LevelScreenshotTool::Instance, tool);
  LevelFilePaths::SetEditorMode(false);
  tool->StartScreenshots();
  EXPECT_TRUE(tool->Files().empty());
  EXPECT_TRUE(tool->Running());
  // At 60 frames a second, 125 frames are about 2.08 seconds, just past the two waits.
  Frames(125);  // the loop waits a second twice, finds nothing and ends
  EXPECT_FALSE(tool->Running());
  EXPECT_TRUE(tool->Written().empty());
  LevelFilePaths::SetEditorMode(true);
  tool->StartScreenshots();
  // Four files are in the folder but the guide is no level file. Subfolders are searched too, and
  // hard/ sorts before the plain names.
  ASSERT_EQ(tool->Files().size(), 3u);
  EXPECT_NE(tool->Files()[0].find("hard/zvkland_level_0030_2.bytes"), std::string::npos) << tool->Files()[0];
  EXPECT_NE(tool->Files()[1].find("zvkland_level_0001.bytes"), std::string::npos);
  EXPECT_NE(tool->Files()[2].find("zvkland_level_0002.bytes"), std::string::npos);
  tool->GetNode().Destroy();
  // The node is gone only after a frame, and Instance is cleared with it.
  Frames(1);
  EXPECT_EQ(LevelScreenshotTool::Instance, nullptr);
}

}  // namespace
}  // namespace pf
