/*
 * Builds and runs the editor's main panel, where the header values, targets, drops and tools of
 * the edited level are shown and changed. Fill creates the controls, Awake finds them again by
 * node name, and Start connects their handlers, so a name changed in one place must change in the
 * other. The panel keeps no copy of the level: handlers write to the scene's Info, and the Refresh
 * methods read it back into the controls. The scene's LevelChanged signal leads to the same
 * Refresh. A level is chosen by its ID together with the static FailNum, and ReadCurrent loads
 * that pair.
 */
#include "editor/level_editor_window.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "board/files/level_paths.hpp"
#include "editor/editor_drop_window.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/editor_target_window.hpp"
#include "editor/level_editor_drop_element.hpp"
#include "editor/level_editor_scene.hpp"
#include "editor/level_editor_target_element.hpp"
#include "editor/level_file_paths.hpp"
#include "editor/screenshot/level_screenshot_tool.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
constexpr const char* kTimeLimitFixedTip = "Time limit is fixed by the game, not saved:";
constexpr float kRowH = 58;
constexpr float kTop = 8;

void PlayClick() { AudioManager::Instance().PlaySound(editor_ui::kClickSound); }

// Asked for anew on each use, since there may be no scene; the callers test the result before
// touching it.
LevelEditorScene* EditedScene() { return LevelEditorScene::Instance(); }

// Gives the centre of a row, not its top. Rows are 58 high with a gap of 8, so row 2 is centred at
// 8 + 2 * 66 + 29 = 169. Fractional rows such as 6.85 are allowed.
Vec2 At(float x, float row) { return {x, kTop + row * (kRowH + 8) + kRowH / 2}; }

// A node at design point (x, y) from the panel's top left.
template <class T>
T* Place(T* made, Vec2 point) {
  // Anchors go to the parent's corner and the pivot to the node's middle, so the point names the
  // centre of the control whatever anchor it was made with.
  Node& n = made->GetNode();
  n.Rect()->SetAnchors({0, 0}, {0, 0});
  n.Rect()->SetPivot({0.5f, 0.5f});
  n.Rect()->SetAnchoredPosition(point);
  return made;
}

Button* ToolButton(Node* parent, const std::string& name, Vec2 point, float width, const char* key,
                   const char* sprite = "art/ui/button_blue.svg") {
  return Place(editor_ui::TextButton(parent, name, {0, 0}, {width, kRowH}, key, sprite), point);
}

EditorInputField* Field(Node* parent, const std::string& name, const char* caption, Vec2 point, float width = 96) {
  Text* label = editor_ui::Label(parent, name + "Caption", {0, 0}, {100, kRowH}, 22, caption, {1, 1, 1, 1});
  label->SetBestFit(true, 12);
  // The label's parent is the box to move, not the text itself. The box is 100 wide and centred 54
  // left of the field's edge, which leaves a gap of 4: a field of width 96 at x 160 starts at 112,
  // and its caption ends at 108.
  Place(label->GetNode().Parent()->GetComponent<RectTransform>(), {point.x - width / 2 - 54, point.y});
  return Place(EditorInputField::Make(parent, "InputField_" + name, {0, 0}, {width, kRowH - 8}), point);
}

Slider* MakeSlider(Node* parent, const std::string& name, Vec2 point, Vec2 size, bool vertical) {
  Image* back = ui::MakeImage(parent, name, "art/ui/progress_frame.svg", {0, 0}, size);
  back->SetSlice({20, 20, 20, 20});
  // Only the back takes the pointer. The fill and the handle are drawn over it with raycasts off,
  // so a press on them still reaches the node that carries the Slider.
  back->SetRaycastTarget(true);
  Place(back, point);
  Image* fill = ui::MakeImage(&back->GetNode(), "Fill", "art/ui/progress_fill.svg", {0, 0}, {0, 0});
  fill->SetRaycastTarget(false);
  fill->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  fill->GetNode().Rect()->SetSizeDelta({0, 0});
  Image* handle = ui::MakeImage(&back->GetNode(), "Handle", "art/ui/star.svg", {0, 0}, {44, 44});
  handle->SetRaycastTarget(false);
  auto* s = back->GetNode().AddComponent<Slider>();
  s->SetDirection(vertical ? Slider::Direction::BottomToTop : Slider::Direction::LeftToRight);
  s->SetFill(fill->GetNode().Rect());
  s->SetHandle(handle->GetNode().Rect());
  return s;
}

