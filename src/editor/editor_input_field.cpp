#include "editor/editor_input_field.hpp"

#include <cstring>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {
constexpr const char* kKeySound = "sound_tap";
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
constexpr float kKey = 96;
constexpr float kGap = 10;
constexpr size_t kMaxTyped = 12;  // longer than any id, count or weight the editor takes
}  // namespace

EditorInputField* EditorInputField::editing_ = nullptr;

EditorInputField* EditorInputField::Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size) {
  Button* b = ui::MakeButton(parent, name, "art/app/editor_panels/field.svg", size, anchor);
  b->GetNode().GetComponent<Image>()->SetSlice({12, 12, 12, 12});
  Text* t = ui::MakeText(&b->GetNode(), "Text", "", size.y * 0.55f, kDark);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return b->GetNode().AddComponent<EditorInputField>();
}

void EditorInputField::Awake() {
  if (Node* n = GetNode().FindChild("Text")) text_ = n->GetComponent<Text>();
  if (auto* b = GetNode().GetComponent<Button>())
    b->OnClick([this] {
      AudioManager::Instance().PlaySound(kKeySound);
      const std::string current = GetText();
      editing_ = this;
      PanelHelper::Instance().OpenWindow(EditorKeypadWindow::kType, [current](Node* w) {
        if (auto* pad = w ? w->GetComponent<EditorKeypadWindow>() : nullptr) pad->Begin(current);
      });
    });
}

EditorInputField::~EditorInputField() {
  if (editing_ == this) editing_ = nullptr;
}

const std::string& EditorInputField::GetText() const { return text_ ? text_->GetText() : empty_; }

void EditorInputField::SetText(std::string text) {
  if (text_) text_->SetText(std::move(text));
}

void EditorInputField::EndEdit(const std::string& text) {
  SetText(text);
  if (endEdit_) endEdit_(text);
}

void EditorKeypadWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* shade = bg->AddComponent<Image>();
  shade->SetColor({0, 0, 0, 0.35f});
  shade->SetRaycastTarget(true);  // the panels under the pad take no taps while it is up
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {460, 640});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();
  Image* field = ui::MakeImage(ui, "Input", "art/app/editor_panels/field.svg", {0.5f, 0.1f}, {380, 72});
  field->SetSlice({12, 12, 12, 12});
  Text* input = ui::MakeText(&field->GetNode(), "TextInput", "", 44, kDark);
  input->SetRaycastTarget(false);
  input->SetLanguage("en");
  Node* keys = ui::MakeNode(ui, "Keys", {0.5f, 0.55f}, {3 * kKey + 2 * kGap, 5 * kKey + 4 * kGap});
  auto key = [&](const std::string& name, const std::string& caption, int col, int row, const char* sprite) {
    Button* b = ui::MakeButton(keys, name, sprite, {kKey, kKey}, {0, 1});
    b->GetNode().Rect()->SetPivot({0, 1});
    b->GetNode().Rect()->SetAnchoredPosition({col * (kKey + kGap), -row * (kKey + kGap)});
    b->GetNode().GetComponent<Image>()->SetSlice({30, 30, 30, 30});
    Text* t = ui::MakeText(&b->GetNode(), "Text", caption, 44, kDark);
    t->SetRaycastTarget(false);
    t->SetLanguage("en");
  };
  const char* keysText = kKeys;
  for (int i = 0; i < 12; ++i) {
    const std::string c(1, keysText[i]);
    key("Key_" + c, c, i % 3, i / 3, "art/ui/button_grey.svg");
  }
  key("Key_Delete", "<", 0, 4, "art/ui/button_red.svg");
  Node* ok = ui::MakeNode(keys, "OkSlot", {0, 1}, {2 * kKey + kGap, kKey});
  ok->Rect()->SetPivot({0, 1});
  ok->Rect()->SetAnchoredPosition({kKey + kGap, -4 * (kKey + kGap)});
  Button* okButton = ui::MakeButton(ok, "ButtonOK", "art/ui/button_green.svg", {2 * kKey + kGap, kKey});
  okButton->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Text* okText = ui::MakeText(&okButton->GetNode(), "Text", "OK", 44);
  okText->SetRaycastTarget(false);
  okText->SetOutline(true, kDark, 3);
  okText->SetLanguage("en");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.95f, 0.04f});
  window.AddComponent<EditorKeypadWindow>();
}

void EditorKeypadWindow::Awake() {
  Node& w = GetNode();
  if (Node* n = w.FindDeep("TextInput")) mTextInput = n->GetComponent<Text>();
  for (const char* c = kKeys; *c; ++c)
    if (Node* n = w.FindDeep(std::string("Key_") + *c)) {
      const char typed = *c;
      n->GetComponent<Button>()->OnClick([this, typed] { Type(typed); });
    }
  if (Node* n = w.FindDeep("Key_Delete")) n->GetComponent<Button>()->OnClick([this] { Delete(); });
  if (Node* n = w.FindDeep("ButtonOK")) n->GetComponent<Button>()->OnClick([this] { Ok_Click(); });
  if (Node* n = w.FindDeep("ButtonClose")) n->GetComponent<Button>()->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void EditorKeypadWindow::Begin(const std::string& text) {
  typed_ = text;
  Show();
}

void EditorKeypadWindow::Show() {
  if (mTextInput) mTextInput->SetText(typed_);
}

void EditorKeypadWindow::Type(char key) {
  AudioManager::Instance().PlaySound(kKeySound);
  if (typed_.size() >= kMaxTyped || !std::strchr(kKeys, key)) return;
  typed_ += key;
  Show();
}

void EditorKeypadWindow::Delete() {
  AudioManager::Instance().PlaySound(kKeySound);
  if (!typed_.empty()) typed_.pop_back();
  Show();
}

void EditorKeypadWindow::Ok_Click() {
  EditorInputField* field = EditorInputField::Editing();
  const std::string text = typed_;
  // Hidden first: the field's handler may open a tip, which must land on top.
  PanelHelper::Instance().HideWindow(kType);
  if (field) field->EndEdit(text);
}

void EditorKeypadWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kKeySound);
  PanelHelper::Instance().HideWindow(kType);
}

}  // namespace pf
