/*
 * Runs the jigsaw board: it lays pieces out on the board or in the tray, follows their drags, and
 * closes with a snapshot of an unfinished picture. A PieceElement is the view of one
 * PuzzleBoardLayout; dragging moves the node, while the drop writes the cell, rebuilds the groups,
 * saves and checks for completion, in that order. Groups come from PinTuManager and are named by
 * an index that goes stale at each Regroup. The window keeps the piece nodes in a pool and reuses
 * them for the next puzzle. Layout coordinates count y upwards and UI coordinates downwards, hence
 * the sign changes between them.
 */
#include "rewards/jigsaw/pintu_window.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/file_read.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/screenshot_requests.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "rewards/jigsaw/pintu_expand_window.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

namespace pf {

using namespace jigsaw_grid;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kJoinSound = "qox_sound_create";
constexpr float kMove = 0.2f, kFade = 0.3f;
constexpr float kBoardPixels = kTileSize * 8 * kContentScale;  // 653.8
constexpr float kBoardTop = 272;

void Click() { AudioManager::Instance().PlaySound(kClickSound); }
// Both forms accept null, so a part that was not found in the window is passed over.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
void Show(Component* c, bool on) {
  if (c) c->GetNode().SetActive(on);
}
void Key(Text* t, const std::string& key) {
  if (t) cover_layout::ApplyText(*t, key.c_str());
}

// A piece's place among its siblings, in the parent's own units (y down).
Vec2 Local(const Node& n) { return n.Rect() ? n.Rect()->AnchoredPosition() : Vec2{}; }
void SetLocal(Node& n, Vec2 p) {
  if (n.Rect()) n.Rect()->SetAnchoredPosition(p);
}

// Moves a piece under a new parent, keeping its point on the screen.
void Reparent(Node& piece, Node& parent, Vec2 anchor) {
  // The screen point has to be read before the parent changes, as the same anchored position means
  // another place under the new parent.
  const Vec2 screen = piece.Rect()->ScreenPosition();
  piece.SetParent(&parent);
  piece.Rect()->SetAnchor(anchor);
  Vec2 local;
  if (parent.Rect() && parent.Rect()->ScreenToLocal(screen, local)) {
    // ScreenToLocal counts from the parent's pivot; children count from their anchor.
    const RectF r = parent.Rect()->LocalRect();
    // For a parent 720 wide with its pivot in the middle, r.x is -360. A point at local x -100
    // then becomes -100 - (-360 + 0) = 260 for a child anchored at the left edge, and stays -100
    // for one anchored at the centre.
    SetLocal(piece, {local.x - (r.x + anchor.x * r.w), local.y - (r.y + anchor.y * r.h)});
  }
}

Vec2 ScreenToLocal(const Node& n, Vec2 screen) {
  Vec2 out;
  if (n.Rect()) n.Rect()->ScreenToLocal(screen, out);
  return out;
}

}  // namespace

// ---------------- piece ----------------

void PieceElement::Build(Node& piece) {
  piece.AddComponent<RectTransform>()->SetSizeDelta({float(kTileSize), float(kTileSize)});
  Node* image = ui::MakeNode(&piece, "Image", {0.5f, 0.5f}, {96, 96});
  // The mask cuts the whole picture down to this piece's part; Refresh sets the size of the cut
  // and slides the picture behind it.
  image->AddComponent<Mask>();
  Image* pic = ui::MakeImage(image, "Picture", "", {0, 0}, {float(kPictureSize), float(kPictureSize)});
  pic->SetRaycastTarget(false);
  Node* outline = ui::MakeStretched(image, "Outline");
  outline->AddComponent<Image>()->SetRaycastTarget(false);
  Image* bg = ui::MakeImage(&piece, "BG", "", {0.5f, 0.5f}, {float(kTileSize), float(kTileSize)});
  // Invisible, but a full tile in size: this is what takes the touches for dragging, and
  // RefreshLock turns it on or off.
  bg->SetColor({1, 1, 1, 0});
  Button* unlock = ui::MakeButton(&piece, "ButtonUnlock", "art/app/jigsaw/unlock_button.svg", {96, 46}, {0.5f, 0.5f});
  unlock->GetNode().Rect()->SetAnchoredPosition({0, 58});
  ui::MakeImage(&unlock->GetNode(), "Star", "art/ui/star.svg", {0.28f, 0.5f}, {34, 34})->SetRaycastTarget(false);
  Text* cost = dialog_kit::Label(&unlock->GetNode(), "TextStarCost", {0.66f, 0.5f}, {44, 40}, 30, {1, 1, 1, 1});
  cost->SetOutline(true, dialog_kit::kDark, 3);
  Node* group = ui::MakeNode(&piece, "ImageGroup", {0.5f, 0.5f}, {64, 64});
  group->SetActive(false);
  piece.AddComponent<PieceElement>();
}

void PieceElement::Awake() { FindParts(); }

