/*
 * Carries units of power from cleared cubes to their big rocket as flying images. AddFlight places
 * a unit in delayed_ or in its colour's queue; LateUpdate moves the due ones over and launches
 * each queue as one batch, and OnFlightArrived refreshes the rocket's view on landing. A unit
 * counts as pending from AddFlight until it lands. A level number stamped on each unit separates
 * flights of the present level from those begun before ResetPending.
 */
#include "level_ui/big_rocket_power_collect_window.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/audio/audio_manager.hpp"
#include "level_ui/flight_layer.hpp"
#include "level_ui/collect_kind.hpp"

namespace pf {
namespace {

// The flyer of one unit: the curve, then the credit.
class RocketPowerCollectElement final : public Component {
 public:
  BigRocketPowerCollectWindow* mRoot = nullptr;
  RocketPowerFlightData flight;
  CurveFlight curve;

  void SetData(FlightPoint end, int k, float zoom) {
    Node& node = GetNode();
    const FlightPoint p0 = NodeFlightPoint(node);
    curve = {p0, BigRocketPowerCollectWindow::PowerControl(p0, end), end,
             BigRocketPowerCollectWindow::PowerDuration(p0, end, k), 0, false};
    // First among its siblings, so this flyer draws behind those launched before it.
    node.SetAsFirstSibling();
    node.SetLocalScale(zoom);
    ScaleTo(node, BigRocketPowerCollectWindow::kEndScale * zoom, curve.duration).Run();
    CurveAction(node, curve, [this] {
      // Credited before the node is destroyed, since the flight data lives in this component.
      if (mRoot) mRoot->OnFlightArrived(flight);
      GetNode().Destroy();
    });
  }
};

}  // namespace

void BigRocketPowerCollectWindow::Fill(Node& window) {
  flight_layer::Make(window, kSortingOrder);
  window.AddComponent<BigRocketPowerCollectWindow>();
}

void BigRocketPowerCollectWindow::Awake() {
  sInstance = this;
  layer_ = GetNode().Find(flight_layer::kLayerName);
}

void BigRocketPowerCollectWindow::OnDestroy() {
  // Cleared only when it still points here; a newer window may have taken the place in its Awake.
  if (sInstance == this) sInstance = nullptr;
}

FlightPoint BigRocketPowerCollectWindow::PowerControl(FlightPoint p0, FlightPoint end) {
  // Halfway in x and kDip under the lower end in y: from (100, 500) to (300, 800) the control
  // point is (200, 200).
  return {p0.x + 0.5f * (end.x - p0.x), std::min(p0.y, end.y) - kDip};
}

float BigRocketPowerCollectWindow::PowerDuration(FlightPoint p0, FlightPoint end, int k) {
  // The length of the control polygon sets the base time, and rank adds to it: rank 3 flies 0.3
  // seconds longer than rank 0 on the same path.
  return kRankTime * float(k) + CurveFlight::PolygonDuration(p0, PowerControl(p0, end), end, kSpeed);
}

void BigRocketPowerCollectWindow::AddFlight(RocketPowerFlightData flight) {
  flight.level = level_;
  // Without a point for the cell, the caller's own uiStart and uiEnd stay in use.
  if (auto p = flight_layer::CellPoint(layer_, link_, flight.from)) flight.uiStart = *p;
  if (auto p = flight_layer::CellPoint(layer_, link_, flight.to)) flight.uiEnd = *p;
  if (flight.delay > 0) {
    delayed_.push_back(flight);
  } else {
    Queue(flight);
  }
}

void BigRocketPowerCollectWindow::Queue(RocketPowerFlightData flight) {
  if (flight.colour < 0 || flight.colour >= kColours) return;  // no rocket of that colour: the unit is lost
  queues_[size_t(flight.colour)].push_back(flight);
}

bool BigRocketPowerCollectWindow::HasPending() const {
  // Covers all three stages: launched, waiting on a delay, and queued for the end of this frame.
  // Leaving one out would report the power as delivered too early.
  return pendingCount_ > 0 || !delayed_.empty() ||
         std::any_of(queues_.begin(), queues_.end(), [](const auto& q) { return !q.empty(); });
}

void BigRocketPowerCollectWindow::ResetPending() {
  // The new number makes a late arrival from the earlier level return early, so it cannot lower
  // the count that restarts at 0 here.
  ++level_;
  pendingCount_ = 0;
  delayed_.clear();
  for (auto& q : queues_) q.clear();
  if (layer_)
    for (auto& child : layer_->Children()) child->Destroy();
}

size_t BigRocketPowerCollectWindow::FlyersInAir() const {
  if (!layer_) return 0;
  return layer_->Children().size();  // a landed flyer goes at the end of its frame
}

void BigRocketPowerCollectWindow::LateUpdate(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  // Runs backwards so that erasing an entry does not shift one still to be visited.
  for (size_t i = delayed_.size(); i-- > 0;) {
    delayed_[i].delay -= dt;
    if (delayed_[i].delay > 0) continue;
    Queue(delayed_[i]);
    delayed_.erase(delayed_.begin() + long(i));
  }
  // Comes after the delayed units are queued, so one that falls due now joins this frame's batch
  // and its ranking.
  for (auto& q : queues_) {
    LaunchBatch(q);
    q.clear();
  }
}

void BigRocketPowerCollectWindow::LaunchBatch(std::vector<RocketPowerFlightData>& queue) {
  std::stable_sort(queue.begin(), queue.end(), [](const RocketPowerFlightData& a, const RocketPowerFlightData& b) {
    // Smallest y first. The place in this order becomes the rank k that PowerDuration turns into
    // extra time.
    return a.uiStart.y < b.uiStart.y;
  });
  for (size_t k = 0; k < queue.size(); ++k) Launch(queue[k], int(k));
}

void BigRocketPowerCollectWindow::Launch(const RocketPowerFlightData& flight, int k) {
  ++pendingCount_;
  if (!layer_) {
    // With no layer to fly in, the unit lands at once; the count raised above is lowered again by
    // this call.
    OnFlightArrived(flight);
    return;
  }
  Node* node = flight_layer::MakeFlyer(*layer_, "Power", flight.uiStart, kLookSize);
  node->AddComponent<Image>()->SetSprite(CollectItemLook(EItemType::cube, EColorType(flight.colour)));
  auto* flyer = node->AddComponent<RocketPowerCollectElement>();
  flyer->mRoot = this;
  flyer->flight = flight;
  flyer->SetData(flight.uiEnd, k, flight_layer::BoardZoom(layer_, link_, kLookSize));
}

void BigRocketPowerCollectWindow::OnFlightArrived(const RocketPowerFlightData& flight) {
  if (flight.level != level_) return;  // an earlier level's rocket is gone
  pendingCount_ = std::max(0, pendingCount_ - 1);
  // The board took the unit when the cube went; the gauge shows it as the unit lands.
  if (link_.board) {
    const ElementData* rocket = link_.board->ElementAt(flight.rocketIndex);
    // The index may no longer hold the rocket when the unit lands, so the element is checked
    // before its view is refreshed.
    if (rocket && rocket->alive && rocket->kind == EItemType::big_rocket) link_.board->RefreshElementView(flight.rocketIndex);
  }
  AudioManager::Instance().PlaySound(kLandSound);
}

}  // namespace pf
