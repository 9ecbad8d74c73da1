/*
 * Supplies the shared parts of the small editor panels: frames, labels, buttons, number fields and
 * captions that follow the language. A caption's text key is stored in a CaptionKey component on
 * the same node as its Text. ApplyCaptions walks those components to set the texts, and
 * KeepCaptions runs it once and again after each language change.
 */
#include "editor/editor_guide_ui.hpp"

#include <vector>

#include "editor/level_editor_scene.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "player/saved_values.hpp"

namespace pf::guide_ui {
namespace {


// The key a caption shows, kept beside the caption so a language change can re-apply it.
struct CaptionKey : Component {
  // A key of the localization table, not the text shown.
  std::string key;
};

}  // namespace

// The editor panels place each part by its centre: the anchor is where the centre goes.
static void CentrePivot(Node* n) { n->Rect()->SetPivot({0.5f, 0.5f}); }

// `dim` is the opacity of the black back, from 0 for clear to 1 for solid. The back is stretched
// over the whole window and takes the pointer hits that miss the panel.
Node* WindowFrame(Node& window, int sortingOrder, Vec2 size, float dim) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* back = bg->AddComponent<Image>();
  back->SetColor({0, 0, 0, dim});
  back->SetRaycastTarget(true);
  return Panel(&window, "UI", {0.5f, 0.5f}, size);
}

void KeepCaptions(Component& window) {
  Node& root = window.GetNode();
  ApplyCaptions(root);
  // The lambda holds the root by reference, so the root node has to live as long as this
  // connection.
  LocalizationManager::Instance().LanguageChanged.Connect(window, [&root] { ApplyCaptions(root); });
}

int EditedLevelId() {
  auto* scene = LevelEditorScene::Instance();
  return scene ? scene->Info().levelId : 1;
}

Node* Panel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size) {
  Image* panel = ui::MakeImage(parent, name, "art/ui/panel_frame.svg", anchor, size);
  CentrePivot(&panel->GetNode());
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);  // taps on the panel go nowhere below it
  return &panel->GetNode();
}

Text* Label(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  CentrePivot(n);
  Text* t = ui::MakeText(n, name + "Label", "", fontSize, colour);
  t->SetRaycastTarget(false);
  // A default only: a label in another language sets its own afterwards, as EditorGuideText does
  // for the language names.
  t->SetLanguage("en");
  t->SetBestFit(true, 12);
  return t;
}

Text* CaptionLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize,
                   const std::string& captionKey) {
  Text* t = Label(parent, name, anchor, size, fontSize);
  // The raw key stands in as the text until ApplyCaptions runs.
  t->SetText(captionKey);
  t->GetNode().AddComponent<CaptionKey>()->key = captionKey;
  return t;
}

Button* TextButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, const char* sprite,
                   const std::string& captionKey) {
  Button* b = ui::MakeButton(parent, name, sprite, size, anchor);
  CentrePivot(&b->GetNode());
  b->GetNode().GetComponent<Image>()->SetSlice({40, 36, 40, 44});
  Text* t = ui::MakeText(&b->GetNode(), "Text", captionKey, 30);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  t->SetBestFit(true, 12);
  // The key sits on the text's node and not on the button's, because ApplyCaptions looks for the
  // Text beside the key.
  t->GetNode().AddComponent<CaptionKey>()->key = captionKey;
  return b;
}

EditorInputField* Field(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize) {
  EditorInputField* field = EditorInputField::Make(parent, name, anchor, size, fontSize);
  CentrePivot(&field->GetNode());
  return field;
}

// Gives null when the node is missing or has no input field, so callers check before use.
EditorInputField* FindField(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<EditorInputField>() : nullptr;
}

Text* FindLabel(Node& root, const std::string& name) {
  // Label puts its text on a child with the suffix, so looking for "TextTitle" searches for
  // "TextTitleLabel".
  Node* n = root.FindDeep(name + "Label");
  return n ? n->GetComponent<Text>() : nullptr;
}

// Texts without a CaptionKey are left alone, which keeps typed values and fixed labels such as "X"
// unchanged.
void ApplyCaptions(Node& root) {
  std::vector<CaptionKey*> keys;
  root.GetComponentsInChildren(keys, true);
  for (CaptionKey* k : keys)
    if (auto* t = k->GetNode().GetComponent<Text>()) cover_layout::ApplyText(*t, k->key.c_str());
}

void PlayClick() { AudioManager::Instance().PlaySound(kClickSound); }

std::optional<int> ReadWholeNumber(std::string_view text, int emptyAs) {
  // Only a text of no characters counts as empty; a single space goes to the parser.
  if (text.empty()) return emptyAs;
  return ParseWholeInt(text);
}

}  // namespace pf::guide_ui
