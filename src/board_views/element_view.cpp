/*
 * Moves, animates and draws one board element, whose record it finds by index in a list owned
 * elsewhere. Offsets are kept in layers: mObject is the place on the board, mGroup the landing
 * bounce, mSpriteGroup scale and wobble, with the shake and clip pose added on top, so several
 * motions can run at once. The methods that start motions only fill sequences or set timers;
 * Update advances them each frame, and AppendDraw combines the layers into draw commands. A
 * negative timer means off, and a destroyed view neither updates nor draws.
 */
#include "board_views/element_view.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {
constexpr float kCell = BoardFrame::kCell;
constexpr float kMoveDelay = 0.2f;
constexpr float kShuffleSeconds = 1.f;
constexpr float kShuffleOvershoot = 1.56f;
constexpr float kHopDelay = 0.1f;
constexpr float kHopSeconds = 0.2f;
constexpr float kPopStep = 0.1f;
constexpr float kSynthesiseDelayNone = -1.f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;
constexpr float kShakeVibrato = 10.f;
constexpr float kWobbleAngle = 15.f;
constexpr float kWobbleFast = 0.033f;
constexpr float kWobbleSlow = 0.08f;
constexpr float kClickScale = 0.92f;
constexpr float kGatherStep = 0.2f;
constexpr float kGatherPullBack = 0.4f;
// Higher than the 0 used at rest, for views that cross other cells while moving.
constexpr int kMovingSortingOrder = 3;
}  // namespace

void ElementView::SetData(std::vector<ElementData>* elements, int index) {
  elements_ = elements;
  index_ = index;
  // Large kinds keep their own sorting and masking; the rest draw inside the board mask.
  if (!IsLargeKind()) {
    masked = true;
    sortingOrder = 0;
  }
  Refresh();
}

// The record is looked up anew on each call, so the view survives the list reallocating; callers
// should not keep the pointer across a change to the list. Null means no list or an index out of
// range.
ElementData* ElementView::Data() const {
  if (!elements_ || index_ < 0 || size_t(index_) >= elements_->size()) return nullptr;
  return &(*elements_)[size_t(index_)];
}

bool ElementView::IsLargeKind() const {
  const ElementData* d = Data();
  if (!d) return false;
  return d->kind == EItemType::snowman || d->kind == EItemType::big_rocket || d->kind == EItemType::bubbleBox_2_2 ||
         d->kind == EItemType::nuclear_device;
}

void ElementView::Refresh() {
  if (mAc_Refresh) mAc_Refresh();
  // Done even without a redraw callback, so depth follows the grid cell on every refresh.
  UpdateDepth();
}

void ElementView::UpdateDepth() {
  // Row counts fully and column by 0.3, so cell (2, 5) gets (0.6 + 5) / -200 = -0.028. Views
  // further up or right get a lower z.
  if (const ElementData* d = Data()) mSpriteGroup.z = (d->gridX * 0.3f + d->gridY) / -200.f;
}

void ElementView::PlaceAtCell() {
  if (const ElementData* d = Data()) {
    mObject.x = d->gridX * kCell;
    mObject.y = d->gridY * kCell;
    mObject.z = 0;
  }
  UpdateDepth();
}

// The services and each callback in them are optional; this helper and those below do nothing when
// either is absent.
void ElementView::Sound(const std::string& name) const {
  if (services_ && services_->playSound) services_->playSound(name);
}

void ElementView::Throttled(const std::string& name, float gap) const {
  if (services_ && services_->playThrottled) services_->playThrottled(name, gap);
}

void ElementView::Effect(const std::string& templateName) const {
  if (services_ && services_->spawnEffect)
    services_->spawnEffect(templateName, mObject.x + BoardFrame::kHalfCell, mObject.y + BoardFrame::kHalfCell);
}

void ElementView::ReleaseHold(GridPos cell) const {
  if (services_ && services_->releaseHold) services_->releaseHold(cell);
}

void ElementView::CountIceBreaker() const {
  if (services_ && services_->countIceBreaker) services_->countIceBreaker(*this);
}

bool ElementView::Covered() const {
  const ElementData* d = Data();
  return d && services_ && services_->cellCovered && services_->cellCovered(d->Pos());
}

