/*
 * Keeps the picture of a board in step with its rules: the board reports what was built, created,
 * moved, hit or removed, Update animates the views, and BuildDrawList draws them. The rules act at
 * once but effects take time, so changes on a cell wait in play_ until the effect gets there.
 * Removed views leave views_ for doomed_, fired_, leaving_ or dying_, depending on how they end.
 * OnBoardBuilt must have run before the element and cell calls can do anything. While play_ is
 * busy, a single BeginEffect and EndEffect pair holds the board.
 */
#include "board_views/board_element_views.hpp"

#include <utility>
#include <algorithm>
#include <cmath>

#include "frame/audio/audio_manager.hpp"
#include "board/core/game_play.hpp"
#include "board_views/element_templates.hpp"

namespace pf {

namespace {
constexpr float kCell = BoardFrame::kCell;

// Obstacles that break apart into shards when destroyed and chip when they lose a layer.
bool Breaks(EItemType k) {
  switch (k) {
    case EItemType::box: case EItemType::metalBox: case EItemType::propBox: case EItemType::cakeBox:
    case EItemType::candy: case EItemType::moneyBag: case EItemType::lockObj: case EItemType::coconut:
    case EItemType::nanGua: case EItemType::jelly: case EItemType::soda: case EItemType::smallTower:
    case EItemType::cementWall: case EItemType::shelf: case EItemType::rocketBox: case EItemType::gold_box:
    case EItemType::birdHouse: case EItemType::duck_cage: case EItemType::smallPig: case EItemType::smallChicken:
    case EItemType::bowling: case EItemType::can_group: case EItemType::paint_box: case EItemType::dieHanTa:
    case EItemType::huoJian: case EItemType::colorChange_3_3:
      return true;
    default:
      return false;
  }
}
}  // namespace

void ElementMover::Update(float dt) {
  mSpeed = std::clamp(mSpeed + dt * kAcceleration, 0.f, kMaxSpeed);
  const float dx = targetX - x, dy = targetY - y;
  const float dist = std::hypot(dx, dy);
  const float step = dt * mSpeed;
  // Within one step of the target it lands exactly there. That prevents overshooting, and keeps a
  // distance of 0 out of the division below.
  if (dist <= step) {
    x = targetX;
    y = targetY;
  } else {
    x += dx / dist * step;
    y += dy / dist * step;
  }
  if (std::hypot(targetX - x, targetY - y) < 0.01f) done = true;
}

// The callbacks set up here for views, devices and the effect player capture `this`, so the object
// has to stay at one address while they are in use.
BoardElementViews::BoardElementViews(std::function<void(const std::string&)> playSound)
    : playSound_(std::move(playSound)), throttle_([this](const std::string& n) { Sound(n); }) {
  services_.playSound = [this](const std::string& n) { Sound(n); };
  services_.playThrottled = [this](const std::string& n, float gap) { throttle_.PlayThrottled(n, gap); };
  // The looks are copied, so the sinking picture carries on by itself after the view it came from
  // has gone.
  services_.spawnSinkingCopy = [this](const ElementView& v, float tx, float ty, float speed) {
    ElementMover m;
    m.looks = v.mLooks;
    m.x = v.mObject.x;
    m.y = v.mObject.y;
    m.Init(speed, tx, ty);
    movers_.push_back(std::move(m));
  };
  services_.showSynthesise = [this](const ElementView& v) {
    // It sits on the new booster: it follows it and goes with it.
    SpawnEffect("mEffect_synthetise", v.mObject.x + BoardFrame::kHalfCell, v.mObject.y + BoardFrame::kHalfCell);
    if (!effects_.empty() && v.Index() >= 0) effects_.back().owner = v.Index();
  };
  services_.spawnEffect = [this](const std::string& name, float x, float y) { SpawnEffect(name, x, y); };
  services_.releaseHold = [this](GridPos p) {
    if (board_) board_->HoldCells({p}, true);
  };
  services_.countIceBreaker = [this](const ElementView& v) {
    // The hit is counted whether or not the element still lives; the removal happens only for a
    // living one, so an element the board has already taken out is not removed again.
    if (!board_) return;
    board_->CountTargetHit(EItemType::ice_breaker_up, EColorType::none);
    if (ElementData* d = v.Data(); d && d->alive) board_->RemoveElement(d->index, false);
  };
  services_.cellCovered = [this](GridPos p) {
    const CellData* c = board_ ? board_->GetCell(p) : nullptr;
    return c && (c->cageLevel >= 1 || c->curtainLock >= 1);
  };
  services_.kindMarked = [this](EItemType kind, GridPos p) {
    if (!board_) return false;
    if (kind == EItemType::shelf) return board_->IsShelf(p);
    return kind == EItemType::cementWall && board_->IsCementWall(p);
  };
  DeviceHost host;
  host.elementCreated = [this](int i) {
    if (board_)
      if (const ElementData* e = board_->ElementAt(i)) OnElementCreated(*e);
  };
  host.elementRefreshed = [this](int i) {
    if (ElementView* v = ViewAt(i)) v->Refresh();
  };
  host.cellChanged = [this](GridPos p) { RefreshCell(p); };
  host.playSound = [this](const std::string& n) { Sound(n); };
  host.spawnEffect = [this](const std::string& n, float x, float y) { SpawnEffect(n, x, y); };
  devices_ = std::make_unique<DeviceOverlays>(host);
  // A colour ball's rockets all go off within a few frames: one sound of a kind at a time.
  play_.playSound = [this](const std::string& n) { throttle_.PlayThrottled(n, 0.06f); };
}

BoardElementViews::~BoardElementViews() {
  // Another instance may have attached since, and then the current pointer is no longer this one's
  // to clear.
  if (sCurrent == this) sCurrent = nullptr;
}

// Makes this the board's view and damage listener. The event object is made on the first call and
// kept, so attaching again hands the board the same one.
void BoardElementViews::Attach(GamePlay& board) {
  sCurrent = this;
  if (!events_) events_ = std::make_unique<BoardViewEvents>(*this);
  // With this set, OnElementRemoved no longer passes removals on to devices_; the board decides
  // what a device does and ShowDeviceFlights only draws it.
  devices_->boardOwnsOutcome = true;
  board.SetView(this);
  board.SetDamageEvents(events_.get());
}

// Shows a hit and changes nothing on the board. OnDeviceHit answers with the same clips, so the
// two need to stay alike.
void BoardElementViews::PlayDeviceHit(const ElementData& e) {
  ElementView* v = ViewAt(e.index);
  if (!v) return;
  switch (e.kind) {
    case EItemType::breadMachine:
      v->Refresh();
      v->Shake();
      break;
    case EItemType::balloonLauncher_left:
    case EItemType::balloonLauncher_right: v->PlayClip("vfx_inflator"); break;
    case EItemType::bubbleCannon_left:
    case EItemType::bubbleCannon_right: v->PlayClip("e_fasheqi_L"); break;
    default: break;
  }
}

void BoardElementViews::ShowDeviceFlights(HitAction action, const ElementData& device, const std::vector<GridPos>& cells) {
  // What the rules put on those cells stays hidden until its flyer lands there.
  const bool reveals = action == HitAction::ballBasket || action == HitAction::balloonLauncher ||
                       action == HitAction::breadMachine;
  // Each flyer has an entry of its own. A landing erases only one match, so a cell listed twice
  // stays in awaited_ until the second flyer is down.
  if (reveals) awaited_.insert(awaited_.end(), cells.begin(), cells.end());
  devices_->ShowReported(action, device, cells, [this](GridPos cell) {
    // The element is looked up by its cell at landing time, since what stands there may have
    // changed during the flight.
    auto it = std::find(awaited_.begin(), awaited_.end(), cell);
    if (it != awaited_.end()) awaited_.erase(it);
    if (board_)
      if (const ElementData* e = board_->ElementOnCell(cell))
        if (ElementView* v = ViewAt(e->index)) v->hidden = false;
    RefreshCell(cell);
  });
}

void BoardElementViews::Sound(const std::string& name) const {
  // A callback given to the constructor takes the sound over completely; the audio manager plays
  // it only when there is none.
  if (playSound_) playSound_(name);
  else AudioManager::Instance().PlaySound(name);
}

// Empties everything drawn for the board. lastGroupSize_ runs parallel to views_, and cellIndex_
// holds positions in cells_, so each pair has to be cleared together.
void BoardElementViews::ResetViews() {
  // A new or cleared board starts with no effect counted: the turn's hold goes with it.
  play_.Reset();
  holding_ = false;
  doomed_.clear();
  fired_.clear();
  lastRemoved_ = {};
  views_.clear();
  leaving_.clear();
  lastGroupSize_.clear();
  cells_.clear();
  cellIndex_.clear();
  curtains_.clear();
  effects_.clear();
  movers_.clear();
}

// Rebuilds all the views from the board. board_, the status and the devices' board are set first
// because the steps after them read these; elements come last, once the cells they stand on have
// views.
void BoardElementViews::OnBoardBuilt(GamePlay& board) {
  board_ = &board;
  awaited_.clear();
  services_.status = &board.Status();
  devices_->SetBoard(&board);
  // A new level: the overlays' counts, claims, queues and flyers of the last one go.
  devices_->ResetForLevel();
  ResetViews();
  const BoardBounds& b = board.mBorder();
  const int w = b.maxX - b.minX + 1, h = b.maxY - b.minY + 1;
  // One slot for each place in the border, column by column, with -1 where no cell exists. With
  // minX and minY at -4 and maxY at 4, h is 9 and cell (0, 0) has slot 4 * 9 + 4 = 40.
  cellIndex_.assign(size_t(std::max(0, w * h)), -1);
  CellNeighbourhood around;
  around.cellAt = [this](GridPos p) -> const CellData* { return board_ ? board_->GetCell(p) : nullptr; };
  around.isColumnTop = [this](int x, int y) { return board_ && board_->IsColumnTop(x, y); };
  around.playSound = [this](const std::string& n) { Sound(n); };
  for (int x = b.minX; x <= b.maxX; ++x)
    for (int y = b.minY; y <= b.maxY; ++y) {
      const CellData* c = board.GetCell({x, y});
      if (!c || !c->exists) continue;
      // The position is noted before the append, so it is the index the new cell view is about to
      // get.
      cellIndex_[size_t((x - b.minX) * h + (y - b.minY))] = int(cells_.size());
      cells_.emplace_back();
    }
  // A second pass, because cells_ has stopped growing by now: SetData works on each view at its
  // final address.
  for (int x = b.minX; x <= b.maxX; ++x)
    for (int y = b.minY; y <= b.maxY; ++y)
      if (CellElement* cv = CellViewAt({x, y})) cv->SetData(*board.GetCell({x, y}), around);
  // Curtains are stored in the order of the goals' regions, which is what lets CurtainAt take a
  // region number as its index. The row asked about is the region's highest: gridY 2 with height 3
  // gives row 4.
  for (const BoardRegion& r : board.Goals().Regions()) {
    CurtainsElement cv;
    cv.SetData(r, board.IsColumnTop(r.gridX, r.gridY + r.height - 1));
    curtains_.push_back(std::move(cv));
  }
  for (const ElementData& e : board.Elements())
    if (e.alive) OnElementCreated(e);
}

void BoardElementViews::OnBoardCleared() {
  devices_->ResetForLevel();
  awaited_.clear();
  ResetViews();
}

// Builds the view of a new element and puts it in the slot of the element's index, replacing any
// view already there. It may start hidden, either until a flyer lands on its cell or until an
// effect reaches it.
void BoardElementViews::OnElementCreated(const ElementData& e) {
  if (!board_ || e.index < 0) return;
  // Indexes can come with gaps, so both lists grow as far as this one and the slots between stay
  // empty.
  if (size_t(e.index) >= views_.size()) {
    views_.resize(size_t(e.index) + 1);
    lastGroupSize_.resize(views_.size(), 0);
  }
  auto v = std::make_unique<ElementView>();
  v->SetServices(&services_);
  v->SetData(&board_->Elements(), e.index);
  if (!ElementTemplates::Build(*v)) {
    // A kind without a template has no view. Emptying the slot keeps ViewAt from returning the
    // view of an earlier element with the same index.
    views_[size_t(e.index)].reset();
    return;
  }
  if (e.kind == EItemType::breadMachine) {
    // The bread stays in the machine while it is ready or queued for delivery.
    ElementView* raw = v.get();
    // The raw pointer belongs to the view that owns this closure, so it cannot outlive it. Look 1
    // is the bread, and the refresh does nothing while there are fewer than two looks.
    v->mAc_Refresh = [this, raw] {
      const ElementData* d = raw->Data();
      if (!d || raw->mLooks.size() < 2) return;
      raw->mLooks[1].shown = d->breadReady || devices_->Bread().IsQueued(d->index);
    };
    v->Refresh();
  }
  if (e.collectMark && !board_->CollectMarkSprite().empty()) {
    // The bell sits on the cube's lower corner, small enough to leave its colour plain.
    ViewLook& bell = v->AddLook(board_->CollectMarkSprite());
    bell.size = BoardFrame::kCell * 0.5f;
    bell.t.x = BoardFrame::kCell * 0.24f;
    bell.t.y = BoardFrame::kCell * 0.24f;
  }
  v->PlaceAtCell();
  if (e.kind == EItemType::rocket || e.kind == EItemType::bomb || e.kind == EItemType::colorBall) {
    // A booster born from a group this frame: the group's cubes gather into it and it pops in.
    bool gathered = false;
    // Only cubes at rest join in: one already moving is on its way elsewhere, and a wobbling one
    // has its swing to finish. When no cube gathers, as for a booster laid out with the level, the
    // pop-in is left out here.
    for (auto& cube : leaving_)
      if (!cube->Destroyed() && !cube->mMoveSequence.Running() && !cube->mWobbleSequence.Running()) {
        cube->PlayGatherTo(e.gridX, e.gridY);
        gathered = true;
      }
    if (gathered) {
      v->PlayPopIn();
      v->StartDelayed(0);
    }
  }
  v->hidden = std::find(awaited_.begin(), awaited_.end(), e.Pos()) != awaited_.end();
  // An element already hidden for a flyer is left alone, since its landing will show it; a second
  // timer could reveal it too early.
  if (const float delay = play_.DelayTo(e.Pos()); delay > 0 && !v->hidden) {
    // What an effect puts on a cell (a colour ball's rockets, a missile's rocket) shows when
    // the effect gets there.
    v->hidden = true;
    ElementView* raw = v.get();
    const int index = e.index;
    play_.Later(delay, [this, raw, index] {
      // During the delay the slot may have been emptied or given to another view. The raw pointer
      // is therefore only compared, and used once the match shows the view is still there.
      if (ViewAt(index) != raw) return;
      raw->hidden = false;
      raw->PlayPopIn();
    });
  }
  lastGroupSize_[size_t(e.index)] = e.groupSize;
  views_[size_t(e.index)] = std::move(v);
}

// Takes an element's view out of views_ and decides how it ends. A view an effect has still to
// reach goes to doomed_, a booster going off now to fired_, and a cleared cube to leaving_; the
// rest are dropped at once. Moving a view out empties its slot, so a new element may take the
// index while the old picture is still playing.
void BoardElementViews::OnElementRemoved(const ElementData& e) {
  effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [&](const BoardEffectSprite& fx) { return fx.owner == e.index; }),
                 effects_.end());
  if (e.index >= 0 && size_t(e.index) < views_.size() && views_[size_t(e.index)]) {
    ElementView& v = *views_[size_t(e.index)];
    if (!devices_->boardOwnsOutcome) devices_->OnElementRemoved(e, RocketPoints(e));
    // A booster's going off is drawn by its effect.
    const std::string fx = EffectPlayer::IsSingleBooster(e.kind) ? std::string() : PrefabManager::DestroyEffectName(e.kind, e.colour);
    // The position is the element's lower corner, so half its width leads to the centre: at size 2
    // that is two half cells, one whole cell.
    const float fxX = v.mObject.x + e.size * BoardFrame::kHalfCell, fxY = v.mObject.y + e.size * BoardFrame::kHalfCell;
    // Kept for PlayDestroyed, which needs the place, size and picture after the view itself has
    // gone. The picture is the first look that is shown.
    lastRemoved_ = {e.index, {}, fxX, fxY, float(std::max(1, e.size)) * kCell};
    for (const ViewLook& l : v.mLooks)
      if (l.shown) {
        lastRemoved_.look = l.sprite;
        break;
      }
    // A booster stays until its own effect starts (a moment after an effect reaches it, or its
    // turn among boosters set off together).
    float delay = EffectPlayer::IsSingleBooster(e.kind) ? play_.StartFor(e.kind, e.Pos()) - play_.Now() : play_.DelayTo(e.Pos());
    if (e.kind == EItemType::nuclear_device) {
      // It shakes with its door shut until its blast.
      delay += EffectPlayer::kNuclearClose;
      v.Shake();
    }
    if (delay > 0) {
      // The effect has not got here yet: the element stays on screen until it does.
      ElementView* raw = views_[size_t(e.index)].get();
      raw->Detach();
      doomed_.push_back(std::move(views_[size_t(e.index)]));
      // The effect's name and place are captured by value, as neither the element nor its slot can
      // be relied on by then. EndDoomed only compares the raw pointer against the views still
      // kept.
      play_.Later(delay, [this, raw, fx, fxX, fxY] {
        if (!fx.empty()) SpawnEffect(fx, fxX, fxY);
        EndDoomed(raw);
      });
      return;
    }
    if (!fx.empty()) SpawnEffect(fx, fxX, fxY);
    if (EffectPlayer::IsSingleBooster(e.kind)) {
      // Kept for the rest of the frame: a combination gathers its boosters in.
      views_[size_t(e.index)]->Detach();
      fired_.push_back({std::move(views_[size_t(e.index)]), e.Pos()});
      return;
    }
    if (e.kind == EItemType::cube) {
      // A cleared cube lingers until the end of the frame: a booster made from its group
      // gathers it in; otherwise it goes. A colour ball's target finishes its swing first.
      views_[size_t(e.index)]->DestroyAfter(v.mWobbleSequence.Running() ? kColourBallWobbleSeconds : 0);
      views_[size_t(e.index)]->Detach();
      leaving_.push_back(std::move(views_[size_t(e.index)]));
    }
    // A view can cause its own removal from inside its Update, for example through
    // countIceBreaker. Freeing it here would destroy the object whose method is still running, so
    // it is parked until Update's loop is over.
    if (views_[size_t(e.index)].get() == updating_) dying_.push_back(std::move(views_[size_t(e.index)]));
    views_[size_t(e.index)].reset();
  } else if (!devices_->boardOwnsOutcome) {
    // An element without a view still has to reach the devices when they decide the outcome.
    devices_->OnElementRemoved(e, RocketPoints(e));
  }
}