void PieceElement::FindParts() {
  // Awake and Refresh both come here, in either order; a found image means the work is done.
  if (mImage) return;
  Node& n = GetNode();
  mImage = n.FindChild("Image");
  if (mImage) {
    if (Node* p = mImage->FindChild("Picture")) mPicture = p->GetComponent<Image>();
    if (Node* o = mImage->FindChild("Outline")) mOutline = o->GetComponent<Image>();
  }
  if (Node* bg = n.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mButtonUnlock = FindButton(n, "ButtonUnlock");
  mTextStarCost = FindText(n, "TextStarCost");
  mImageGroup = n.FindChild("ImageGroup");
}

void PieceElement::Start() {
  if (mButtonUnlock) mButtonUnlock->OnClick([this] { Unlock_Click(); });
}

void PieceElement::SetPiece(PuzzleBoardLayout* layout) {
  // The layout is borrowed, not owned: changes made through it are changes to the puzzle's own
  // state.
  layout_ = layout;
  Refresh();
}

void PieceElement::Refresh() {
  // The window may lay pieces out before their own start-up ran.
  FindParts();
  if (!layout_) return;
  const PixelRect& r = layout_->source;
  if (mImage && mImage->Rect()) {
    mImage->Rect()->SetSizeDelta({float(r.w), float(r.h)});
    mImage->Rect()->SetAnchoredPosition({float(layout_->offsetX), float(-layout_->offsetY)});
  }
  if (mPicture) {
    mPicture->SetSprite(PinTuManager::Instance().GetPicture(layout_->puzzleId));
    // The picture counts its pixels from the bottom left; the clip shows the piece's part.
    mPicture->GetNode().Rect()->SetPivot({0, 0});
    // The picture moves left by r.x and up by the part of it above the piece. A piece at the very
    // top has r.y + r.h equal to kPictureSize, so its shift is 0; one at the bottom has r.y = 0
    // and moves the picture up by kPictureSize - r.h.
    mPicture->GetNode().Rect()->SetAnchoredPosition({float(-r.x), float(r.y + r.h - kPictureSize)});
  }
  if (mTextStarCost && PinTuManager::mCurData) mTextStarCost->SetText(std::to_string(PinTuManager::mCurData->CostPerPiece()));
  RefreshMaterial();
  RefreshLock();
}

void PieceElement::RefreshMaterial() {
  if (!layout_ || !mOutline || !PinTuManager::mCurData) return;
  // Read from the puzzle each time, so calling this again after a purchase is enough to change the
  // grey outline to the coloured one.
  const bool bought = PinTuManager::mCurData->IsUnlocked(layout_->index);
  auto& m = PinTuMaterialManager::Instance();
  mOutline->SetSprite(bought ? m.GetMaterial(layout_->shape) : m.GetDecolorMaterial(layout_->shape));
}

void PieceElement::RefreshLock() {
  if (!layout_ || !PinTuManager::mCurData) return;
  const bool bought = PinTuManager::mCurData->IsUnlocked(layout_->index);
  Show(mButtonUnlock, !bought);
  // An unbought piece cannot be dragged: its drags scroll the tray.
  if (mBG) mBG->SetRaycastTarget(bought);
}

Vec2 PieceElement::BoardPosition() const {
  // Turns the UI position back into layout units, the reverse of the target used in MoveToCell.
  const Vec2 p = Local(GetNode());
  return {p.x, -p.y};
}

void PieceElement::MoveToCell() {
  if (!layout_) return;
  AnchoredMoveTo(*GetNode().Rect(), {layout_->LocalX(), -layout_->LocalY()}, kMove)
      .OnComplete([this] {
        // The group is looked up when the slide ends, not when it starts. OnEndDrag regroups after
        // starting the slide, so by now the number includes the joins made by this very drop.
        if (mRoot && layout_) mRoot->PlayGroupTips(layout_->group);
      })
      .Run();
}

void PieceElement::PlayJoinEffect() {
  if (!mRoot) return;
  Node& window = mRoot->GetNode();
  // The effect belongs to the window and not to the piece, so it plays on when the board's content
  // is hidden or the piece goes back to the pool.
  Image* fx = ui::MakeImage(&window, "JoinEffect", PinTuManager::kEffectCollect, {0.5f, 0.5f}, {128, 128});
  fx->SetRaycastTarget(false);
  Reparent(fx->GetNode(), window, {0.5f, 0.5f});
  SetLocal(fx->GetNode(), ScreenToLocal(window, GetNode().Rect()->ScreenPosition()) - Vec2{0, 0});
  fx->GetNode().SetLocalScale(0.4f);
  ScaleTo(fx->GetNode(), 1.4f, 0.5f, Ease::OutBack).Run();
  // The fade starts when the growth ends and is over after 0.5 + 0.6 = 1.1 seconds; the node is
  // then removed by the delayed Destroy.
  FadeTo(*fx, 0, 0.6f).SetDelay(0.5f).Run();
  fx->GetNode().Destroy(2);
  AudioManager::Instance().PlaySound(kJoinSound);
}

void PieceElement::Unlock_Click() {
  Click();
  PuzzleState* p = PinTuManager::mCurData;
  if (!p || !layout_) return;
  // Having exactly the price is enough.
  if (PuzzleActivityManager::Instance().GetAvailableStars() >= p->CostPerPiece()) {
    // The purchase comes first, because the star count, the outline and the lock drawn below all
    // read the state it changes.
    p->UnlockPiece(layout_->index);
    if (mRoot) mRoot->RefreshStarNum();
    RefreshMaterial();
    RefreshLock();
    PlayJoinEffect();
    return;
  }
  if (auto t = LocalizationManager::Instance().GetText("StarNumIsNotEnough")) ShowInfoTip(t->text);
}

void PieceElement::OnPointerDown(const PointerEvent&) {
  if (!layout_ || layout_->inTray || !mRoot) return;
  // A held piece goes above the others, and a joined one takes its whole group along. Pieces in
  // the tray keep their order.
  if (layout_->group >= 0) mRoot->BringGroupToFront(layout_->group);
  else GetNode().SetAsLastSibling();
}

void PieceElement::OnPointerUp(const PointerEvent&) {
  if (!layout_ || !mRoot) return;
  // Joined pieces go below again on release, so that a large group does not cover loose pieces and
  // keep them from being picked up.
  if (layout_->group >= 0) mRoot->SendGroupToBack(layout_->group);
  RefreshMaterial();
}

void PieceElement::OnBeginDrag(const PointerEvent& e) {
  // When the window is closing no drag begins; dragging_ then stays false, and OnDrag and
  // OnEndDrag ignore the rest of the gesture.
  if (!layout_ || !mRoot || mRoot->Closing()) return;
  dragging_ = true;
  axis_ = DragAxis::none;
  accumulated_ = {};
  last_ = e.position;
  // The scroll view hears of the start in any case, since it is not yet known whether the finger
  // will scroll the tray or pull the piece out. OnEndDrag gives it the matching end.
  if (mRoot->mScrollRect) mRoot->mScrollRect->OnBeginDrag(e);
}

void PieceElement::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !layout_ || !mRoot) return;
  Node* parent = GetNode().Parent();
  if (!parent || !parent->Rect()) return;
  // Two measures of the same move: window units for telling the direction, so that the thresholds
  // do not depend on the scale of the piece's parent, and parent units for moving the piece, so
  // that it stays under the finger.
  const Vec2 windowDelta = ScreenToLocal(mRoot->GetNode(), e.position) - ScreenToLocal(mRoot->GetNode(), last_);
  // In the parent's units: on the board that is the drag divided by the board's scale.
  const Vec2 delta = ScreenToLocal(*parent, e.position) - ScreenToLocal(*parent, last_);
  last_ = e.position;
  if (layout_->inTray) {
    // The sums keep their sign, so shaking back and forth cancels out and does not add up to a
    // threshold.
    accumulated_ = accumulated_ + windowDelta;
    if (axis_ == DragAxis::horizontal) {
      if (mRoot->mScrollRect) mRoot->mScrollRect->OnDrag(e);
      return;
    }
    if (axis_ == DragAxis::none) {
      // The sideways test comes first. A total of (12, 4) decides nothing yet, (12, 6) lifts the
      // piece, and (21, 6) scrolls the tray. Once chosen, the direction holds until the drag ends
      // or the piece changes place.
      if (std::fabs(accumulated_.x) > 20) {
        axis_ = DragAxis::horizontal;
        if (mRoot->mScrollRect) mRoot->mScrollRect->OnDrag(e);
        return;
      }
      if (std::fabs(accumulated_.y) > 5) axis_ = DragAxis::vertical;
      else return;
    }
    SetLocal(GetNode(), Local(GetNode()) + delta);
    if (!mRoot->InTrayArea(GetNode().Rect()->ScreenPosition())) {
      // The piece leaves the tray in the middle of the drag. It must change parent before
      // LayoutTray runs, or it would still be counted among the tray's children and keep its slot;
      // from the next event on it takes the board path below.
      layout_->inTray = false;
      Reparent(GetNode(), *mRoot->mContent, {0.5f, 0.5f});
      ScaleTo(GetNode(), 1.f, kMove).Run();
      mRoot->GrowTray(-1);
      mRoot->LayoutTray(nullptr);
    } else {
      // While it hovers over the tray the other pieces make room, and the one being dragged is
      // left to the finger.
      mRoot->LayoutTray(this);
    }
    return;
  }
  SetLocal(GetNode(), Local(GetNode()) + delta);
  // A joined piece takes its group along and returns here, so groups never go into the tray.
  if (layout_->group >= 0) {
    mRoot->MoveGroupBy(this, delta);
    return;
  }
  if (mRoot->InTrayArea(GetNode().Rect()->ScreenPosition()) && mRoot->mTrayContent) {
    layout_->inTray = true;
    // A drag that began on the board has no direction yet. Setting it to vertical lets the piece
    // go on following the finger, without passing a threshold again or scrolling the tray.
    axis_ = DragAxis::vertical;
    mRoot->GrowTray(1);
    Reparent(GetNode(), mRoot->mTrayContent->GetNode(), {0, 0});
    ScaleTo(GetNode(), kTrayScale, kMove).Run();
    mRoot->LayoutTray(this);
  }
}