bool FileExists(const std::string& path) {
  // With the error_code overload a bad path or a failed lookup gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

LevelEditorWindow* LevelEditorWindow::instance_ = nullptr;

std::string LevelEditorWindow::HardLabel(int mark) {
  switch (mark) {
    case 0: return "<color=#ffffffff>Normal</color>";
    case 1: return "<color=#ffff00ff>Hard</color>";
    case 2: return "<color=#ff0000ff>VeryHard</color>";
    default: return "";
  }
}

// Maps a button's position to the direction stored in the level. The order here must match the
// captions in Fill: up, down, left, right. Any other choice gives -1, which SetDirection refuses.
int LevelEditorWindow::DirectionFor(int choice) {
  static constexpr EDir kDirs[] = {EDir::up, EDir::down, EDir::left, EDir::right};
  if (choice < 0 || choice > 3) return -1;
  return static_cast<int>(kDirs[choice]);
}

// ---- rows ----

void LevelEditorTargetElement::Init(LevelEditorWindow* root, int index) {
  // The index is kept for the callbacks, which report edits to the panel by slot number. Child
  // nodes that are missing leave their pointers null, and the later code checks for that.
  mRoot = root;
  index_ = index;
  Node& n = GetNode();
  mBG = n.GetComponent<Button>();
  if (Node* i = n.FindChild("Icon")) mIcon = i->GetComponent<Image>();
  if (Node* f = n.FindChild("InputField_Num")) mInputField_Num = f->GetComponent<EditorInputField>();
  if (mBG)
    mBG->OnClick([this] {
      PlayClick();
      if (mRoot) mRoot->SelectOneTarget(index_);
    });
  if (mInputField_Num)
    mInputField_Num->OnEndEdit([this](const std::string& text) {
      PlayClick();
      int value = 0;
      // Text that does not parse changes nothing: the slot is shown again from entry_, the last
      // value it was given, so the typed text disappears.
      if (editor_ui::ParseField(text, value) && mRoot) mRoot->EntryTargetNum(index_, value);
      else Show(entry_);
    });
}

void LevelEditorTargetElement::Show(const LevelItemCount& entry) {
  // The copy is what a failed edit falls back to, so every change of the slot has to come through
  // here.
  entry_ = entry;
  editor_ui::SetIcon(mIcon, EditorTargetWindow::IconOf(entry));
  if (mIcon) mIcon->GetNode().SetLocalScale(1);
  if (mInputField_Num) mInputField_Num->SetText(std::to_string(entry.count));
}

// Fill passes the name "TextNum" when it makes the label, but the text is looked up as
// "TextNumLabel" at any depth. Fill and this lookup have to be changed together.
void LevelEditorDropElement::Awake() {
  if (Node* i = GetNode().FindChild("Icon")) mIcon = i->GetComponent<Image>();
  if (Node* t = GetNode().FindDeep("TextNumLabel")) mTextNum = t->GetComponent<Text>();
}

void LevelEditorDropElement::Show(const DropEntry& entry) {
  entry_ = entry;
  editor_ui::SetIcon(mIcon, EditorDropWindow::IconOf(entry));
  if (mTextNum) mTextNum->SetText(std::to_string(entry.weight));
}

// ---- layout ----

void LevelEditorWindow::Fill(Node& window) {
  // The panel is laid out in fixed design units on a 720 wide group hung from the top centre. Node
  // names given here are the keys that Awake searches for.
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* top = ui::MakeImage(&window, "TopGroup", "art/app/editor_panels/palette.svg", {0.5f, 0}, {720, 470});
  top->SetSlice({24, 24, 24, 24});
  top->SetRaycastTarget(true);
  top->GetNode().Rect()->SetPivot({0.5f, 0});
  Node* g = &top->GetNode();
  // Row 0: the file.
  ToolButton(g, "ButtonLast", At(36, 0), 56, "<");
  // The caption is empty because the field sits between the two step buttons. Awake finds it as
  // "InputField_ID", the prefix being added by Field.
  Field(g, "ID", "", At(138, 0), 130);
  ToolButton(g, "ButtonNext", At(240, 0), 56, ">");
  ToolButton(g, "ButtonLoad", At(330, 0), 106, "EditorLoad");
  ToolButton(g, "ButtonSave", At(444, 0), 106, "EditorSave", "art/ui/button_green.svg");
  ToolButton(g, "ButtonPlay", At(558, 0), 106, "EditorPlay", "art/ui/button_green.svg");
  ToolButton(g, "ButtonExit", At(666, 0), 92, "EditorExit", "art/ui/button_red.svg");
  // Rows 1-2: the header numbers.
  Field(g, "Moves", "EditorMoves", At(160, 1));
  Field(g, "MaxScore", "EditorScore", At(400, 1));
  Field(g, "TimeBomb", "EditorTimeBomb", At(640, 1));
  Field(g, "DropGroup", "EditorDropGroups", At(160, 2));
  Field(g, "ScrollGroup", "EditorScrollGroups", At(400, 2));
  Field(g, "TimeLimit", "EditorTimeLimit", At(640, 2));
  // Row 3: the direction play falls in.
  const char* dirs[] = {"EditorUp", "EditorDown", "EditorLeft", "EditorRight"};
  // The number in the name is the choice passed to SetDirection later, so the order of dirs
  // decides what each button does.
  for (int i = 0; i < 4; ++i) ToolButton(g, "ButtonDir" + std::to_string(i), At(100 + i * 140, 3), 128, dirs[i], "art/ui/button_grey.svg");
  // Row 4: the four target slots.
  for (int i = 0; i < EditorLevelInfo::kTargetSlots; ++i) {
    Button* row = Place(ui::MakeButton(g, "Target" + std::to_string(i), "art/app/editor_panels/slot.svg", {170, kRowH + 6}),
                        At(92 + i * 178, 4));
    editor_ui::Icon(&row->GetNode(), "Icon", {0.2f, 0.5f}, {LevelEditorTargetElement::kIcon, LevelEditorTargetElement::kIcon});
    EditorInputField::Make(&row->GetNode(), "InputField_Num", {0.68f, 0.5f}, {96, kRowH - 12});
    row->GetNode().AddComponent<LevelEditorTargetElement>();
  }
  // Row 5: the active drops.
  for (int i = 0; i < kDropRows; ++i) {
    Node* row = ui::MakeNode(g, "Drop" + std::to_string(i), {0, 0}, {56, kRowH});
    row->Rect()->SetAnchoredPosition(At(34 + i * 59, 5));
    Image* icon = editor_ui::Icon(row, "Icon", {0.5f, 0.4f}, {40, 40});
    (void)icon;
    editor_ui::Label(row, "TextNum", {0.5f, 0.9f}, {56, 20}, 16, "", {1, 1, 1, 1});
    row->AddComponent<LevelEditorDropElement>();
  }
  // Row 6: the other panels and tools.
  struct Tool { const char* name; const char* key; };
  const Tool tools[] = {{"ButtonGuide", "EditorGuide"}, {"ButtonDifficultyRevise", "EditorDifficulty"},
                        {"ButtonHard", "EditorHard"},   {"ButtonPet", "EditorPet"},
                        {"ButtonDropWeight", "EditorDrop"}, {"ButtonCheckTarget", "EditorCheck"},
                        {"ButtonShowXY", "EditorXY"}};
  for (int i = 0; i < 7; ++i) {
    Button* b = ToolButton(g, tools[i].name, At(52 + i * 102, 6), 98, tools[i].key, "art/ui/button_grey.svg");
    // Depends on the order of the table: only the first two tools, guide and difficulty, carry a
    // sign. It starts hidden and is switched by RefreshGuideSign and RefreshReviseSign.
    if (i < 2) {  // the sign: a file for it exists
      Image* sign = ui::MakeImage(&b->GetNode(), "sign", "art/ui/star.svg", {0.9f, 0.15f}, {26, 26});
      sign->SetRaycastTarget(false);
      sign->GetNode().SetActive(false);
    }
  }
  ToolButton(g, "Button_Lv_Convert", At(70, 6.85f), 128, "EditorConvert", "art/ui/button_grey.svg");
  ToolButton(g, "ButtonUpload", At(204, 6.85f), 128, "EditorUpload", "art/ui/button_grey.svg");
  ToolButton(g, "ButtonDownload", At(338, 6.85f), 128, "EditorDownload", "art/ui/button_grey.svg");
  ToolButton(g, "ButtonScreenShot", At(472, 6.85f), 128, "EditorScreenShot", "art/ui/button_grey.svg");
  // The camera over the board: position over the groups, and zoom.
  MakeSlider(&window, "SliderCameraPos", {690, 760}, {36, 420}, true);
  // This slider belongs to the top group and is hidden with it, while the position slider above
  // hangs on the window itself and stays usable when the space key hides the controls.
  MakeSlider(g, "SliderCameraSize", At(628, 6.85f), {164, 30}, false);
  // Added last, because Awake collects the controls by name and they have to exist by then.
  window.AddComponent<LevelEditorWindow>();
}

void LevelEditorWindow::Awake() {
  instance_ = this;
  Node& w = GetNode();
  mTopGroup = w.FindChild("TopGroup");
  // Gives null for a missing node or a node without the component. Start and the refreshes skip
  // null controls, so a panel with fewer controls still works.
  auto field = [&](const char* name) -> EditorInputField* {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<EditorInputField>() : nullptr;
  };
  mInputField_MaxScore = field("InputField_MaxScore");
  mInputField_TimeBomb = field("InputField_TimeBomb");
  mInputField_DropGroup = field("InputField_DropGroup");
  mInputField_ScrollGroup = field("InputField_ScrollGroup");
  mInputField_Moves = field("InputField_Moves");
  mInputField_TimeLimit = field("InputField_TimeLimit");
  mInputField_ID = field("InputField_ID");
  auto button = [&](const char* name) { return editor_ui::FindButton(w, name); };
  mButtonLoad = button("ButtonLoad");
  mButtonSave = button("ButtonSave");
  mButtonUpload = button("ButtonUpload");
  mButtonDownload = button("ButtonDownload");
  mButtonPlay = button("ButtonPlay");
  mButtonExit = button("ButtonExit");
  mButtonLast = button("ButtonLast");
  mButtonNext = button("ButtonNext");
  mButtonGuide = button("ButtonGuide");
  mButtonDifficultyRevise = button("ButtonDifficultyRevise");
  mButtonHard = button("ButtonHard");
  mButtonPet = button("ButtonPet");
  mButtonDropWeight = button("ButtonDropWeight");
  mButtonCheckTarget = button("ButtonCheckTarget");
  mButtonShowXY = button("ButtonShowXY");
  mButton_Lv_Convert = button("Button_Lv_Convert");
  mButtonScreenShot = button("ButtonScreenShot");
  // Pushed even when null, so the place in the list remains the direction choice. Skipping a
  // missing button would shift the ones after it to a wrong direction.
  for (int i = 0; i < 4; ++i) mDirectionButtons.push_back(button(("ButtonDir" + std::to_string(i)).c_str()));
  // Here missing rows are left out, and Start numbers the rows by their place in the list. The
  // numbers agree with the node names only while no row is missing.
  for (int i = 0; i < EditorLevelInfo::kTargetSlots; ++i)
    if (Node* n = w.FindDeep("Target" + std::to_string(i)))
      if (auto* row = n->GetComponent<LevelEditorTargetElement>()) mTargetElementList.push_back(row);
  for (int i = 0; i < kDropRows; ++i)
    if (Node* n = w.FindDeep("Drop" + std::to_string(i)))
      if (auto* row = n->GetComponent<LevelEditorDropElement>()) mDropElementList.push_back(row);
  if (Node* n = w.FindDeep("SliderCameraPos")) mSliderCameraPos = n->GetComponent<Slider>();
  if (Node* n = w.FindDeep("SliderCameraSize")) mSliderCameraSize = n->GetComponent<Slider>();
}

LevelEditorWindow::~LevelEditorWindow() {
  // Cleared only by its owner, so a panel that woke later keeps its place as the instance. The
  // target picker's callback relies on this pointer being null or alive.
  if (instance_ == this) instance_ = nullptr;
}

void LevelEditorWindow::Start() {
  using Handler = void (LevelEditorWindow::*)(const std::string&);
  // Pairs each field with its handler; a new field needs an entry here as well as a lookup in
  // Awake. The handlers are member pointers, called on this panel.
  const std::pair<EditorInputField*, Handler> fields[] = {
      {mInputField_MaxScore, &LevelEditorWindow::MaxScore_EndEdit},
      {mInputField_TimeBomb, &LevelEditorWindow::TimeBomb_EndEdit},
      {mInputField_DropGroup, &LevelEditorWindow::DropGroup_EndEdit},
      {mInputField_ScrollGroup, &LevelEditorWindow::ScrollGroup_EndEdit},
      {mInputField_Moves, &LevelEditorWindow::Moves_EndEdit},
      {mInputField_TimeLimit, &LevelEditorWindow::TimeLimit_EndEdit},
      {mInputField_ID, &LevelEditorWindow::ID_EndEdit}};
  // The name is captured through an initialiser because a structured binding cannot be captured
  // directly in C++17.
  for (auto [f, handler] : fields)
    if (f) f->OnEndEdit([this, handler = handler](const std::string& text) { (this->*handler)(text); });
  using Click = void (LevelEditorWindow::*)();
  const std::pair<Button*, Click> buttons[] = {
      {mButtonLoad, &LevelEditorWindow::Load_Click},       {mButtonSave, &LevelEditorWindow::Save_Click},
      {mButtonUpload, &LevelEditorWindow::Upload_Click},   {mButtonDownload, &LevelEditorWindow::Download_Click},
      {mButtonPlay, &LevelEditorWindow::Play_Click},       {mButtonExit, &LevelEditorWindow::Exit_Click},
      {mButtonLast, &LevelEditorWindow::Last_Click},       {mButtonNext, &LevelEditorWindow::Next_Click},
      {mButtonGuide, &LevelEditorWindow::Guide_Click},     {mButtonDifficultyRevise, &LevelEditorWindow::DifficultyRevise_Click},
      {mButtonHard, &LevelEditorWindow::Hard_Click},       {mButtonPet, &LevelEditorWindow::Pet_Click},
      {mButtonDropWeight, &LevelEditorWindow::DropWeight_Click}, {mButtonCheckTarget, &LevelEditorWindow::CheckTarget_Click},
      {mButtonShowXY, &LevelEditorWindow::ShowXY_Click},   {mButton_Lv_Convert, &LevelEditorWindow::Lv_Convert_Click},
      {mButtonScreenShot, &LevelEditorWindow::ScreenShot_Click}};
  for (auto [b, click] : buttons)
    if (b) b->OnClick([this, click = click] { (this->*click)(); });
  for (int i = 0; i < static_cast<int>(mDirectionButtons.size()); ++i)
    if (Button* b = mDirectionButtons[size_t(i)]) b->OnClick([this, i] {
        PlayClick();
        SetDirection(i);
      });
  if (mSliderCameraPos) {
    // The start value is set before the handler is connected, so preparing the slider does not
    // move the camera.
    mSliderCameraPos->SetValue(0, false);
    mSliderCameraPos->OnChanged([this](float v) { CameraPos_Changed(v); });
  }
  if (mSliderCameraSize) {
    mSliderCameraSize->SetValue(0, false);
    mSliderCameraSize->OnChanged([this](float v) { CameraSize_Changed(v); });
  }
  for (int i = 0; i < static_cast<int>(mTargetElementList.size()); ++i) mTargetElementList[size_t(i)]->Init(this, i);
  // Done before the Refresh at the end, which writes its own captions on the difficulty and pet
  // buttons; in the other order those could be replaced by the general ones.
  editor_ui::LocaliseCaptions(*this);
  // The space key, when no field takes it, shows and hides the upper controls.
  Pointer().Typed.Connect(*this, [this](const std::string& typed) {
    if (typed == " " && !EditorInputField::Focused() && mTopGroup) mTopGroup->SetActive(!mTopGroup->ActiveSelf());
  });
  // Connected only if the scene exists by now. Otherwise the panel is refreshed just by its own
  // handlers and by OnEnable.
  if (LevelEditorScene* scene = EditedScene()) scene->LevelChanged.Connect(*this, [this] { Refresh(); });
  Refresh();
}

// Brings the controls up to date when the panel is shown again, as the level may have changed
// while it was hidden. This can run before Start, which the null checks in Refresh allow for.
void LevelEditorWindow::OnEnable() {
  WindowBase::OnEnable();
  Refresh();
}

// ---- refresh ----

void LevelEditorWindow::Refresh() {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  const EditorLevelInfo& info = scene->Info();
  if (mInputField_MaxScore) mInputField_MaxScore->SetText(std::to_string(info.totalScore));
  if (mInputField_TimeBomb) mInputField_TimeBomb->SetText(std::to_string(info.timeBombCounter));
  if (mInputField_ScrollGroup) mInputField_ScrollGroup->SetText(std::to_string(info.scrollGroups));
  if (mInputField_DropGroup) mInputField_DropGroup->SetText(std::to_string(info.dropGroups));
  if (mInputField_Moves) mInputField_Moves->SetText(std::to_string(info.moves));
  if (mInputField_ID) {
    std::string id = std::to_string(info.levelId);
    // Variant 0 is the plain level and gets no suffix: level 12 shows "12", and its variant 2
    // shows "12_2". ID_EndEdit reads the same form back.
    if (LevelEditorScene::FailNum() != 0) id += "_" + std::to_string(LevelEditorScene::FailNum());
    mInputField_ID->SetText(id);
  }
  if (mInputField_TimeLimit) {
    // The table begins at kTimeLimitedFirst, so the level two after it reads entry 2. Levels
    // before it have no limit and show -1.
    const int index = info.levelId - LevelPaths::kTimeLimitedFirst;
    if (info.levelId > LevelPaths::kTimeLimitedFirst - 1) {
      if (index >= 0 && index < LevelPaths::kTimeLimitedLevels)
        mInputField_TimeLimit->SetText(std::to_string(LevelPaths::kTimeLimitedSeconds[index]));
    } else {
      mInputField_TimeLimit->SetText("-1");
    }
  }
  RefreshTargets();
  RefreshDrops();
  if (mSliderCameraPos) {
    const bool groups = info.scrollGroups != 0 || info.dropGroups != 0;
    mSliderCameraPos->GetNode().SetActive(groups);
    // The slider follows the camera without passing a change back to it. With no groups there is
    // nothing to scroll to, so each Refresh centres the camera, even one caused by an edit of the
    // score.
    if (groups) mSliderCameraPos->SetValue(scene->GetCameraScroll(), false);
    else scene->CenterCamera();
  }
  RefreshDirection();
  RefreshGuideSign();
  RefreshReviseSign();
  RefreshHardLabel();
  RefreshPetLabel();
}

void LevelEditorWindow::RefreshTargets() {
  LevelEditorScene* scene = EditedScene();
  if (!scene || mTargetElementList.empty()) return;
  const auto& targets = scene->Info().targets;
  // Stops at the shorter of the two lists, so neither a missing row nor a missing target is read.
  for (size_t i = 0; i < mTargetElementList.size() && i < targets.size(); ++i) mTargetElementList[i]->Show(targets[i]);
}

void LevelEditorWindow::RefreshDrops() {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  const std::vector<DropEntry> drops = scene->Info().GetActiveDrops();
  for (size_t i = 0; i < mDropElementList.size(); ++i) {
    const bool shown = i < drops.size();
    mDropElementList[i]->GetNode().SetActive(shown);
    if (shown) mDropElementList[i]->Show(drops[i]);
  }
}

void LevelEditorWindow::RefreshDirection() {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  for (int i = 0; i < static_cast<int>(mDirectionButtons.size()); ++i)
    if (Button* b = mDirectionButtons[size_t(i)])
      b->GetNode().GetComponent<Image>()->SetSprite(DirectionFor(i) == scene->Info().direction ? "art/ui/button_green.svg"
                                                                                              : "art/ui/button_grey.svg");
}

void LevelEditorWindow::RefreshGuideSign() {
  LevelEditorScene* scene = EditedScene();
  if (!scene || !mButtonGuide) return;
  char name[32];
  // The number is padded to four digits: level 7 looks for guide_0007 and level 12345 for
  // guide_12345. The 32 characters hold the prefix with any int.
  std::snprintf(name, sizeof name, "guide_%04d", scene->Info().levelId);
  if (Node* sign = mButtonGuide->GetNode().FindChild("sign")) sign->SetActive(FileExists(LevelFilePaths::LevelFilePath(name)));
}

void LevelEditorWindow::RefreshReviseSign() {
  LevelEditorScene* scene = EditedScene();
  if (!scene || !mButtonDifficultyRevise) return;
  // Level IDs count from 1 and GetLevel from 0, hence the - 1 here and in the other
  // ProgressManager calls. A level it does not know switches the sign off.
  const LevelInfo* level = ProgressManager::Instance().GetLevel(scene->Info().levelId - 1);
  // The correction table lists variant files for the level.
  if (Node* sign = mButtonDifficultyRevise->GetNode().FindChild("sign"))
    sign->SetActive(level && !level->variantFailCounts.empty());
}

void LevelEditorWindow::RefreshHardLabel() {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  if (const LevelInfo* level = ProgressManager::Instance().GetLevel(scene->Info().levelId - 1))
    editor_ui::SetCaption(mButtonHard, HardLabel(level->difficulty));
}

void LevelEditorWindow::RefreshPetLabel() {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  // Pets follow the word with commas, the suggested one in red: a list of 1 and 3 with 3 suggested
  // reads "Pet,1,3" with the 3 coloured. An unknown level leaves just "Pet".
  std::string text = "Pet";
  if (const LevelInfo* level = ProgressManager::Instance().GetLevel(scene->Info().levelId - 1))
    for (int pet : level->petList)
      text += pet == level->suggestedPet ? ",<color=#ff0000ff>" + std::to_string(pet) + "</color>" : "," + std::to_string(pet);
  editor_ui::SetCaption(mButtonPet, text);
}

// ---- fields ----

void LevelEditorWindow::MaxScore_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  int value = 0;
  if (scene && editor_ui::ParseField(text, value)) {
    scene->Info().totalScore = value;
    // A score below 1 is still stored; the tip only points it out. Text that does not parse is
    // replaced by the stored score in the Refresh below.
    if (value < 1) editor_ui::Tip("Total Score：" + std::to_string(value));
  }
  Refresh();
}

