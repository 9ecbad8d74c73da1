/*
 * Supplies the widgets and text helpers that the editor panels are built from. The makers give
 * nodes predictable names, and the finders and caption setters rely on those names later. Captions
 * may be written as localisation keys at build time; LocaliseCaptions then collects them and swaps
 * in the translated text, now and after each language change.
 */
#include "editor/editor_panels_ui.hpp"

#include <memory>
#include <vector>

#include "engine/log.hpp"
#include "engine/number_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "editor/level_editor_scene.hpp"

namespace pf::editor_ui {

Node* Frame(Node& window, int sortingOrder, Vec2 size, Vec2 anchor) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", anchor, size);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);  // taps on the panel never paint the grid under it
  return &panel->GetNode();
}

Text* Label(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, const std::string& text,
            Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  Text* t = ui::MakeText(n, name + "Label", text, fontSize, colour);
  // The font may shrink to half its size, so a 40 point title goes no lower than 20.
  t->SetBestFit(true, fontSize / 2);  // a longer translation shrinks into the box
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

Button* TextButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, const std::string& caption,
                   const char* sprite) {
  Button* b = ui::MakeButton(parent, name, sprite, size, anchor);
  b->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  // The caption size follows the button height: a button 100 high gets 42 point text, which best
  // fit may reduce to 12.
  Text* t = ui::MakeText(&b->GetNode(), "Text", caption, size.y * 0.42f);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 2);
  t->SetBestFit(true, 12);
  t->SetLanguage("en");
  return b;
}

Image* Icon(Node* parent, const std::string& name, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, "", anchor, size);
  i->SetRaycastTarget(false);
  i->GetNode().SetActive(false);  // shown once it has a picture
  return i;
}

// An empty sprite name hides the node, and a later non-empty one shows it again, so callers need
// not touch the active flag.
void SetIcon(Image* icon, const std::string& sprite) {
  if (!icon) return;
  icon->SetSprite(sprite);
  icon->GetNode().SetActive(!sprite.empty());
}

Text* FindText(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name + "Label");
  return n ? n->GetComponent<Text>() : nullptr;
}

void SetCaption(Button* button, const std::string& text) {
  if (!button) return;
  if (Node* t = button->GetNode().FindChild("Text"))
    if (auto* label = t->GetComponent<Text>()) label->SetText(text);
}

// The lookup only tests whether the key exists; ApplyText does the actual work. A missing key
// stays visible as its own name.
void ApplyKey(Text* label, const char* key) {
  if (!label) return;
  if (LocalizationManager::Instance().GetText(key)) cover_layout::ApplyText(*label, key);
  else label->SetText(key);
}

void LocaliseCaptions(Component& window) {
  std::vector<Text*> texts;
  window.GetNode().GetComponentsInChildren(texts, true);
  auto keyed = std::make_shared<std::vector<std::pair<Text*, std::string>>>();
  // The key is read from the label's present text, so this must run before anything replaces it:
  // "EditorTarget" is collected, a caption without the "Editor" prefix is left alone.
  for (Text* t : texts)
    if (t->GetText().rfind("Editor", 0) == 0) keyed->emplace_back(t, t->GetText());
  // The copies of this callback share one list, which keeps the keys after the labels show
  // translations. It holds plain Text pointers, so a collected label must live as long as the
  // connection.
  auto apply = [keyed] {
    for (auto& [t, key] : *keyed) ApplyKey(t, key.c_str());
  };
  apply();
  LocalizationManager::Instance().LanguageChanged.Connect(window, apply);
}

void Tip(const std::string& text) {
  // With an editor scene the message goes to that scene alone; the log line and info tip below
  // serve the case without one.
  if (LevelEditorScene* scene = LevelEditorScene::Instance()) {
    scene->ShowTip(text);
    return;
  }
  Log::Info("editor: " + text);
  ShowInfoTip(text);
}

bool ParseField(const std::string& text, int& value, int empty) {
  if (text.empty()) {
    value = empty;
    return true;
  }
  return ParseNumber(text, value);
}

}  // namespace pf::editor_ui