void ElementView::SetFallPath(std::vector<GridPos> path, std::vector<int> teleportKinds) {
  path_ = std::move(path);
  pathKinds_ = std::move(teleportKinds);
  // Pads missing kinds with 0 and cuts extra ones, so PathPoint can index both lists with a single
  // range check.
  pathKinds_.resize(path_.size(), 0);
  // Counts the path point reached so far. Point 0 is the start, so falling heads for point
  // pathStep_ + 1.
  pathStep_ = 0;
  if (ElementData* d = Data()) {
    d->pathStep = 0;
    d->pathLength = int(path_.size());
  }
}

bool ElementView::PathPoint(int step, float& x, float& y, int& kind) const {
  if (step < 0 || size_t(step) >= path_.size()) {
    x = y = 0;
    kind = 0;
    return false;
  }
  x = path_[size_t(step)].x * kCell;
  y = path_[size_t(step)].y * kCell;
  kind = pathKinds_[size_t(step)];
  return true;
}

void ElementView::SetFalling() {
  // A new fall stops the bounce of the last landing; a repeated call during a fall leaves the
  // sequence alone.
  if (mFallState != FallState::falling) mLandSequence.Kill();
  mFallState = FallState::falling;
  // A falling element belongs to no group, so the next redraw drops its hint or glow.
  if (ElementData* d = Data()) d->groupSize = 0;
  UpdateDepth();
}

// Runs falling, then toDestPos, then endFall. Reaching the last point returns early, so the bounce
// is set up on the next frame, while a path of fewer than two points goes straight on to the
// landing below.
void ElementView::UpdateFall(float dt) {
  ElementData* d = Data();
  if (mFallState == FallState::falling && path_.size() < 2) {
    // Nothing to fall along (a fall of no cells): land where it stands.
    if (d) d->busy = false;
    mFallState = FallState::toDestPos;
  } else if (mFallState == FallState::falling) {
    const float v = mFallSpeed;
    mFallSpeed = std::clamp(v + dt * mFallAcceleration, 0.f, mMaxFallSpeed);
    const int next = pathStep_ + 1;
    float px, py;
    int kind;
    PathPoint(next, px, py, kind);
    // This point is tested every frame until the view passes it, so the step is remembered;
    // otherwise the view would be lifted back above the exit each frame and not get down.
    if (kind == 2 && mLastTeleportStep != next) {
      mLastTeleportStep = next;
      float ex, ey;
      int ek;
      PathPoint(pathStep_, ex, ey, ek);
      // The copy sinks at the cell being left, at the present speed, while the view itself jumps
      // to above the exit. This jump is the only place where the fall changes x.
      if (services_ && services_->spawnSinkingCopy) services_->spawnSinkingCopy(*this, ex, ey - kTeleportDrop, mFallSpeed);
      mObject.x = px;
      mObject.y = py + kTeleportDrop;
      sortingOrder = 0;
    }
    // Not limited by the clamp: the step uses the unclamped new speed.
    float y = mObject.y - dt * (v + dt * mFallAcceleration);
    // At most one point is passed per frame. Between points y is kept as computed so the fall does
    // not stutter; only at the last point is it set exactly to the cell.
    if (y < py) {
      ++pathStep_;
      if (d) d->pathStep = pathStep_;
      if (pathStep_ >= int(path_.size()) - 1 || path_.empty()) {
        if (d) d->busy = false;
        mFallState = FallState::toDestPos;
        y = py;
      }
    }
    mObject.y = y;
    return;
  }
  if (mFallState == FallState::toDestPos) {
    mFallState = FallState::endFall;
    mLandSequence.Kill();
    // Speed 12 or less gives the soft bounce, 21 gives half of kHardLanding and 30 or more all of
    // it, with kSoftLanding as the lower limit.
    const float a = std::max(std::clamp((mFallSpeed - 12.f) / 18.f, 0.f, 1.f) * kHardLanding, kSoftLanding);
    // The time to cover distance a from rest, from a = g * t * t / 2, with the number of
    // mMaxFallSpeed used as g.
    const float t = std::sqrt(2.f * a / mMaxFallSpeed);
    const EDir dir = services_ && services_->status ? services_->status->fallDirection : EDir::down;
    Channel ch = Channel::y;
    float to = 0;
    bool any = true;
    // The bounce goes against the fall: falling down it moves up by a, falling right it moves
    // left. A direction outside these four gives no bounce.
    switch (dir) {
      case EDir::up: ch = Channel::y; to = -a; break;
      case EDir::down: ch = Channel::y; to = a; break;
      case EDir::right: ch = Channel::x; to = -a; break;
      case EDir::left: ch = Channel::x; to = a; break;
      default: any = false; break;
    }
    // Slows on the way out and speeds up on the way back, like a small hop. It acts on mGroup, so
    // the cell position in mObject stays exact.
    if (any) mLandSequence.To(ch, to, t, Ease::OutQuad).To(ch, 0, t, Ease::InQuad);
    // Reset only after the bounce has been sized from the speed of arrival.
    mFallSpeed = kStartFallSpeed;
  }
}