void BoardElementViews::PlayColourBallWobble(const std::vector<GridPos>& cubes) {
  if (!board_) return;
  for (GridPos p : cubes)
    if (const ElementData* e = board_->ElementOnCell(p))
      if (ElementView* v = ViewAt(e->index)) v->PlayWobble();
}

std::vector<std::pair<float, float>> BoardElementViews::RocketPoints(const ElementData& e) const {
  const auto c = e.GetLocalPosition();
  // The launcher's three rocket points, at scale 0.6 around the box's centre.
  return {{c.x - 0.25f, c.y + 0.1f}, {c.x, c.y + 0.2f}, {c.x + 0.25f, c.y + 0.1f}};
}

void BoardElementViews::OnElementRefreshed(const ElementData& e) {
  // The size is noted at once even when the refresh has to wait. Otherwise Update would see a
  // changed size and refresh the view before the effect arrives.
  if (ElementView* v = ViewAt(e.index); v && size_t(e.index) < lastGroupSize_.size())
    lastGroupSize_[size_t(e.index)] = e.groupSize;
  const int index = e.index;
  const GridPos at = e.Pos();
  // The action keeps the index and the cell rather than the element or its view, and looks the
  // view up again when it runs.
  WhenReached(at, [this, index, at] {
    if (ElementView* v = ViewAt(index)) v->Refresh();
    RefreshCell(at);
  });
}

