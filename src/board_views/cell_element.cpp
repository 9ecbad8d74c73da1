/*
 * Turns one cell's data and its neighbours into cover flags, frame pieces and draw commands.
 * SetData stores both and then derives the flags and the border, which the two Append methods read
 * without changing anything. Feedback calls start clips or motions that Update advances, and
 * delayed ones wait in a list measured on the cell's own clock. After SetCoverState the flags stay
 * as they were until RefreshCovers runs.
 */
#include "board_views/cell_element.hpp"

namespace pf {

namespace {
// Edge lengths are factors of the cell size; the shift and offsets are board units from the cell's
// centre. Both offsets exceed the half cell of 0.38, so edges lie just outside the cell.
constexpr float kEdgeLong = 1.8f;
constexpr float kEdgeShift = 0.2f;
constexpr float kEdgeSide = 0.44f;
constexpr float kEdgeTop = 0.51f;
constexpr float kEdgeZ = 0.5f;
// Teleport heights are measured from the cell's bottom edge, not its centre: 0.748 is almost the
// top of a 0.76 cell.
constexpr float kTpOutHeight = 0.748f;
constexpr float kTpInHeight = 0.02f;
}  // namespace

void CellElement::SetData(const CellData& cell, CellNeighbourhood around) {
  mData = cell;
  around_ = std::move(around);
  RefreshCovers();
  RefreshBorder();
}

// Without a lookup every neighbour counts as absent, so the cell gets a complete frame of its own.
bool CellElement::Present(int dx, int dy) const {
  if (!around_.cellAt) return false;
  const CellData* c = around_.cellAt({mData.gridX + dx, mData.gridY + dy});
  return c && c->exists;
}

bool CellElement::ChainNetAt(int dx, int dy) const {
  if (!around_.cellAt) return false;
  const CellData* c = around_.cellAt({mData.gridX + dx, mData.gridY + dy});
  return c && c->exists && c->chainNet == 1;
}

// Flags compare exact levels, so a value outside them shows no cover: cageLevel 3 sets neither
// cage flag.
void CellElement::RefreshCovers() {
  mQiPao = mData.bubble == 1;
  mCage_1 = mData.cageLevel == 1;
  mCage_2 = mData.cageLevel == 2;
  mGrass = mData.grass == 1;
  mChainNet = mData.chainNet == 1;
  mRope = mData.ropeLevel == 1 || mData.ropeLevel == 2;
  // The clip numbers run against the rope level: level 2 plays the rope1 clips and level 1 the
  // rope2 clips.
  if (mData.ropeLevel == 2) {
    mChain.ClearTracks();
    mChain.Play("rope1_idle");
  } else if (mData.ropeLevel == 1) {
    mChain.ClearTracks();
    mChain.Play("rope2_idle");
  }
  const int x = mData.gridX, y = mData.gridY;
  mGroup.x = mGroup.y = BoardFrame::kHalfCell;
  // Just in front of the element standing in this cell.
  mGroup.z = (x * 0.3f + y) / -200.f - 0.001f;
  mBubbleZ = ((-x - y) / 200.f) * 0.1f - 3.f;
  if (mData.teleportKind == 1 || mData.teleportKind == 2) {
    // The mark is made once; later refreshes keep its kind and height until OnDisable clears the
    // name.
    if (mTeleportMark.empty()) {
      mTeleportMark = mData.teleportKind == 2 ? "tpOut" : "tpIn";
      mTeleportHeight = mData.teleportKind == 2 ? kTpOutHeight : kTpInHeight;
      ++teleportMarksMade;
    }
  }
  // The join flags are left alone when the net is gone, which is harmless to drawing because
  // AppendCovers reads them only under mChainNet.
  if (mChainNet) {
    const bool top = around_.isColumnTop && around_.isColumnTop(x, y);
    mChainNet_Top = top;
    mChainNet_TopRight = top && ChainNetAt(1, 0) && around_.isColumnTop(x + 1, y);
    mChainNet_Right = ChainNetAt(1, 0);
    mChainNet_Bottom = ChainNetAt(0, -1);
  }
}

void CellElement::RefreshBorder() {
  const bool l = Present(-1, 0), r = Present(1, 0), t = Present(0, 1), b = Present(0, -1);
  const bool tl = Present(-1, 1), tr = Present(1, 1), bl = Present(-1, -1), br = Present(1, -1);
  // An outer corner needs both sides and the diagonal between them absent; a present diagonal
  // leads to an inner corner instead.
  mLeftTop = !l && !t && !tl;
  mRightTop = !r && !t && !tr;
  mLeftBottom = !l && !b && !bl;
  mRightBottom = !r && !b && !br;
  // Two corner slots per open side, clockwise from the top: the diagonals at its ends.
  const bool sideOpen[4] = {!t, !r, !b, !l};
  // Ends are listed left before right and top before bottom, so slots 4 and 5 are bottom-left and
  // bottom-right, 6 and 7 top-left and bottom-left. The edge calls below and kInner in AppendBack
  // rely on these positions.
  const bool sideEnds[4][2] = {{tl, tr}, {tr, br}, {bl, br}, {tl, bl}};
  mCornerList.fill(false);
  for (size_t side = 0; side < 4; ++side)
    if (sideOpen[side]) {
      mCornerList[2 * side] = sideEnds[side][0];
      mCornerList[2 * side + 1] = sideEnds[side][1];
    }
  // Here a is the top end and bEnd the bottom. Corners at both ends leave the edge unstretched and
  // centred; one corner stretches it to 1.8 and shifts it 0.2 away from that corner, so a top
  // corner gives y = -0.2. With none it is stretched but centred.
  auto vertical = [](CellEdge& e, bool present, bool a, bool bEnd, float x) {
    e.shown = !present;
    const bool both = a && bEnd;
    e.sx = 1;
    e.sy = both ? 1.f : kEdgeLong;
    e.x = x;
    e.y = both ? 0.f : a ? -kEdgeShift : bEnd ? kEdgeShift : 0.f;
  };
  // The same rule sideways, with a as the left end: a left corner alone shifts the edge by +0.2,
  // to the right.
  auto horizontal = [](CellEdge& e, bool present, bool a, bool bEnd, float y) {
    e.shown = !present;
    const bool both = a && bEnd;
    e.sy = 1;
    e.sx = both ? 1.f : kEdgeLong;
    e.y = y;
    e.x = both ? 0.f : a ? kEdgeShift : bEnd ? -kEdgeShift : 0.f;
  };
  vertical(mLeft, l, mLeftTop || mCornerList[6], mLeftBottom || mCornerList[7], -kEdgeSide);
  vertical(mRight, r, mRightTop || mCornerList[2], mRightBottom || mCornerList[3], kEdgeSide);
  horizontal(mTop, t, mLeftTop || mCornerList[0], mRightTop || mCornerList[1], kEdgeTop);
  horizontal(mBottom, b, mLeftBottom || mCornerList[4], mRightBottom || mCornerList[5], -kEdgeTop);
}

void CellElement::PlayClickWobble() {
  mClickSequence.Kill();
  // The steps add up to about 0.29 s, and the last one returns rotation to 0 and both scales to 1,
  // the covers' resting pose.
  mClickSequence.To(Channel::rot, 15, 0.033f).Join(Channel::sx, 0.92f).Join(Channel::sy, 0.92f)
      .To(Channel::rot, -15, 0.08f).To(Channel::rot, 0, 0.033f)
      .To(Channel::rot, 15, 0.033f).To(Channel::rot, -15, 0.08f)
      .To(Channel::rot, 0, 0.033f).Join(Channel::sx, 1).Join(Channel::sy, 1);
  if (around_.playSound) around_.playSound("qox_sound_button_clicked");
}

bool CellElement::AcceptFeedback() {
  // One cell's grass, chain and chain-net feedbacks share one gap.
  if (time_ - mLastFeedbackTime <= kFeedbackGap && mLastFeedbackTime > 0) return false;
  // Zero means no feedback yet, so one accepted at time 0 is stored as a tiny positive value.
  // After one at 2.0 s, others are refused up to and including 2.75 s.
  mLastFeedbackTime = time_ > 0 ? time_ : 1e-6f;
  return true;
}

// A zero delay runs the call at once, without waiting for Update; three run steps make 0.15 s.
void CellElement::Delayed(float seconds, std::function<void()> fn) {
  if (seconds <= 0) fn();
  else pending_.push_back({time_ + seconds, std::move(fn)});
}

void CellElement::PlayGrassShake(int delaySteps) {
  if (!AcceptFeedback()) return;
  Delayed(delaySteps * kRunStep, [this] {
    // Tested when the delay ends, not when it starts, because the grass may have been cleared
    // meanwhile.
    if (mGrass) mGrassAnim.Play("vfx_grass");
  });
}

void CellElement::PlayChainClick() {
  if (!AcceptFeedback()) return;
  if (mChainNet) mChainShake.Play("vfx_chain_click");
}

void CellElement::PlayChainNetShake(int delaySteps) {
  if (!AcceptFeedback()) return;
  Delayed(delaySteps * kRunStep, [this] {
    if (mChainNet) mChainShake.Play("vfx_chain_shake");
  });
}

// The rope does not go through AcceptFeedback, so it neither waits for the shared gap nor starts
// it.
void CellElement::PlayRopeShake() {
  if (!mRope) return;
  mChain.ClearTracks();
  if (mData.ropeLevel == 2) {
    mChain.Play("rope1_huang");
    mChain.Queue("rope1_idle", false, 1.f - 0.f);
  } else {
    mChain.Play("rope2_huang");
    mChain.Queue("rope2_idle", false, 0.9f);
  }
  if (around_.playSound) around_.playSound("qox_sound_button_clicked");
}

void CellElement::Update(float dt) {
  time_ += dt;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].at <= time_) {
      // Moved out and erased before it runs, so the callback may add to pending_ without
      // disturbing this entry. The index stays put because the next entry slides into its place.
      auto fn = std::move(pending_[i].fn);
      pending_.erase(pending_.begin() + long(i));
      fn();
    } else {
      ++i;
    }
  }
  if (mClickSequence.Running()) mClickSequence.Step(mGroup, dt);
  mChain.Update(dt);
  mGrassAnim.Update(dt);
  mChainShake.Update(dt);
}

