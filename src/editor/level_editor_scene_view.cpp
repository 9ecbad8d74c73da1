/*
 * Puts the level editor's scene on screen: it owns the LevelEditorScene, passes pointer and wheel
 * input to it as cells and scroll distances, and draws its cells. Build lays out two cameras, the
 * input plane, the grid renderer and the tip line; Start then creates the cell views and starts
 * the scene. On each Update the scene settles its bounds and clears cells, the result is copied
 * into the views, and the camera is placed; AppendDraw then draws from the views. views_ and
 * boardCells_ share one flat index, column by column, so their sizes must stay equal.
 */
#include "editor/level_editor_scene_view.hpp"

#include <algorithm>
#include <cmath>

#include "editor/editor_config_window.hpp"
#include "editor/editor_extra_message.hpp"
#include "editor/editor_load_window.hpp"
#include "editor/editor_pause_window.hpp"
#include "editor/screenshot/level_screenshot_tool.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/renderable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {

constexpr const char* kGroupLineSprite = "art/app/editor/group_line.svg";
constexpr Color kBackground{0.2f, 0.25f, 0.38f, 1};
// Rows in the editor area with both ends counted: minY 0 and maxY 8 would give 9. It is also the
// stride of the flat cell index, so one column to the right adds kAreaH.
constexpr int kAreaH = LevelEditorScene::kEditorArea.maxY - LevelEditorScene::kEditorArea.minY + 1;

// Draws the grid with the world camera that sees it, like the board's renderer.
class EditorGridRenderer final : public Component, public Renderable {
 public:
  explicit EditorGridRenderer(LevelEditorSceneView& view) : view_(view) {}
  // The board frame comes straight from the camera's transform: the scale gives pixels per world
  // unit and the translation gives the screen point of the world origin. A rotation would be lost
  // here.
  void AppendDraw(DrawList& list, const Affine& to_screen, float) const override {
    BoardFrame frame;
    frame.pixelsPerUnit = to_screen.a;
    frame.originX = to_screen.tx;
    frame.originY = to_screen.ty;
    view_.AppendDraw(list, frame);
  }

 private:
  LevelEditorSceneView& view_;
};

// Lies under every window: a press that lands on a panel never reaches the grid.
class EditorGridInput final : public Component, public PointerTarget {
 public:
  explicit EditorGridInput(LevelEditorSceneView& view) : view_(view) {}
  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { view_.Press(e.position); }
  void OnDrag(const PointerEvent& e) override { view_.Drag(e.position, e.delta); }
  void OnPointerUp(const PointerEvent&) override { view_.Release(); }

 private:
  LevelEditorSceneView& view_;
};

}  // namespace

// The view keeps raw pointers to the camera and the tip text, which belong to nodes under root.
// The background camera has depth -1 against the grid camera's 0, so the coloured plane that
// catches the pointer lies behind the cells.
void LevelEditorSceneView::Build(Node& root) {
  Node* controller = root.AddChild("LevelEditorScene");
  auto* view = controller->AddComponent<LevelEditorSceneView>();

  Node* camera = root.AddChild("GridCamera");
  view->mGameCamera = camera->AddComponent<Camera>();
  view->mGameCamera->SetDepth(0);

  Node* bgCamera = root.AddChild("BackgroundCamera");
  auto* bgCam = bgCamera->AddComponent<Camera>();
  bgCam->SetUi(true);
  bgCam->SetDepth(-1);
  Canvas* bgCanvas = ui::MakeCanvas(&root, "EditorBackgroundUI");
  bgCanvas->SetCamera(bgCam);
  Node* bg = ui::MakeStretched(&bgCanvas->GetNode(), "Plane");
  auto* image = bg->AddComponent<Image>();
  image->SetColor(kBackground);
  image->SetRaycastTarget(true);
  bg->AddComponent<EditorGridInput>(*view);

  root.AddChild("Grid")->AddComponent<EditorGridRenderer>(*view);
  root.AddChild("LevelScreenshotTool")->AddComponent<LevelScreenshotTool>();

  // Editor messages when the game has no tip window.
  Canvas* ui = ui::MakeCanvas(&root, "EditorUI", 50);
  Node* tipNode = ui::MakeNode(&ui->GetNode(), "TipLine", {0.5f, 0.5f}, {680, 80});
  Text* tip = ui::MakeText(tipNode, "TextTip", "", 30, Color{1, 1, 1, 1});
  tip->SetOutline(true, Color::FromHex(0x3B2257ff), 3);
  tipNode->SetActive(false);
  view->tipLine_ = tip;
}

void LevelEditorSceneView::RegisterWindows() {
  PanelHelper::RegisterWindow(EditorPauseWindow::kType, EditorPauseWindow::Fill);
  PanelHelper::RegisterWindow(EditorConfigWindow::kType, EditorConfigWindow::Fill);
  PanelHelper::RegisterWindow(EditorExtraMessage::kType, EditorExtraMessage::Fill);
  PanelHelper::RegisterWindow(EditorLoadWindow::kType, EditorLoadWindow::Fill);
  PanelHelper::RegisterWindow(EditorSaveWindow::kType, EditorSaveWindow::Fill);
}