void BoardElementViews::EndDoomed(const ElementView* view) {
  // Only while it is still kept (a level change or its own end may have let it go).
  for (auto& v : doomed_)
    if (v.get() == view) v->MarkDestroyed();
}

// Runs the action inside this call when no effect is on its way to the cell, and hands it to play_
// otherwise. Since it may run frames later, an action must capture values and not references to
// its caller's data.
void BoardElementViews::WhenReached(GridPos cell, std::function<void()> action) {
  if (const float delay = play_.DelayTo(cell); delay > 0) play_.Later(delay, std::move(action));
  else action();
}

void BoardElementViews::CoverHit(GridPos cell) {
  // The cell is read when the effect arrives, not now, so what appears is its state at that
  // moment.
  WhenReached(cell, [this, cell] { RefreshCell(cell); });
}

void BoardElementViews::HoldWhileBusy() {
  // One hold covers a whole busy spell however many effects join it. Update gives it back once
  // play_ is idle, so a second BeginEffect here would have no EndEffect to match it.
  if (!board_ || holding_ || !play_.Busy()) return;
  holding_ = true;
  board_->BeginEffect();
}

// Starts a booster's effect. For a combination, fired_ must still hold the partners that
// OnElementRemoved put there, so the call has to come before the next Update, which empties that
// list.
void BoardElementViews::PlayBooster(EItemType kind, GridPos at, const std::vector<GridPos>& cells) {
  if (!board_) return;
  float delay = 0;
  if (EffectPlayer::IsCombination(kind) && fired_.size() > 1) {
    // The partners fly into the tapped booster, which goes off once they are in.
    delay = EffectPlayer::kComboGather;
    for (Fired& f : fired_) {
      if (!f.view) continue;
      ElementView* raw = f.view.get();
      // The tapped booster waits in place until the gathering is over, while its partners fly to
      // it and end as leaving views.
      if (f.cell == at) {
        doomed_.push_back(std::move(f.view));
        play_.Later(delay, [this, raw] { EndDoomed(raw); });
      } else {
        raw->PlayGatherTo(at.x, at.y);
        leaving_.push_back(std::move(f.view));
      }
    }
    fired_.clear();
  }
  play_.Fire(kind, at, cells, board_->mBorder(), delay);
  // Called after Fire because it takes the hold only when play_ is already busy.
  HoldWhileBusy();
}