namespace {
// Appends one sprite per call, tinted with the cell's tint unless a colour of its own is given. It
// holds references to the list and frame, so it must not outlive the call that builds it.
struct CellQuads {
  DrawList& list;
  const BoardFrame& frame;
  Color tint{1, 1, 1, 1};
  void operator()(const std::string& sprite, float x, float y, float size, float sx, float sy, float rot,
                  const Color* own = nullptr) const {
    DrawCommand c;
    c.transform = frame.Quad(x, y, size, sx, sy, rot);
    c.sprite.sprite = sprite;
    c.sprite.color = own ? *own : tint;
    list.commands.push_back(std::move(c));
  }
};
}  // namespace

void CellElement::AppendBack(DrawList& list, const BoardFrame& frame) const {
  const float cx = mData.gridX * BoardFrame::kCell + BoardFrame::kHalfCell;
  const float cy = mData.gridY * BoardFrame::kCell + BoardFrame::kHalfCell;
  const CellQuads quad{list, frame, mTint};
  quad(mGrass ? "art/board/covers/grass_ground.svg" : "art/board/cells/back.svg", cx, cy, BoardFrame::kCell, 1, 1, 0);
  // An edge is 0.125 of a cell thick, about 0.095 board units, and up to 1.8 cells long.
  auto edge = [&](const CellEdge& e, bool vertical) {
    if (e.shown)
      quad(vertical ? "art/board/cells/edge_v.svg" : "art/board/cells/edge_h.svg", cx + e.x, cy + e.y, BoardFrame::kCell,
           vertical ? 0.125f * e.sx : e.sx, vertical ? e.sy : 0.125f * e.sy, 0);
  };
  // Outer corners sit on the cell's corners; inner ones on the corner next to the missing side.
  const float h = BoardFrame::kHalfCell, cs = BoardFrame::kCell * 0.25f;
  const std::array<std::pair<bool, std::array<float, 3>>, 4> outer{{{mLeftTop, {-h, h, 0}},
                                                                     {mRightTop, {h, h, -90}},
                                                                     {mRightBottom, {h, -h, 180}},
                                                                     {mLeftBottom, {-h, -h, 90}}}};
  for (const auto& [on, at] : outer)
    if (on) quad("art/board/cells/corner_outer.svg", cx + at[0], cy + at[1], cs, 1, 1, at[2]);
  // Row i places slot i of mCornerList, so the two must keep the same order. Slots for the same
  // corner, such as 0 and 6, share a position and rotation.
  static constexpr std::array<std::array<float, 3>, 8> kInner{{{-1, 1, 0}, {1, 1, -90}, {1, 1, -90}, {1, -1, 180},
                                                               {-1, -1, 90}, {1, -1, 180}, {-1, 1, 0}, {-1, -1, 90}}};
  for (size_t i = 0; i < mCornerList.size(); ++i)
    if (mCornerList[i])
      quad("art/board/cells/corner_inner.svg", cx + kInner[i][0] * h, cy + kInner[i][1] * h, cs, 1, 1, kInner[i][2]);
  edge(mLeft, true);
  edge(mRight, true);
  edge(mTop, false);
  edge(mBottom, false);
}

