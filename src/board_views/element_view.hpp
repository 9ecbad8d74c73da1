#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/core/element_data.hpp"
#include "board/core/game_status.hpp"
#include "board/core/grid_pos.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/clip_player.hpp"
#include "board_views/view_motion.hpp"

namespace pf {

class ElementView;

// What a view needs from the board around it. Empty slots are skipped.
struct ElementViewServices {
  GameStatus* status = nullptr;
  std::function<void(const std::string&)> playSound;
  // The copy that sinks into a teleport entrance: made from the view's looks at its position.
  std::function<void(const ElementView&, float targetX, float targetY, float speed)> spawnSinkingCopy;
  std::function<void(const ElementView&)> showSynthesise;  // the booster-creation sparkle
  // Sounds that the board throttles per name (minimum gap in seconds).
  std::function<void(const std::string&, float gap)> playThrottled;
  std::function<void(GridPos)> releaseHold;              // lowers a cell's second lock
  std::function<void(const std::string&, float x, float y)> spawnEffect;  // board point
  std::function<void(const ElementView&)> countIceBreaker;
  // A cage or a closed curtain over the cell: animals there wait to idle until tapped or moved.
  std::function<bool(GridPos)> cellCovered;
  // The level placed `kind` on the cell (the board's marks of the kinds that join).
  std::function<bool(EItemType, GridPos)> kindMarked;
};

enum class FallState : unsigned char { unStart, startFall, falling, toDestPos, endFall };

// One drawn part of a view: a sprite shown or hidden by the redraw, with its own offset,
// scale and fade inside the sprite group.
struct ViewLook {
  std::string sprite;
  bool shown = false;
  ViewTransform t;
  float size = BoardFrame::kCell;
  // A look drawn as text (a counter) instead of a sprite, sized as a share of the look.
  std::string text;
  Color textColour;
  float textSize = 0.5f;
};

// The view of one board element: binding to the record, the fall along its path with the
// landing bounce and the teleport pass, the shuffle/hop/scroll moves and the feedback motions.
// Kind-specific redraws plug in through mAc_Refresh and mAc_Update.
class ElementView {
 public:
  static constexpr float kStartFallSpeed = 5.4f;
  static constexpr float kMaxFallSpeed = 24.f;
  static constexpr float kFallAcceleration = 32.f;
  static constexpr float kTeleportDrop = 0.684f;  // 0.9 of a cell
  static constexpr float kSoftLanding = 0.039f;
  static constexpr float kHardLanding = 0.312f;

  ElementView() = default;
  ElementView(const ElementView&) = delete;
  ElementView& operator=(const ElementView&) = delete;
  ~ElementView() = default;

  void SetServices(const ElementViewServices* services) { services_ = services; }
  // Binds to entry `index` of the board's element list (the list may grow; the view re-reads).
  void SetData(std::vector<ElementData>* elements, int index);
  ElementData* Data() const;
  // Lets go of the record (its slot may be reused) while the view plays out its own end.
  void Detach() {
    if (const ElementData* d = Data()) detachedSize_ = d->size;
    elements_ = nullptr;
    index_ = -1;
  }
  int Index() const { return index_; }
  bool IsLargeKind() const;

  void Refresh();
  void UpdateDepth();
  // Per frame: the fall, running motions, the derived hook, a scheduled destruction.
  void Update(float dt);
  void UpdateFall(float dt);

  // Fall path in board points (cell corners), from the start point to the element's cell, and
  // the teleport role of each point's cell (0 none, 1 entrance, 2 exit).
  void SetFallPath(std::vector<GridPos> path, std::vector<int> teleportKinds);
  void SetFalling();
  void FallToCell();
  void FlyToCell();
  void MoveToCellDelayed(float duration);
  void DropIn(int gridX, int gridY, float duration);
  void DestroyAfter(float seconds);
  void PlayPopIn();
  void StartDelayed(float delay);
  void Shake();
  void PlayClickWobble();
  void PlayWobble();
  void StopWobble() { mWobbleSequence.Kill(); }
  void PlayGatherTo(int tx, int ty);
  void PlayClip(const std::string& name, bool loop = false) { clip_.Play(name, loop); }
  void QueueClip(const std::string& name, bool loop, float delay) { clip_.Queue(name, loop, delay); }
  ClipPlayer& Clip() { return clip_; }

  // Immediate placement on the record's cell (level build, tests).
  void PlaceAtCell();
  bool Destroyed() const { return destroyed_; }
  void MarkDestroyed() { destroyed_ = true; }

  void AppendDraw(DrawList& list, const BoardFrame& frame) const;

  // Board services for the kind-specific parts; each is skipped when the board gave none.
  void PlaySound(const std::string& name) const { Sound(name); }
  void Throttled(const std::string& name, float gap) const;
  void Effect(const std::string& templateName) const;
  void ReleaseHold(GridPos cell) const;
  void CountIceBreaker() const;

  // Looks of the derived view; redraws toggle `shown`.
  std::vector<ViewLook> mLooks;
  ViewLook& AddLook(std::string sprite, bool shown = true);
  void ShowOnly(size_t first, size_t count, int shownIndex);  // look first+i shown iff i == shownIndex

  FallState mFallState = FallState::unStart;
  ViewTransform mObject;      // the object's local position under the board's element content
  ViewTransform mGroup;       // inner group, moved by the landing bounce
  ViewTransform mSpriteGroup; // popped, wobbled, shaken; carries the depth z
  float mFallSpeed = kStartFallSpeed;
  float mMaxFallSpeed = kMaxFallSpeed;
  float mFallAcceleration = kFallAcceleration;
  ViewMotion mLandSequence;
  ViewMotion mClickSequence;
  ViewMotion mShakeTween;
  ViewMotion mWobbleSequence;
  ViewMotion mMoveSequence;
  ViewMotion mScaleSequence;
  int mLastTeleportStep = -1;
  int sortingOrder = 0;
  bool masked = true;
  bool hidden = false;  // waiting for the flyer that brings it
  Color mTint{1, 1, 1, 1};  // a guide dims the board around what it points at
  std::function<void()> mAc_Refresh;
  std::function<void(float)> mAc_Update;         // the derived view's per-frame hook
  std::function<void()> mAc_GatherLook;          // the derived view's gather look
  std::function<void()> mAc_Destroyed;
  std::function<void()> mAc_Tap;                 // the derived view's answer to a tap
  bool Covered() const;
  bool Marked(EItemType kind, GridPos p) const {
    return services_ && services_->kindMarked && services_->kindMarked(kind, p);
  }
  ViewTransform mShakeOffset;

 protected:
  const ElementViewServices* services_ = nullptr;
  void Sound(const std::string& name) const;

 private:
  // A move the board's moving count waits for, replacing any move under way.
  void BeginCountedMove();
  void OnMoveLanded();
  void StartShake();
  void ClickSteps(ViewMotion& m, bool withScale) const;
  float PathPointY(int step) const;
  bool PathPoint(int step, float& x, float& y, int& kind) const;

  std::vector<ElementData>* elements_ = nullptr;
  int index_ = -1;
  std::vector<GridPos> path_;
  std::vector<int> pathKinds_;
  int pathStep_ = 0;
  ClipPlayer clip_;
  float destroyIn_ = -1;
  float effectDelay_ = -1;
  float shakeTime_ = -1;
  bool destroyed_ = false;
  bool moveCounted_ = false;
  int detachedSize_ = 1;  // the footprint a detached view keeps drawing
};

}  // namespace pf
