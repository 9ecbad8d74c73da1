/*
 * Runs the flights that board devices send out: balls, balloons, bubbles, rockets, bread and
 * grass. OnElementRemoved and OnDeviceHit start them in answer to board events, while ShowReported
 * only animates towards cells it is given. Update drives delayed shots, box launchers, grass and
 * the device overlays, and AppendDraw draws what is in the air. A device can have two instances,
 * its own and an opened window with the same host: new launches go to the window, but stepping,
 * drawing and resetting cover both. ResetForLevel drops waiting work and raises the generation
 * number that ties shots to a level.
 */
#include "board_views/device_overlays.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "frame/windows/panel_helper.hpp"
#include "board/core/game_play.hpp"

namespace pf {

namespace {
// Kinds that neither the bubble box nor grass may target.
bool BlocksCovers(EItemType k) {
  return k == EItemType::pencil_box || k == EItemType::breadMachine || k == EItemType::bubbleCannon_left ||
         k == EItemType::bubbleCannon_right || k == EItemType::balloonLauncher_left ||
         k == EItemType::balloonLauncher_right;
}
std::pair<float, float> Centre(const ElementData& e) {
  const auto p = e.GetLocalPosition();
  return {p.x, p.y};
}
// The level scene's window when it was handed this host, else the overlays' own instance.
template <class W>
W& Live(W& own, const DeviceHost& host) {
  // A window holding another host is passed over. Windows come and go, so the choice is made
  // afresh on each call and the returned reference should not be kept across frames.
  auto* window = std::remove_const_t<W>::Instance();
  return window && window->HasHost(&host) ? *window : own;
}
// Releases the window only if it holds this host; one that was handed to another board keeps its
// own.
template <class W>
void Unhand(const DeviceHost& host) {
  if (W* window = W::Instance(); window && window->HasHost(&host)) window->SetHost(nullptr);
}
// The own instance, then the window when one flies: flights launched before a window took
// over (or after it went) still land, draw and count as in the air.
template <class W, class F>
void Each(W& own, const DeviceHost& host, F f) {
  f(own);
  // Live returns own when no window qualifies; without the address check its flights would then
  // step, draw and count twice.
  if (W& live = Live(own, host); &live != &own) f(live);
}
}  // namespace

// The instances keep the address of host_, so this object must stay where it was built; a moved or
// copied one would leave them pointing at the old host.
DeviceOverlays::DeviceOverlays(DeviceHost host) : host_(std::move(host)) {
  balls.SetHost(&host_);
  balloons.SetHost(&host_);
  bubbles.SetHost(&host_);
  rockets.SetHost(&host_);
  bread.SetHost(&host_);
}

DeviceOverlays::~DeviceOverlays() {
  // A cached window may outlive the board views; it must not keep a host that is gone.
  Unhand<BallLauncherWindow>(host_);
  Unhand<BalloonLauncherWindow>(host_);
  Unhand<BubbleCannonWindow>(host_);
  Unhand<RocketBoxWindow>(host_);
  Unhand<BreadDropWindow>(host_);
}

void DeviceOverlays::RegisterWindows() {
  PanelHelper::RegisterWindow(BallLauncherWindow::kType, BallLauncherWindow::Fill);
  PanelHelper::RegisterWindow(BalloonLauncherWindow::kType, BalloonLauncherWindow::Fill);
  PanelHelper::RegisterWindow(BubbleCannonWindow::kType, BubbleCannonWindow::Fill);
  PanelHelper::RegisterWindow(RocketBoxWindow::kType, RocketBoxWindow::Fill);
  PanelHelper::RegisterWindow(BreadDropWindow::kType, BreadDropWindow::Fill);
}

BallLauncherWindow& DeviceOverlays::Balls() { return Live(balls, host_); }
BalloonLauncherWindow& DeviceOverlays::Balloons() { return Live(balloons, host_); }
BubbleCannonWindow& DeviceOverlays::Bubbles() { return Live(bubbles, host_); }
RocketBoxWindow& DeviceOverlays::Rockets() { return Live(rockets, host_); }
BreadDropWindow& DeviceOverlays::Bread() { return Live(bread, host_); }
const BallLauncherWindow& DeviceOverlays::Balls() const { return Live(balls, host_); }
const BalloonLauncherWindow& DeviceOverlays::Balloons() const { return Live(balloons, host_); }
const BubbleCannonWindow& DeviceOverlays::Bubbles() const { return Live(bubbles, host_); }
const RocketBoxWindow& DeviceOverlays::Rockets() const { return Live(rockets, host_); }
const BreadDropWindow& DeviceOverlays::Bread() const { return Live(bread, host_); }

void DeviceOverlays::ResetForLevel() {
  const auto reset = [](auto& w) { w.ResetForLevel(); };
  Each(balls, host_, reset);
  Each(balloons, host_, reset);
  Each(bubbles, host_, reset);
  Each(rockets, host_, reset);
  Each(bread, host_, reset);
  // A fuse of the old level still holds a lock on a cell that no longer exists.
  launchers.clear();
  grass.clear();
  delayed_.clear();
  // Delayed shots and grass remember the generation they started in, and Update gives no effect to
  // those whose number no longer matches.
  ++generation_;
}

bool DeviceOverlays::AnyPending() const {
  return BallPending() || BalloonPending() || BubblePending() || RocketPending() || BreadPending();
}

size_t DeviceOverlays::FlyersInAir() const {
  // Grass has no overlay of its own, so its missiles are added here, reported ones included.
  size_t n = grass.size();
  const auto count = [&n](const auto& w) { n += w.mOverlay.FlightsInAir(); };
  Each(balls, host_, count);
  Each(balloons, host_, count);
  Each(bubbles, host_, count);
  Each(rockets, host_, count);
  Each(bread, host_, count);
  return n;
}

void DeviceOverlays::OnElementRemoved(const ElementData& e, const std::vector<std::pair<float, float>>& rocketPoints) {
  const auto [cx, cy] = Centre(e);
  switch (e.kind) {
    case EItemType::ball_basket:
      for (int i = 0; i < kBasketBalls; ++i) Balls().LaunchBall(cx, cy);
      break;
    case EItemType::bubbleContainer:
      for (int i = 0; i < kContainerBubbles; ++i) Bubbles().FireBubble(cx, cy);
      break;
    case EItemType::bubbleBox_2_2: {
      // The 4 x 4 block around the box, by row then column.
      std::vector<GridPos> cells;
      // The box spans two cells each way from its grid position, so a margin of one runs from -1
      // to +2: a box at (3, 5) gives columns 2 to 5 and rows 4 to 7.
      for (int y = e.gridY - 1; y <= e.gridY + 2; ++y)
        for (int x = e.gridX - 1; x <= e.gridX + 2; ++x) {
          const CellData* c = host_.board ? host_.board->GetCell({x, y}) : nullptr;
          if (!c || !c->exists || c->bubble > 0) continue;
          const ElementData* held = host_.board->ElementOnCell({x, y});
          // Empty cells pass; an element on the cell must fill just that cell and be no blocking
          // device.
          if (held && (held->size != 1 || BlocksCovers(held->kind))) continue;
          cells.push_back({x, y});
        }
      Bubbles().FireMissiles(cells, cx, cy);
      break;
    }
    case EItemType::rocketBox: {
      // The launcher outlasts this call: it is kept in launchers, and Update advances it until it
      // reports that it has finished.
      RocketBoxLauncher launcher;
      launcher.Launch(host_, e.Pos(), rocketPoints);
      launchers.push_back(std::move(launcher));
      break;
    }
    case EItemType::grass_generator:
      EmitGrass(e);
      break;
    default:
      break;
  }
}

// Returns whether the device reacted: false for kinds without a case here, and for launchers and
// cannons when the board needs no more of what they shoot.
bool DeviceOverlays::OnDeviceHit(ElementData& e, float breadX, float breadY) {
  const auto [cx, cy] = Centre(e);
  const int gen = generation_;
  switch (e.kind) {
    case EItemType::balloonLauncher_left:
    case EItemType::balloonLauncher_right: {
      if (!host_.board || !host_.board->NeedMoreBalloons(Balloons().PendingCount())) return false;
      const EDir dir = e.kind == EItemType::balloonLauncher_left ? EDir::left : EDir::right;
      // The lambda copies position and direction instead of holding e, which may be gone when the
      // delay ends. Balloons() is resolved only then, so a window opened meanwhile gets the
      // launch.
      delayed_.push_back({kBalloonDelay, gen, [this, cx, cy, dir] {
                            Balloons().LaunchBalloon(cx, cy, dir, 0);
                            host_.Sound("qox_sound_bubble_shot");
                          }});
      return true;
    }
    case EItemType::bubbleCannon_left:
    case EItemType::bubbleCannon_right: {
      if (!host_.board || !host_.board->NeedMoreBubbles(Bubbles().PendingCount())) return false;
      // A hitCount of 3 fires three bubbles with indexes 0 to 2, and 0 still fires one. The count
      // is read now, so later changes to the element do not alter the shot.
      const int shots = std::max(1, e.hitCount);
      const EDir dir = e.kind == EItemType::bubbleCannon_left ? EDir::left : EDir::right;
      delayed_.push_back({kBubbleDelay, gen, [this, cx, cy, dir, shots] {
                            for (int i = 0; i < shots; ++i) Bubbles().FireCannonBubble(cx, cy, dir, i);
                            host_.Sound("sound_bubble_launch");
                          }});
      return true;
    }
    case EItemType::breadMachine:
      // A loaf takes two hits: the first makes it ready, the second sends it off and clears the
      // flag for the next round.
      if (e.breadReady) {
        e.breadReady = false;
        Bread().AddBreadDrop(breadX, breadY, e.index);
      } else {
        e.breadReady = true;
      }
      return true;
    default:
      return false;
  }
}

// This picks targets at launch. PlaceGrass tests the cell again on landing, so two missiles sent
// to one cell plant grass once.
bool DeviceOverlays::GrassCellQualifies(GridPos p) const {
  const CellData* c = host_.board ? host_.board->GetCell(p) : nullptr;
  if (!c || !c->exists || c->grass > 0) return false;
  const ElementData* held = host_.board->ElementOnCell(p);
  return !held || (held->size == 1 && !BlocksCovers(held->kind));
}

void DeviceOverlays::LaunchGrass(GridPos cell, float fromX, float fromY, float scale, bool reported) {
  GrassMissile m;
  m.cell = cell;
  m.generation = generation_;
  m.t.x = fromX;
  m.t.y = fromY;
  // The missile starts at scale 0 and grows to its full size on the way.
  m.t.sx = m.t.sy = 0;
  m.reported = reported;
  const float tx = cell.x * BoardFrame::kCell + BoardFrame::kHalfCell, ty = cell.y * BoardFrame::kCell + BoardFrame::kHalfCell;
  // The speed is fixed, so a target twice as far away takes twice as long.
  const float d = std::hypot(tx - fromX, ty - fromY) / kGrassSpeed;
  m.flight.To(Channel::x, tx, d, Ease::OutBack).Join(Channel::y, ty).Join(Channel::sx, scale).Join(Channel::sy, scale);
  grass.push_back(std::move(m));
}

void DeviceOverlays::EmitGrass(const ElementData& g) {
  const auto [sx, sy] = Centre(g);
  const float zoom = host_.BoardZoom();
  // Three cells of one column: a generator at (4, 6) aims at (4, 5), (4, 6) and (4, 7), its own
  // cell included.
  for (int dy = -1; dy <= 1; ++dy) {
    const GridPos cell{g.gridX, g.gridY + dy};
    if (!GrassCellQualifies(cell)) continue;
    LaunchGrass(cell, sx, sy, zoom, false);
  }
}

void DeviceOverlays::ShowReported(HitAction action, const ElementData& device, const std::vector<GridPos>& cells,
                                  const std::function<void(GridPos)>& onLand) {
  const auto [cx, cy] = Centre(device);
  const OverlayPoint s = FlightOverlay::BoardPoint(cx, cy);
  // Callers give either a speed or a duration and pass 0 for the other. A positive duration wins,
  // and the speed is then never used as a divisor.
  auto arc = [&](FlightOverlay& overlay, const std::string& sprite, GridPos cell, float lift, float speed, float seconds) {
    Flight& f = overlay.Launch(sprite, s);
    overlay.CountUp();
    f.target = cell;
    const OverlayPoint e = FlightOverlay::CellPoint(cell);
    // The bend sits halfway across and lift above the higher end: ends at heights 100 and 300 with
    // a lift of 200 put it at 500.
    const OverlayPoint c{(s.x + e.x) / 2, std::max(s.y, e.y) + lift};
    // Measured along the two straight legs through the bend: legs of 300 and 400 at speed 1000
    // take 0.7 s.
    const float d = seconds > 0 ? seconds : (FlightOverlay::Distance(s, c) + FlightOverlay::Distance(c, e)) / speed;
    FlightOverlay::StartCurve(f, c, e, d);
    // onLand is copied because the flight outlasts this call; the overlay is held by reference and
    // has to outlive its flights.
    f.onLegEnd = [&overlay, onLand](Flight& flight) {
      // Set before the check, so a flight the overlay no longer treats as current still ends, but
      // without the countdown or onLand. For a current one the countdown comes first, so onLand
      // already finds it off the count.
      flight.done = true;
      if (!overlay.Current(flight)) return;
      overlay.CountDown();
      if (onLand) onLand(flight.target);
    };
  };
  switch (action) {
    case HitAction::ballBasket:
      for (GridPos c : cells) arc(Balls().mOverlay, "art/board/devices/flying_ball.svg", c, BallLauncherWindow::kArcHeight, BallLauncherWindow::kCurveSpeed, 0);
      break;
    case HitAction::balloonLauncher:
      for (GridPos c : cells) arc(Balloons().mOverlay, "art/board/devices/flying_balloon.svg", c, BalloonLauncherWindow::kPull, BalloonLauncherWindow::kCurveSpeed, 0);
      host_.Sound("qox_sound_bubble_shot");
      break;
    case HitAction::bubbleCannon:
    case HitAction::bubbleContainer:
      // With a board, each bubble's lift takes one draw from the board's generator, so the number
      // of cells shown affects the draws that follow.
      for (GridPos c : cells) arc(Bubbles().mOverlay, "art/board/devices/flying_bubble.svg", c, host_.Uniform(-200, 200), 0, BubbleCannonWindow::kCurveSeconds);
      if (action == HitAction::bubbleCannon) host_.Sound("sound_bubble_launch");
      break;
    case HitAction::bubbleBox:
      for (GridPos c : cells) arc(Bubbles().mOverlay, "art/board/devices/bubble_missile.svg", c, 0, BubbleCannonWindow::kPopSpeed, 0);
      break;
    case HitAction::rocketBox:
      host_.Sound("sound_rocket_launch");
      for (GridPos c : cells) arc(Rockets().mOverlay, "art/board/devices/box_rocket.svg", c, 200, 1000, 0);
      break;
    case HitAction::breadMachine:
      for (GridPos c : cells) arc(Bread().mOverlay, "art/board/devices/flying_bread.svg", c, BreadDropWindow::kArcHeight, 0, BreadDropWindow::kFlightSeconds);
      break;
    case HitAction::grassGenerator:
      // Reported grass ends in Update without PlaceGrass being called, so it leaves the cell as it
      // is.
      for (GridPos cell : cells) LaunchGrass(cell, cx, cy, 1, true);
      break;
    default:
      break;
  }
}

void DeviceOverlays::Update(float dt) {
  for (size_t i = 0; i < delayed_.size();) {
    delayed_[i].in -= dt;
    if (delayed_[i].in <= 0) {
      // Moved out and erased before it runs, so the callback may add to delayed_ without
      // disturbing this entry. The index stays put because the next entry has slid into its place.
      auto d = std::move(delayed_[i]);
      delayed_.erase(delayed_.begin() + long(i));
      if (d.generation == generation_) d.fn();
    } else {
      ++i;
    }
  }
  for (size_t i = 0; i < launchers.size();) {
    // Rockets() is looked up for each launcher and step, so a launcher begun before a window
    // opened sends its later rockets there.
    if (launchers[i].Update(host_, &Rockets(), dt)) launchers.erase(launchers.begin() + long(i));
    else ++i;
  }
  for (GrassMissile& m : grass) {
    if (!m.flight.Step(m.t, dt) && !m.done) {
      m.done = true;
      // The grass goal rises only if the cell really gains grass, as PlaceGrass returns early for
      // one that has it.
      if (m.generation == generation_ && !m.reported) host_.PlaceGrass(m.cell, true);
    }
  }
  // Finished missiles are swept out after the loop, since erasing inside it would invalidate the
  // iteration.
  grass.erase(std::remove_if(grass.begin(), grass.end(), [](const GrassMissile& m) { return m.done; }), grass.end());
  // Flights step last, so a shot released earlier in this update already moves by the same dt.
  const auto step = [dt](auto& w) { w.StepFlights(dt); };
  Each(balls, host_, step);
  Each(balloons, host_, step);
  Each(bubbles, host_, step);
  Each(rockets, host_, step);
  Each(bread, host_, step);
}

void DeviceOverlays::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  for (const GrassMissile& m : grass) {
    DrawCommand c;
    // The quad follows the growing scale, so a missile that has not been stepped yet has zero
    // size.
    c.transform = frame.Quad(m.t.x, m.t.y, BoardFrame::kCell * 0.6f, m.t.sx, m.t.sy, 0);
    c.sprite.sprite = "art/board/devices/grass_missile.svg";
    list.commands.push_back(std::move(c));
  }
  const auto draw = [&](const auto& w) { w.mOverlay.AppendDraw(list, frame); };
  Each(balls, host_, draw);
  Each(balloons, host_, draw);
  Each(bubbles, host_, draw);
  Each(rockets, host_, draw);
  Each(bread, host_, draw);
}

}  // namespace pf