// Cell centres lie at whole multiples of the tile size, so adding half a tile and cutting off the
// fraction gives the nearest cell: 1.4 tiles becomes int(1.9) = 1 past kFirst, and 1.6 tiles
// becomes int(2.1) = 2. Results off the board are possible here and are brought back by
// EndBoardDrag.
int PieceElement::DropColumn(float x) { return kFirst + static_cast<int>((x + kTileSize / 2) / kTileSize); }
int PieceElement::DropRow(float y) { return kFirst + static_cast<int>((y + kTileSize / 2) / kTileSize); }

void PieceElement::ClampGroupMove(int cx, int cy, int cMin, int cMax, int rMin, int rMax, int& column, int& row) {
  // The limits are those of the dragged piece with its group around it. If it sits in column 4 of
  // a group that spans columns 3 to 5, it may go from kFirst + 1 to kLast - 1, so neither edge of
  // the group leaves the board. With the whole group on the board the lower limit cannot exceed
  // the upper, as std::clamp requires.
  column = std::clamp(column, cx + kFirst - cMin, cx + kLast - cMax);
  row = std::clamp(row, cy + kFirst - rMin, cy + kLast - rMax);
}

void PieceElement::EndBoardDrag() {
  const Vec2 b = BoardPosition();
  int column = DropColumn(b.x), row = DropRow(b.y);
  const GridCell from = layout_->current;
  const int group = layout_->group;
  PuzzleState* p = PinTuManager::mCurData;
  if (group < 0 || !p) {
    column = std::clamp(column, kFirst, kLast);
    row = std::clamp(row, kFirst, kLast);
  } else {
    // The extent is taken from the cells before the move; the dragged piece still has its old cell
    // here too, so all members are measured alike.
    int cMin = INT_MAX, cMax = INT_MIN, rMin = INT_MAX, rMax = INT_MIN;
    for (int index : PinTuManager::Instance().Groups()[std::size_t(group)]) {
      const GridCell c = p->GetPiece(index)->current;
      cMin = std::min(cMin, c.column);
      cMax = std::max(cMax, c.column);
      rMin = std::min(rMin, c.row);
      rMax = std::max(rMax, c.row);
    }
    ClampGroupMove(from.column, from.row, cMin, cMax, rMin, rMax, column, row);
  }
  // The cell is written before MoveToCell, which slides to whatever cell the layout holds.
  layout_->current = {column, row};
  MoveToCell();
  // The shift is the difference after clamping, so the rest of the group moves exactly as far as
  // the dragged piece. It also runs for a shift of 0, to bring the others back from where the
  // finger left them.
  if (group >= 0 && mRoot) mRoot->ShiftGroupCells(this, column - from.column, row - from.row);
}

