/*
 * Flies collected pieces from the board to their goals and credits a goal when its piece lands. In
 * LateUpdate the flights counted by the board are taken over, sorted into one queue per target and
 * launched as batches, where a piece's rank in the batch spreads the paths and delays. A
 * CollectFlyer on the launched node picks the motion from its template and reports back through
 * OnFlightArrived, which passes the progress to the board's goals and tells the goal panel.
 * Launching raises pendingCount_ and landing lowers it, while level_ marks flights so that those
 * of an earlier level are ignored. SetBoard has to supply the link before flights can be taken or
 * credited.
 */
#include "level_ui/item_collect_window.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/log.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/audio/audio_manager.hpp"
#include "level_ui/game_window.hpp"

namespace pf {
namespace {

// Speeds of the control polygon, canvas pixels per second.
constexpr float kCommonSpeed = 1400, kSpringSpeed = 1500, kHopSpeed = 1500;
constexpr float kLollipopSpeed = 1500, kArcSpeed = 1000;
constexpr float kCommonDip = 400, kCommonFan = 75, kGoldFan = 25;
constexpr float kSpringRise = 300, kSpringFan = 50;
constexpr float kSpringDrop = -12, kSpringDropTime = 0.18f, kSpringPause = 0.07f;
constexpr float kRabbitWait = 1, kRankWait = 0.1f, kHopStep = 0.1f;
constexpr float kLollipopHold = 1.5f, kLollipopDrop = 150, kLollipopFan = 30;
constexpr float kPandaDrop = 35, kPandaDropTime = 0.18f, kPandaExit = 1.333f;
constexpr float kPigWait = 2;

// Tweens in flight points, where y grows upwards, and converts through NodeFlightPoint and
// PlaceOnFlightPoint on reading and writing.
Tween MoveFlight(Node& node, FlightPoint to, float duration, Ease ease) {
  Node* n = &node;
  return To(n, [n] { const FlightPoint p = NodeFlightPoint(*n); return Vec2{p.x, p.y}; },
            [n](Vec2 v) { PlaceOnFlightPoint(*n, {v.x, v.y}); }, Vec2{to.x, to.y}, duration)
      .SetEase(ease);
}

// The look's own offset inside the flyer (drops and hops), y up.
Tween MoveLookY(Node& look, float y, float duration, Ease ease) {
  Node* n = &look;
  return To(n, [n] { return -n->Rect()->AnchoredPosition().y; },
            [n](float v) { n->Rect()->SetAnchoredPosition({n->Rect()->AnchoredPosition().x, -v}); }, y, duration)
      .SetEase(ease);
}

float Uniform(float lo, float hi) {
  // The remainder runs from 0 to 10000, so both ends can come up: for 50 to 100, a remainder of
  // 5000 gives 75.
  const std::uint64_t r = Tweens().NextSeed();
  return lo + (hi - lo) * float(r % 10001) / 10000.f;
}

// The flyer on each copy: moves, scales and animates the piece and reports its arrival once.
class CollectFlyer final : public Component {
 public:
  // Launch fills mRoot, flight, tpl and look before it calls SetData, which relies on them; curve
  // is set by the motions that fly along one.
  ItemCollectWindow* mRoot = nullptr;
  CollectFlightData flight;
  FlyerTemplate tpl;
  CurveFlight curve;
  Node* look = nullptr;