LevelEditorSceneView::LevelEditorSceneView() : scene_(std::make_unique<LevelEditorScene>()) { sCurrent = this; }

LevelEditorSceneView::~LevelEditorSceneView() {
  // A newer view may have taken sCurrent in its constructor already; clearing it only when it
  // still points here keeps that one reachable.
  if (sCurrent == this) sCurrent = nullptr;
}

void LevelEditorSceneView::Start() {
  LevelEditorScene& s = *scene_;
  // Connected before s.Start() below, so a tip or a cell change raised while the scene starts
  // already has its listener.
  s.TipShown.Connect(*this, [this](const std::string& text) { ShowTipLine(text); });
  s.CellsChanged.Connect(*this, [this] { RefreshViews(); });
  Pointer().Wheel.Connect(*this, [this](Vec2, float notches) { Wheel(notches); });

  // The cell views, x outer and y inner, each bound to its cell.
  const BoardBounds a = LevelEditorScene::kEditorArea;
  // Both arrays get their final size here. cellAt hands out pointers into boardCells_, and a later
  // resize could move the cells and leave such pointers dangling.
  views_.resize(size_t((a.maxX - a.minX + 1) * kAreaH));
  boardCells_.resize(views_.size());
  auto cellAt = [this, a](GridPos p) -> const CellData* {
    if (!a.Contains(p)) return nullptr;
    return &boardCells_[size_t((p.x - a.minX) * kAreaH + (p.y - a.minY))];
  };
  PanelHelper& panels = PanelHelper::Instance();
  panels.OpenWindow(kMainPanel, [](Node*) {});
  panels.OpenWindow(kPalette, [](Node*) {});
  s.Start();
  for (int x = a.minX; x <= a.maxX; ++x)
    for (int y = a.minY; y <= a.maxY; ++y) {
      CardEditElement& v = views_[size_t((x - a.minX) * kAreaH + (y - a.minY))];
      v.Init(s, cellAt);
      v.SetData(s.Cell(x, y));
    }
  RefreshViews();
  ApplyCamera();
}

const CardEditElement* LevelEditorSceneView::View(int x, int y) const {
  const BoardBounds a = LevelEditorScene::kEditorArea;
  // Null outside the area or before Start has made the views. AppendDraw uses the result
  // unchecked, which holds because it returns early on empty views_ and loops only inside the
  // area.
  if (!a.Contains({x, y}) || views_.empty()) return nullptr;
  return &views_[size_t((x - a.minX) * kAreaH + (y - a.minY))];
}

void LevelEditorSceneView::Update(const FrameClock& clock) {
  FrameStep();
  if (tipLeft_ > 0) {
    // Unscaled time, so a slowed or stopped game clock does not hold the tip on screen. Once
    // tipLeft_ reaches zero or less the outer test fails, so the node is hidden once per tip.
    tipLeft_ -= clock.UnscaledDelta();
    if (tipLeft_ <= 0 && tipLine_) tipLine_->GetNode().Parent()->SetActive(false);
  }
}

void LevelEditorSceneView::FrameStep() {
  // The order matters: clearing follows the new bounds, and the views sync after the clearing, so
  // a cell removed in this frame is not drawn from its old content.
  scene_->UpdateUsedBounds();
  scene_->ClearOutsideAllowedArea();
  RefreshViews();
  ApplyCamera();
}

void LevelEditorSceneView::RefreshViews() {
  if (views_.empty()) return;
  // Three passes on purpose. The lookup given to the views reads boardCells_, so every cell is
  // synced and copied before the first Refresh; in a single loop, early cells would see their
  // later neighbours as they were last time.
  for (auto& v : views_) v.Sync();
  for (size_t i = 0; i < views_.size(); ++i) boardCells_[i] = views_[i].BoardCell();
  for (auto& v : views_) v.Refresh();
}

void LevelEditorSceneView::ApplyCamera() {
  if (!mGameCamera) return;
  const BoardBounds a = LevelEditorScene::kEditorArea;
  mGameCamera->SetOrthoSize(scene_->CameraSize());
  // The extra 1 counts the right edge of the last column: columns 0 to 8 centre at 4.5 cells.
  // Vertically, half a cell is added so that the camera looks at the middle of a row, not at its
  // lower edge.
  mGameCamera->SetPosition({(float(a.minX) + float(a.maxX) + 1) * 0.5f * LevelEditorScene::kCellSize,
                            scene_->CameraY() + LevelEditorScene::kCellSize * 0.5f});
}

Vec2 LevelEditorSceneView::CellToScreen(GridPos cell) const {
  if (!mGameCamera) return {};
  return mGameCamera->WorldToScreen(
      {(float(cell.x) + 0.5f) * LevelEditorScene::kCellSize, (float(cell.y) + 0.5f) * LevelEditorScene::kCellSize});
}