// Raises the shared count of moving views, which OnMoveLanded lowers again, so a caller must end
// its sequence with that callback. It also empties the sequence, ready for new steps.
void ElementView::BeginCountedMove() {
  if (services_ && services_->status) ++services_->status->movingCount;
  moveCounted_ = true;
  mLastTeleportStep = -1;
  mMoveSequence.Kill();
}

void ElementView::FallToCell() {
  const ElementData* d = Data();
  if (!d) return;
  BeginCountedMove();
  mMoveSequence.To(Channel::x, d->gridX * kCell, kShuffleSeconds, Ease::InOutBack, kShuffleOvershoot)
      .Join(Channel::y, d->gridY * kCell)
      .OnComplete([this] { OnMoveLanded(); });
  // Takes the depth of the target cell at once, as the record already holds the new position.
  UpdateDepth();
  masked = false;
  sortingOrder = kMovingSortingOrder;
}

void ElementView::FlyToCell() {
  const ElementData* d = Data();
  if (!d) return;
  BeginCountedMove();
  // Lands 0.3 s after the call, a wait of 0.1 and a hop of 0.2. Unlike FallToCell it stays inside
  // the mask.
  mMoveSequence.Wait(kHopDelay)
      .To(Channel::x, d->gridX * kCell, kHopSeconds, Ease::OutSine)
      .Join(Channel::y, d->gridY * kCell)
      .OnComplete([this] { OnMoveLanded(); });
  UpdateDepth();
}

void ElementView::OnMoveLanded() {
  // The flag lets each counted move lower the count once, and the test against 0 keeps the count
  // from going negative.
  if (moveCounted_ && services_ && services_->status && services_->status->movingCount > 0)
    --services_->status->movingCount;
  moveCounted_ = false;
  if (ElementData* d = Data()) d->busy = false;
  masked = true;
  sortingOrder = 0;
}

void ElementView::MoveToCellDelayed(float duration) {
  const ElementData* d = Data();
  if (!d) return;
  mMoveSequence.Kill();
  // Has no landing callback, so neither the moving count nor the record's busy flag changes.
  mMoveSequence.Wait(kMoveDelay).To(Channel::x, d->gridX * kCell, duration, Ease::OutSine).Join(Channel::y, d->gridY * kCell);
  UpdateDepth();
}

void ElementView::DropIn(int gridX, int gridY, float duration) {
  mMoveSequence.Kill();
  mMoveSequence.Wait(kMoveDelay).To(Channel::x, gridX * kCell, duration, Ease::OutSine).Join(Channel::y, gridY * kCell);
  // The target comes from the arguments and not from a record, so the depth formula of UpdateDepth
  // is repeated here.
  mSpriteGroup.z = (gridX * 0.3f + gridY) / -200.f;
  // Timed to the end of the move: a duration of 0.3 s removes the view after 0.5 s.
  DestroyAfter(duration + kMoveDelay);
}

// Clamped because a negative value means no removal is pending; 0 means the next update that has
// time to pass.
void ElementView::DestroyAfter(float seconds) { destroyIn_ = std::max(0.f, seconds); }

void ElementView::PlayPopIn() {
  mSpriteGroup.sx = mSpriteGroup.sy = 0;
  mScaleSequence.Kill();
  // Grows from nothing through 1.05, 0.9 and 1.05 to 1 in four steps of 0.1 s.
  for (float s : {1.05f, 0.9f, 1.05f, 1.f}) mScaleSequence.To(Channel::sx, s, kPopStep).Join(Channel::sy, s);
}

