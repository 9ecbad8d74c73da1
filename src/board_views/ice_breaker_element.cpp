/*
 * Slides a track of ice into its machine. A refresh sets the new target length and starts the hit
 * feedback, the per-frame update moves the shown length towards it, and each cell passed has its
 * hold released. Both hooks of the view share one state object and keep it alive between calls.
 */
#include "board_views/ice_breaker_element.hpp"

#include <cmath>
#include <memory>

#include "board/core/ice_breaker_track.hpp"
#include "board/item_types.hpp"

namespace pf {

namespace {
constexpr int kMaxTrack = 9;
constexpr float kHideBefore = 0.1f / BoardFrame::kCell;
}  // namespace

GridPos IceBreakerElement::TrackCell(const ElementData& e, int k) { return IceBreakerTrack::Cell(e, k); }

// The view must be bound first, since the record's kind picks the sprites. Update relies on the
// look order: the machine, then a base and an ice piece for each track cell.
void IceBreakerElement::Install(ElementView& v) {
  auto self = std::make_shared<IceBreakerElement>();
  const ElementData* d = v.Data();
  v.AddLook("art/board/elements/" + std::string(ItemTypeName(d->kind)) + ".svg");
  const bool vertical = d->kind == EItemType::ice_breaker_up || d->kind == EItemType::ice_breaker_down;
  for (int i = 0; i < kMaxTrack; ++i) {
    v.AddLook(vertical ? "art/board/devices/track_v.svg" : "art/board/devices/track_h.svg", false);
    v.AddLook(vertical ? "art/board/devices/ice_piece_v.svg" : "art/board/devices/ice_piece_h.svg", false);
  }
  v.mAc_Refresh = [&v, self] { self->OnLayersChanged(v); };
  v.mAc_Update = [&v, self](float dt) { self->Update(v, dt); };
}

void IceBreakerElement::OnLayersChanged(ElementView& v) {
  const ElementData* d = v.Data();
  if (!d) return;
  // The first refresh only takes over the starting length, without sound or wobble.
  if (!initialised) {
    initialised = true;
    step = d->layers;
    shown = target = initial = float(d->layers);
    Update(v, 0);
    return;
  }
  target = float(d->layers);
  if (d->kind == EItemType::ice_breaker_up || d->kind == EItemType::ice_breaker_down) v.PlayClip("An_suibingji");
  // The wobble shrinks as the track grows longer.
  const float angle = d->layers >= 1 ? kWobbleDegrees / float(d->layers) : kWobbleDegrees;
  wobble_.Kill();
  for (int r = 0; r < 2; ++r) wobble_.To(Channel::rot, angle, 0.033f).To(Channel::rot, -angle, 0.08f).To(Channel::rot, 0, 0.033f);
  v.mClickSequence = std::move(wobble_);
  wobble_ = ViewMotion{};
  v.PlaySound("qox_sound_button_clicked");
  v.Throttled("sound_ice_break", 0.1f);
  v.Effect("mEffect_Ice_Broken");
}

void IceBreakerElement::Update(ElementView& v, float dt) {
  const ElementData* d = v.Data();
  if (!initialised || !d) return;
  if (shown > target) shown = std::max(target, shown - kSlideCellsPerSecond * dt);
  else if (shown < target) shown = std::min(target, shown + kSlideCellsPerSecond * dt);
  // With 5 cells at first and 3.5 shown, s is 1.5: piece 1 sits at -0.5 and is hidden, piece 2 at
  // 0.5 is drawn.
  const float s = initial - shown;
  // Track looks: base and ice piece i sit i cells out from the machine, minus what is pulled in.
  const float dx = d->kind == EItemType::ice_breaker_left ? 1.f : d->kind == EItemType::ice_breaker_right ? -1.f : 0.f;
  const float dy = d->kind == EItemType::ice_breaker_up ? -1.f : d->kind == EItemType::ice_breaker_down ? 1.f : 0.f;
  for (int i = 1; i <= kMaxTrack; ++i) {
    const float at = float(i) - s;
    const bool shownPiece = i <= int(initial) && at > kHideBefore;
    for (int part = 0; part < 2; ++part) {
      // Piece 3 has its base at look 5 and its ice at look 6.
      ViewLook& l = v.mLooks[size_t(1 + (i - 1) * 2 + part)];
      l.shown = shownPiece;
      const float off = part == 0 ? at : at - 0.5f;
      l.t.x = dx * off * BoardFrame::kCell;
      l.t.y = dy * off * BoardFrame::kCell;
    }
  }
  // Going from 5 to 4, the step changes once shown reaches 4.3, and cell 5 is released.
  const int newStep = int(std::ceil(shown - kStepLead));
  if (newStep == step) return;
  // A long frame may pass several cells, so each one is released, farthest first.
  for (int k = step; k > newStep; --k) v.ReleaseHold(TrackCell(*d, k));
  step = newStep;
  if (newStep <= -1) {
    v.Effect("mEffect_IceBreaker_Destroy");
    v.Throttled("qox_sound_oven_destroy", 0.1f);
    v.CountIceBreaker();
    v.DestroyAfter(0);
  } else if (newStep == 0) {
    // No hit is needed for the last stretch: a target of -1 keeps the slide going until the
    // machine's own cell, k 0, is released.
    target = -1;
  }
}

}  // namespace pf
