/*
 * Builds the editor's card palette and keeps track of which card is picked. Fill lays out the
 * nodes, Awake finds them again by name, and Start binds the rows and fills them from EditorCards,
 * so the names used in these steps must agree. A tap goes from a row's button to SelectCard, which
 * stores the id, tells the scene and broadcasts the id so that each row sets its own tick. PlaceUI
 * works out the panel's place, height and scroll from mStatus and mSelectId.
 */
#include "editor/card_select_window.hpp"

#include <algorithm>

#include "editor/card_select_element.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/motion/tween.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf {
namespace {
// 720 over 8 columns gives cards 90 wide.
constexpr float kCardWidth = CardSelectWindow::kWidth / CardSelectWindow::kPerRow;
constexpr float kHeader = 70;  // the up and down buttons above the rows
}  // namespace

CardSelectWindow* CardSelectWindow::instance_ = nullptr;

// ---- rows ----

void CardSelectElement::Init(CardSelectWindow* root) {
  mRoot = root;
  Node& n = GetNode();
  mBG = n.GetComponent<Button>();
  mCard = n.FindChild("Card");
  if (Node* t = n.FindDeep("TextLabel")) mText = t->GetComponent<Text>();
  mTick = n.FindChild("Tick");
  // The handler reads card_ at the moment of the tap, so SetCard can give the row another card
  // without wiring the button again.
  if (mBG)
    mBG->OnClick([this] {
      AudioManager::Instance().PlaySound(editor_ui::kClickSound);
      if (mRoot) mRoot->SelectCard(card_);
    });
}

void CardSelectElement::SetCard(const EditorCard& card) {
  card_ = card;
  if (mText) {
    mText->SetText(card.label);
    // A few captions are Chinese: they need the font that has the glyphs.
    const bool ascii = std::all_of(card.label.begin(), card.label.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    mText->SetLanguage(ascii ? "en" : "zh-Hans");
  }
  if (!mCard) return;
  // Runs from the last child to the first, so the indexes still to come stay valid if a destroyed
  // child leaves the list at once.
  for (size_t i = mCard->ChildCount(); i-- > 0;) mCard->Child(i)->Destroy();
  int part = 0;
  for (const CardLookPart& look : CardLook(card)) {
    // A big element's picture is its whole footprint shrunk into the card.
    const float cell = kPicture / std::max<float>(1, card.size);
    // For a card of size 2, cell is 35, so a part whose look.size is 0.5 comes out 0.5 * 35 * 2 =
    // 35 wide.
    Image* img = editor_ui::Icon(mCard, "Part" + std::to_string(part++), {0.5f, 0.5f},
                                 {look.size * cell * card.size, look.size * cell * card.size});
    editor_ui::SetIcon(img, look.sprite);
    // The look's y grows upwards and the anchored position's downwards, hence the minus.
    img->GetNode().Rect()->SetAnchoredPosition({look.x * cell * card.size, -look.y * cell * card.size});
  }
}

bool CardSelectElement::Ticked() const { return mTick && mTick->ActiveSelf(); }

void CardSelectElement::RefreshSelectStatus(int selectedId) {
  if (mTick) mTick->SetActive(card_.id == selectedId);
}

// ---- palette ----

void CardSelectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* ui = ui::MakeImage(&window, "UI", "art/app/editor_panels/palette.svg", {0.5f, 1}, {kWidth, kViewHeightUp + kHeader});
  ui->SetSlice({24, 24, 24, 24});
  ui->SetRaycastTarget(true);
  // With y growing downwards, the anchor at 1 is the screen's bottom and this pivot the panel's
  // top edge. The offset of -kPos2 then puts that edge 380 above the bottom, the same resting
  // place mStatus starts with.
  ui->GetNode().Rect()->SetPivot({0.5f, 0});
  ui->GetNode().Rect()->SetAnchoredPosition({0, -kPos2});
  Node* header = ui::MakeNode(&ui->GetNode(), "Header", {0.5f, 0}, {kWidth, kHeader});
  header->Rect()->SetPivot({0.5f, 0});
  editor_ui::TextButton(header, "ButtonUp", {0.5f, 0.5f}, {200, 60}, "EditorUp");
  editor_ui::TextButton(header, "ButtonDown", {0.5f, 0.5f}, {200, 60}, "EditorDown");
  ScrollView* list = ui::MakeScrollView(&ui->GetNode(), "ScrollView", {kWidth, kViewHeightUp});
  list->SetMovement(ScrollView::Movement::Clamped);
  list->GetNode().Rect()->SetAnchors({0.5f, 0}, {0.5f, 0});
  list->GetNode().Rect()->SetPivot({0.5f, 0});
  list->GetNode().Rect()->SetAnchoredPosition({0, kHeader});
  Node* content = &list->Content()->GetNode();
  auto* grid = content->GetComponent<LayoutGroup>();
  grid->SetKind(LayoutGroup::Kind::Grid);
  grid->SetCellSize({kCardWidth, kRowHeight});
  grid->SetColumns(kPerRow);
  // kRows counts cards, not lines: 201 cards at 8 to a line make 26 lines.
  for (int i = 0; i < kRows; ++i) {
    Button* row = ui::MakeButton(content, std::to_string(i), "art/app/editor_panels/slot.svg", {kCardWidth, kRowHeight});
    Node* r = &row->GetNode();
    Node* card = ui::MakeNode(r, "Card", {0.5f, 0.42f}, {CardSelectElement::kPicture, CardSelectElement::kPicture});
    (void)card;
    editor_ui::Label(r, "Text", {0.5f, 0.88f}, {kCardWidth, 22}, 18, "", {1, 1, 1, 1})->SetOutline(true, editor_ui::kDark, 2);
    Image* tick = ui::MakeImage(r, "Tick", "art/board/curtains/tick.svg", {0.82f, 0.18f}, {34, 34});
    tick->SetRaycastTarget(false);
    tick->GetNode().SetActive(false);
    r->AddComponent<CardSelectElement>();
  }
  // Added last, once the nodes that Awake looks up by name are in place.
  window.AddComponent<CardSelectWindow>();
}

