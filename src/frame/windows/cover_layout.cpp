/*
 * Builds and drives the parts that the full-screen covers share. MakeWindowCanvas, MakeGroup and
 * MakeLabel create the nodes once; the windows later find them again by name, so the names given
 * here matter. CoverScale, ShowRandomPicture and ApplyText then work on those nodes each time a
 * cover needs them. Nothing is kept between calls.
 */
#include "frame/windows/cover_layout.hpp"

#include <algorithm>

#include "frame/app_random.hpp"
#include "frame/localization/localization_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace pf::cover_layout {
namespace {
constexpr Vec2 kDesign{Canvas::kDesignWidth, Canvas::kDesignHeight};
constexpr float kPictureSize = 480;
constexpr float kLabelSize = 44;
constexpr float kLabelFromBottom = 200;

// Anchors on opposite corners with a zero size delta make the node follow its parent's size.
RectTransform& Fill(Node& node) {
  auto* r = node.GetOrAddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  return *r;
}
}  // namespace

void MakeWindowCanvas(Node& window, int sorting_order) {
  auto* canvas = window.GetOrAddComponent<Canvas>();
  canvas->SetSortingOrder(sorting_order);
  canvas->FitToScreen();
}

// The label field of the result stays null, since the label is made separately by MakeLabel.
CoverGroup MakeGroup(Node& parent, const std::string& name, const std::string& background,
                     const std::vector<std::string>& pictures) {
  CoverGroup g;
  g.group = parent.AddChild(name);
  // A design-sized group centred in the window; CoverScale scales it over the whole screen.
  auto* r = g.group->AddComponent<RectTransform>();
  r->SetAnchor({0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta(kDesign);
  g.fade = g.group->AddComponent<CanvasGroup>();
  Node* bg = g.group->AddChild("Background");
  Fill(*bg);
  auto* image = bg->AddComponent<Image>();
  image->SetSprite(background);
  image->SetRaycastTarget(true);  // the cover swallows taps
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Names count from 1 (Picture1, Picture2); the windows collect their pictures by the prefix
    // "Picture".
    Node* p = g.group->AddChild("Picture" + std::to_string(i + 1));
    auto* pr = p->AddComponent<RectTransform>();
    // Slightly above the middle: 0.45 * 1280 = 576, which is 64 units over the centre.
    pr->SetAnchor({0.5f, 0.45f});
    pr->SetPivot({0.5f, 0.5f});
    pr->SetSizeDelta({kPictureSize, kPictureSize});
    p->AddComponent<Image>()->SetSprite(pictures[i]);
    p->SetActive(false);
    g.pictures.push_back(p);
  }
  return g;
}

Text* MakeLabel(Node& parent, const std::string& name, const std::string& template_text) {
  Node* n = parent.AddChild(name);
  auto* r = n->AddComponent<RectTransform>();
  r->SetAnchors({0, 1}, {1, 1});
  r->SetPivot({0.5f, 1});
  r->SetSizeDelta({0, 80});
  // The pivot is the label's lower edge, so in a parent 1280 high the 80-unit box spans 1000 to
  // 1080.
  r->SetAnchoredPosition({0, -kLabelFromBottom});
  auto* t = n->AddComponent<Text>();
  t->SetText(template_text);
  t->SetFontSize(kLabelSize);
  t->SetOutline(true, Color::FromHex(0x1c2b5aff), 3);
  t->SetLanguage("en");
  return t;
}

float CoverScale(const Node& window) {
  RectTransform* r = window.Rect();
  Vec2 size = r ? r->Size() : kDesign;
  // The larger ratio leaves no bare edge and lets the other axis overflow: 900 by 1280 gives
  // max(1.25, 1) = 1.25, so the design becomes 900 by 1600.
  return std::max(size.x / kDesign.x, size.y / kDesign.y);
}

void ShowRandomPicture(std::vector<Node*>& pictures) {
  if (pictures.empty()) return;
  int chosen = AppRandomBelow(static_cast<int>(pictures.size()));
  // Sets every picture, not just the chosen one, so the one from an earlier showing is hidden.
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(static_cast<int>(i) == chosen);
}

void ApplyText(Text& label, const char* key) {
  auto& loc = LocalizationManager::Instance();
  auto entry = loc.GetText(key);
  // A key without an entry leaves text, font and weight as they were, so the template text stays
  // readable.
  if (!entry) return;
  label.SetText(entry->text);
  label.SetLanguage(entry->font);
  label.SetBold(loc.IsNotEnglish() == 1);
}

}  // namespace pf::cover_layout
