/*
 * Exercises the UI helpers and widgets on a real node tree: panel animations, tints and sorting,
 * press feedback, the recycling list and sprite names. The fixture builds a scene with one canvas,
 * and Box places the rectangles that the tests work on. Animations and taps need env to be
 * stepped, while direct calls such as SetSortingOrder are checked at once.
 */
#include <gtest/gtest.h>

#include "frame/ui/click_listener.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

class UiWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scenes().LoadBuilt("ui", 4, [this](Node& root) {
      canvas = root.AddChild("Canvas");
      canvas->AddComponent<Canvas>();
    }, false);
  }
  // With the anchor at (0, 0) and the pivot in the middle, the position given is the centre of the
  // box. The tap test relies on this to hit its button.
  Node* Box(Node* parent, const char* name, Vec2 at, Vec2 size) {
    Node* n = parent->AddChild(name);
    auto* r = n->AddComponent<RectTransform>();
    r->SetAnchor({0, 0});
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition(at);
    r->SetSizeDelta(size);
    return n;
  }
  test::FrameEnv env;
  Node* canvas = nullptr;
};

TEST_F(UiWidgetsTest, OpenPopInHitsItsKnotsAndCloseCallsBackAfterTheFade) {
  Node* panel = Box(canvas, "Panel", {360, 640}, {400, 400});
  Node* bg = Box(canvas, "Mask", {360, 640}, {720, 1280});
  auto* mask = bg->AddComponent<Image>();
  // Starts hidden, because UI_Open has to activate the panel itself.
  panel->SetActive(false);
  UIHelper::UI_Open(panel, bg);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.2f);
  EXPECT_FLOAT_EQ(mask->Alpha(), 0.f);
  env.Seconds(0.2);
  // The scale runs from 0.2 to 1.05 at 0.2 s, to 0.95 at 0.3 s, and rests at 1 by 0.42 s. The
  // tolerance allows for frames that do not land exactly on a knot.
  EXPECT_NEAR(panel->LocalScale().x, 1.05f, 0.02f);
  env.Seconds(0.1);
  EXPECT_NEAR(panel->LocalScale().x, 0.95f, 0.02f);
  // The two axes do not move alike: here y dips only half as far below 1 as x does.
  EXPECT_NEAR(panel->LocalScale().y, 0.975f, 0.02f);
  env.Seconds(0.12);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.f);
  EXPECT_NEAR(mask->Alpha(), 0.8f, 0.01f);

  int done = 0;
  UIHelper::UI_Close(panel, bg, [&] { ++done; });
  // The panel vanishes at once and only the mask fades. The callback comes between 0.15 s and 0.25
  // s, so the caller must not expect it inside the call.
  EXPECT_FALSE(panel->ActiveSelf());
  env.Seconds(0.15);
  EXPECT_EQ(done, 0);
  env.Seconds(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(mask->Alpha(), 0.f, 0.01f);
  UIHelper::UI_Close(nullptr, nullptr, [&] { ++done; });  // no panel: still calls back
  env.Seconds(0.25);
  EXPECT_EQ(done, 2);
}

TEST_F(UiWidgetsTest, SortingAndTintsReachInactiveChildrenAndKeepAlpha) {
  Node* root = Box(canvas, "Root", {0, 0}, {10, 10});
  Node* hidden = root->AddChild("Hidden");
  hidden->SetActive(false);
  auto* sprite = hidden->AddComponent<SpriteRenderer>();
  sprite->SetColor({1, 1, 1, 0.5f});
  auto* text = root->AddChild("Label")->AddComponent<Text>();
  text->SetColor({1, 1, 1, 0.25f});
  UIHelper::SetSortingOrder(root, 42);
  EXPECT_EQ(sprite->SortingOrder(), 42);
  UIHelper::SetSpriteColor(root, {1, 0, 0, 1});
  // Red, green and blue come from the tint, while its alpha of 1 is ignored and the sprite keeps
  // its own 0.5.
  EXPECT_EQ(sprite->GetColor(), (Color{1, 0, 0, 0.5f}));
  UIHelper::SetUIColor(root, {0, 1, 0, 1});
  EXPECT_EQ(text->GetColor(), (Color{0, 1, 0, 0.25f}));
  UIHelper::SetUIColor(nullptr, {});  // nothing to tint
  UIHelper::SetSortingOrder(nullptr, 1);
}

