/*
 * Turns one cell of the editor grid into draw commands, borrowing the board's own cell and element
 * views for the pictures. SetData binds a cell, then runs Sync, which stores the cell's board
 * form, and Refresh, which decides what shows; AppendBack and AppendFront draw those decisions
 * without changing them. Refresh also reads the neighbours' board forms through cellAt_, so after
 * an edit the cells need syncing before any of them refreshes.
 */
#include "editor/card_edit_element.hpp"

#include "board_views/element_templates.hpp"
#include "editor/level_editor_scene.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace {

bool IsIceBreaker(EItemType k) {
  return k == EItemType::ice_breaker_up || k == EItemType::ice_breaker_down || k == EItemType::ice_breaker_left ||
         k == EItemType::ice_breaker_right;
}

// x and y are the centre of the quad in board units; sx and sy stretch it around that centre,
// which the curtain uses to cover several cells with one sprite.
void Quad(DrawList& list, const BoardFrame& frame, const std::string& sprite, float x, float y, float size, float sx,
          float sy) {
  DrawCommand c;
  c.transform = frame.Quad(x, y, size, sx, sy, 0);
  c.sprite.sprite = sprite;
  list.commands.push_back(std::move(c));
}

void Label(DrawList& list, const BoardFrame& frame, const std::string& text, float x, float y, float size, Color colour) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.local = {0, 0, 1, 1};
  c.transform = frame.Quad(x, y, BoardFrame::kCell, 1, 1, 0);
  c.text.text = text;
  c.text.size = size;
  c.text.color = colour;
  c.text.bold = c.text.outline = true;
  c.text.outline_color = Color::FromHex(0x3B2257ff);
  c.text.outline_width = size / 10;
  c.text.wrap = false;
  list.commands.push_back(std::move(c));
}

// The open looks of the kinds whose board view needs a colour or direction to draw anything.
std::string OpenLook(const ElementData& e) {
  if (e.kind == EItemType::cube && !IsCubeColour(e.colour)) return "art/board/cubes/any_0.svg";
  if (e.kind == EItemType::colorBall && !IsCubeColour(e.colour)) return "art/boosters/color_ball.svg";
  if (e.kind == EItemType::rocket && e.rocketDir == ERocketType::randomDir) return "art/board/boosters/rocket_any.svg";
  // An empty string sends BuildLook on to the element's ordinary template.
  return {};
}

// Long enough for every fade and pop-in of a freshly built view to end.
constexpr float kSettleSeconds = 1;

}  // namespace

bool CardEditElement::BuildLook(ElementView& view) {
  const ElementData* e = view.Data();
  if (!e) return false;
  const std::string open = OpenLook(*e);
  if (!open.empty()) {
    view.mLooks.clear();
    view.AddLook(open, true);
  } else if (!ElementTemplates::Build(view)) {
    return false;
  }
  view.Refresh();
  view.Update(kSettleSeconds);
  return true;
}

void CardEditElement::Init(LevelEditorScene& scene, std::function<const CellData*(GridPos)> cellAt) {
  scene_ = &scene;
  cellAt_ = std::move(cellAt);
}

// Keeps the pointer, not a copy, so the cell must outlive the binding. Dropping the view and key
// forces a rebuild even when the new cell looks like the old one. With null, the calls below and
// both Append methods return without doing anything.
void CardEditElement::SetData(const EditorCell* cell) {
  mData = cell;
  key_ = Key{};
  view_.reset();
  Sync();
  Refresh();
}

ElementData CardEditElement::ToElement(const EditorCell& c) {
  ElementData e;
  e.alive = true;
  // Index 0 matches the one-entry lists the views here are given.
  e.index = 0;
  e.gridX = c.x;
  e.gridY = c.y;
  e.kind = EItemType(c.kind);
  e.colour = EColorType(c.colour);
  e.size = std::max<int>(1, c.size);
  e.dir = EDir(c.dir);
  e.rocketDir = ERocketType(c.rocketType);
  e.layers = c.layers;
  e.openStatus = EOpenStatus(c.openStatus);
  e.countdown = c.counter;
  return e;
}

CellData CardEditElement::ToCell(const EditorCell& c) {
  CellData d;
  d.gridX = c.x;
  d.gridY = c.y;
  d.exists = c.exists != 0;
  d.bubble = c.bubble;
  d.cageLevel = c.cage;
  d.grass = c.grass;
  d.chainNet = c.chainNet;
  d.ropeLevel = c.chain;
  // Teleport numbers come in twos: 1 and 2 are kinds 1 and 2 of pair 1, 3 and 4 the same kinds of
  // pair 2. Zero leaves the cell without one.
  if (c.teleport > 0) {
    d.teleportKind = c.teleport % 2 == 1 ? 1 : 2;
    d.teleportPair = (c.teleport + 1) / 2;
  }
  return d;
}

void CardEditElement::Sync() {
  if (mData) boardCell_ = ToCell(*mData);
}

// Builds a throwaway view of the element and takes its first shown look that has a sprite. Offsets
// are divided by the cell size, so they are fractions of a cell whatever size the icon is drawn
// at.
CellIconInfo CardEditElement::GetCellIcon(const EditorCell& cell) {
  CellIconInfo info;
  if (cell.kind == 0) return info;
  std::vector<ElementData> one{ToElement(cell)};
  ElementView view;
  view.SetData(&one, 0);
  if (!BuildLook(view)) return info;
  for (const ViewLook& look : view.mLooks)
    if (look.shown && !look.sprite.empty()) {
      info.sprite = look.sprite;
      info.scale = look.t.sx;
      info.offsetX = look.t.x / BoardFrame::kCell;
      info.offsetY = look.t.y / BoardFrame::kCell;
      break;
    }
  return info;
}

