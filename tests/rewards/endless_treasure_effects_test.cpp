// The got-prize pop-ups and the falling lock, run frame by frame on a headless engine.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/frame_env.hpp"
#include "rewards/endless_treasure/endless_treasure_effects.hpp"

namespace pf {
namespace {

class EndlessTreasureEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    Scenes().LoadBuilt("effects", 4, [this](Node& root) {
      canvas = root.AddChild("Canvas");
      canvas->AddComponent<Canvas>();
    }, false);
    widgetNode = ui::MakeStretched(canvas, "GetPrizeWidget");
    widget = widgetNode->AddComponent<EndlessTreasureGetPrizeWidget>();
  }
  std::vector<EndlessTreasurePrizeLayout> Prizes(int n) {
    std::vector<EndlessTreasurePrizeLayout> list;
    for (int i = 0; i < n; ++i) list.push_back({{"qox_shopItem_Coin", "\u00d710"}, {100.f * static_cast<float>(i), 500}, 0.1f});
    return list;
  }
  float Alpha(std::size_t i) { return widgetNode->Child(i)->GetComponent<CanvasGroup>()->Alpha(); }

  test::FrameEnv env;
  Node* canvas = nullptr;
  Node* widgetNode = nullptr;
  EndlessTreasureGetPrizeWidget* widget = nullptr;
};

TEST_F(EndlessTreasureEffects, FourPrizesStartATenthApartAndEachFadesAfterItsOwnSecondsAndAHalf) {
  widget->ShowPrize(Prizes(4));
  env.Frames(1);
  EXPECT_EQ(widget->ShownCount(), 1);
  for (int started : {2, 3, 4}) {
    env.Seconds(0.1);
    EXPECT_EQ(widget->ShownCount(), started);
  }
  ASSERT_EQ(widgetNode->ChildCount(), 4u);
  EXPECT_NEAR(widgetNode->Child(1)->WorldPosition().x, 100, 0.5f) << "each at its own start point";
  // 0.4 s after its start the first one has popped to full size and is still fully shown.
  env.Seconds(0.1);
  EXPECT_NEAR(widgetNode->Child(0)->LocalScale().x, 1.f, 0.01f);
  EXPECT_FLOAT_EQ(Alpha(0), 1.f);
  const float startY = widgetNode->Child(0)->LocalPosition().y;
  env.Seconds(1.0);  // 1.4 s after the first start
  EXPECT_NEAR(Alpha(0), 0.f, 0.01f);
  EXPECT_NEAR(widgetNode->Child(0)->LocalPosition().y, startY - 100, 1.f) << "risen by 100 (y points down)";
  EXPECT_GT(Alpha(3), 0.5f) << "the last one started 0.3 s later and is still there";
  env.Seconds(0.35);
  EXPECT_NEAR(Alpha(3), 0.f, 0.01f);
  EXPECT_EQ(widgetNode->ChildCount(), 4u) << "the elements stay, invisible";
}

TEST_F(EndlessTreasureEffects, AnEmptyListShowsNothing) {
  widget->ShowPrize({});
  env.Seconds(0.5);
  EXPECT_EQ(widget->ShownCount(), 0);
  EXPECT_EQ(widgetNode->ChildCount(), 0u);
}

TEST_F(EndlessTreasureEffects, TheLockArcsUpRightThenFallsAndRemovesItself) {
  const Vec2 start{300, 600};
  Node* lock = EndlessTreasureLockDrop::Make(canvas, start);
  Node* spinning = lock->FindChild("LockObj");
  env.Frames(2);  // one frame waited, one frame to take the start
  EXPECT_NEAR(lock->WorldPosition().x, start.x, 0.5f);
  const double half = EndlessTreasureLockDrop::Duration() / 2;
  env.Seconds(half);
  // Halfway along: 150 right and 50 below the start (screen y points down); a frame moves it
  // about 18 down here.
  EXPECT_NEAR(lock->WorldPosition().x, start.x + 150, 6.f);
  EXPECT_NEAR(lock->WorldPosition().y, start.y + 50, 20.f);
  EXPECT_LT(spinning->Rotation(), 0.f) << "turns clockwise";
  env.Seconds(half + 0.1);
  EXPECT_EQ(canvas->FindChild("LockDrop"), nullptr);
}

}  // namespace
}  // namespace pf