void BoardElementViews::PlayBonusMissile(GridPos cell) {
  if (!board_) return;
  float x = missileX_, y = missileY_;
  if (!missileOriginSet_) {
    // Without a moves counter to start from: above the board's right end, where the HUD keeps it.
    const BoardBounds& b = board_->mBorder();
    // For a border with maxX 8 and maxY 8 the missile starts at column 8, row 11, three rows above
    // the board.
    x = float(b.maxX) * kCell;
    y = float(b.maxY + 3) * kCell;
  }
  play_.Missile(cell, x, y);
  HoldWhileBusy();
}

void BoardElementViews::PlayLayerHit(const ElementData& e) {
  // Only for an element that survives the hit with a layer left; a destroyed one gets its shards
  // from PlayDestroyed.
  if (!e.alive || e.layers < 1 || !Breaks(e.kind)) return;
  const int index = e.index;
  const float delay = play_.DelayTo(e.Pos());
  const auto c = e.GetLocalPosition();
  const float x = c.x, y = c.y;
  play_.Chip(x, y, delay);
  // The chip keeps the place where the hit happened, while the shake looks the view up again and
  // is left out if the element has gone by then.
  play_.Later(delay, [this, index] {
    if (ElementView* v = ViewAt(index)) v->Shake();
  });
}

