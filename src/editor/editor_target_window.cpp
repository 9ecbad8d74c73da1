/*
 * Lets the user pick a level goal from a fixed catalogue shown as a scrolling icon grid. Fill
 * creates the cells, Awake finds the nodes, and Start fills the cells from the catalogue. The
 * opener supplies a slot number and a callback through SetSelectCallback; a tapped cell passes its
 * entry to that callback, then a short countdown in Update hides the window. AssignTarget is the
 * separate rule for writing a pick into a level's goal slots.
 */
#include "editor/editor_target_window.hpp"

#include "board/core/target_data.hpp"
#include "board_views/goal_icon.hpp"
#include "editor/editor_panels_ui.hpp"
#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {
using K = EItemType;
using C = EColorType;
constexpr float kCloseDelay = 0.1f;
constexpr float kCell = 96;
}  // namespace

// Shared by all instances of the window and filled on first use.
std::vector<LevelItemCount> EditorTargetWindow::catalogue_;

// The order here is the order of the cells in the grid. Clearing first lets Start call this again
// without doubling the entries, but a rebuild invalidates pointers and iterators into the list.
void EditorTargetWindow::BuildTargetList() {
  catalogue_.clear();
  auto add = [](K kind, C colour = C::none) {
    catalogue_.push_back({static_cast<int32_t>(kind), static_cast<uint8_t>(colour), 0});
  };
  // The empty choice comes first and lets the user clear a goal slot.
  add(K::none);
  for (C c : {C::yellow, C::red, C::blue, C::green, C::purple, C::orange}) add(K::cube, c);
  add(K::balloon);
  // One kind may appear twice with different colours; these are separate goals, because
  // AssignTarget compares kind and colour together.
  add(K::balloon, C::autoMax);
  add(K::ball);
  add(K::box);
  add(K::box, C::autoMax);
  for (K k : {K::bear, K::bigDog, K::tortoise, K::chains, K::cage, K::grass, K::grass_generator, K::chainNet,
              K::bubble, K::metalBox, K::lockObj, K::nanGua, K::jelly, K::smallTower})
    add(k);
  add(K::paintedEggshell, C::autoMax);
  for (K k : {K::smallPig, K::horse, K::candy, K::moneyBag, K::cakeBox, K::duck_cage, K::coconut, K::ufo,
              K::movingPig, K::helicopter})
    add(k);
  add(K::magicPotion, C::autoMax);
  for (K k : {K::virus, K::compass, K::windmill, K::clock, K::penguin, K::bowling}) add(k);
  add(K::bowling, C::autoMax);
  for (K k : {K::gold_box, K::can_group, K::snowman, K::bubbleBox_2_2}) add(k);
  add(K::colorChange_3_3, C::autoMax);
  add(K::soda);
  add(K::flower);
  add(K::huoJian, C::autoMax);
  add(K::dieHanTa, C::autoMax);
  add(K::paint_box, C::autoMax);
  for (K k : {K::pencil, K::bread, K::cake, K::bird}) add(k);
  add(K::timeBomb, C::autoMax);
  for (K k : {K::shelf, K::cementWall, K::gold_element, K::small_panda, K::ice_breaker_up, K::nuclear_device}) add(k);
}

const std::vector<LevelItemCount>& EditorTargetWindow::GetTargetList() {
  if (catalogue_.empty()) BuildTargetList();
  return catalogue_;
}

// Refuses a slot out of range and a goal that is already in the list, even in the same slot. With
// a red cube in slot 0, picking a red cube for slot 1 returns false, while a blue cube is
// accepted. The empty goal may repeat, so several slots can be cleared.
bool EditorTargetWindow::AssignTarget(LevelItemCount* slots, size_t count, size_t slot, const LevelItemCount& picked) {
  if (slot >= count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (slots[i].kind != picked.kind || slots[i].colour != picked.colour) continue;
    if (picked.kind != static_cast<int32_t>(K::none)) return false;
    break;
  }
  // Only kind and colour are written, so the slot keeps its count.
  slots[slot].kind = picked.kind;
  slots[slot].colour = picked.colour;
  return true;
}

// The empty goal has no icon of its own and returns an empty string, which SetIcon treats as
// hidden.
std::string EditorTargetWindow::IconOf(const LevelItemCount& entry) {
  if (entry.kind == static_cast<int32_t>(K::none)) return {};
  TargetData t;
  t.kind = static_cast<K>(entry.kind);
  t.colour = static_cast<C>(entry.colour);
  return GoalIcon(t);
}

