/*
 * Lays out, animates and draws the cloth over a closed board region, with badges for up to four of
 * its goals. SetData stores the region, works out piece positions and rail width and fills the
 * badges; BuildTargets can later refresh the badges alone. PlayOpen only starts tweens and a
 * countdown, Update advances them, and AppendDraw turns the current state into draw commands. Once
 * the countdown has run out the element counts as destroyed, and Update and AppendDraw do nothing
 * more.
 */
#include "board_views/curtains_element.hpp"

#include <algorithm>

#include "board/item_types.hpp"

namespace pf {

namespace {
constexpr float kCell = BoardFrame::kCell;
constexpr std::array<float, 9> kRailWidths{1.67f, 3.2f, 4.725f, 6.24f, 7.77f, 9.3f, 10.82f, 12.35f, 13.86f};
constexpr float kClothHeightPerCell = 1.55f;
constexpr float kTopOnColumnTop = 0.14f;
constexpr float kTargetSpacing = 0.95f;
constexpr float kTargetSpread = 1.25f;
constexpr float kCountSize = 0.26f;
constexpr float kCountDrop = 0.2f;
// Indexed by the numeric value of EColorType, so the order has to follow that enum.
constexpr const char* kColourNames[] = {"none", "yellow", "red", "blue", "green", "purple", "orange"};
}  // namespace

std::string CurtainsTargetElement::IconFor(EItemType kind, EColorType colour) {
  // The colour serves as an array index, so it is checked before the lookup; a cube that fails the
  // check gets the icon of its kind instead.
  if (kind == EItemType::cube && IsCubeColour(colour))
    return std::string("art/board/cubes/") + kColourNames[size_t(colour)] + "_0.svg";
  return "art/board/elements/" + std::string(ItemTypeName(kind)) + ".svg";
}

void CurtainsTargetElement::SetTarget(const TargetData& target) {
  icon = IconFor(target.kind, target.colour);
  // With 10 required and 7 collected the badge shows 3. From 10 on the tick replaces the number,
  // so the text never reads 0 or less.
  if (target.collected < target.required) {
    text = std::to_string(target.required - target.collected);
    tick = false;
  } else {
    text.clear();
    tick = true;
  }
}

float CurtainsElement::RailWidth(int w) {
  if (w >= 1 && w <= 9) return kRailWidths[size_t(w - 1)];
  // Widths outside the table follow a straight line: 10 gives 10 * 1.537 + 0.12 = 15.49.
  return w * 1.537f + 0.12f;
}

std::vector<int> CurtainsElement::PiecesFor(int w) {
  switch (w) {
    case 1: return {1};
    case 2: return {0, 8};
    case 3: return {0, 1, 8};
    case 4: return {0, 1, 7, 8};
    case 5: return {0, 1, 2, 7, 8};
    case 6: return {0, 1, 2, 6, 7, 8};
    case 7: return {0, 1, 2, 3, 6, 7, 8};
    case 8: return {0, 1, 2, 3, 5, 6, 7, 8};
    case 9: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    default: return {};
  }
}

void CurtainsElement::SetData(const BoardRegion& region, bool topIsColumnTop) {
  mRegion = region;
  mObjShown.fill(true);  // the template holds all nine pieces
  // Layout narrows the pieces only for widths PiecesFor knows; for others all nine flags stay set.
  Layout(topIsColumnTop);
  BuildTargets();
}

void CurtainsElement::Layout(bool topIsColumnTop) {
  const int w = mRegion.width, h = mRegion.height;
  const float top = topIsColumnTop ? kTopOnColumnTop : 0.f;
  mGroup.x = w * kCell * 0.5f;
  mGroup.y = h * kCell * 0.5f;
  mGroup.z = -6;
  mSpriteHeight = h * kClothHeightPerCell;
  mTopLineY = top + h * kClothHeightPerCell * 0.25f;
  mTopLineWidth = RailWidth(w);
  const auto pieces = PiecesFor(w);
  if (!pieces.empty()) ShowPieces(pieces);
}

void CurtainsElement::ShowPieces(const std::vector<int>& pieces) {
  mObjShown.fill(false);
  const int n = int(pieces.size());
  for (int i = 0; i < n; ++i) {
    mObjShown[size_t(pieces[size_t(i)])] = true;
    // Centres the row on 0, one cell per piece: pieces {0, 1, 7, 8} land at -1.5, -0.5, 0.5 and
    // 1.5 cells. The anchors set after the loop are the outer edges, here -2 and 2.
    mObjX[size_t(pieces[size_t(i)])] = (n - 1) * -0.5f * kCell + i * kCell;
  }
  mLeft.x = n * -0.5f * kCell;
  mRight.x = n * 0.5f * kCell;
}

void CurtainsElement::BuildTargets(const BoardRegion& region) {
  mRegion.targets = region.targets;
  BuildTargets();
}

void CurtainsElement::BuildTargets() {
  // Goals beyond the fourth get no badge.
  const int n = std::min<int>(int(mRegion.targets.size()), kTargetViews);
  for (int i = 0; i < kTargetViews; ++i) {
    CurtainsTargetElement& t = mTargetList[size_t(i)];
    t.shown = i < n;
    if (!t.shown) continue;
    t.SetTarget(mRegion.targets[size_t(i)]);
    // A row of several badges is centred when kCell * kTargetSpread equals kTargetSpacing, so
    // changing one of the three shifts it sideways.
    t.x = (n - 1) * -0.5f * kCell * kTargetSpread + i * kTargetSpacing;
  }
}

void CurtainsElement::PlayOpen(const std::function<void(const std::string&)>& playSound) {
  // A second call must not restart the tweens or the countdown.
  if (opening) return;
  opening = true;
  openLeft_.To(Channel::sx, 0, kOpenSeconds, Ease::InBack);
  openRight_.To(Channel::sx, 0, kOpenSeconds, Ease::InBack);
  for (int i = 0; i < kTargetViews; ++i)
    if (mTargetList[size_t(i)].shown) fades_[size_t(i)].To(Channel::alpha, 0, kOpenSeconds, Ease::OutSine);
  deleteIn_ = kOpenSeconds;
  if (playSound) playSound("sound_curtains_open");
}

void CurtainsElement::Update(float dt) {
  if (destroyed_) return;
  if (openLeft_.Running()) openLeft_.Step(mLeft, dt);
  if (openRight_.Running()) openRight_.Step(mRight, dt);
  for (int i = 0; i < kTargetViews; ++i)
    if (fades_[size_t(i)].Running()) fades_[size_t(i)].Step(mTargetList[size_t(i)].fade, dt);
  // -1 means that no countdown runs. PlayOpen sets 0.5, and the step that takes the value below
  // zero ends the element.
  if (deleteIn_ >= 0) {
    deleteIn_ -= dt;
    if (deleteIn_ < 0) destroyed_ = true;
  }
}

void CurtainsElement::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  if (destroyed_) return;
  // The region's centre in board units: a region at column 2 that is 4 wide has its centre 4 cells
  // from the left.
  const float ox = mRegion.gridX * kCell + mGroup.x, oy = mRegion.gridY * kCell + mGroup.y;
  auto quad = [&](const std::string& sprite, float x, float y, float size, float sx, float sy, float alpha = 1) {
    DrawCommand c;
    c.transform = frame.Quad(x, y, size, sx, sy, 0);
    c.alpha = alpha;
    c.sprite.sprite = sprite;
    list.commands.push_back(std::move(c));
  };
  const float clothH = mRegion.height * kCell / kCell;
  for (int i = 0; i < kPieces; ++i) {
    if (!mObjShown[size_t(i)]) continue;
    // Pieces 0-4 close from the left half, 5-8 from the right; opening squeezes them sideways.
    const ViewTransform& half = i <= 4 ? mLeft : mRight;
    const float anchor = half.x;
    // Distance to the outer edge shrinks along with the piece's width, so neighbours stay joined:
    // in a width of 4, piece 1 at -0.5 cells with half.sx 0.5 moves to -2 + 1.5 * 0.5 = -1.25.
    const float x = anchor + (mObjX[size_t(i)] - anchor) * half.sx;
    quad("art/board/curtains/cloth.svg", ox + x, oy, kCell, std::max(half.sx, 0.001f), clothH * 1.02f);
  }
  // The rail does not shrink with the cloth; it vanishes once the left half is down to a twentieth
  // of its width.
  if (!opening || mLeft.sx > 0.05f)
    quad("art/board/curtains/rail.svg", ox, oy + mRegion.height * kCell * 0.5f, kCell, mTopLineWidth / kCell, 0.3f);
  for (const CurtainsTargetElement& t : mTargetList) {
    if (!t.shown || t.fade.alpha <= 0) continue;
    quad("art/board/curtains/target_bg.svg", ox + t.x, oy, 0.7f, 1, 1, t.fade.alpha);
    quad(t.icon, ox + t.x, oy, 0.5f, 1, 1, t.fade.alpha);
    if (t.tick) quad("art/board/curtains/tick.svg", ox + t.x + 0.2f, oy - 0.2f, 0.35f, 1, 1, t.fade.alpha);
    else {
      // Sizes are in board units (the quad is one unit): the count sits under the icon on the
      // goal's badge, about as tall as a third of a cell.
      DrawCommand c;
      c.kind = DrawCommand::Kind::Text;
      c.transform = frame.Quad(ox + t.x, oy - kCountDrop, 1, 1, 1, 0);
      c.alpha = t.fade.alpha;
      c.text.text = t.text;
      c.text.size = kCountSize;
      c.text.color = Color::FromHex(0xFFFFFFff);
      c.text.bold = c.text.outline = true;
      c.text.outline_color = Color::FromHex(0x3B2257ff);
      c.text.outline_width = kCountSize / 10;
      c.text.wrap = false;
      list.commands.push_back(std::move(c));
    }
  }
}

}  // namespace pf