void PieceElement::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  if (mRoot && mRoot->mScrollRect) mRoot->mScrollRect->OnEndDrag(e);
  axis_ = DragAxis::none;
  accumulated_ = {};
  if (!layout_ || !mRoot) return;
  if (layout_->inTray) {
    mRoot->LayoutTray(nullptr);
    // Back in the tray, the piece gives up the cell it had on the board.
    layout_->current = {};
    RefreshMaterial();
  } else {
    EndBoardDrag();
  }
  // This must follow EndBoardDrag, which still needs the old groups to move the members together.
  // After it the piece's group number may be a different one, so it is read again for the next
  // step.
  PinTuManager::Instance().Regroup(false);
  if (layout_->group >= 0) mRoot->SendGroupToBack(layout_->group);
  // Every drop is kept at once, so a closed or killed game loses no placed piece.
  if (PinTuManager::mCurData) PinTuManager::mCurData->SavePiecePositions();
  mRoot->CheckComplete();
}

// ---------------- window ----------------

PinTuWindow* PinTuWindow::Instance = nullptr;

// The latest window made is the current one; the destructor clears the pointer if it still points
// to itself, so an old window going late does not remove a newer one.
PinTuWindow::PinTuWindow() { Instance = this; }
PinTuWindow::~PinTuWindow() {
  if (Instance == this) Instance = nullptr;
}

PuzzleState* PinTuWindow::Puzzle() const { return PinTuManager::mCurData; }

void PinTuWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Node* bg = ui::MakeStretched(&window, "BG");
  bg->AddComponent<Image>()->SetColor(Color::FromHex(0xFFF4DCFF));
  ui::MakeImage(bg, "Pattern", "art/app/jigsaw/board_frame.svg", {0.5f, 0.45f}, {900, 900})->SetColor({1, 1, 1, 0.25f});

  Node* ui = ui::MakeStretched(&window, "UI");
  Text* name = dialog_kit::Heading(ui, "TextName", {0.5f, 0}, {440, 70}, 46);
  name->GetNode().Rect()->SetAnchoredPosition({0, 24});
  Image* starFrame = ui::MakeImage(ui, "StarNum", "art/ui/progress_frame.svg", {0, 0}, {170, 60});
  starFrame->SetSlice({20, 20, 20, 20});
  Node* stars = &starFrame->GetNode();
  stars->Rect()->SetAnchoredPosition({16, 30});
  ui::MakeImage(stars, "Star", "art/ui/star.svg", {0.18f, 0.5f}, {56, 56})->SetRaycastTarget(false);
  Text* starNum = dialog_kit::Label(stars, "TextStarNum", {0.62f, 0.5f}, {110, 50}, 34, {1, 1, 1, 1});
  starNum->SetOutline(true, dialog_kit::kDark, 3);
  Button* close = ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {1, 0});
  close->GetNode().Rect()->SetAnchoredPosition({-16, 20});
  Button* peek = ui::MakeButton(ui, "ButtonSwitch", "art/app/jigsaw/peek_button.svg", {80, 80}, {1, 0});
  peek->GetNode().Rect()->SetAnchoredPosition({-20, kBoardTop + kBoardPixels + 14});

  Node* board = ui::MakeNode(ui, "Board", {0.5f, 0}, {kBoardPixels, kBoardPixels});
  board->Rect()->SetAnchoredPosition({0, kBoardTop});
  ui::MakeImage(board, "Frame", "art/app/jigsaw/board_frame.svg", {0.5f, 0.5f}, {kBoardPixels * 544 / 512, kBoardPixels * 544 / 512})
      ->SetRaycastTarget(false);
  // The order of these children matters: the grey picture lies under the pieces, where it fills
  // the gaps in the snapshot, and the full picture lies above them.
  Image* grey = ui::MakeImage(board, "ImageDecolor", "", {0.5f, 0.5f}, {kBoardPixels, kBoardPixels});
  grey->SetRaycastTarget(false);
  Node* content = ui::MakeNode(board, "Content", {0, 1}, {0, 0});
  // Content has no size of its own. It is anchored at the board's bottom left corner and moved in
  // by half a scaled tile, so its origin is the centre of the first cell and piece positions count
  // from there.
  content->Rect()->SetAnchoredPosition({kTileSize / 2 * kContentScale, -kTileSize / 2 * kContentScale});
  content->SetLocalScale(kContentScale);
  Image* normal = ui::MakeImage(board, "ImageNormal", "", {0.5f, 0.5f}, {kBoardPixels, kBoardPixels});
  normal->SetRaycastTarget(false);
  // Points without size at the corners, from which GetRect reads where the board lies on the
  // screen.
  for (auto [n, a] : {std::pair{"LeftBottom", Vec2{0, 1}}, {"LeftTop", Vec2{0, 0}}, {"RightBottom", Vec2{1, 1}},
                      {"RightTop", Vec2{1, 0}}})
    ui::MakeNode(board, n, a, {0, 0});
  // Built under UI, so the prize boxes slide in and out with the board.
  PinTuExpandWindow::Build(*ui);
  Text* complete = dialog_kit::Heading(ui, "TextComplete", {0.5f, 0}, {520, 70}, 50);
  complete->GetNode().Rect()->SetAnchoredPosition({0, kBoardTop + kBoardPixels + 20});

  Node* bottom = ui::MakeNode(&window, "BottomGroup", {0.5f, 1}, {720, 230});
  bottom->Rect()->SetAnchoredPosition({0, -12});
  ui::MakeImage(bottom, "TrayFrame", "art/app/jigsaw/tray_frame.svg", {0.5f, 0.5f}, {712, 226})->SetRaycastTarget(false);
  Node* tray = ui::MakeNode(bottom, "Tray", {0.5f, 0.5f}, {680, 200});
  tray->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  tray->AddComponent<Mask>();
  auto* sv = tray->AddComponent<ScrollView>();
  Node* trayContent = tray->AddChild("Content");
  auto* r = trayContent->AddComponent<RectTransform>();
  // Anchor and pivot at the left edge make the strip grow to the right when GrowTray adds a slot.
  r->SetAnchor({0, 0});
  r->SetPivot({0, 0});
  r->SetSizeDelta({0, 200});
  sv->SetContent(r);
  sv->SetHorizontal(true);
  sv->SetVertical(false);
  sv->SetMovement(ScrollView::Movement::Clamped);
  window.AddComponent<PinTuWindow>();
}

void PinTuWindow::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mBottomGroup = w.FindChild("BottomGroup");
  mTextStarNum = FindText(w, "TextStarNum");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonSwitch = FindButton(w, "ButtonSwitch");
  if (Node* n = w.FindDeep("ImageDecolor")) mImageDecolor = n->GetComponent<Image>();
  if (Node* n = w.FindDeep("ImageNormal")) mImageNormal = n->GetComponent<Image>();
  mTextName = FindText(w, "TextName");
  // Found by its full path because the tray has a child named Content as well.
  mContent = w.Find("UI/Board/Content");
  if (Node* t = w.FindDeep("Tray")) {
    mScrollRect = t->GetComponent<ScrollView>();
    if (Node* c = t->FindChild("Content")) mTrayContent = c->Rect();
  }
  mLeftBottom = w.FindDeep("LeftBottom");
  mLeftTop = w.FindDeep("LeftTop");
  mRightBottom = w.FindDeep("RightBottom");
  mRightTop = w.FindDeep("RightTop");
  mTextComplete = FindText(w, "TextComplete");
  // The rest position has to be noted before OnEnable first moves the tray off the screen for its
  // entrance.
  if (mBottomGroup) bottomRest_ = Local(*mBottomGroup);
}

void PinTuWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
  if (mButtonSwitch) {
    mButtonSwitch->OnDown([this] { OnSwitchDown(); });
    mButtonSwitch->OnUp([this] { OnSwitchUp(); });
  }
  // These texts were set once from a key, so a change of language must apply the keys again. The
  // completion line is left alone while the puzzle is unfinished, as it is then empty.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    if (Puzzle()) Key(mTextName, Puzzle()->NameKey());
    if (Puzzle() && Puzzle()->IsComplete()) Key(mTextComplete, "YouDoIt");
  });
}

void PinTuWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same window can be shown again after closing, and a flag left set would block both the
  // close button and drags.
  closing_ = false;
  Platform().Native().HideBanner();
  // A peek may have left these hidden. They are shown before ResetPinTuWindow, which hides the
  // content again for a finished puzzle.
  Show(mContent, true);
  if (mScrollRect) Show(mScrollRect, true);
  if (mBottomGroup) {
    SetLocal(*mBottomGroup, bottomRest_ + Vec2{0, 500});
    AnchoredMoveTo(*mBottomGroup->Rect(), bottomRest_, kFade, Ease::OutBack).Run();
  }
  if (mUI) {
    SetLocal(*mUI, {0, -1000});
    AnchoredMoveTo(*mUI->Rect(), {0, 0}, kFade, Ease::OutBack).Run();
  }
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kFade).Run();
  }
  ResetPinTuWindow();
  RefreshStarNum();
}

void PinTuWindow::OnDisable() {
  if (mTextComplete) mTextComplete->SetText("");
  // Whatever lies on the board is kept when the window goes for any reason.
  if (Puzzle()) Puzzle()->SavePiecePositions();
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
}

void PinTuWindow::RefreshStarNum() {
  if (mTextStarNum) mTextStarNum->SetText(std::to_string(PuzzleActivityManager::Instance().GetAvailableStars()));
}

void PinTuWindow::ResetPinTuWindow() {
  PuzzleState* p = Puzzle();
  if (!p) return;
  Key(mTextName, p->NameKey());
  const std::string& picture = PinTuManager::Instance().GetPicture(p->Id());
  if (mImageNormal) mImageNormal->SetSprite(picture);
  // Cuts off the four characters of the extension: "picture_3.svg" becomes "picture_3_grey.svg". A
  // picture path must therefore end in a three-letter extension and have a grey twin beside it.
  if (mImageDecolor) mImageDecolor->SetSprite(picture.substr(0, picture.size() - 4) + "_grey.svg");
  Show(mImageDecolor, false);
  // A finished puzzle shows just the whole picture; no pieces are laid out and there is nothing
  // left to peek at.
  if (p->IsComplete()) {
    Show(mImageNormal, true);
    Show(mContent, false);
    Key(mTextComplete, "YouDoIt");
    Show(mButtonSwitch, false);
  } else {
    Show(mImageNormal, false);
    LayoutPieces();
    if (mTextComplete) mTextComplete->SetText("");
    Show(mButtonSwitch, true);
  }
  if (PinTuExpandWindow::Instance) PinTuExpandWindow::Instance->UpdateBoxStatus();
}

void PinTuWindow::OnSwitchDown() {
  // The finished picture shows while the button is held, with pieces and tray out of the way;
  // OnSwitchUp undoes all three changes.
  Show(mImageNormal, true);
  Show(mContent, false);
  if (mScrollRect) Show(mScrollRect, false);
}

void PinTuWindow::OnSwitchUp() {
  Show(mImageNormal, false);
  Show(mContent, true);
  if (mScrollRect) Show(mScrollRect, true);
}

void PinTuWindow::CheckComplete() {
  PuzzleState* p = Puzzle();
  if (!p || !p->IsComplete()) return;
  // The last joins flash over the finished picture (the effects hang on the window).
  for (int g = 0; g < int(PinTuManager::Instance().Groups().size()); ++g) PlayGroupTips(g);
  Show(mImageDecolor, false);
  Show(mImageNormal, true);
  Show(mContent, false);
  Key(mTextComplete, "YouDoIt");
  Show(mButtonSwitch, false);
  if (PinTuExpandWindow::Instance) PinTuExpandWindow::Instance->UpdateBoxStatus();
}

void PinTuWindow::OnCloseClick() {
  // A second tap while closing would take a second snapshot of a fading board and pool the
  // pieces twice.
  if (closing_) return;
  closing_ = true;
  Click();
  PanelHelper::Instance().HideWindow("SimpleInfoTipWindow");
  PuzzleState* p = Puzzle();
  if (p) p->SavePiecePositions();
  // An unfinished puzzle is photographed for its icon before the fade; a finished one closes
  // directly.
  if (!p || p->IsComplete()) PlayClose();
  else Screenshots();
}

RectF PinTuWindow::GetRect() const {
  if (!mLeftBottom || !mRightBottom || !mLeftTop) return {};
  // Screen y grows downwards: the top marker gives the rectangle's top edge.
  const Vec2 lb = mLeftBottom->Rect()->ScreenPosition(), rb = mRightBottom->Rect()->ScreenPosition(),
             lt = mLeftTop->Rect()->ScreenPosition();
  // With the left markers at x 40, the right one at x 680, and edges at y 272 and 926, the
  // rectangle is {40, 272, 640, 654}.
  return ClampToScreen({lb.x, lt.y, rb.x - lb.x, lb.y - lt.y}, Screen::Size());
}

