#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/core/board_region.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/view_motion.hpp"

namespace pf {

// One goal shown on a curtain: icon, remaining count or a tick.
struct CurtainsTargetElement {
  bool shown = false;
  std::string icon;
  std::string text;
  bool tick = false;
  float x = 0;
  ViewTransform fade;
  void SetTarget(const TargetData& target);
  // The goal's icon: the cube look of its colour, or the kind's own look.
  static std::string IconFor(EItemType kind, EColorType colour);
};

// The cloth over a closed region, with the region's goals; opening scales both halves to
// nothing and the view goes 0.5 s later.
class CurtainsElement {
 public:
  static constexpr int kPieces = 9;
  static constexpr int kTargetViews = 4;
  static constexpr float kOpenSeconds = 0.5f;

  void SetData(const BoardRegion& region, bool topIsColumnTop);
  void Layout(bool topIsColumnTop);
  void ShowPieces(const std::vector<int>& pieces);
  void BuildTargets();
  void BuildTargets(const BoardRegion& region);
  void PlayOpen(const std::function<void(const std::string&)>& playSound);
  void Update(float dt);
  bool Destroyed() const { return destroyed_; }
  void AppendDraw(DrawList& list, const BoardFrame& frame) const;

  static float RailWidth(int width);
  // The pieces shown for a region width; empty for widths the cloth has no layout for.
  static std::vector<int> PiecesFor(int width);

  BoardRegion mRegion;
  ViewTransform mGroup;
  float mTopLineY = 0, mTopLineWidth = 0;
  std::array<bool, kPieces> mObjShown{};
  std::array<float, kPieces> mObjX{};
  float mSpriteHeight = 0;
  ViewTransform mLeft, mRight;
  std::array<CurtainsTargetElement, kTargetViews> mTargetList;
  bool opening = false;

 private:
  ViewMotion openLeft_, openRight_;
  std::array<ViewMotion, kTargetViews> fades_;
  float deleteIn_ = -1;
  bool destroyed_ = false;
};

}  // namespace pf