// Has to follow OnElementRemoved for the same element, as the shards are drawn from what that call
// stored in lastRemoved_.
void BoardElementViews::PlayDestroyed(const ElementData& e) {
  // A cleared group pops once; cubes an effect takes go with the effect's own sound.
  if (e.kind == EItemType::cube && play_.DelayTo(e.Pos()) <= 0) throttle_.PlayThrottled("sound_clear", 0.05f);
  // A different index means no view was recorded for this element, so there is no picture to break
  // apart.
  if (!Breaks(e.kind) || lastRemoved_.index != e.index) return;
  const float delay = play_.DelayTo(e.Pos());
  play_.Break(lastRemoved_.x, lastRemoved_.y, lastRemoved_.size, lastRemoved_.look, delay);
  play_.Later(delay, [this] { throttle_.PlayThrottled("sound_obstacle_break", 0.05f); });
  // Cleared after use, so a second report of the same element does not break it twice.
  lastRemoved_ = {};
}

// Sends a view down a path of cells. Each path cell's teleport kind is gathered into a list of the
// same length and order, which SetFallPath takes alongside the path.
void BoardElementViews::OnElementFell(const ElementData& e, const std::vector<GridPos>& path) {
  ElementView* v = ViewAt(e.index);
  if (!v || !board_) return;
  std::vector<int> kinds;
  kinds.reserve(path.size());
  for (GridPos p : path) kinds.push_back(board_->GetCellTeleportKind(p));
  // A view already falling gets its new path without being moved, so it does not jump in mid-fall.
  if (v->mFallState != FallState::falling && !path.empty()) {
    // A refill starts above the column; a fall starts where the view stands.
    if (!board_->GetCell(path.front())) {
      v->mObject.x = path.front().x * kCell;
      v->mObject.y = path.front().y * kCell;
    }
  }
  v->SetFallPath(path, std::move(kinds));
  v->SetFalling();
  // Falls that pass through grass or chain nets sway them from the top of each run down.
  int grassRun = 0, netRun = 0;
  // The first and last cells are left out, being where the fall starts and ends. With grass on
  // cells 1, 2 and 4 of a five-cell path, cells 1 and 2 shake as 0 and 1, cell 3 resets the count,
  // and cell 4 is the end and stays still.
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    CellElement* cv = CellViewAt(path[i]);
    const CellData* c = board_->GetCell(path[i]);
    if (cv && c && c->grass > 0) cv->PlayGrassShake(grassRun++);
    else grassRun = 0;
    if (cv && c && c->chainNet > 0) cv->PlayChainNetShake(netRun++);
    else netRun = 0;
  }
}