void EditorTargetElement::Init(EditorTargetWindow* root) {
  mRoot = root;
  if (Node* n = GetNode().FindChild("Icon")) mIcon = n->GetComponent<Image>();
  mBG = GetNode().GetComponent<Button>();
  if (mBG)
    mBG->OnClick([this] {
      if (mRoot) mRoot->OnRowClick(*this);
    });
}

void EditorTargetElement::Show(const LevelItemCount& entry) {
  // The row keeps its own copy, so the entry it reports on a tap does not depend on a later
  // catalogue rebuild.
  entry_ = entry;
  editor_ui::SetIcon(mIcon, EditorTargetWindow::IconOf(entry));
  if (mIcon) mIcon->GetNode().SetLocalScale(1);
  // The empty choice still needs something to tap: its cell shows the eraser.
  if (mIcon && entry.kind == static_cast<int32_t>(K::none)) editor_ui::SetIcon(mIcon, "art/app/editor_panels/eraser.svg");
}

void EditorTargetWindow::Fill(Node& window) {
  Node* ui = editor_ui::Frame(window, kSortingOrder, {700, 900});
  editor_ui::Label(ui, "TextTitle", {0.5f, 0.05f}, {560, 60}, 40, "EditorTarget");
  ScrollView* list = ui::MakeScrollView(ui, "ScrollView", {640, 760});
  list->GetNode().Rect()->SetAnchoredPosition({0, -30});
  Node* content = list->Content() ? &list->Content()->GetNode() : nullptr;
  auto* grid = content->GetComponent<LayoutGroup>();
  grid->SetKind(LayoutGroup::Kind::Grid);
  grid->SetCellSize({kCell, kCell});
  // Six cells of 96 with five gaps of 8 take 616, which fits the 640 wide scroll view.
  grid->SetColumns(6);
  grid->SetSpacing(8);
  for (int i = 0; i < kRows; ++i) {
    // The nodes are named "0", "1" and so on because CollectRows finds them by number.
    Button* row = ui::MakeButton(content, std::to_string(i), "art/app/editor_panels/slot.svg", {kCell, kCell});
    editor_ui::Icon(&row->GetNode(), "Icon", {0.5f, 0.5f}, {kRowIcon, kRowIcon});
    row->GetNode().AddComponent<EditorTargetElement>();
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.95f, 0.04f});
  window.AddComponent<EditorTargetWindow>();
}

void EditorTargetWindow::Awake() {
  Node& w = GetNode();
  mButtonClose = editor_ui::FindButton(w, "ButtonClose");
  if (Node* list = w.FindDeep("ScrollView")) mContent = list->FindChild("Content");
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void EditorTargetWindow::Start() {
  editor_ui::LocaliseCaptions(*this);
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  BuildTargetList();
  // mContent was found in Awake; without it there are no cells to fill.
  if (!mContent) return;
  const auto& list = GetTargetList();
  mRows = editor_ui::CollectRows<EditorTargetElement>(mContent, kRows, [this](auto& row) { row.Init(this); });
  // Cells beyond the end of the catalogue are hidden. Entries beyond kRows would have no cell, so
  // kRows must grow with the catalogue.
  editor_ui::FillRows(mRows, list, [](auto& row, const LevelItemCount& entry) { row.Show(entry); });
}

void EditorTargetWindow::OnEnable() {
  WindowBase::OnEnable();
  // A negative value means no close is pending; resetting it keeps an old countdown from closing a
  // newly opened window.
  closeIn_ = -1;
}

void EditorTargetWindow::SetSelectCallback(int slot, SelectFn callback) {
  slot_ = slot;
  callback_ = std::move(callback);
}

void EditorTargetWindow::OnRowClick(const EditorTargetElement& row) {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  // A tap during the countdown, also one begun by the close button, still clicks but no longer
  // reaches the callback.
  if (closeIn_ >= 0) return;  // one choice per opening
  if (callback_) callback_(slot_, row.Entry());
  DelayToClose(kCloseDelay);
}

void EditorTargetWindow::Close_Click() {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  DelayToClose(kCloseDelay);
}

void EditorTargetWindow::DelayToClose(float seconds) {
  // The first request wins, so repeated taps cannot prolong the countdown.
  if (closeIn_ < 0) closeIn_ = seconds;
}

void EditorTargetWindow::Update(const FrameClock& clock) {
  if (closeIn_ < 0) return;
  // Unscaled time keeps the countdown independent of the game's time scale. With frames of 0.04
  // seconds, 0.1 falls to 0.06, 0.02 and then below zero, so the window hides on the third frame.
  closeIn_ -= static_cast<float>(clock.UnscaledDelta());
  if (closeIn_ <= 0) {
    // Back to idle before hiding, so that the window is hidden once per countdown.
    closeIn_ = -1;
    PanelHelper::Instance().HideWindow(kType);
  }
}

}  // namespace pf
