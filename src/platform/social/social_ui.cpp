/*
 * Builds the common parts of the social dialogs from engine UI nodes. MakeDialog comes first,
 * since the panel node it returns is the parent that the other pieces are laid out in. Positions
 * count from the parent's centre with y growing downward, so a negative y lies above the middle.
 * Labels, their texts and text buttons are delegated to stand_in_layout.
 */
#include "platform/social/social_ui.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf::social_ui {
namespace {
constexpr Vec2 kCloseSize{88, 88};
constexpr float kCloseInset = 18;
constexpr float kSignSize = 64;
}  // namespace

Node* MakeDialog(Node& window, int sorting_order, Vec2 size) {
  stand_in_layout::MakeCanvas(window, sorting_order);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* dim = bg->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.8f});
  dim->SetRaycastTarget(true);
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, size);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  return &panel->GetNode();
}

Button* MakeCloseButton(Node* panel, Vec2 panel_size) {
  Button* b = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", kCloseSize);
  // Half the panel less half the button less the inset: on a 600 by 800 panel the button's centre
  // lands at (238, -338), 18 px in from both edges.
  b->GetNode().Rect()->SetAnchoredPosition(
      {panel_size.x / 2 - kCloseSize.x / 2 - kCloseInset, -panel_size.y / 2 + kCloseSize.y / 2 + kCloseInset});
  return b;
}

Node* MakePicture(Node* parent, const std::string& name, const std::string& file, Vec2 position, Vec2 size) {
  Image* img = ui::MakeImage(parent, name, std::string(kArt) + file, {0.5f, 0.5f}, size);
  img->SetRaycastTarget(false);
  img->GetNode().Rect()->SetAnchoredPosition(position);
  return &img->GetNode();
}

Button* MakeSignButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& sign,
                       Vec2 position, Vec2 size) {
  Button* b = stand_in_layout::MakeTextButton(parent, name, sprite, "", position, size);
  // At a width of 400 the sign is centred at -140 and spans -172 to -108; the label below gets
  // width 264 around 44, so it spans -88 to 176 and the two never overlap. Changing the sign size
  // or the 28 moves only one side unless the label numbers follow.
  const float signX = -size.x / 2 + kSignSize / 2 + 28;
  MakePicture(&b->GetNode(), "ImageSign", sign, {signX, -4}, {kSignSize, kSignSize});
  if (Node* label = b->GetNode().FindChild("Text")) {
    label->Rect()->SetSizeDelta({size.x - kSignSize - 72, size.y - 24});
    label->Rect()->SetAnchoredPosition({kSignSize / 2 + 12, -4});
  }
  return b;
}

Text* Label(Button* button) { return stand_in_layout::ButtonLabel(button); }

void Apply(Text* label, const char* key) { stand_in_layout::ApplyText(label, key); }

void PlayClick() { AudioManager::Instance().PlaySound(kClickSound); }

}  // namespace pf::social_ui