RectF PinTuWindow::ClampToScreen(RectF r, Vec2 screen) {
  // The edges are cut one by one and the size is worked out from them: {-10, 20, 100, 50} on a 720
  // x 1280 screen gives edges 0 and 90, and so {0, 20, 90, 50}. A rectangle wholly outside comes
  // back empty.
  const float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
  const float x1 = std::min(r.x + r.w, screen.x), y1 = std::min(r.y + r.h, screen.y);
  // Nothing of size 0 (or turned inside out) is ever read back.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void PinTuWindow::Screenshots() {
  PuzzleState* p = Puzzle();
  const RectF rect = GetRect();
  Show(mImageDecolor, true);
  // Without a puzzle or a visible board there is nothing to photograph, but the window must still
  // close, since closing_ already blocks another tap.
  if (!p || rect.w <= 0 || rect.h <= 0) {
    PlayClose();
    return;
  }
  const std::string name = p->PictureName();
  const std::string path = PuzzleActivityManager::SnapshotPath(name);
  // The request and the waiting task share this flag. The callback holds the names and the flag
  // but no pointer to the window, so it does not depend on the window still being there. The flag
  // is set on failure too, which ends the wait early.
  auto finished = std::make_shared<bool>(false);
  ScreenshotRequest request;
  request.path = path;
  request.region = rect;
  request.done = [name, path, finished](bool written) {
    *finished = true;
    // A snapshot that cannot be written is skipped: the list keeps the icon it had.
    if (!written) return;
    std::string bytes;
    // Reads at most 8 << 20 bytes, that is 8 MiB. The new icon then replaces the one kept under
    // the picture's name.
    if (ReadFileAtMost(path, 8u << 20, bytes)) IconContainer::Instance().SetRuntimeIcon(name, std::move(bytes));
  };
  RequestScreenshot(std::move(request));
  snapshot_ = Tasks().Start(this, [](PinTuWindow* w, std::shared_ptr<bool> done) -> Task {
    // The frame with the greyed picture under the pieces is drawn, then read back.
    for (int i = 0; i < 3 && !*done; ++i) co_await NextFrame();
    // One more frame follows the wait of up to three, so the window begins to close after four
    // frames at the latest, whether or not the snapshot has come back.
    co_await NextFrame();
    w->PlayClose();
  }(this, finished));
}

void PinTuWindow::RunClose() {
  // The callback is taken out before it runs, so it runs once, and one that sets a new close
  // callback does not have it wiped afterwards. A moved-from std::function has no defined content,
  // hence the explicit null.
  std::function<void()> run = std::move(close_);
  close_ = nullptr;
  if (run) run();
}

void PinTuWindow::PlayClose() {
  // The pieces go back to the pool as the fade starts, not when it ends.
  RecyclePieces();
  if (mCanvasGroup) FadeTo(*mCanvasGroup, 0, kFade).OnComplete([this] { PanelHelper::Instance().HideWindow(kType); }).Run();
  else PanelHelper::Instance().HideWindow(kType);
  if (mUI) AnchoredMoveTo(*mUI->Rect(), {0, -1000}, kFade, Ease::InBack).Run();
  if (mBottomGroup) AnchoredMoveTo(*mBottomGroup->Rect(), bottomRest_ + Vec2{0, 500}, kFade, Ease::InBack).Run();
  // Called at once, while the fade of 0.3 seconds is still running; the window is hidden only when
  // that ends.
  RunClose();
}

void PinTuWindow::RecyclePieces() {
  for (PieceElement* e : active_) {
    Node& n = e->GetNode();
    n.SetActive(false);
    // A node already in the pool is not added again, or two pieces would later share one node.
    if (std::find(pool_.begin(), pool_.end(), &n) == pool_.end()) pool_.push_back(&n);
  }
  active_.clear();
}

Node* PinTuWindow::TakePooledPiece() {
  if (pool_.empty()) return nullptr;
  Node* n = pool_.front();
  pool_.erase(pool_.begin());
  return n;
}

PieceElement* PinTuWindow::ElementOf(int index) const {
  for (PieceElement* e : active_)
    if (e->Layout() && e->Layout()->index == index) return e;
  return nullptr;
}

bool PinTuWindow::InTrayArea(Vec2 screen) const {
  return mScrollRect && mScrollRect->GetNode().Rect() && mScrollRect->GetNode().Rect()->ContainsScreenPoint(screen);
}

void PinTuWindow::LayoutPieces() {
  PuzzleState* p = Puzzle();
  if (!p || !mContent || !mTrayContent) return;
  // Comes first, so that the nodes now in use are free to be taken again below; new ones are built
  // when the pool runs dry.
  RecyclePieces();
  std::vector<PieceElement*> bought, unbought;
  for (int i = 0; i < kPieceCount; ++i) {
    Node* n = TakePooledPiece();
    if (!n) {
      n = mContent->AddChild(std::to_string(i));
      PieceElement::Build(*n);
    }
    // A pooled node still carries the name of the piece it showed last.
    n->SetName(std::to_string(i));
    n->SetActive(true);
    auto* e = n->GetComponent<PieceElement>();
    e->mRoot = this;
    PuzzleBoardLayout* l = p->GetPiece(i);
    // The stored cell decides where a piece starts, and inTray is set to match it. Parent, anchor
    // and scale are all set anew, because a pooled node may come from the other place.
    if (l->IsPlaced()) {
      l->inTray = false;
      n->SetParent(mContent);
      n->Rect()->SetAnchor({0.5f, 0.5f});
      n->SetLocalScale(1.f);
      SetLocal(*n, {l->LocalX(), -l->LocalY()});
    } else {
      l->inTray = true;
      n->SetParent(&mTrayContent->GetNode());
      n->Rect()->SetAnchor({0, 0});
      n->SetLocalScale(PieceElement::kTrayScale);
      (p->IsUnlocked(i) ? bought : unbought).push_back(e);
    }
    e->SetPiece(l);
    active_.push_back(e);
  }
  // Bought pieces take the first slots, each kind in a new random order.
  auto place = [](std::vector<PieceElement*>& kind, int first) {
    // Walks from the back and swaps each piece with one at or before it, which shuffles the list
    // in place.
    for (int k = int(kind.size()) - 1; k > 0; --k) std::swap(kind[std::size_t(k)], kind[std::size_t(AppRandomBelow(k + 1))]);
    for (std::size_t k = 0; k < kind.size(); ++k)
      SetLocal(kind[k]->GetNode(), {(float(first + int(k)) + 0.5f) * kTraySlot, kTrayY});
  };
  place(bought, 0);
  // The unbought pieces start right after the bought ones: with 5 bought, the first unbought
  // centre is at 5.5 slots.
  place(unbought, int(bought.size()));
  mTrayContent->SetSizeDelta({kTraySlot * float(bought.size() + unbought.size()), 200});
  mTrayContent->SetAnchoredPosition({0, 0});
  // Pieces joined in an earlier session are grouped again but marked as shown, so opening the
  // board sets off no effects.
  PinTuManager::Instance().Regroup(true);
}