TEST_F(UiWidgetsTest, PressEffectRestoresTheScaleItHadAndTapsClick) {
  Node* button = Box(canvas, "Button", {100, 100}, {120, 80});
  button->AddComponent<Image>()->SetRaycastTarget(true);
  // A starting scale other than 1 shows that the press is relative, 2 * 0.9 = 1.8, and that the
  // release returns to 2, not to 1.
  button->SetLocalScale(2);
  auto* l = ClickListener::Get(button, true);
  EXPECT_EQ(ClickListener::Get(button, false), l);  // second Get keeps the first flag
  EXPECT_TRUE(l->PressEffect());
  int clicks = 0;
  l->onClick = [&](Node* n) {
    EXPECT_EQ(n, button);
    ++clicks;
  };
  l->OnPointerDown({});
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1.8f);
  l->OnPointerUp({});
  EXPECT_FLOAT_EQ(button->LocalScale().x, 2.f);

  env.Frames(1);
  Vec2 at{100, 100};  // the centre of the button
  env.engine.Step(1.0 / 60, {{InputEvent::Kind::PointerDown, at}});
  env.engine.Step(1.0 / 60, {{InputEvent::Kind::PointerUp, at}});
  // The count covers the whole test, so the direct down and up calls above must not have clicked;
  // only the tap through the engine did.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, WarpListKeepsOnlyVisibleRowsAndRebindsThem) {
  Node* view = Box(canvas, "List", {360, 640}, {600, 500});
  Node* contentNode = view->AddChild("Content");
  auto* contentRect = contentNode->AddComponent<RectTransform>();
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  int stray_listener = 0;
  // Connected before Init, which takes the signal over. A caller who wants to listen too has to
  // connect afterwards.
  scroll->ValueChanged().ConnectForever([&](Vec2) { ++stray_listener; });

  auto* list = view->AddComponent<UIWarpContent>();
  list->itemHeight = 100;
  list->makeItem = [](Node& parent) { return parent.AddChild("Row"); };
  std::vector<int> bound;
  list->onInitializeItem = [&](Node*, int index) { bound.push_back(index); };
  list->Init(100);
  // Five rows of 100 fill the view of 500, so the limit of 7 leaves two for rows cut off at the
  // edges, however many of the 100 items exist.
  EXPECT_LE(list->RowObjects(), 7);
  EXPECT_EQ(bound.front(), 0);
  EXPECT_EQ(list->VisibleRows().begin()->first, 0);

  contentRect->SetAnchoredPosition({0, -1050});  // scrolled down by 10.5 rows
  // The content was moved by hand, so the signal is sent by hand too. Its argument stays at zero,
  // which means the list has to read its place from the content itself.
  scroll->ValueChanged().Emit({0, 0});
  EXPECT_EQ(stray_listener, 0);  // Init replaced the other listeners
  // 1050 / 100 = 10.5, so row 10 is half scrolled away and still the first one visible.
  EXPECT_EQ(list->VisibleRows().begin()->first, 10);
  EXPECT_LE(list->RowObjects(), 7);

  bound.clear();
  list->Refresh(3, true);
  // The new count of 3 binds each row exactly once, and the list is back at the top although it
  // stood at row 10 before.
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.f);

  auto* empty = canvas->AddChild("NoScroll")->AddComponent<UIWarpContent>();
  empty->Init(10);  // no scroll view: nothing happens
  EXPECT_EQ(empty->Count(), 0);
}

TEST(UIHelperNames, CubeGoalsAndShopSprites) {
  EXPECT_EQ(UIHelper::GetTargetSpriteName(EItemType::cube, EColorType::yellow), "qox_cube_yellow");
  EXPECT_EQ(UIHelper::GetTargetSpriteName(EItemType::cube, EColorType::orange), "qox_cube_orange");
  // Values without a picture give an empty name and not one built from the pattern, so a caller
  // can test for it.
  EXPECT_EQ(UIHelper::GetTargetSpriteName(EItemType::cube, EColorType::none), "");
  EXPECT_EQ(UIHelper::GetTargetSpriteName(EItemType::cube, EColorType::autoMax), "");
  EXPECT_EQ(UIHelper::GetShopItemSprite(ItemKind::prop_hammer), "qox_shopItem_Hammer");
  EXPECT_EQ(UIHelper::GetShopItemSprite(ItemKind::fashion), "");
  EXPECT_EQ(UIHelper::GetCubeColor(EColorType::none), Color{});
}

}  // namespace
}  // namespace pf