void ElementView::StartDelayed(float delay) { effectDelay_ = std::max(0.f, delay); }

void ElementView::Shake() {
  // One shake, restarted on later calls.
  shakeTime_ = 0;
}

// Two swings of 0.033 + 0.08 + 0.033 s, about 0.29 s in all. With scale, the view shrinks during
// the first step and grows back during the last. Both ends are at angle 0, so the steps can loop
// without a jump.
void ElementView::ClickSteps(ViewMotion& m, bool withScale) const {
  m.To(Channel::rot, kWobbleAngle, kWobbleFast);
  if (withScale) m.Join(Channel::sx, kClickScale).Join(Channel::sy, kClickScale);
  m.To(Channel::rot, -kWobbleAngle, kWobbleSlow).To(Channel::rot, 0, kWobbleFast);
  m.To(Channel::rot, kWobbleAngle, kWobbleFast).To(Channel::rot, -kWobbleAngle, kWobbleSlow).To(Channel::rot, 0, kWobbleFast);
  if (withScale) m.Join(Channel::sx, 1.f).Join(Channel::sy, 1.f);
}

void ElementView::PlayClickWobble() {
  mClickSequence.Kill();
  ClickSteps(mClickSequence, true);
  Sound("qox_sound_button_clicked");
}

void ElementView::PlayWobble() {
  mWobbleSequence.Kill();
  // Leaves scale out, so the endless wobble does not fight the pop-in or gather scaling on the
  // same sprite group.
  ClickSteps(mWobbleSequence, false);
  mWobbleSequence.Looping(true);
}

void ElementView::PlayGatherTo(int tx, int ty) {
  // Cancels a removal already pending, which could otherwise cut the flight short; the end of the
  // flight sets a new one.
  destroyIn_ = -1;
  const float Tx = tx * kCell, Ty = ty * kCell;
  const float px = mObject.x, py = mObject.y;
  masked = false;
  sortingOrder = kMovingSortingOrder;
  if (mAc_GatherLook) mAc_GatherLook();
  mMoveSequence.Kill();
  // First backs away from the target by 0.4 of the distance, then flies in: from column 5 to
  // column 3 it pulls back to 5.8 before heading for 3.
  mMoveSequence.To(Channel::x, px + (px - Tx) * kGatherPullBack, kGatherStep, Ease::OutQuad)
      .Join(Channel::y, py + (py - Ty) * kGatherPullBack)
      .Join(Channel::z, -1.f)
      .To(Channel::x, Tx, kGatherStep, Ease::InQuad)
      .Join(Channel::y, Ty)
      .OnComplete([this] { destroyIn_ = 0; });
  mScaleSequence.Kill();
  mScaleSequence.To(Channel::sx, 1.05f, kGatherStep, Ease::OutQuad).Join(Channel::sy, 1.05f)
      .To(Channel::sx, 1.f, kGatherStep, Ease::InQuad).Join(Channel::sy, 1.f);
}

void ElementView::Update(float dt) {
  if (destroyed_) return;
  // Comes before the sequences so that a landing bounce created in this frame also takes its first
  // step in it.
  UpdateFall(dt);
  if (mMoveSequence.Running()) mMoveSequence.Step(mObject, dt);
  if (mLandSequence.Running()) mLandSequence.Step(mGroup, dt);
  if (mScaleSequence.Running()) mScaleSequence.Step(mSpriteGroup, dt);
  if (mClickSequence.Running()) mClickSequence.Step(mSpriteGroup, dt);
  if (mWobbleSequence.Running()) mWobbleSequence.Step(mSpriteGroup, dt);
  if (shakeTime_ >= 0) {
    shakeTime_ += dt;
    if (shakeTime_ >= kShakeSeconds) {
      // Clears the offset along with the timer, so the view does not stay displaced by the last
      // sample.
      shakeTime_ = -1;
      mShakeOffset.x = mShakeOffset.y = 0;
    } else {
      // Fading vibration: vibrato 10 over the half second, two axes out of phase.
      const float fade = 1.f - shakeTime_ / kShakeSeconds;
      const float w = 2.f * 3.14159265f * kShakeVibrato * shakeTime_ / kShakeSeconds;
      // Halfway through, at 0.25 s, the fade is 0.5 and the swing reaches at most 0.05.
      mShakeOffset.x = kShakeStrength * fade * std::sin(w);
      mShakeOffset.y = kShakeStrength * fade * std::cos(w * 1.3f);
    }
  }
  if (effectDelay_ >= 0) {
    effectDelay_ -= dt;
    if (effectDelay_ < 0) {
      // Set back to off before the callback, so the effect is shown once. The kind is tested now
      // and not when the delay was started, since the record may have changed.
      effectDelay_ = kSynthesiseDelayNone;
      const ElementData* d = Data();
      if (d && (d->kind == EItemType::rocket || d->kind == EItemType::bomb || d->kind == EItemType::colorBall) &&
          services_ && services_->showSynthesise)
        services_->showSynthesise(*this);
    }
  }
  clip_.Update(dt);
  // Runs after UpdateFall, so the animal cycle sees this frame's fall state.
  if (mAc_Update) mAc_Update(dt);
  if (destroyIn_ >= 0) {
    destroyIn_ -= dt;
    if (destroyIn_ < 0) {
      // Set before the callback, and Update returns at once from then on, so mAc_Destroyed runs a
      // single time.
      destroyed_ = true;
      mWobbleSequence.Kill();
      if (mAc_Destroyed) mAc_Destroyed();
    }
  }
}