void CellElement::AppendCovers(DrawList& list, const BoardFrame& frame) const {
  const float cx = mData.gridX * BoardFrame::kCell + BoardFrame::kHalfCell;
  const float cy = mData.gridY * BoardFrame::kCell + BoardFrame::kHalfCell;
  const CellQuads quad{list, frame, mTint};
  // mGroup rests at half a cell, so subtracting that leaves only its displacement; at rest gx
  // equals cx.
  const float gx = cx + mGroup.x - BoardFrame::kHalfCell, gy = cy + mGroup.y - BoardFrame::kHalfCell;
  const ClipKey grass = mGrassAnim.Pose(), chain = mChainShake.Pose(), rope = mChain.Pose();
  if (mGrass) quad("art/board/covers/grass.svg", gx, gy, BoardFrame::kCell, mGroup.sx, mGroup.sy, mGroup.rot + grass.rot);
  if (mChainNet) {
    quad("art/board/covers/chain_net.svg", gx + chain.dx, gy + chain.dy, BoardFrame::kCell, mGroup.sx, mGroup.sy, mGroup.rot);
    if (mChainNet_Right) quad("art/board/covers/chain_join_h.svg", gx + BoardFrame::kHalfCell, gy, 0.3f, 1, 0.5f, 0);
    if (mChainNet_Bottom) quad("art/board/covers/chain_join_v.svg", gx, gy - BoardFrame::kHalfCell, 0.3f, 0.5f, 1, 0);
    if (mChainNet_Top) quad("art/board/covers/chain_join_v.svg", gx, gy + BoardFrame::kHalfCell, 0.3f, 0.5f, 1, 0);
  }
  if (mCage_1) quad("art/board/covers/cage_1.svg", gx, gy, BoardFrame::kCell, mGroup.sx, mGroup.sy, mGroup.rot, &mCageTint);
  if (mCage_2) quad("art/board/covers/cage_2.svg", gx, gy, BoardFrame::kCell, mGroup.sx, mGroup.sy, mGroup.rot, &mCageTint);
  if (mRope)
    quad(mData.ropeLevel == 2 ? "art/board/covers/rope_2.svg" : "art/board/covers/rope_1.svg", gx, gy, BoardFrame::kCell, 1, 1,
         rope.rot);
  // Drawn at the cell's centre with fixed scale and rotation, so the click wobble does not move
  // the bubble.
  if (mQiPao) quad("art/board/covers/bubble.svg", cx, cy, BoardFrame::kCell, 1, 1, 0, &mBubbleTint);
  if (!mTeleportMark.empty()) {
    // Keeps the picture number within 1 to 15: pair 0 uses 1 and pair 20 uses 15.
    const int pair = mData.teleportPair > 0 ? std::min(mData.teleportPair, 15) : 1;
    quad("art/board/teleport/tp_" + std::string(mTeleportMark == "tpOut" ? "out_" : "in_") + std::to_string(pair) + ".svg",
         cx, mData.gridY * BoardFrame::kCell + mTeleportHeight, BoardFrame::kCell, 1, 0.75f, 0);
  }
}

}  // namespace pf