void LevelEditorWindow::TimeBomb_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  int value = 0;
  if (scene && editor_ui::ParseField(text, value)) {
    // The clamp has to come before the cast, as the counter is a uint8_t: 300 would wrap to 44.
    // For the same reason kMaxTimeBomb must not go above 255.
    value = std::clamp(value, 0, kMaxTimeBomb);
    scene->Info().timeBombCounter = static_cast<uint8_t>(value);
    if (value < 1) editor_ui::Tip("time bomber:" + std::to_string(value));
  }
  Refresh();
}

void LevelEditorWindow::DropGroup_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  int value = 0;
  // Negative groups would put the board's rows past its own edge (and the camera range below 0).
  if (scene && editor_ui::ParseField(text, value)) {
    scene->Info().dropGroups = std::max(0, value);
    // The cells are updated before Refresh, which then shows or hides the camera slider by the new
    // group count. An entry of -3 is stored as 0.
    scene->RefreshCells();
  }
  Refresh();
}

void LevelEditorWindow::ScrollGroup_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  int value = 0;
  if (scene && editor_ui::ParseField(text, value)) {
    scene->Info().scrollGroups = std::max(0, value);
    scene->RefreshCells();
  }
  Refresh();
}

void LevelEditorWindow::Moves_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  int value = 0;
  if (!scene || !editor_ui::ParseField(text, value)) {
    // Restores just this field. Unlike the other number fields, Moves never calls Refresh, so
    // editing it neither rewrites the other controls nor centres the camera.
    if (scene && mInputField_Moves) mInputField_Moves->SetText(std::to_string(scene->Info().moves));
    return;
  }
  // Stored and shown after the clamp, so the field displays what the level really holds. Zero is
  // accepted, with a tip.
  value = std::clamp(value, 0, kMaxMoves);
  scene->Info().moves = value;
  if (mInputField_Moves) mInputField_Moves->SetText(std::to_string(value));
  if (value < 1) editor_ui::Tip("Moves:" + std::to_string(value));
}