void CardSelectWindow::Awake() {
  instance_ = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mButtonUp = editor_ui::FindButton(w, "ButtonUp");
  mButtonDown = editor_ui::FindButton(w, "ButtonDown");
  if (Node* n = w.FindDeep("ScrollView")) {
    mScrollView = n->GetComponent<ScrollView>();
    mContent = n->FindChild("Content");
  }
}

CardSelectWindow::~CardSelectWindow() {
  // Another window may have taken the slot since, and its pointer must stay.
  if (instance_ == this) instance_ = nullptr;
}

void CardSelectWindow::Start() {
  editor_ui::LocaliseCaptions(*this);
  // The space key, when no field takes it, shows and hides the palette.
  Pointer().Typed.Connect(*this, [this](const std::string& typed) {
    // Switches the UI child and not the window's own node, which carries this component and its
    // handler.
    if (typed == " " && !EditorInputField::Focused() && mUI) mUI->SetActive(!mUI->ActiveSelf());
  });
  if (mButtonUp) mButtonUp->OnClick([this] { Up_Click(); });
  if (mButtonDown) mButtonDown->OnClick([this] { Down_Click(); });
  const auto& cards = EditorCards();
  // Init has to run on the rows before SetCard, which writes to the text and picture nodes that
  // Init finds.
  mRows = editor_ui::CollectRows<CardSelectElement>(mContent, kRows, [this](auto& row) { row.Init(this); });
  editor_ui::FillRows(mRows, cards, [](auto& row, const EditorCard& card) { row.SetCard(card); });
  Broadcast();
  PlaceUI();
}

void CardSelectWindow::Up_Click() {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  mStatus = EUIStatus::up;
  PlaceUI();
}

void CardSelectWindow::Down_Click() {
  AudioManager::Instance().PlaySound(editor_ui::kClickSound);
  mStatus = EUIStatus::down;
  PlaceUI();
}

// Uses the id as the card's place in the list: id 20 is in row 20 / 8 = 2, so the offset is 192.
// Near the end the range caps it: with content 2496 high and a view of 925.4, id 200 asks for 2400
// and gets 1570.6. No selection gives 0.
float CardSelectWindow::ScrollOffsetFor(int selectedId, float contentHeight, float viewHeight) {
  const float range = contentHeight - viewHeight;
  if (selectedId < 0 || range <= 0) return 0;
  return std::clamp(static_cast<float>(selectedId / kPerRow) * kRowHeight, 0.f, range);
}

void CardSelectWindow::PlaceUI() {
  const bool up = mStatus == EUIStatus::up;
  if (mButtonUp) mButtonUp->GetNode().SetActive(!up);
  if (mButtonDown) mButtonDown->GetNode().SetActive(up);
  const float top = up ? kPos1 : kPos2;
  // When down, the view is 925.4 + (380 - 1000) = 305.4 high. With the header of 70 the panel
  // takes 375.4 of the 380 it has above the screen's bottom; when up, it takes 995.4 of 1000.
  const float viewHeight = up ? kViewHeightUp : kViewHeightUp + (kPos2 - kPos1);
  if (mUI && mUI->Rect()) {
    mUI->Rect()->SetSize({kWidth, viewHeight + kHeader});
    // The new size applies at once, while the move to the new place takes kMoveSeconds.
    AnchoredMoveTo(*mUI->Rect(), {0, -top}, kMoveSeconds, Ease::OutSine).Run();
  }
  if (!mScrollView || !mScrollView->GetNode().Rect()) return;
  mScrollView->GetNode().Rect()->SetSize({kWidth, viewHeight});
  if (mSelectId < 0 || !mContent) return;
  // The content's height comes from its layout, so the layout runs before the height is read.
  LayoutGroup::LayoutTree(*mContent);
  const float contentHeight = mContent->Rect()->Size().y;
  const float range = contentHeight - viewHeight;
  if (range <= 0) return;  // every row in view: nothing to scroll, and nothing to divide by
  const float offset = ScrollOffsetFor(mSelectId, contentHeight, viewHeight);
  // Position 1 is the top of the list and 0 its end, so an offset of 0 gives 1 and an offset equal
  // to the range gives 0.
  mScrollView->SetVerticalPosition(1 - offset / range);
}

// Picking does not scroll the list; that waits for the next PlaceUI. Without a scene the id and
// the ticks still change.
void CardSelectWindow::SelectCard(const EditorCard& card) {
  LevelEditorScene* scene = LevelEditorScene::Instance();
  if (card.id == mSelectId) {
    mSelectId = -1;
    if (scene) scene->SetSelectedCard(std::nullopt);
  } else {
    mSelectId = card.id;
    if (scene) scene->SetSelectedCard(card);
  }
  Broadcast();
}

void CardSelectWindow::Broadcast() {
  for (CardSelectElement* row : mRows) row->RefreshSelectStatus(mSelectId);
}

}  // namespace pf