std::optional<GridPos> LevelEditorSceneView::ScreenToCell(Vec2 screen) const {
  Vec2 world;
  if (!mGameCamera || !mGameCamera->ScreenToWorld(screen, world)) return std::nullopt;
  // Rejected before the conversion, so a point just left of or below the origin cannot be rounded
  // into column or row 0.
  if (world.x < 0 || world.y < 0) return std::nullopt;
  return LevelEditorScene::CellAt(world.x, world.y);
}

void LevelEditorSceneView::Press(Vec2 screen) {
  // Set even when the press hits no cell, so a drag that starts beside the grid can still paint
  // once it enters.
  pressed_ = true;
  if (auto cell = ScreenToCell(screen)) scene_->Press(*cell);
}

void LevelEditorSceneView::Drag(Vec2 screen, Vec2 delta) {
  if (!pressed_) return;
  // Pixels are turned into world units before scrolling: at 100 pixels per unit, a drag of 50
  // pixels moves the camera by 0.5.
  if (!scene_->SelectedCard()) {
    // No card: the drag moves the grid, as a finger would.
    if (mGameCamera && mGameCamera->PixelsPerUnit() > 0) ScrollBy(delta.y / mGameCamera->PixelsPerUnit());
    return;
  }
  if (auto cell = ScreenToCell(screen)) scene_->Hold(*cell);
}

void LevelEditorSceneView::Release() {
  pressed_ = false;
  scene_->Release();
}

void LevelEditorSceneView::Wheel(float notches) { ScrollBy(notches * kWheelRows * LevelEditorScene::kCellSize); }

void LevelEditorSceneView::ScrollBy(float units) {
  const BoardBounds a = LevelEditorScene::kEditorArea;
  const float low = float(a.minY) * LevelEditorScene::kCellSize, high = float(a.maxY) * LevelEditorScene::kCellSize;
  // The camera is placed at once, without waiting for FrameStep, so another pointer event in the
  // same frame is mapped to cells with the new position.
  scene_->SetCameraY(std::clamp(scene_->CameraY() + units, low, high));
  ApplyCamera();
}

void LevelEditorSceneView::ShowTipLine(const std::string& text) {
  // The tip window shows it where there is one.
  if (Links().showInfoTip || !tipLine_) return;
  tipLine_->SetText(text);
  tipLine_->GetNode().Parent()->SetActive(true);
  // A second tip replaces the text and restarts the full time.
  tipLeft_ = kTipSeconds;
}

void LevelEditorSceneView::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  if (views_.empty() || !mGameCamera) return;
  // Only the rows the camera sees, with a margin for big elements.
  const float half = scene_->CameraSize() + 2;
  const float cy = mGameCamera->Position().y;
  const BoardBounds a = LevelEditorScene::kEditorArea;
  // The margin is wider below than above. With cells of size 1, a camera size of 5 and cy 10, half
  // is 7, and rows 0 to 18 are drawn where the area has them.
  const int y0 = std::max(a.minY, int(std::floor((cy - half) / LevelEditorScene::kCellSize)) - 3);
  const int y1 = std::min(a.maxY, int(std::ceil((cy + half) / LevelEditorScene::kCellSize)) + 1);
  if (y1 < y0) return;
  // All backs go into the list before the first front, so the back of one cell cannot cover the
  // front of its neighbour.
  for (int x = a.minX; x <= a.maxX; ++x)
    for (int y = y0; y <= y1; ++y) View(x, y)->AppendBack(list, frame);
  for (int x = a.minX; x <= a.maxX; ++x)
    for (int y = y0; y <= y1; ++y) View(x, y)->AppendFront(list, frame);

  // Group lines: 4-row steps below the board, 9-row steps above it.
  const EditorLevelInfo& info = scene_->Info();
  const BoardBounds& b = info.usedBounds;
  if (b.maxY < b.minY) return;
  // Scroll lines come first in the loop, then drop lines counted from 1 again. With cells of size
  // 1, used rows 0 to 8, two scroll groups and one drop group, the lines lie at -4.05, -8.05 and
  // 17.95.
  const int scroll = std::max(0, info.scrollGroups), drop = std::max(0, info.dropGroups);
  const float k = LevelEditorScene::kCellSize;
  const float width = float(a.maxX - a.minX + 1) * k;
  for (int i = 0; i < scroll + drop; ++i) {
    float y = i < scroll ? float(b.minY) * k - 0.05f - float(i + 1) * k * 4
                         : float(b.maxY + 1) * k - 0.05f + float(i + 1 - scroll) * k * 9;
    DrawCommand c;
    c.transform = frame.Quad(float(a.minX) * k + width / 2, y, width, 1, 0.04f, 0);
    c.sprite.sprite = kGroupLineSprite;
    list.commands.push_back(std::move(c));
  }
}

}  // namespace pf