void LevelEditorWindow::TimeLimit_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  if (!scene || !mInputField_TimeLimit) return;
  const int index = scene->Info().levelId - LevelPaths::kTimeLimitedFirst;
  if (index < 0 || index >= LevelPaths::kTimeLimitedLevels) {
    mInputField_TimeLimit->SetText("-1");
    return;
  }
  // The time limits are the game's own table: the field shows the stored one, never a value
  // that only looks saved.
  const int stored = LevelPaths::kTimeLimitedSeconds[index];
  int value = 0;
  // The tip appears only for a number that differs from the table. If the table holds 60, typing
  // 90 gives the tip with 90 and the field returns to 60; typing 60 changes nothing and stays
  // silent.
  if (editor_ui::ParseField(text, value) && std::clamp(value, 0, kMaxTimeLimit) != stored)
    editor_ui::Tip(kTimeLimitFixedTip + std::to_string(std::clamp(value, 0, kMaxTimeLimit)));
  mInputField_TimeLimit->SetText(std::to_string(stored));
}

void LevelEditorWindow::ID_EndEdit(const std::string& text) {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  if (!scene || text.empty()) return;
  std::vector<std::string> parts;
  size_t start = 0;
  // A trailing '_' makes start equal to the size, where substr still gives an empty string. Empty
  // parts are dropped, so "12_", "_12" and "12" all mean level 12.
  while (start <= text.size()) {
    const size_t end = text.find('_', start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int id = 0, variant = 0;
  // The first part is the level and the second, if present, the variant: "12_3" opens variant 3 of
  // level 12, and "12" variant 0. Parts after the second are ignored.
  const bool read = !parts.empty() && editor_ui::ParseField(parts[0], id) &&
                    (parts.size() < 2 || editor_ui::ParseField(parts[1], variant));
  // A negative variant names no file the game can play.
  if (!read || id <= 0 || variant < 0) {
    editor_ui::Tip("Level ID must be greater than 0");
    Refresh();
    return;
  }
  // Nothing is stored until the whole text has passed, so a refused ID leaves the current level as
  // it was. Both values are set before ReadCurrent, which asks the scene for the name to read.
  scene->Info().levelId = id;
  LevelEditorScene::SetFailNum(variant);
  ReadCurrent();
}

// Shared by the load button, the step buttons and the ID field. Refresh runs whatever ReadFile
// did, so the controls show what Info holds afterwards.
void LevelEditorWindow::ReadCurrent() {
  if (LevelEditorScene* scene = EditedScene()) scene->ReadFile(scene->CurrentLevelName());
  Refresh();
}

// ---- buttons ----

void LevelEditorWindow::Load_Click() {
  PlayClick();
  ReadCurrent();
}

void LevelEditorWindow::Save_Click() {
  PlayClick();
  if (LevelEditorScene* scene = EditedScene()) scene->SaveFile(scene->CurrentLevelName());
}

void LevelEditorWindow::Upload_Click() { PlayClick(); }
void LevelEditorWindow::Download_Click() { PlayClick(); }

void LevelEditorWindow::Play_Click() {
  PlayClick();
  if (LevelEditorScene* scene = EditedScene()) scene->StartTestPlay();
}

void LevelEditorWindow::Exit_Click() {
  PlayClick();
  // FailNum is static and would outlive this scene, so it is reset here; otherwise the next visit
  // to the editor would begin on the old variant.
  LevelEditorScene::SetFailNum(0);
  LevelManager::Instance().LoadScene(SceneId::Editor, SceneId::Main);
}

void LevelEditorWindow::Last_Click() {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  // Level 1 is the lowest, so stepping back from it reads level 1 again.
  scene->Info().levelId = std::max(scene->Info().levelId - 1, 1);
  LevelEditorScene::SetFailNum(0);
  ReadCurrent();
}

void LevelEditorWindow::Next_Click() {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  // There is no upper limit, so stepping can pass the last existing level. The variant is dropped:
  // from "12_2" the next is "13", not "13_2".
  scene->Info().levelId += 1;
  LevelEditorScene::SetFailNum(0);
  ReadCurrent();
}

void LevelEditorWindow::Guide_Click() {
  PlayClick();
  PanelHelper::Instance().OpenWindow(kGuideWindow);
}

void LevelEditorWindow::DifficultyRevise_Click() {
  PlayClick();
  PanelHelper::Instance().OpenWindow(kDifficultyWindow);
}

void LevelEditorWindow::Hard_Click() {
  PlayClick();
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  // The mark lives in ProgressManager, not in the edited Info, so only this label has to be read
  // again.
  ProgressManager::Instance().CycleDifficultyMark(scene->Info().levelId - 1);
  RefreshHardLabel();
}

void LevelEditorWindow::Pet_Click() {
  PlayClick();
  // The pet panel takes its level from the edited level when it opens.
  PanelHelper::Instance().OpenWindow(kPetWindow);
}

void LevelEditorWindow::DropWeight_Click() {
  PlayClick();
  PanelHelper::Instance().OpenWindow(EditorDropWindow::kType);
}

void LevelEditorWindow::CheckTarget_Click() {
  PlayClick();
  // The scene works on the level's own target list, and the Refresh after it shows whatever the
  // check has left there.
  if (LevelEditorScene* scene = EditedScene()) scene->CheckTargets(scene->Info().targets);
  Refresh();
}

void LevelEditorWindow::ShowXY_Click() {
  PlayClick();
  if (LevelEditorScene* scene = EditedScene()) {
    // The switch is part of Info, and the cells must be refreshed for it to take effect on the
    // grid.
    scene->Info().showCoordinates = !scene->Info().showCoordinates;
    scene->RefreshCells();
  }
}

void LevelEditorWindow::Lv_Convert_Click() {
  PlayClick();
  PanelHelper::Instance().OpenWindow(kConvertWindow);
}

void LevelEditorWindow::ScreenShot_Click() {
  PlayClick();
  // The tool is a component of the editor scene, so there is nothing to start when that scene is
  // not loaded.
  if (LevelScreenshotTool::Instance) LevelScreenshotTool::Instance->StartScreenshots();
}

void LevelEditorWindow::CameraPos_Changed(float value) {
  // The counterpart of GetCameraScroll in Refresh, which puts the camera's position back on the
  // slider.
  if (LevelEditorScene* scene = EditedScene()) scene->ScrollCamera(value);
}

void LevelEditorWindow::CameraSize_Changed(float value) {
  if (LevelEditorScene* scene = EditedScene()) scene->ZoomCamera(value);
}

void LevelEditorWindow::SetDirection(int choice) {
  LevelEditorScene* scene = EditedScene();
  const int dir = DirectionFor(choice);
  if (!scene || dir < 0) return;
  scene->Info().direction = dir;
  // Only the four buttons depend on the direction, so a full Refresh, which might centre the
  // camera, is avoided.
  RefreshDirection();
}

// ---- targets ----

void LevelEditorWindow::SelectOneTarget(int index) {
  // The window node may be null when it could not be opened, and then no callback is set. The slot
  // number is copied into the callbacks, since they run after this method has returned.
  PanelHelper::Instance().OpenWindow(EditorTargetWindow::kType, [index](Node* w) {
    if (auto* picker = w ? w->GetComponent<EditorTargetWindow>() : nullptr)
      picker->SetSelectCallback(index, [](int slot, const LevelItemCount& entry) {
        // Through the instance: the picker may outlive this panel's scene.
        if (LevelEditorWindow* main = LevelEditorWindow::Instance()) main->SetTarget(slot, entry);
      });
  });
}

void LevelEditorWindow::SetTarget(int index, const LevelItemCount& entry) {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  auto& targets = scene->Info().targets;
  // The picker reports back later, so the slot is checked against the list as it is now.
  if (index < 0 || index >= static_cast<int>(targets.size())) return;
  // AssignTarget gets the whole list along with the slot, as it has to find repeats. A refused
  // goal brings the tip, and the refresh below runs either way so that the slots show the list as
  // stored.
  if (!EditorTargetWindow::AssignTarget(targets.data(), targets.size(), size_t(index), entry))
    editor_ui::Tip(EditorTargetWindow::kRepeatedTip);
  RefreshTargets();
}

void LevelEditorWindow::EntryTargetNum(int index, int value) {
  LevelEditorScene* scene = EditedScene();
  if (!scene) return;
  auto& targets = scene->Info().targets;
  // The count is stored as typed, zero and negative numbers included; the tip below is the only
  // reaction to them. An index outside the list stores nothing.
  if (index >= 0 && index < static_cast<int>(targets.size())) targets[size_t(index)].count = value;
  RefreshTargets();
  if (value < 1) editor_ui::Tip(EditorTargetWindow::kCountTip + std::to_string(value));
}

}  // namespace pf