void PinTuWindow::LayoutTray(PieceElement* leave) {
  if (!mTrayContent) return;
  std::vector<Node*> kids;
  for (const auto& c : mTrayContent->GetNode().Children())
    if (c->ActiveSelf()) kids.push_back(c.get());
  // The slot follows from the present x, the dragged piece's included. Dragged between the first
  // and second of three pieces, it counts as slot 1, and the others slide to 0.5, 2.5 and 3.5
  // slots, leaving a gap under the finger.
  std::stable_sort(kids.begin(), kids.end(), [](Node* a, Node* b) { return Local(*a).x < Local(*b).x; });
  for (std::size_t k = 0; k < kids.size(); ++k) {
    if (leave && kids[k] == &leave->GetNode()) continue;
    AnchoredMoveTo(*kids[k]->Rect(), {(float(k) + 0.5f) * kTraySlot, kTrayY}, kMove).Run();
  }
}

void PinTuWindow::GrowTray(int n) {
  if (!mTrayContent) return;
  const Vec2 s = mTrayContent->SizeDelta();
  // Called with +1 or -1 as a piece enters or leaves; the width stops at 0 and the height is kept.
  mTrayContent->SetSizeDelta({std::max(0.f, s.x + kTraySlot * float(n)), s.y});
}

void PinTuWindow::BringGroupToFront(int group) {
  const auto& groups = PinTuManager::Instance().Groups();
  if (group < 0 || group >= int(groups.size())) return;
  for (int index : groups[std::size_t(group)])
    if (PieceElement* e = ElementOf(index)) e->GetNode().SetAsLastSibling();
}

void PinTuWindow::SendGroupToBack(int group) {
  const auto& groups = PinTuManager::Instance().Groups();
  if (group < 0 || group >= int(groups.size())) return;
  const auto& members = groups[std::size_t(group)];
  // Each node put first pushes the earlier ones up, so going backwards keeps the members' order:
  // for 3, 7, 9 the calls are 9, 7, 3 and the result is 3, 7, 9 at the bottom.
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (PieceElement* e = ElementOf(*it)) e->GetNode().SetAsFirstSibling();
}

void PinTuWindow::MoveGroupBy(PieceElement* moved, Vec2 delta) {
  const auto& groups = PinTuManager::Instance().Groups();
  const int group = moved && moved->Layout() ? moved->Layout()->group : -1;
  if (group < 0 || group >= int(groups.size())) return;
  for (int index : groups[std::size_t(group)]) {
    PieceElement* e = ElementOf(index);
    // The dragged piece is passed over because OnDrag has already moved it by this delta. The
    // others share its parent, so the same units hold for them.
    if (e && e != moved) SetLocal(e->GetNode(), Local(e->GetNode()) + delta);
  }
}

void PinTuWindow::ShiftGroupCells(PieceElement* moved, int dc, int dr) {
  const auto& groups = PinTuManager::Instance().Groups();
  const int group = moved && moved->Layout() ? moved->Layout()->group : -1;
  if (group < 0 || group >= int(groups.size())) return;
  for (int index : groups[std::size_t(group)]) {
    PieceElement* e = ElementOf(index);
    // The dragged piece already has its new cell from EndBoardDrag; shifting it here would move it
    // twice.
    if (!e || e == moved || !e->Layout()) continue;
    e->Layout()->current.column += dc;
    e->Layout()->current.row += dr;
    e->MoveToCell();
  }
}

void PinTuWindow::PlayGroupTips(int group) {
  const auto& groups = PinTuManager::Instance().Groups();
  if (group < 0 || group >= int(groups.size())) return;
  for (int index : groups[std::size_t(group)]) {
    PieceElement* e = ElementOf(index);
    // Each member calls this for the whole group when its own slide ends. The first call plays the
    // new joins and marks them, so the later calls find nothing left to play.
    if (!e || !e->Layout() || e->Layout()->tipState != PieceTipState::toTip) continue;
    e->Layout()->tipState = PieceTipState::hasTip;
    e->PlayJoinEffect();
  }
}

}  // namespace pf