ViewLook& ElementView::AddLook(std::string sprite, bool shown) {
  ViewLook look;
  look.sprite = std::move(sprite);
  look.shown = shown;
  mLooks.push_back(std::move(look));
  // The reference is valid only until mLooks grows again; finish setting up one look before adding
  // the next.
  return mLooks.back();
}

void ElementView::ShowOnly(size_t first, size_t count, int shownIndex) {
  // shownIndex counts from first, not from the start of the list, and -1 hides the whole range.
  // The loop stops at the end of the list if the range is too long.
  for (size_t i = 0; i < count && first + i < mLooks.size(); ++i) mLooks[first + i].shown = int(i) == shownIndex;
}

void ElementView::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  if (destroyed_ || hidden) return;
  const ElementData* d = Data();
  // A view without a record uses its stored size, and the footprint is at least one cell. mObject
  // is the lower left corner, so size 2 puts the centre one full cell in.
  const float footprint = float(std::max(1, d ? d->size : detachedSize_));
  const ClipKey pose = clip_.Pose();
  const float cx = mObject.x + mGroup.x + mShakeOffset.x + pose.dx * kCell + footprint * BoardFrame::kHalfCell;
  const float cy = mObject.y + mGroup.y + mShakeOffset.y + pose.dy * kCell + footprint * BoardFrame::kHalfCell;
  // Scales of the group and the clip pose multiply while their angles add, so a wobble and a clip
  // can play together.
  const float sx = mSpriteGroup.sx * pose.sx, sy = mSpriteGroup.sy * pose.sy;
  const float rot = mSpriteGroup.rot + pose.rot;
  // Commands go out in list order, which is why Build adds a glow before the body that covers it.
  for (const ViewLook& look : mLooks) {
    if (!look.shown || look.t.alpha <= 0) continue;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.local = {0, 0, 1, 1};
    // The look's offset is scaled with the group, so parts keep their place on a body that is
    // squashed or popping in.
    cmd.transform = frame.Quad(cx + look.t.x * sx, cy + look.t.y * sy, look.size * footprint, sx * look.t.sx,
                               sy * look.t.sy, rot + look.t.rot);
    cmd.alpha = look.t.alpha * mObject.alpha;
    // A look with text is drawn as text in its own colour, and its sprite and the view's tint are
    // not used. The outline is a tenth of the size, 0.024 for text of 0.24.
    if (!look.text.empty()) {
      cmd.kind = DrawCommand::Kind::Text;
      cmd.text.text = look.text;
      cmd.text.size = look.textSize;
      cmd.text.color = look.textColour;
      cmd.text.bold = cmd.text.outline = true;
      cmd.text.outline_color = Color::FromHex(0x3B2257ff);
      cmd.text.outline_width = look.textSize / 10;
      cmd.text.wrap = false;
    } else {
      cmd.sprite.sprite = look.sprite;
      cmd.sprite.color = mTint;
    }
    list.commands.push_back(std::move(cmd));
  }
}

}  // namespace pf