  // Starts the motion for the template's member. Here k is the rank in the batch, counted from 0,
  // and lowest is the smallest start height in that batch. The branches end in Arrive, apart from
  // panda, which credits its goal itself.
  void SetData(FlightPoint end, int k, float lowest, float endScale, float peak, float zoom, bool toRegion) {
    Node& node = GetNode();
    const FlightPoint p0 = NodeFlightPoint(node);
    node.SetLocalScale(zoom);
    FlyerMember member = tpl.member;
    // The panda motion stays where the piece stood, so a piece meant for a curtain target takes
    // the common curve and really travels there.
    if (member == FlyerMember::panda && toRegion) member = FlyerMember::common;
    switch (member) {
      case FlyerMember::common:
      case FlyerMember::cube:
      case FlyerMember::gold: {
        const float fan = member == FlyerMember::gold ? kGoldFan : kCommonFan;
        // The curve has to start before the scaling below, because both kinds of scaling take
        // their time from curve.duration.
        StartCurve(p0, ItemCollectWindow::CommonControl(p0, end, k, lowest, fan), end, kCommonSpeed, true);
        if (member == FlyerMember::cube) {
          ScaleTo(node, endScale, curve.duration).Run();
        } else {
          TwoStageScale(endScale, peak).Run(&node);
        }
        return;
      }
      case FlyerMember::spring: {
        // Filled by hand instead of through StartCurve, since the flight must wait for the 0.18 s
        // drop and the 0.07 s pause. The callback then finds the path and its duration ready in
        // curve.
        curve = {p0, ItemCollectWindow::SpringControl(p0, end, k), end, 0, 0, true};
        curve.duration = CurveFlight::PolygonDuration(curve.p0, curve.p1, curve.p2, kSpringSpeed);
        Sequence{}
            .Append(MoveLookY(*look, kSpringDrop * zoom, kSpringDropTime, Ease::OutSine))
            .AppendInterval(kSpringPause)
            .Call([this, endScale, peak, zoom] {
              GetNode().SetLocalScale(zoom);
              CurveAction(GetNode(), curve, [this] { Arrive(); });
              TwoStageScale(endScale, peak).Run(&GetNode());
              MoveLookY(*look, 0, curve.duration, Ease::OutSine).Run();
            })
            .Run(&node);
        return;
      }
      case FlyerMember::rabbit:
      case FlyerMember::volleyball: {
        // Rabbits leave one after another: rank 3 waits 1 + 0.1 * 3 = 1.3 s. A volleyball starts
        // its squash and stretch at once.
        const float wait = member == FlyerMember::rabbit ? kRabbitWait + kRankWait * float(k) : 0;
        Sequence{}
            .AppendInterval(wait)
            .Append(ScaleTo(*look, Vec2{1.2f, 0.75f}, kHopStep, Ease::OutSine))
            .Join(MoveLookY(*look, 5, kHopStep, Ease::OutSine))
            .Append(ScaleTo(*look, Vec2{0.8f, 1.25f}, kHopStep, Ease::OutSine))
            .Join(MoveLookY(*look, -5, kHopStep, Ease::OutSine))
            .Call([this, end, endScale] {
              // The start point is read again at take-off, after the wait and the squash, and the
              // hop is built from there.
              const FlightPoint from = NodeFlightPoint(GetNode());
              StartCurve(from, ItemCollectWindow::HopControl(from, end), end, kHopSpeed, false);
              // The look returns to its normal shape and height in the first quarter of the hop,
              // while the node shrinks or grows to its end scale in the same time.
              Sequence{}
                  .Append(ScaleTo(*look, Vec2{1, 1}, curve.duration * 0.25f, Ease::OutSine))
                  .Join(MoveLookY(*look, 0, curve.duration * 0.25f, Ease::OutSine))
                  .Run(look);
              ScaleTo(GetNode(), endScale, curve.duration * 0.25f, Ease::OutSine).Run();
            })
            .Run(&node);
        return;
      }
      case FlyerMember::lollipop: {
        const FlightPoint drop{p0.x, p0.y - (kLollipopDrop + kLollipopFan * float(k))};
        // The fall is capped at the hold time, so the interval that fills up the rest cannot be
        // negative. Rank 2 falls 150 + 30 * 2 = 210, which takes 0.14 s, and then waits 1.36 s.
        // Pieces launched together therefore leave for the goal together, 1.5 s after launch,
        // however far they fell.
        const float d1 = std::min(FlightDistance(p0, drop) / kLollipopSpeed, kLollipopHold);
        const float d2 = FlightDistance(drop, end) / kLollipopSpeed;
        Sequence{}
            .Append(MoveFlight(node, drop, d1, Ease::OutSine))
            .AppendInterval(kLollipopHold - d1)
            .Append(MoveFlight(node, end, d2, Ease::OutSine))
            .Join(ScaleTo(node, endScale, d2, Ease::InQuad))
            .Call([this] { Arrive(); })
            .Run(&node);
        return;
      }
      case FlyerMember::dieHanTa: {
        // The piece is first thrown 50 to 100 sideways, towards the side its goal is on, and lands
        // up to 20 higher than it started. The middle point lies 200 above the midpoint of that
        // throw, and the time comes from the two straight legs through it.
        const float r = end.x > p0.x ? Uniform(50, 100) : Uniform(-100, -50);
        const FlightPoint land{p0.x + r, p0.y + Uniform(0, 20)};
        const FlightPoint mid{(p0.x + land.x) / 2, (p0.y + land.y) / 2 + 200};
        const float arc = (FlightDistance(p0, mid) + FlightDistance(mid, land)) / kArcSpeed;
        const float last = FlightDistance(land, end) / kLollipopSpeed;
        Node* n = &node;
        Tween path = Path(n, [n] { const FlightPoint p = NodeFlightPoint(*n); return Vec2{p.x, p.y}; },
                          [n](Vec2 v) { PlaceOnFlightPoint(*n, {v.x, v.y}); },
                          {Vec2{mid.x, mid.y}, Vec2{land.x, land.y}}, arc);
        path.SetEase(Ease::Linear);
        Sequence{}
            .AppendInterval(kRankWait * float(k))
            .Append(std::move(path))
            .Join(ShakeRotation(*look, 180, {arc + 0.4f, 10, 90, true}))
            .Append(MoveFlight(node, end, last, Ease::OutSine))
            .Join(ShakeRotation(*look, 90, {last, 10, 90, true}))
            .Join(ScaleTo(node, endScale, last))
            .Call([this] { Arrive(); })
            .Run(&node);
        return;
      }
      case FlyerMember::panda: {
        // Jumps off where it stood; its goal counts at once.
        MoveLookY(*look, -kPandaDrop * zoom, kPandaDropTime, Ease::OutSine).Run();
        // Credit is called without Arrive, which would remove the node at once and cut the drop
        // short. The node stays for another 1.333 s, so it still counts in FlyersInAir although
        // its flight is no longer pending.
        Credit();
        node.Destroy(kPandaExit);
        return;
      }
      case FlyerMember::pig: {
        // Stays in place for 2 s; the goal is credited only when the wait ends.
        Sequence{}.AppendInterval(kPigWait).Call([this] { Arrive(); }).Run(&node);
        return;
      }
    }
  }

