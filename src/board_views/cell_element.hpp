#pragma once
#include <array>
#include <functional>
#include <string>

#include "board/core/cell_data.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/clip_player.hpp"
#include "board_views/view_motion.hpp"

namespace pf {

// What a cell view reads around it. Empty slots count as "no cell" / "not a column top".
struct CellNeighbourhood {
  std::function<const CellData*(GridPos)> cellAt;
  std::function<bool(int x, int y)> isColumnTop;
  std::function<void(const std::string&)> playSound;
};

// One border edge of the cell frame: shown, stretched and shifted towards its open end.
struct CellEdge {
  bool shown = false;
  float x = 0, y = 0;
  float sx = 1, sy = 1;
};

// The view of one board cell: frame edges and corners that follow the board outline, the
// covers (bubble, cage 1-2, grass, chain net and its joins, rope 1-2) and the teleport mark.
class CellElement {
 public:
  static constexpr float kFeedbackGap = 0.75f;
  static constexpr float kRunStep = 0.05f;  // sway delay per cell in a run of passed covers

  void SetData(const CellData& cell, CellNeighbourhood around);
  void RefreshCovers();
  void RefreshBorder();
  void PlayClickWobble();
  void PlayGrassShake(int delaySteps);
  void PlayChainClick();
  void PlayChainNetShake(int delaySteps);
  void PlayRopeShake();
  void Update(float dt);
  void OnDisable() { mTeleportMark.clear(); }
  // The cell's back and frame go under the element standing in it, its covers over it.
  void AppendBack(DrawList& list, const BoardFrame& frame) const;
  void AppendCovers(DrawList& list, const BoardFrame& frame) const;

  const CellData& Data() const { return mData; }
  void SetCoverState(const CellData& cell) { mData = cell; }

  // Covers.
  bool mQiPao = false, mCage_1 = false, mCage_2 = false, mGrass = false, mChainNet = false, mRope = false;
  bool mChainNet_Top = false, mChainNet_TopRight = false, mChainNet_Right = false, mChainNet_Bottom = false;
  ClipPlayer mChain, mGrassAnim, mChainShake;
  std::string mTeleportMark;  // "tpIn" / "tpOut" once created
  float mTeleportHeight = 0;
  int teleportMarksMade = 0;
  ViewTransform mGroup;
  float mBubbleZ = 0;
  // Frame.
  bool mLeftTop = false, mRightTop = false, mLeftBottom = false, mRightBottom = false;
  std::array<bool, 8> mCornerList{};
  CellEdge mLeft, mRight, mTop, mBottom;
  ViewMotion mClickSequence;
  float mLastFeedbackTime = 0;
  // Guides: a cell whose collider is off ignores taps; the tints dim the tile, the bubble
  // and the cages apart (a lit cell may keep its tile dark).
  bool mCollider = true;
  Color mTint{1, 1, 1, 1}, mBubbleTint{1, 1, 1, 1}, mCageTint{1, 1, 1, 1};

 private:
  bool Present(int dx, int dy) const;
  bool ChainNetAt(int dx, int dy) const;
  bool AcceptFeedback();
  void Delayed(float seconds, std::function<void()> fn);

  CellData mData;
  CellNeighbourhood around_;
  float time_ = 0;
  struct Pending {
    float at;
    std::function<void()> fn;
  };
  std::vector<Pending> pending_;
};

}  // namespace pf
