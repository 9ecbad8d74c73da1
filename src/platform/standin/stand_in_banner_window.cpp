/*
 * Builds and shows a strip along the bottom edge with a badge at its left and a label in its
 * middle. Fill makes the nodes, Awake finds the strip and the label by name, and OnEnable places
 * the strip and writes the text. Opening and hiding are left to the code that owns the window.
 */
#include "platform/standin/stand_in_banner_window.hpp"

#include "frame/localization/localization_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
constexpr float kBadgeSize = 80;
constexpr float kBadgeFromLeft = 64;
}  // namespace

void StandInBannerWindow::Fill(Node& window) {
  stand_in_layout::MakeCanvas(window, kSortingOrder);
  Node* strip = window.AddChild("Strip");
  auto* r = strip->AddComponent<RectTransform>();
  // Anchored to both bottom corners with the pivot on its lower edge, the strip follows the canvas
  // width; the 0 in the size delta adds nothing to that width, and only the height is fixed.
  r->SetAnchors({0, 1}, {1, 1});
  r->SetPivot({0.5f, 1});
  r->SetSizeDelta({0, kBannerHeight});
  auto* image = strip->AddComponent<Image>();
  image->SetSprite("art/platform/banner_strip.svg");
  image->SetSlice({24, 24, 24, 24});
  Image* badge = ui::MakeImage(strip, "ImageBadge", "art/platform/advert_badge.svg", {0, 0.5f}, {kBadgeSize, kBadgeSize});
  badge->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  badge->GetNode().Rect()->SetAnchoredPosition({kBadgeFromLeft, 0});
  stand_in_layout::MakeLabel(strip, "TextAdvert", "Advert", 40, {0, 0}, {420, 72}, true);
  window.AddComponent<StandInBannerWindow>();
}

void StandInBannerWindow::Awake() {
  mStrip = GetNode().FindChild("Strip");
  if (Node* t = GetNode().FindDeep("TextAdvert")) mTextAdvert = t->GetComponent<Text>();
}

void StandInBannerWindow::Start() {
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void StandInBannerWindow::OnEnable() {
  WindowBase::OnEnable();
  // The strip sits above the bottom safe-area margin, as the SDK places its banner.
  if (mStrip)
    if (auto* canvas = GetNode().GetComponent<Canvas>())
      mStrip->Rect()->SetAnchoredPosition({0, -canvas->SafeInsets().bottom});
  RefreshTexts();
}

void StandInBannerWindow::RefreshTexts() { stand_in_layout::ApplyText(mTextAdvert, "StandInAdvert"); }

}  // namespace pf