void BoardElementViews::OnGroupWobble(const std::vector<GridPos>& cells) {
  if (!board_) return;
  for (GridPos p : cells)
    if (const ElementData* e = board_->ElementOnCell(p))
      if (ElementView* v = ViewAt(e->index)) v->PlayClickWobble();
}

void BoardElementViews::OnCoverFeedback(GridPos cell, EItemType cover) {
  CellElement* cv = CellViewAt(cell);
  if (!cv) return;
  switch (cover) {
    case EItemType::cage: cv->PlayClickWobble(); break;
    case EItemType::chains: cv->PlayRopeShake(); break;
    case EItemType::grass: cv->PlayGrassShake(0); break;
    case EItemType::chainNet:
      cv->PlayChainClick();
      Sound("sound_chain_net");
      break;
    default: break;
  }
}

void BoardElementViews::OnDeviceTap(const ElementData& e) {
  ElementView* v = ViewAt(e.index);
  if (!v) return;
  switch (e.kind) {
    case EItemType::ball_basket: v->PlayClip("vfx_ball_idle"); Sound("qox_sound_button_clicked"); break;
    case EItemType::ball: v->PlayClip("vfx_ball_click"); Sound("qox_sound_button_clicked"); break;
    case EItemType::grass_generator:
    case EItemType::nuclear_device:
    case EItemType::gold_box: v->PlayClip("An_caocong"); Sound("qox_sound_button_clicked"); break;
    case EItemType::snowman: v->PlayClip("effect_Quorvelpath_diaodeng_dianji"); Sound("sound_chandelier_click"); break;
    case EItemType::bear:
      // A bear of size 2 plays its own clip and queues the idle one after it; other sizes share
      // the tortoise's tap action, which may be unset.
      if (e.size == 2) {
        v->PlayClip("eye");
        v->QueueClip("idle", true, 2.f);
        break;
      }
      [[fallthrough]];
    case EItemType::tortoise:
      if (v->mAc_Tap) v->mAc_Tap();
      break;
    default: v->PlayClickWobble(); break;
  }
}

// Lets devices_ decide whether the device reacts, and animates the view only if it did. The return
// value is that decision.
bool BoardElementViews::OnDeviceHit(int elementIndex) {
  if (!board_) return false;
  ElementData* e = board_->ElementAt(elementIndex);
  if (!e) return false;
  ElementView* v = ViewAt(elementIndex);
  // Without a view the hit still goes through, with (0, 0) as its starting point; only the
  // animation is lost.
  const auto [bx, by] = v ? BreadPoint(*v) : std::pair<float, float>{0.f, 0.f};
  const bool reacted = devices_->OnDeviceHit(*e, bx, by);
  if (v && reacted) {
    if (e->kind == EItemType::breadMachine) {
      v->Refresh();
      v->Shake();
    } else if (e->kind == EItemType::balloonLauncher_left || e->kind == EItemType::balloonLauncher_right) {
      v->PlayClip("vfx_inflator");
    } else {
      v->PlayClip("e_fasheqi_L");
    }
  }
  return reacted;
}

std::pair<float, float> BoardElementViews::BreadPoint(const ElementView& v) const {
  return {v.mObject.x + BoardFrame::kHalfCell, v.mObject.y + BoardFrame::kHalfCell + 0.12f};
}

void BoardElementViews::OnShuffled(const std::vector<std::pair<int, GridPos>>& moved) {
  for (const auto& [index, cell] : moved)
    if (ElementView* v = ViewAt(index)) v->FallToCell();
}

void BoardElementViews::OnCurtainOpened(int region) {
  if (CurtainsElement* c = CurtainAt(region)) c->PlayOpen([this](const std::string& n) { Sound(n); });
}

void BoardElementViews::ShowHighlight(const std::vector<int>& elements) {
  // Look 25 is the one a cube is highlighted with. The count is checked first because other views,
  // or a cube built with fewer looks, do not reach that index.
  for (int i : elements)
    if (ElementView* v = ViewAt(i); v && v->mLooks.size() > 25 && v->Data() && v->Data()->kind == EItemType::cube)
      v->mLooks[25].shown = true;
}

void BoardElementViews::ClearHighlights() {
  // Goes through all the views instead of a remembered list, so it still works when highlighted
  // cubes have been removed in the meantime.
  for (auto& v : views_)
    if (v && v->mLooks.size() > 25 && v->Data() && v->Data()->kind == EItemType::cube) v->mLooks[25].shown = false;
}

// Null means either an index outside the list or a slot without a view. The pointer lasts only
// until the element is removed, so delayed actions keep the index and ask again.
ElementView* BoardElementViews::ViewAt(int i) const {
  if (i < 0 || size_t(i) >= views_.size()) return nullptr;
  return views_[size_t(i)].get();
}

CellElement* BoardElementViews::CellViewAt(GridPos p) {
  // The cast takes off only the const that as_const added, as the object is not const in this
  // overload.
  return const_cast<CellElement*>(std::as_const(*this).CellViewAt(p));
}

const CellElement* BoardElementViews::CellViewAt(GridPos p) const {
  if (!board_ || cellIndex_.empty()) return nullptr;
  const BoardBounds& b = board_->mBorder();
  const int h = b.maxY - b.minY + 1;
  if (p.x < b.minX || p.x > b.maxX || p.y < b.minY || p.y > b.maxY) return nullptr;
  // Must use the same column-by-column formula as OnBoardBuilt, or lookups would return the view
  // of another cell.
  const int i = cellIndex_[size_t((p.x - b.minX) * h + (p.y - b.minY))];
  return i >= 0 ? &cells_[size_t(i)] : nullptr;
}

