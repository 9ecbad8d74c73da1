/*
 * Small stateless helpers for the pet screens, built on the sound, text and dialog services. Those
 * that change an existing node, label or button accept null and do nothing, so callers can pass
 * the result of a search unchecked.
 */
#include "pets/screens/pet_screen_kit.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf::pet_screen {

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Show(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Key(Text* label, const char* key) {
  if (label) cover_layout::ApplyText(*label, key);
}

void Number(Text* label, int value) {
  if (!label) return;
  label->SetText(std::to_string(value));
  dialog_kit::ApplyLanguageStyle(label);
}

void TipKey(const char* key) {
  if (auto text = LocalizationManager::Instance().GetText(key)) ShowInfoTip(text->text);
}

// Works once per button: after the rename the child is no longer called "Text", so another call
// returns null unless a second such child exists.
Text* RenameLabel(Button* button, const char* name) {
  if (!button) return nullptr;
  Node* t = button->GetNode().FindChild("Text");
  if (!t) return nullptr;
  t->SetName(name);
  return t->GetComponent<Text>();
}

// Sizes follow the button's height: at 60 high the label moves 18 to the right and the coin is 36
// square, centred at a fifth of the width. The coin is no raycast target, so taps on it reach the
// button.
Button* PriceButton(Node* parent, const char* name, const char* labelName, Vec2 anchor, Vec2 size, const char* sprite) {
  Button* b = dialog_kit::TextButton(parent, name, anchor, size, sprite);
  Text* label = RenameLabel(b, labelName);
  if (label && label->GetNode().Rect()) {
    label->GetNode().Rect()->SetAnchoredPosition({size.y * 0.3f, 0});
  }
  ui::MakeImage(&b->GetNode(), "Coin", "art/ui/coin.svg", {0.2f, 0.5f}, {size.y * 0.6f, size.y * 0.6f})->SetRaycastTarget(false);
  return b;
}

// Any other kind gives an empty path, so a new care item needs its own case here.
std::string CareSprite(ItemKind kind) {
  switch (kind) {
    case ItemKind::petHappy_Popcorn: return "art/items/pet_happy_popcorn.svg";
    case ItemKind::petHappy_Milk: return "art/items/pet_happy_milk.svg";
    case ItemKind::petHappy_Cake: return "art/items/pet_happy_cake.svg";
    case ItemKind::petHappy_Soap: return "art/pets/screens/soap.svg";
    default: return {};
  }
}

Node* Centred(Node* node) {
  if (node && node->Rect()) node->Rect()->SetPivot({0.5f, 0.5f});
  return node;
}

}  // namespace pf::pet_screen