  void Arrive() {
    Credit();
    GetNode().Destroy();
  }

 private:
  void StartCurve(FlightPoint p0, FlightPoint p1, FlightPoint p2, float speed, bool easeOut) {
    curve = {p0, p1, p2, CurveFlight::PolygonDuration(p0, p1, p2, speed), 0, easeOut};
    CurveAction(GetNode(), curve, [this] { Arrive(); });
  }
  // Swells to endScale * peak by half time and settles at endScale: 0.5 with a peak of 1.4 passes
  // through 0.7. Needs curve.duration, so the curve must be set first.
  Sequence TwoStageScale(float endScale, float peak) {
    Sequence s;
    s.Append(ScaleTo(GetNode(), endScale * peak, curve.duration / 2, Ease::OutQuad));
    s.Append(ScaleTo(GetNode(), endScale, curve.duration / 2, Ease::InQuad));
    return s;
  }
  void Credit() {
    // A second report would lower the pending count again and credit the goal twice.
    if (credited_) return;
    credited_ = true;
    if (mRoot) mRoot->OnFlightArrived(flight);
  }
  bool credited_ = false;
};

}  // namespace

void ItemCollectWindow::Fill(Node& window) {
  // The layer is made before the component because Awake looks it up by name.
  flight_layer::Make(window, kSortingOrder);
  window.AddComponent<ItemCollectWindow>();
}

void ItemCollectWindow::Awake() {
  sInstance = this;
  layer_ = GetNode().Find(flight_layer::kLayerName);
  templates_ = BuildFlyerTemplates();
}

void ItemCollectWindow::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

void ItemCollectWindow::SetBoard(CollectBoardLink link) { link_ = std::move(link); }

// Puts the control point below the whole batch, so the piece dips before it rises, and deeper for
// higher ranks. From x 100 to x 500 with lowest -900, rank 2 and fan 75, it is x = 200 and y =
// -900 - 400 - 150 = -1450.
FlightPoint ItemCollectWindow::CommonControl(FlightPoint p0, FlightPoint end, int k, float lowest, float fan) {
  return {p0.x + 0.25f * (end.x - p0.x), lowest - kCommonDip - fan * float(k)};
}

// The control point is above the goal, halfway across, and 50 higher for each rank: rank 1 with a
// goal at y -100 gives -100 + 300 + 50 = 250.
FlightPoint ItemCollectWindow::SpringControl(FlightPoint p0, FlightPoint end, int k) {
  return {(p0.x + end.x) / 2, end.y + kSpringRise + kSpringFan * float(k)};
}

// A hop upwards bends 200 above the goal; a level or downward one bends 500 above its start, so it
// still leaves upwards.
FlightPoint ItemCollectWindow::HopControl(FlightPoint p0, FlightPoint end) {
  return {(p0.x + end.x) / 2, p0.y < end.y ? end.y + 200 : p0.y + 500};
}

// A valid goal slot takes precedence over a curtain target. The two share the queues by index, so
// slot 1 and curtain target 1 are ranked in one batch if they come in the same frame.
void ItemCollectWindow::AddCollectFlight(CollectFlightData flight) {
  int queue = -1;
  if (flight.slot >= 0 && flight.slot < kSlots) {
    queue = flight.slot;
  } else if (flight.regionTargetIndex >= 0 && flight.regionTargetIndex < kSlots) {
    queue = flight.regionTargetIndex;
  }
  if (queue < 0) return;  // neither a goal entry nor a curtain target: nothing to fly to
  flight.level = level_;
  queues_[size_t(queue)].push_back(flight);
}

// A flight passes through three places, and missing one would report the goals as settled too
// early: in the air, queued here, or still held by the board.
bool ItemCollectWindow::HasPending() const {
  if (pendingCount_ > 0) return true;
  if (std::any_of(queues_.begin(), queues_.end(), [](const auto& q) { return !q.empty(); })) return true;
  // Counted this frame and not yet handed over.
  return link_.board && link_.board->Goals().HasPending();
}

void ItemCollectWindow::ResetPending() {
  // Destroyed flyers may remain until the end of the frame. With the level number raised, a late
  // arrival from one of them neither credits a goal nor lowers the new count.
  ++level_;
  pendingCount_ = 0;
  for (auto& q : queues_) q.clear();
  if (layer_)
    for (auto& child : layer_->Children()) child->Destroy();
}

size_t ItemCollectWindow::FlyersInAir() const {
  if (!layer_) return 0;
  return layer_->Children().size();  // a landed flyer goes at the end of its frame
}

const FlyerTemplate* ItemCollectWindow::GetTemplate(int kind) const {
  if (kind < 0 || kind >= kFlyerTemplateCount) return nullptr;
  const FlyerTemplate& t = templates_[size_t(kind)];
  // An entry with an empty look counts as no template, which makes Launch credit the flight at
  // once.
  return t.look.empty() ? nullptr : &t;
}

FlightPoint ItemCollectWindow::TargetPoint(const CollectFlightData& flight) const {
  if (flight.regionIndex >= 0 && flight.regionTargetIndex >= 0) {
    // The curtain's goals sit on its top edge.
    if (link_.board) {
      const auto& regions = link_.board->Goals().Regions();
      if (flight.regionIndex < int(regions.size())) {
        const BoardRegion& r = regions[size_t(flight.regionIndex)];
        const int count = std::max<int>(1, int(r.targets.size()));
        // Aims at the middle of the target's equal share of the region's width. With gridX 2,
        // width 6 and three targets, index 1 gives 2 + 6 * 3 / 6 = column 5. The count is at least
        // 1, so an empty target list does not divide by zero.
        const int column = r.gridX + (r.width * (2 * flight.regionTargetIndex + 1)) / (2 * count);
        if (auto p = flight_layer::CellPoint(layer_, link_, GridPos{column, r.gridY + r.height - 1})) return *p;
      }
    }
    return {};
  }
  if (GameWindow* hud = GameWindow::Instance())
    if (auto p = hud->GoalEntryPoint(flight.slot)) return {p->x, -p->y};
  // No goal panel: towards the top of the screen, where it would be.
  const float width = layer_ && layer_->Rect() ? layer_->Rect()->Size().x : 0;
  return {width / 2, 0};
}

void ItemCollectWindow::TakeBoardFlights() {
  if (!link_.board) return;
  for (const CollectFlight& f : link_.board->Goals().TakeFlights()) {
    CollectFlightData d;
    d.kind = CollectKindMap::GetCollectKind(f.kind, f.colour);
    d.slot = f.slot;
    d.regionIndex = f.region;
    d.regionTargetIndex = f.regionTarget;
    d.cell = f.from;
    d.item = f.kind;
    d.colour = f.colour;
    if (auto p = flight_layer::CellPoint(layer_, link_, f.from)) d.uiPosition = *p;
    // OnFlightArrived drops flights whose level differs, so this must be set before the immediate
    // landing below as well.
    d.level = level_;
    if (d.kind == CollectKind::none) {
      // Counted where it stands: lands at once.
      ++pendingCount_;
      OnFlightArrived(d);
      continue;
    }
    AddCollectFlight(d);
  }
}

void ItemCollectWindow::LateUpdate(const FrameClock&) {
  // Taken before the launch loop, so pieces counted by now leave in this same frame and those for
  // one target form a single batch.
  TakeBoardFlights();
  for (auto& q : queues_) {
    LaunchBatch(q);
    q.clear();
  }
}

void ItemCollectWindow::LaunchBatch(std::vector<CollectFlightData>& queue) {
  if (queue.empty()) return;
  // Lowest on the screen first; equal heights keep their order.
  std::stable_sort(queue.begin(), queue.end(),
                   [](const CollectFlightData& a, const CollectFlightData& b) { return a.uiPosition.y < b.uiPosition.y; });
  // Start heights -700, -900 and -800 are launched as -900, -800, -700 with ranks 0, 1 and 2, and
  // all three get -900 as lowest.
  const float lowest = queue.front().uiPosition.y;
  for (size_t k = 0; k < queue.size(); ++k) Launch(queue[k], int(k), lowest);
}

void ItemCollectWindow::Launch(CollectFlightData flight, int k, float lowest) {
  // Counted before the template check, because the fallback below lands the flight straight away
  // and lowers the count again.
  ++pendingCount_;
  const FlyerTemplate* tpl = GetTemplate(int(flight.kind));
  if (!tpl || !layer_) {
    Log::Warning("no flyer for collect kind " + std::to_string(int(flight.kind)) + ": counted at once");
    OnFlightArrived(flight);
    return;
  }
  const bool toRegion = flight.regionIndex >= 0 && flight.regionTargetIndex >= 0;
  const float base = toRegion ? kRegionSizeBase : kGoalSizeBase;
  // Some templates give their end scale relative to a base size, which differs for curtain targets
  // and the goal panel; the others give it outright.
  const float endScale = tpl->scaledByBase ? base * tpl->endScale : tpl->endScale;

  Node* node = flight_layer::MakeFlyer(*layer_, "Flyer", flight.uiPosition, kLookSize);
  node->SetAsLastSibling();
  Node* look = node->AddChild("Look");
  auto* lr = look->AddComponent<RectTransform>();
  lr->SetAnchor({0.5f, 0.5f});
  lr->SetPivot({0.5f, 0.5f});
  lr->SetSizeDelta({kLookSize, kLookSize});
  std::string sprite = CollectItemLook(flight.item, flight.colour);
  // The item's own sprite in its colour is preferred; the template's look stands in when there is
  // none.
  look->AddComponent<Image>()->SetSprite(sprite.empty() ? tpl->look : sprite);

  auto* flyer = node->AddComponent<CollectFlyer>();
  flyer->mRoot = this;
  flyer->flight = flight;
  flyer->tpl = *tpl;
  flyer->look = look;
  if (flight.kind == CollectKind::bird) AudioManager::Instance().PlaySound(kBirdSound);
  // Comes last because SetData may credit the goal before it returns, as the panda motion does,
  // and that needs the root and the flight set.
  flyer->SetData(TargetPoint(flight), k, lowest, endScale, tpl->peak, flight_layer::BoardZoom(layer_, link_, kLookSize), toRegion);
}

void ItemCollectWindow::OnFlightArrived(const CollectFlightData& flight) {
  // Checked before anything else, so an old flyer leaves the new level's pending count, goals and
  // sound alone.
  if (flight.level != level_) return;  // a flyer of an earlier level lands on nothing
  pendingCount_ = std::max(0, pendingCount_ - 1);
  if (link_.board) {
    // Hands the board the same kind, slot, cell, region and colour that TakeBoardFlights received
    // from it, so the progress goes to the goal the piece was counted for.
    CollectFlight credit;
    credit.kind = flight.item;
    credit.slot = flight.slot;
    credit.from = flight.cell;
    credit.region = flight.regionIndex;
    credit.regionTarget = flight.regionTargetIndex;
    credit.colour = flight.colour;
    link_.board->Goals().AddTargetProgress(credit);
  }
  // A flight with only a curtain target has a negative slot and no entry in the goal panel to
  // update.
  if (flight.slot >= 0)
    if (GameWindow* hud = GameWindow::Instance()) hud->OnGoalFlightLanded(flight.slot);
  AudioManager::Instance().PlaySound(kLandSound);
}

}  // namespace pf