CurtainsElement* BoardElementViews::CurtainAt(int region) {
  return region >= 0 && size_t(region) < curtains_.size() ? &curtains_[size_t(region)] : nullptr;
}

size_t BoardElementViews::ViewCount() const {
  return size_t(std::count_if(views_.begin(), views_.end(), [](const auto& v) { return v != nullptr; }));
}

// Copies the cell's present state into its view before the covers are redrawn from it. Places
// without a view or without cell data are passed over.
void BoardElementViews::RefreshCell(GridPos p) {
  if (!board_) return;
  CellElement* cv = CellViewAt(p);
  const CellData* c = board_->GetCell(p);
  if (!cv || !c) return;
  cv->SetCoverState(*c);
  cv->RefreshCovers();
}

void BoardElementViews::SpawnEffect(const std::string& name, float x, float y) {
  const PrefabTemplate* t = PrefabManager::Find(name);
  // A name without a template, or one with no lifetime, draws nothing. Sprites in effects_ that
  // come from here therefore have a life above 0.
  if (!t || t->lifetime <= 0) return;
  effects_.push_back({t->sprite, x, y, 0, t->lifetime, t->startScale, t->endScale});
}

// Tells whether something still moves that is worth waiting for. Wobbles, fading effect sprites
// and sinking copies do not count, so it can be false while those are still playing.
bool BoardElementViews::Animating() const {
  for (const auto& v : views_)
    if (v && (v->mFallState == FallState::falling || v->mFallState == FallState::toDestPos || v->mLandSequence.Running() ||
              v->mMoveSequence.Running()))
      return true;
  return !leaving_.empty() || !doomed_.empty() || play_.Busy() || devices_->FlyersInAir() > 0 ||
         !devices_->launchers.empty();
}

void BoardElementViews::Update(float dt) {
  throttle_.Advance(dt);
  // Comes before the sweep of doomed_, so a view whose time runs out in this call is gone from
  // this frame's picture.
  play_.Update(dt);
  // Boosters no combination has picked up by now are dropped; they were kept only for the frame in
  // which they went off.
  fired_.clear();
  for (auto& v : doomed_) v->Update(dt);
  doomed_.erase(std::remove_if(doomed_.begin(), doomed_.end(), [](const auto& v) { return v->Destroyed(); }), doomed_.end());
  if (holding_ && !play_.Busy()) {
    // The flag is lowered before the board is told. Should EndEffect lead straight to another
    // booster, HoldWhileBusy can then take a new hold.
    holding_ = false;
    if (board_) board_->EndEffect();
  }
  // Goes by index and reads the size anew each time, because an element created during a view's
  // Update can make views_ grow. The view itself is on the heap and does not move when that
  // happens.
  for (size_t i = 0; i < views_.size(); ++i) {
    ElementView* v = views_[i].get();
    if (!v) continue;
    // Group searches change sizes without a notice; the hint looks follow them.
    if (const ElementData* d = v->Data(); d && i < lastGroupSize_.size() && d->groupSize != lastGroupSize_[i]) {
      lastGroupSize_[i] = d->groupSize;
      v->Refresh();
    }
    updating_ = v;
    v->Update(dt);
    updating_ = nullptr;
    if (v->Destroyed()) views_[i].reset();
  }
  // Only after the loop may these be freed: a view that removed itself is still asked whether it
  // is destroyed once its Update returns.
  dying_.clear();
  for (auto& v : leaving_) v->Update(dt);
  leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(), [](const auto& v) { return v->Destroyed(); }),
                 leaving_.end());
  for (CellElement& c : cells_) c.Update(dt);
  for (CurtainsElement& c : curtains_) c.Update(dt);
  for (ElementMover& m : movers_) m.Update(dt);
  movers_.erase(std::remove_if(movers_.begin(), movers_.end(), [](const ElementMover& m) { return m.done; }), movers_.end());
  for (BoardEffectSprite& e : effects_) {
    e.age += dt;
    // An effect tied to an element follows its view; one without such a view stays where it was
    // last placed.
    if (const ElementView* owner = ViewAt(e.owner)) {
      e.x = owner->mObject.x + BoardFrame::kHalfCell;
      e.y = owner->mObject.y + BoardFrame::kHalfCell;
    }
  }
  effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const BoardEffectSprite& e) { return e.age >= e.life; }),
                 effects_.end());
  devices_->Update(dt);
}

