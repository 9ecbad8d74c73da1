/*
 * Shows the small "+n" tips that fly up when something is collected, and checks their content,
 * motion and end. Each test opens the tip window through the panel helper, feeds it tips built by
 * hand and looks at the nodes under its "Tips" layer. Time moves only through the home fixture's
 * Frames and Seconds, so positions, rotation and alpha can be read at set moments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/achievement_tip_window.hpp"
#include "map/home_fixture.hpp"

namespace pf::test {
namespace {

class AchievementTipTest : public HomeTest {
 protected:
  // The type must be registered before it can be opened. The reference comes from the window's
  // static Instance and holds only while the window is open.
  AchievementTipWindow& OpenTips() {
    AchievementTipWindow::RegisterWindows();
    PanelHelper::Instance().OpenWindow(AchievementTipWindow::kType);
    Frames(1);
    return *AchievementTipWindow::Instance;
  }
  static CollectFlyTip Tip(AchievementKind kind, int count, float x = 360, float y = 640) {
    CollectFlyTip t;
    t.kind = kind;
    t.count = count;
    t.screenPosition[0] = x;
    t.screenPosition[1] = y;
    return t;
  }
  // Destroyed nodes can stay in the child list for a while, so they are left out. A missing layer
  // gives an empty list; the pointers are borrowed from the scene.
  std::vector<Node*> Tips() {
    std::vector<Node*> out;
    if (Node* layer = Find(AchievementTipWindow::kType, "Tips"))
      for (const auto& c : layer->Children())
        if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
  }
};

TEST_F(AchievementTipTest, KindsWithoutATipShowNothing) {
  AchievementTipWindow& w = OpenTips();
  for (AchievementKind k : {AchievementKind::none, AchievementKind::mvoes, AchievementKind::star_3,
                            AchievementKind::winAtFirst, AchievementKind::autoMax})
    w.ShowTipAt(Tip(k, 1));
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(AchievementTipWindow::GetTemplate(AchievementKind::cube_blue), "art/cubes/blue.svg");
  EXPECT_EQ(AchievementTipWindow::GetTemplate(AchievementKind::cube_orange), "art/cubes/orange.svg");
}

// The checks fall at 0.1, 0.4, 1.0 and 2.2 s after the tip appears. The start height is read
// before any time passes, and tip is not used after the last wait, when its node is gone.
TEST_F(AchievementTipTest, BellTipCountsWigglesRisesAndIsGoneAfterTwoSeconds) {
  AchievementTipWindow& w = OpenTips();
  w.ShowTipAt(Tip(AchievementKind::bell, 3));
  ASSERT_EQ(Tips().size(), 1u);
  Node* tip = Tips()[0];
  EXPECT_EQ(tip->FindDeep("TextNum")->GetComponent<Text>()->GetText(), "+3");
  Node* bell = tip->FindDeep("Bell");
  ASSERT_NE(bell, nullptr);
  const float startY = tip->Rect()->AnchoredPosition().y;
  Seconds(0.1);
  EXPECT_NE(bell->Rotation(), 0.f);  // mid-wiggle
  Seconds(0.3);
  EXPECT_FLOAT_EQ(bell->Rotation(), 0.f);  // the wiggle is over after 0.292 s
  Seconds(0.6);
  EXPECT_LT(tip->Rect()->AnchoredPosition().y, startY);  // rising (y grows downwards)
  EXPECT_LT(tip->GetComponent<CanvasGroup>()->Alpha(), 1.f);
  Seconds(1.2);
  EXPECT_TRUE(Tips().empty());
}

// Tips of different kinds share one start and one motion, so their positions match exactly at
// every moment; neither is moved aside for the other.
TEST_F(AchievementTipTest, TwoTipsAtOneCellOverlapAndRiseTogether) {
  AchievementTipWindow& w = OpenTips();
  w.ShowTipAt(Tip(AchievementKind::cube_red, 1, 200, 500));
  w.ShowTipAt(Tip(AchievementKind::rocket, 2, 200, 500));
  Seconds(0.5);
  auto tips = Tips();
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0]->Rect()->AnchoredPosition().x, tips[1]->Rect()->AnchoredPosition().x);
  EXPECT_EQ(tips[0]->Rect()->AnchoredPosition().y, tips[1]->Rect()->AnchoredPosition().y);
  EXPECT_EQ(tips[1]->FindDeep("Bell"), nullptr);  // only the bell wiggles
}

}  // namespace
}  // namespace pf::test
