#include "engine/ui/text_fit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace pf {
namespace {

// Antialiased edges and rounding: overlaps up to this many pixels are not seen.
constexpr float kSlack = 2;
// A line's glyphs fill about the middle of its em: capitals and digits leave this part of it
// empty above and below. Pictures leave a margin of this part of their box see-through (round
// icons, outlines' soft edges).
constexpr float kEmBlank = 0.15f;
constexpr float kPictureMargin = 0.1f;

RectF Inset(const RectF& r, float dx, float dy) { return {r.x + dx, r.y + dy, std::max(0.f, r.w - 2 * dx), std::max(0.f, r.h - 2 * dy)}; }

RectF Intersect(const RectF& a, const RectF& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Covers(const RectF& outer, const RectF& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// A thin line across the whole text (a struck-out old price) is part of how the text looks.
bool StrikesThrough(const RectF& pic, const RectF& glyphs) {
  return pic.h <= glyphs.h * 0.75f && pic.x <= glyphs.x + kSlack && pic.x + pic.w >= glyphs.x + glyphs.w - kSlack;
}

// The alpha the canvas groups above (and on) the node multiply in.
float GroupAlpha(const Node& node) {
  float alpha = 1;
  for (const Node* n = &node; n; n = n->Parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
      alpha *= g->Alpha();
      if (g->IgnoreParentGroups()) break;
    }
  return alpha;
}

// The part of the screen the masks above the node let through.
RectF VisibleArea(const Node& node, RectF area) {
  for (const Node* n = node.Parent(); n; n = n->Parent())
    if (auto* m = n->GetComponent<Mask>(); m && m->IsActiveAndEnabled() && n->Rect())
      area = Intersect(area, n->Rect()->ScreenBounds());
  return area;
}

const Image* ShownImage(const Node& n) {
  if (!n.ActiveInHierarchy() || !n.Rect()) return nullptr;
  auto* img = n.GetComponent<Image>();
  if (!img || !img->IsActiveAndEnabled() || img->ActiveSprite().empty()) return nullptr;
  if (img->Fill() != FillMethod::None && img->FillAmount() <= 0) return nullptr;
  if (img->Alpha() * GroupAlpha(n) < 0.05f) return nullptr;
  return img;
}

// A picture's place on screen. A turned picture (a wheel's prizes) is taken at its own size
// around its centre: the box around the turned square is mostly its see-through corners.
RectF PictureBounds(const Node& n) {
  const RectF aabb = n.Rect()->ScreenBounds();
  const Affine m = n.WorldMatrix();
  if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) return aabb;
  const RectF local = n.Rect()->LocalRect();
  const float w = local.w * std::sqrt(m.a * m.a + m.b * m.b), h = local.h * std::sqrt(m.c * m.c + m.d * m.d);
  return {aabb.x + (aabb.w - w) / 2, aabb.y + (aabb.h - h) / 2, w, h};
}

// Where the renderer puts the text's lines inside `box`, leading trimmed.
RectF InkRect(const Text& text, const RectF& box, const TextMeasurer::Fit& fit) {
  const int align = static_cast<int>(text.Align());
  const int col = align % 3, row = align / 3;
  const float leading = std::round(fit.pixel_size * 1.2f) - static_cast<float>(fit.pixel_size);
  const float w = fit.size.x, h = fit.size.y;
  const float left = box.x + (col == 0 ? 0 : col == 1 ? (box.w - w) / 2 : box.w - w);
  const float top = box.y + (row == 0 ? 0 : row == 1 ? (box.h - h) / 2 : box.h - h);
  return {left, top + leading / 2, w, std::max(0.f, h - leading)};
}

void Check(const Node& node, const RectF& screen, std::vector<TextFitProblem>& out) {
  if (!node.ActiveInHierarchy()) return;
  auto* text = node.GetComponent<Text>();
  if (text && text->IsActiveAndEnabled() && !text->GetText().empty() && node.Rect() &&
      text->Alpha() * GroupAlpha(node) >= 0.05f) {
    const Affine m = node.WorldMatrix();
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const RectF box = node.Rect()->ScreenBounds();
    const RectF seen = VisibleArea(node, screen);
    if (scale > 0 && Intersect(box, seen).w > 0 && Intersect(box, seen).h > 0) {
      const TextMeasurer::Fit fit = text->FitIn(scale, box.w, box.h);
      const RectF ink = InkRect(*text, box, fit);
      const RectF glyphs = Inset(ink, 0, fit.pixel_size * kEmBlank);
      if (!Covers(box, glyphs)) out.push_back({&node, nullptr, box, ink});
      // The pictures beside the text: its siblings' and those of the bare boxes holding it, up to
      // the plate it is drawn on.
      for (const Node* at = &node; at->Parent(); at = at->Parent()) {
        const auto& siblings = at->Parent()->Children();
        // A badge the text sits on hides what is drawn before it (the icon the badge is pinned to).
        std::size_t first = 0;
        for (std::size_t k = 0; k < siblings.size(); ++k)
          if (siblings[k].get() != at && ShownImage(*siblings[k]) && Covers(PictureBounds(*siblings[k]), ink)) first = k;
        for (std::size_t k = first; k < siblings.size(); ++k) {
          const auto& sibling = siblings[k];
          if (sibling.get() == at || !ShownImage(*sibling)) continue;
          const RectF pic = PictureBounds(*sibling);
          const RectF drawn = Inset(pic, pic.w * kPictureMargin, pic.h * kPictureMargin);
          const RectF both = Intersect(Intersect(glyphs, drawn), seen);
          if (both.w > kSlack && both.h > kSlack && !Covers(pic, ink) && !StrikesThrough(pic, glyphs))
            out.push_back({&node, sibling.get(), box, ink});
        }
        if (at->Parent()->GetComponent<Graphic>()) break;
      }
    }
  }
  for (const auto& child : node.Children()) Check(*child, screen, out);
}

}  // namespace

std::vector<TextFitProblem> FindTextFitProblems(const Node& root, const RectF& screen) {
  std::vector<TextFitProblem> out;
  Check(root, screen, out);
  return out;
}

}  // namespace pf
