/*
 * Supplies the building blocks, text handling and button sound of the overlays. The Make functions
 * create named nodes, and those names are what windows and ButtonLabel later search for, so
 * renaming one breaks the lookups. Labels start with the English text given to them, and ApplyText
 * later replaces it with the localized one. Positions are offsets from the parent's centre, with y
 * growing downward.
 */
#include "platform/standin/stand_in_layout.hpp"

#include <cmath>

#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/platform_bridge.hpp"

namespace pf::stand_in_layout {
namespace {
constexpr float kButtonFontSize = 36;
// Outline 3 px per 32 px of size, as the number style asks.
constexpr float kOutlinePerPixel = 3.f / 32.f;
}  // namespace

// The cast yields null both for a device of another type and for no device at all, so callers test
// a single case.
DesktopDevice* Desktop() { return dynamic_cast<DesktopDevice*>(Platform().Device()); }

void MakeCanvas(Node& window, int sorting_order) { cover_layout::MakeWindowCanvas(window, sorting_order); }

Image* MakeBackdrop(Node& window, const std::string& sprite) {
  Node* n = ui::MakeStretched(&window, "Backdrop");
  auto* image = n->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(true);
  return image;
}

Image* MakeSheet(Node& window, int sorting_order, Vec2 size) {
  MakeCanvas(window, sorting_order);
  Image* dim = MakeBackdrop(window, "");
  dim->SetColor({0, 0, 0, 0.8f});
  // Renamed from "Backdrop" because dialogs look it up as "Background" to animate it together with
  // the panel.
  dim->GetNode().SetName("Background");
  Image* panel = ui::MakeImage(&window, "Panel", "art/ui/panel_frame.svg", {0.5f, 0.5f}, size);
  panel->SetSlice({56, 56, 56, 56});
  return panel;
}

Text* MakeLabel(Node* parent, const std::string& name, const std::string& english, float font_size, Vec2 position,
                Vec2 size, bool on_dark) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0.5f}, size);
  n->Rect()->SetAnchoredPosition(position);
  auto* t = n->AddComponent<Text>();
  t->SetText(english);
  t->SetFontSize(font_size);
  t->SetAlign(TextAlign::Center);
  t->SetBestFit(true, font_size / 2);
  t->SetLanguage("en");
  // Labels take no taps; otherwise a label on a button would catch those meant for the button.
  t->SetRaycastTarget(false);
  if (on_dark) {
    t->SetColor({1, 1, 1, 1});
    t->SetOutline(true, kInk, font_size * kOutlinePerPixel);
  } else {
    t->SetColor(kInk);
  }
  return t;
}

Button* MakeTextButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& english,
                       Vec2 position, Vec2 size) {
  Button* b = ui::MakeButton(parent, name, sprite, size);
  b->GetNode().Rect()->SetAnchoredPosition(position);
  b->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  // The label is 24 px smaller than the button each way and sits 4 px above its centre: a 250 by
  // 100 button gets a 226 by 76 label.
  MakeLabel(&b->GetNode(), "Text", english, kButtonFontSize, {0, -4}, {size.x - 24, size.y - 24}, true);
  return b;
}

Image* MakeProgressBar(Node& window, Vec2 position, Vec2 size) {
  Image* frame = ui::MakeImage(&window, "ImageProgressFrame", "art/ui/progress_frame.svg", {0.5f, 0.5f}, size);
  frame->GetNode().Rect()->SetAnchoredPosition(position);
  frame->SetSlice({20, 20, 20, 20});
  // The fill is a child of the frame, so it moves with it, and a window has to search deep to find
  // it.
  Image* fill = ui::MakeImage(&frame->GetNode(), "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, size);
  fill->SetFill(FillMethod::Horizontal);
  return fill;
}

Text* ButtonLabel(Button* button) {
  // Null is passed through, so ButtonLabel and ApplyText can be chained on a button that was never
  // found.
  if (!button) return nullptr;
  Node* label = button->GetNode().FindChild("Text");
  return label ? label->GetComponent<Text>() : nullptr;
}

void ApplyText(Text* label, const char* key, const std::string& arg) {
  if (!label) return;
  auto& loc = LocalizationManager::Instance();
  auto entry = loc.GetTextWith(key, arg);
  // With no entry the label keeps its current text, font and weight together, rather than a mix of
  // old and new.
  if (!entry) return;
  label->SetText(std::move(entry->text));
  label->SetLanguage(entry->font);
  label->SetBold(loc.IsNotEnglish() == 1);
}

// Rounding up keeps 1 on show until the time is really over: 2.01 gives 3, 0.4 gives 1, and 0 or
// less gives 0.
int SecondsShown(double remaining) { return remaining <= 0 ? 0 : static_cast<int>(std::ceil(remaining)); }

void PlayButtonSound() { AudioManager::Instance().PlaySound(kButtonSound); }

}  // namespace pf::stand_in_layout
