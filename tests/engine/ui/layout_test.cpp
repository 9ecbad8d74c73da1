/*
 * Checks where LayoutGroup puts its children in a column, a row and a grid. Each test sets up the
 * group, adds children and calls Layout() itself, then reads their rects. The group's pivot is its
 * top-left corner, so expected positions count from there.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

class LayoutTest : public testing::SceneFixture {
 protected:
  Node* Group(LayoutGroup::Kind kind, Vec2 size) {
    Node* g = ui::MakeNode(&Root(), "Group", {0, 0}, size);
    group_ = g->AddComponent<LayoutGroup>(kind);
    return g;
  }
  RectF At(Node* g, int i) { return g->Child(i)->Rect()->RectInParent(); }  // parent pivot = top-left
  LayoutGroup* group_ = nullptr;
};

TEST_F(LayoutTest, VerticalStacksWithPaddingSpacingAndFitsContent) {
  Node* g = Group(LayoutGroup::Kind::Vertical, {300, 50});
  group_->SetPadding({10, 20, 10, 30});
  group_->SetSpacing(5);
  group_->SetAlignment(TextAlign::Top);
  group_->SetFitContent(true);
  ui::MakeNode(g, "a", {0.5f, 0.5f}, {100, 40});
  ui::MakeNode(g, "skipped", {0.5f, 0.5f}, {100, 999})->SetActive(false);
  ui::MakeNode(g, "b", {0.5f, 0.5f}, {200, 60});
  group_->Layout();
  // The old height of 50 is replaced by 155. The inactive child adds neither its 999 pixels nor a
  // second gap.
  EXPECT_EQ(g->Rect()->Size().y, 20 + 40 + 5 + 60 + 30);
  EXPECT_EQ(At(g, 0), (RectF{100, 20, 100, 40}));  // centred in the 280 between paddings
  // Index 2, because the inactive child still counts among the children. Its y is 20 + 40 + 5 =
  // 65.
  EXPECT_EQ(At(g, 2), (RectF{50, 65, 200, 60}));
}

TEST_F(LayoutTest, HorizontalAlignsTheRunInsideTheGroup) {
  Node* g = Group(LayoutGroup::Kind::Horizontal, {500, 100});
  group_->SetSpacing(10);
  group_->SetAlignment(TextAlign::BottomRight);
  ui::MakeNode(g, "a", {0, 0}, {100, 50});
  ui::MakeNode(g, "b", {0, 0}, {100, 80});
  group_->Layout();
  // The run is 100 + 10 + 100 = 210 wide and starts at 500 - 210 = 290. Each child is also pushed
  // to the bottom on its own, so their tops differ.
  EXPECT_EQ(At(g, 0), (RectF{290, 50, 100, 50}));
  EXPECT_EQ(At(g, 1), (RectF{400, 20, 100, 80}));
}

TEST_F(LayoutTest, GridFillsRowsByColumnCountOrWidth) {
  struct Case {
    int columns;
    Vec2 fifth;  // top-left of the fifth cell
  } cases[] = {{2, {0, 220}}, {0, {110, 110}}};  // 0: as many 100 + 10 columns as fit in 340 = 3
  for (auto& c : cases) {
    Node* g = Group(LayoutGroup::Kind::Grid, {340, 10});
    group_->SetCellSize({100, 100});
    group_->SetSpacing({10, 10});
    group_->SetColumns(c.columns);
    group_->SetFitContent(true);
    for (int i = 0; i < 5; ++i) ui::MakeNode(g, "cell", {0.5f, 0.5f}, {1, 1});
    group_->Layout();
    // The fifth cell has index 4. Two columns put it in row 2, column 0, at y 2 x 110 = 220. Three
    // put it in row 1, column 1.
    RectF r = At(g, 4);
    EXPECT_EQ((Vec2{r.x, r.y}), c.fifth) << c.columns;
    // The cell size overrides the 1 x 1 the child was made with.
    EXPECT_EQ(r.w, 100);
    g->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace pf
