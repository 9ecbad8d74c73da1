/*
 * Builds and runs the panel that edits the drop weights and the drop number of the level open in
 * the editor. Fill lays out the nodes and Awake finds them again by name, so the names used in the
 * two must match. An edit that parses is written straight into the scene's level info, and the
 * fields are then filled again from there, so they show what is stored and not what was typed.
 * Closing is delayed: Close_Click starts a countdown, and Update runs it down before it hides the
 * window and refreshes the main editor window.
 */
#include "editor/editor_drop_window.hpp"

#include "editor/editor_card_list.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_editor_window.hpp"
#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {
// Seconds between the close click and the hiding, counted in unscaled time.
constexpr float kCloseDelay = 0.1f;
constexpr Vec2 kCell{150, 150};

// Null without an editor scene; the window then shows a drop number of 0 and ignores edits.
EditorLevelInfo* EditedLevel() {
  LevelEditorScene* scene = LevelEditorScene::Instance();
  return scene ? &scene->Info() : nullptr;
}
}  // namespace

std::string EditorDropWindow::IconOf(const DropEntry& entry) {
  if (std::string icon = IconContainer::Instance().GetIcon(entry.sprite); !icon.empty()) return icon;
  return ElementIcon(entry.kind, entry.colour, entry.variant);
}

void EditorDropElement::Init(EditorDropWindow* root) {
  mRoot = root;
  if (Node* n = GetNode().FindChild("Icon")) mIcon = n->GetComponent<Image>();
  if (Node* n = GetNode().FindChild("InputField_Num")) mInputField_Num = n->GetComponent<EditorInputField>();
  if (mInputField_Num)
    mInputField_Num->OnEndEdit([this](const std::string& text) {
      AudioManager::Instance().PlaySound(editor_ui::kClickSound);
      int weight = 0;
      if (!editor_ui::ParseField(text, weight)) {
        Show(entry_);  // not a whole number: the field shows the stored weight again
        return;
      }
      // entry_ goes in by reference and the refill rewrites it through Show, so the level has to
      // be updated before the rows are.
      if (mRoot) mRoot->SetDropWeight(entry_, weight);
    });
}

void EditorDropElement::Show(const DropEntry& entry) {
  entry_ = entry;
  editor_ui::SetIcon(mIcon, EditorDropWindow::IconOf(entry));
  if (mIcon) mIcon->GetNode().SetLocalScale(1);
  if (mInputField_Num) mInputField_Num->SetText(std::to_string(entry.weight));
}

void EditorDropWindow::Fill(Node& window) {
  Node* ui = editor_ui::Frame(window, kSortingOrder, {700, 1000});
  editor_ui::Label(ui, "TextTitle", {0.3f, 0.05f}, {300, 60}, 40, "EditorDropTitle");
  editor_ui::Label(ui, "TextNum", {0.55f, 0.05f}, {140, 50}, 28, "EditorDropNumber");  // left of its field
  EditorInputField::Make(ui, "InputField_Num", {0.8f, 0.05f}, {120, 56});
  ScrollView* list = ui::MakeScrollView(ui, "ScrollView", {640, 860});
  list->SetMovement(ScrollView::Movement::Clamped);
  list->GetNode().Rect()->SetAnchoredPosition({0, 40});
  Node* content = &list->Content()->GetNode();
  auto* grid = content->GetComponent<LayoutGroup>();
  grid->SetKind(LayoutGroup::Kind::Grid);
  grid->SetCellSize(kCell);
  // Four cells of 150 with three gaps of 8 take 624, which fits the list's width of 640.
  grid->SetColumns(4);
  grid->SetSpacing(8);
  for (int i = 0; i < kRows; ++i) {
    Image* row = ui::MakeImage(content, std::to_string(i), "art/app/editor_panels/slot.svg", {0.5f, 0.5f}, kCell);
    row->SetSlice({20, 20, 20, 20});
    editor_ui::Icon(&row->GetNode(), "Icon", {0.5f, 0.36f}, {kIcon, kIcon});
    EditorInputField::Make(&row->GetNode(), "InputField_Num", {0.5f, 0.82f}, {120, 44});
    row->GetNode().AddComponent<EditorDropElement>();
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.95f, 0.03f});
  // Added last, so that the named children exist by the time Awake looks for them.
  window.AddComponent<EditorDropWindow>();
}

void EditorDropWindow::Awake() {
  Node& w = GetNode();
  mButtonClose = editor_ui::FindButton(w, "ButtonClose");
  // The rows have an InputField_Num too, so the panel's own field is looked up directly under UI
  // and not by a deep search.
  if (Node* ui = w.FindChild("UI"))
    if (Node* n = ui->FindChild("InputField_Num")) mInputField_Num = n->GetComponent<EditorInputField>();
  if (Node* list = w.FindDeep("ScrollView")) mContent = list->FindChild("Content");
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mInputField_Num) mInputField_Num->OnEndEdit([this](const std::string& text) { Num_EndEdit(text); });
  mRows = editor_ui::CollectRows<EditorDropElement>(mContent, kRows, [this](auto& row) { row.Init(this); });
  // Escape takes the same delayed way out as the close button.
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void EditorDropWindow::Start() { editor_ui::LocaliseCaptions(*this); }

void EditorDropWindow::OnEnable() {
  WindowBase::OnEnable();
  // Drops a countdown left from an earlier showing, which would otherwise close the window soon
  // after it opens.
  closeIn_ = -1;
  Refresh();
}

void EditorDropWindow::Refresh() {
  EditorLevelInfo* level = EditedLevel();
  if (mInputField_Num) mInputField_Num->SetText(std::to_string(level ? level->dropNumber : 0));
  // Stands in for the drop list when no level is open, so FillRows gets a list either way.
  static const std::vector<DropEntry> kNone;
  editor_ui::FillRows(mRows, level ? level->drops : kNone, [](auto& row, const DropEntry& entry) { row.Show(entry); });
}

void EditorDropWindow::SetDropWeight(const DropEntry& entry, int weight) {
  if (EditorLevelInfo* level = EditedLevel()) level->SetDropWeight(entry, weight);
  Refresh();
}

void EditorDropWindow::Num_EndEdit(const std::string& text) {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  int value = 0;
  EditorLevelInfo* level = EditedLevel();
  // Parsing goes into a local value, so a rejected text leaves the stored number alone and the
  // next line puts that number back in the field.
  if (level && editor_ui::ParseField(text, value)) level->dropNumber = value;
  if (mInputField_Num) mInputField_Num->SetText(std::to_string(level ? level->dropNumber : 0));
}

void EditorDropWindow::Close_Click() {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  // A second click during the countdown does not start it again.
  if (closeIn_ < 0) closeIn_ = kCloseDelay;
}

void EditorDropWindow::Update(const FrameClock& clock) {
  if (closeIn_ < 0) return;
  closeIn_ -= static_cast<float>(clock.UnscaledDelta());
  if (closeIn_ > 0) return;
  closeIn_ = -1;
  PanelHelper::Instance().HideWindow(kType);
  if (LevelEditorWindow* main = LevelEditorWindow::Instance()) main->Refresh();
}

}  // namespace pf
