/*
 * Checks how a background is scaled to cover its parent and which sprite it shows for the kind of
 * level being played. Build makes a small scene around the component, which publishes itself as
 * BGImageSize::Instance; a frame is then stepped before results are read. The level kind reaches
 * it through the global GamePlay::mLevelInfo, which a test sets before calling
 * RefreshBackgroundSprite and TearDown clears.
 */
#include <gtest/gtest.h>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/ui/bg_image_size.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

// A background of the design size under a parent rectangle of the given size.
class BackgroundTest : public ::testing::Test {
 protected:
  // Points image and fit at the newest scene's components. They are raw pointers into its nodes,
  // so they must not be used after Scenes().Reset().
  void Build(Vec2 parentSize) {
    Scenes().LoadBuilt("bg", 4, [&](Node& root) {
      root.AddComponent<Canvas>();
      Node* parent = root.AddChild("Parent");
      parent->AddComponent<RectTransform>()->SetSizeDelta(parentSize);
      Node* bg = parent->AddChild("Background");
      bg->AddComponent<RectTransform>()->SetSizeDelta({BGImageSize::kDesignWidth, BGImageSize::kDesignHeight});
      image = bg->AddComponent<Image>();
      image->SetSprite("art/app/gameplay/background.svg");
      fit = bg->AddComponent<BGImageSize>();
      // Wired by hand during the build, so the component has its image before the first frame.
      fit->mImage = image;
    }, false);
  }
  void TearDown() override {
    GamePlay::mLevelInfo.reset();
    Tasks().StopAll();  // Scenes().Reset drops nodes without ending their tasks
  }
  static LevelInfo Level(LevelKind kind) {
    LevelInfo info;
    info.kind = kind;
    return info;
  }
  test::FrameEnv env;
  Image* image = nullptr;
  BGImageSize* fit = nullptr;
};

TEST_F(BackgroundTest, CoversItsParentAndFollowsItOnceASecond) {
  struct Case {
    Vec2 parent;
    float scale;
  };
  // The larger of the two side ratios wins, so no edge is left bare: with a 720x1280 design, a
  // 720x1600 parent gives max(1, 1.25) = 1.25, and 1440x1280 gives max(2, 1) = 2.
  for (Case c : {Case{{1080, 1920}, 1.5f}, Case{{720, 1600}, 1.25f}, Case{{1440, 1280}, 2.f}}) {
    Build(c.parent);
    env.Frames(1);
    EXPECT_FLOAT_EQ(fit->GetNode().LocalScale().x, c.scale) << c.parent.x << "x" << c.parent.y;
    EXPECT_FLOAT_EQ(fit->GetNode().LocalScale().y, c.scale);
  }
  ASSERT_EQ(BGImageSize::Instance, fit);
  // The window grows: the next check, within a second, follows it.
  fit->GetNode().Parent()->Rect()->SetSizeDelta({720, 2560});
  env.Seconds(1.1);
  EXPECT_FLOAT_EQ(fit->GetNode().LocalScale().x, 2.f);
  // Dropping the nodes must also clear the static pointer, or later callers would reach a freed
  // component.
  Scenes().Reset();
  EXPECT_EQ(BGImageSize::Instance, nullptr);
}

TEST_F(BackgroundTest, TimedLevelsPlayOnBlackAndOtherLevelsOnThePicture) {
  Build({720, 1280});
  env.Frames(1);
  GamePlay::mLevelInfo = Level(LevelKind::time_limited_level);
  BGImageSize::Instance->RefreshBackgroundSprite();
  EXPECT_EQ(image->ActiveSprite(), BGImageSize::kBlackPicture);
  for (LevelKind kind : {LevelKind::normal, LevelKind::gold_level, LevelKind::thief_copy_level}) {
    // Goes back to black before each kind, so the check below passes only if the refresh really
    // restores the picture.
    GamePlay::mLevelInfo = Level(LevelKind::time_limited_level);
    BGImageSize::Instance->RefreshBackgroundSprite();
    GamePlay::mLevelInfo = Level(kind);
    BGImageSize::Instance->RefreshBackgroundSprite();
    EXPECT_EQ(image->ActiveSprite(), "art/app/gameplay/background.svg") << static_cast<int>(kind);
  }
  GamePlay::mLevelInfo.reset();
  // With no level set there is no kind to read, and the ordinary picture shows.
  BGImageSize::Instance->RefreshBackgroundSprite();
  EXPECT_EQ(image->ActiveSprite(), "art/app/gameplay/background.svg");
}

}  // namespace
}  // namespace pf
