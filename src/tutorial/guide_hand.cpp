/*
 * Moves the hand image between two marks in a loop whose length follows their distance. Update
 * advances the time and Apply turns it into a position, so the marks may move while the hand
 * shows.
 */
#include "tutorial/guide_hand.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {
namespace {

Vec2 Anchored(const Node* n) {
  const RectTransform* r = n ? n->Rect() : nullptr;
  return r ? r->AnchoredPosition() : Vec2{0, 0};
}

}  // namespace

void GuideHand::Awake() {
  Node& n = GetNode();
  // Marks already set by the builder are kept; the lookup by name only fills gaps.
  if (!mStartPos) mStartPos = n.FindDeep("StartPos");
  if (!mEndPos) mEndPos = n.FindDeep("EndPos");
  if (!mHand) mHand = n.FindDeep("HandImage");
}

float GuideHand::Duration() const {
  const Vec2 a = Anchored(mStartPos), b = Anchored(mEndPos);
  return std::hypot(b.x - a.x, b.y - a.y) / kUnit * kSecondsPerUnit;
}

void GuideHand::OnEnable() {
  time_ = 0;
  Apply();
}

void GuideHand::OnDisable() { time_ = 0; }

void GuideHand::Update(const FrameClock& clock) {
  time_ += float(clock.Delta());
  const float loop = kDelay + Duration();
  // The remainder is kept, so a long frame does not shift the rhythm.
  if (loop > 0 && time_ >= loop) time_ = std::fmod(time_, loop);
  Apply();
}

void GuideHand::Apply() const {
  RectTransform* hand = mHand ? mHand->Rect() : nullptr;
  if (!hand) return;
  const Vec2 a = Anchored(mStartPos), b = Anchored(mEndPos);
  const float d = Duration();
  // During the delay the value is negative and clamps to 0, holding the hand at the start mark.
  // Marks at the same spot give d = 0, and the test avoids the division.
  const float t = d > 0 ? std::clamp((time_ - kDelay) / d, 0.f, 1.f) : 1.f;
  const float k = std::sin(t * 3.14159265f / 2);  // out-sine
  hand->SetAnchoredPosition({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
}

}  // namespace pf