void CardEditElement::Refresh() {
  if (!mData || !scene_) return;
  const EditorCell& c = *mData;
  const EditorLevelInfo& info = scene_->Info();

  // Element: the board's own view, rebuilt only when what it shows changed.
  mItem = c.kind != 0;
  if (mItem) {
    // The position is left out of the key: binding another cell goes through SetData, which drops
    // the view and so rebuilds anyway.
    Key k{c.kind, c.colour, c.layers, c.size, c.dir, c.openStatus, c.counter, c.rocketType};
    element_[0] = ToElement(c);
    if (!view_ || !(k == key_)) {
      key_ = k;
      view_ = std::make_unique<ElementView>();
      view_->SetData(&element_, 0);
      // An element with no look leaves view_ null, so mItem turns false below and the next Refresh
      // tries the build again.
      if (!BuildLook(*view_)) view_.reset();
      else view_->PlaceAtCell();
    }
    mItem = view_ != nullptr;
  } else {
    view_.reset();
    key_ = Key{};
  }

  mCurtains = c.curtain;

  // Covers and frame as the board draws them.
  CellNeighbourhood around;
  around.cellAt = cellAt_;
  cell_.SetData(boardCell_, around);

  // Back and coordinates: the board rows, and the drop and scroll rows over its columns.
  const BoardBounds& b = info.usedBounds;
  // Each scroll group adds 4 rows under the board and each drop group 9 over it. With rows 0 to 8,
  // two scroll groups and one drop group, the back runs from -8 to 17. Negative counts are taken
  // as none, and 64 bits keep large counts from overflowing.
  const int64_t low = int64_t(b.minY) - 4 * int64_t(std::max(0, info.scrollGroups));
  const int64_t high = int64_t(b.maxY) + 9 * int64_t(std::max(0, info.dropGroups));
  bool back = false;
  mTextPosShown = false;
  // An existing cell in the board's rows gets a back at whatever column it has. A missing cell
  // within the bounds gets one from the second branch, but no coordinates.
  if (c.y >= b.minY && c.y <= b.maxY && c.exists) {
    back = true;
    mTextPosShown = info.showCoordinates;
  } else if (c.x >= b.minX && c.x <= b.maxX && c.y >= low && c.y <= high) {
    back = true;
  }
  // An odd negative sum gives -1 here, still not 0, so the checkerboard carries on unbroken below
  // row 0.
  const bool even = (c.x + c.y) % 2 == 0;
  mBG = back && even;
  mBG_1 = back && !even;
  mTextPos = mTextPosShown ? std::to_string(c.x) + " " + std::to_string(c.y) : std::string();

  // Number label: ice-breaker layers, time-bomb counter, big-rocket layers.
  EItemType kind = EItemType(c.kind);
  mTextNum.clear();
  if (IsIceBreaker(kind)) {
    mTextNum = std::to_string(c.layers);
    mTextNumColour = UIHelper::GetCubeColor(EColorType(c.colour));
  } else if (kind == EItemType::timeBomb) {
    mTextNum = std::to_string(c.counter);
    mTextNumColour = UIHelper::GetCubeColor(EColorType(c.colour));
  } else if (kind == EItemType::big_rocket) {
    mTextNum = std::to_string(c.layers);
    mTextNumColour = UIHelper::GetCubeColor(EColorType::none);
  }
}

void CardEditElement::AppendBack(DrawList& list, const BoardFrame& frame) const {
  if (!mData) return;
  const float cx = float(mData->x) * BoardFrame::kCell + BoardFrame::kHalfCell;
  const float cy = float(mData->y) * BoardFrame::kCell + BoardFrame::kHalfCell;
  if (mBG || mBG_1) Quad(list, frame, mBG ? kBackSprite : kBackAltSprite, cx, cy, BoardFrame::kCell, 1, 1);
  if (mData->exists) cell_.AppendBack(list, frame);
}

void CardEditElement::AppendFront(DrawList& list, const BoardFrame& frame) const {
  if (!mData) return;
  if (mItem && view_) view_->AppendDraw(list, frame);
  // A missing cell can still carry a cage, rope, grass or net, and these are drawn so that the
  // stored value stays visible.
  if (mData->exists || boardCell_.cageLevel || boardCell_.ropeLevel || boardCell_.grass || boardCell_.chainNet)
    cell_.AppendCovers(list, frame);
  const float x0 = float(mData->x) * BoardFrame::kCell, y0 = float(mData->y) * BoardFrame::kCell;
  if (mCurtains) {
    // The curtain starts at this cell's corner and spreads towards higher x and y. One of 2 by 3
    // at cell (4, 5) has its centre 5 cells across and 6.5 up. A stored width or height of 0 is
    // drawn as 1.
    float w = float(std::max<uint8_t>(1, mData->curtainWidth)), h = float(std::max<uint8_t>(1, mData->curtainHeight));
    DrawCommand c;
    c.transform = frame.Quad(x0 + w * BoardFrame::kHalfCell, y0 + h * BoardFrame::kHalfCell, BoardFrame::kCell, w, h, 0);
    c.sprite.sprite = kCurtainSprite;
    c.alpha = 0.8f;
    list.commands.push_back(std::move(c));
  }
  if (!mTextNum.empty())
    Label(list, frame, mTextNum, x0 + BoardFrame::kHalfCell, y0 + BoardFrame::kHalfCell, 0.3f, mTextNumColour);
  if (mTextPosShown)
    Label(list, frame, mTextPos, x0 + BoardFrame::kHalfCell, y0 + 0.12f, 0.16f, Color{1, 1, 1, 1});
}

}  // namespace pf