// Needs a board, which BuildDrawList checks before it calls this. A wide element gets the combined
// range of all its columns.
RectF BoardElementViews::ColumnClip(int gridX, int width) const {
  // The board's mask: what stands or falls in a column shows only between the column's lowest
  // and highest cell; sideways it may reach a cell past the board (wobbles, bounces).
  const BoardBounds& b = board_->mBorder();
  // The range starts inverted, so a column without cells ends with top below bottom and gives an
  // empty rectangle. For rows 0 to 8 it starts at 9 and -1; cells 2 to 6 narrow it to 2 and 6, and
  // the clip then runs from edge 2 to edge 7.
  int bottom = b.maxY + 1, top = b.minY - 1;
  for (int x = gridX; x < gridX + std::max(1, width); ++x)
    for (int y = b.minY; y <= b.maxY; ++y)
      if (const CellData* c = board_->GetCell({x, y}); c && c->exists) {
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
  if (top < bottom) return {};
  const Vec2 a = frame.ToCanvas((b.minX - 1) * kCell, (top + 1) * kCell);
  const Vec2 z = frame.ToCanvas((b.maxX + 2) * kCell, bottom * kCell);
  return {a.x, a.y, z.x - a.x, z.y - a.y};
}

// Commands are drawn in the order they are added, so the layers go from back to front: cell backs,
// sinking copies, elements, covers, curtains, fading effects, then the effect player and the
// devices.
void BoardElementViews::BuildDrawList(DrawList& list) const {
  for (const CellElement& c : cells_) c.AppendBack(list, frame);
  // Elements by sorting order, then front to back by depth (smaller z in front).
  std::vector<const ElementView*> order;
  order.reserve(views_.size() + leaving_.size());
  for (const auto& v : views_)
    if (v) order.push_back(v.get());
  for (const auto& v : leaving_) order.push_back(v.get());
  for (const auto& v : doomed_) order.push_back(v.get());
  // The stable sort leaves equal views in the order they were gathered, so overlapping ones do not
  // swap places from frame to frame.
  std::stable_sort(order.begin(), order.end(), [](const ElementView* a, const ElementView* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->mSpriteGroup.z > b->mSpriteGroup.z;
  });
  auto clipped = [&](int gridX, int width, const auto& draw) {
    // Without a board there is no column to measure, so the drawing goes in unclipped. Otherwise
    // each PushClip is paired with the PopClip below.
    if (!board_) return draw();
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.clip = ColumnClip(gridX, width);
    list.commands.push_back(push);
    draw();
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    list.commands.push_back(pop);
  };
  // The column comes from the centre of the target, half a cell in, so a target a hair off the
  // cell's edge still rounds down to the right column.
  for (const ElementMover& m : movers_)
    clipped(int(std::floor((m.targetX + BoardFrame::kHalfCell) / kCell)), 1, [&] {
      for (const ViewLook& l : m.looks) {
        if (!l.shown) continue;
        DrawCommand c;
        c.transform = frame.Quad(m.x + BoardFrame::kHalfCell, m.y + BoardFrame::kHalfCell, l.size, 1, 1, 0);
        c.sprite.sprite = l.sprite;
        list.commands.push_back(std::move(c));
      }
    });
  for (const ElementView* v : order) {
    // A view without data has no column to clip to and is drawn whole, as are large kinds and
    // views that are not masked.
    const ElementData* d = v->Data();
    // New cubes fall in from above the board; the board shows them only once they are in.
    if (v->masked && d && !v->IsLargeKind())
      clipped(d->gridX, d->size, [&] { v->AppendDraw(list, frame); });
    else
      v->AppendDraw(list, frame);
  }
  // Covers lie over what they cover.
  for (const CellElement& c : cells_) c.AppendCovers(list, frame);
  for (const CurtainsElement& c : curtains_) c.AppendDraw(list, frame);
  for (const BoardEffectSprite& e : effects_) {
    const float p = e.life > 0 ? e.age / e.life : 1.f;
    DrawCommand c;
    // Size and fading both follow the share of life used. At age 0.1 of 0.4 the share is 0.25, so
    // a scale from 1 to 2 stands at 1.25 and the alpha at 0.75.
    const float s = e.startScale + (e.endScale - e.startScale) * p;
    c.transform = frame.Quad(e.x, e.y, kCell, s, s, 0);
    c.alpha = 1 - p;
    c.sprite.sprite = e.sprite;
    list.commands.push_back(std::move(c));
  }
  play_.AppendDraw(list, frame);
  devices_->AppendDraw(list, frame);
}

void BoardElementViews::SetCellCollidersActive(bool on) {
  for (CellElement& c : cells_) c.mCollider = on;
}

void BoardElementViews::SetCellColliderActive(GridPos p, bool on) {
  if (CellElement* c = CellViewAt(p)) c->mCollider = on;
}

// A place without a cell view counts as active, so the answer is false only where a collider was
// switched off.
bool BoardElementViews::CellColliderActive(GridPos p) const {
  const CellElement* c = CellViewAt(p);
  return !c || c->mCollider;
}

// Sets the bubble and cage tints along with the cell's own, so a tint meant for one bubble or cage
// has to be applied after this.
void BoardElementViews::TintAllCells(Color c) {
  for (CellElement& cell : cells_) cell.mTint = cell.mBubbleTint = cell.mCageTint = c;
}

// Reaches only the elements still in views_: those on their way out keep their colour, and
// elements created later are not tinted.
void BoardElementViews::TintAllElements(Color c) {
  for (const auto& v : views_)
    if (v) v->mTint = c;
}

void BoardElementViews::TintElementAt(GridPos p, Color c) {
  const CellData* cell = board_ ? board_->GetCell(p) : nullptr;
  // A negative index marks a cell with no element on it.
  if (!cell || cell->elementIndex < 0) return;
  if (ElementView* v = ViewAt(cell->elementIndex)) v->mTint = c;
}

void BoardElementViews::TintCellBubble(GridPos p, Color c) {
  if (CellElement* cell = CellViewAt(p)) cell->mBubbleTint = c;
}

void BoardElementViews::TintCellCage(GridPos p, Color c) {
  if (CellElement* cell = CellViewAt(p)) cell->mCageTint = c;
}

}  // namespace pf
