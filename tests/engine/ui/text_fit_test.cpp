#include "engine/ui/text_fit.hpp"

#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

// The null measurer sets every glyph 0.5 em wide on 1.2 em lines.
class TextFitTest : public testing::SceneFixture {
 protected:
  Node* Panel(Vec2 size = {400, 100}) {
    Canvas* c = ui::MakeCanvas(&Root(), "Canvas");
    return ui::MakeNode(&c->GetNode(), "Panel", {0.5f, 0.5f}, size);
  }
  Text* Label(Node* parent, const std::string& s, float size, Vec2 box, Vec2 at = {0, 0}) {
    Node* n = ui::MakeNode(parent, "Label", {0.5f, 0.5f}, box);
    n->Rect()->SetAnchoredPosition(at);
    Text* t = ui::MakeText(n, "Text", s, size);
    t->SetWrap(false);
    return t;
  }
  Image* Icon(Node* parent, Vec2 box, Vec2 at) {
    Image* i = ui::MakeImage(parent, "Icon", "art/icon.svg", {0.5f, 0.5f}, box);
    i->GetNode().Rect()->SetAnchoredPosition(at);
    return i;
  }
  std::vector<TextFitProblem> Problems() { return FindTextFitProblems(Root(), {0, 0, 720, 1280}); }
};

TEST_F(TextFitTest, ALineWiderOrTallerThanItsBoxRunsOutsideUnlessBestFitShrinksIt) {
  struct Case {
    const char* what;
    const char* text;
    Vec2 box;
    bool wrap, best_fit;
    bool outside;
  } cases[] = {
      {"fits", "ABCD", {60, 30}, false, false, false},
      {"too wide", "ABCDEFGHIJ", {60, 30}, false, false, true},
      {"shrunk to the box", "ABCDEFGHIJ", {60, 30}, false, true, false},
      {"wrapped taller than the box", "ABCD EFGH IJKL", {45, 30}, true, false, true},
      {"wrapped and shrunk", "ABCD EFGH IJKL", {45, 30}, true, true, false},
  };
  for (const auto& c : cases) {
    Scenes().Reset();
    scene_ = Scenes().LoadBuilt("test", 0, nullptr, false);
    Text* t = Label(Panel(), c.text, 20, c.box);
    t->SetWrap(c.wrap);
    t->SetBestFit(c.best_fit, 4);
    const auto found = Problems();
    ASSERT_EQ(found.size(), c.outside ? 1u : 0u) << c.what;
    if (c.outside) {
      EXPECT_EQ(found[0].image, nullptr) << c.what;
      EXPECT_EQ(found[0].text, &t->GetNode()) << c.what;
    }
  }
}

TEST_F(TextFitTest, ATextOverAnIconBesideItIsFoundButNotOneOnItsPlateStruckThroughOrMaskedAway) {
  Node* panel = Panel();
  // "Free" (40 wide) centred in a wide button box, with the play icon under its middle.
  Label(panel, "Free", 20, {300, 60});
  Image* icon = Icon(panel, {30, 30}, {0, 0});
  // A price beside its coin, clear of it; a title on its own plate.
  Label(panel, "99", 20, {100, 30}, {0, 200});
  Icon(panel, {30, 30}, {-60, 200});
  Label(panel, "Title", 20, {100, 30}, {0, -200});
  Icon(panel, {200, 60}, {0, -200});
  // An old price struck through by a thin line across it.
  Label(panel, "$19.99", 20, {100, 30}, {0, 100});
  Icon(panel, {80, 4}, {0, 100});
  const auto found = Problems();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].image, &icon->GetNode());

  // Scrolled out of a list's mask, the same collision is not on screen.
  Node* view = ui::MakeNode(panel, "View", {0.5f, 0.5f}, {100, 100});
  view->Rect()->SetAnchoredPosition({0, 400});
  view->AddComponent<Mask>();
  Node* row = ui::MakeNode(view, "Row", {0.5f, 0.5f}, {300, 60});
  row->Rect()->SetAnchoredPosition({0, 300});
  Label(row, "Free", 20, {300, 60});
  Icon(row, {30, 30}, {0, 0});
  EXPECT_EQ(Problems().size(), 1u);
}

}  // namespace
}  // namespace pf
