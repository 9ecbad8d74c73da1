/*
 * Moves the thief's figure along a list of map points and reports when it is there. Run stores the
 * path and callback and turns the figure, a short task then sets moving_, and Update walks from
 * point to point until Finish calls back. Disabling the figure also goes through Finish, so a
 * waiting caller isn't left hanging.
 */
#include "rewards/thief/thief_widget.hpp"

#include <cmath>

#include "engine/clock.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {
constexpr float kArrived = 0.01f;
constexpr Vec2 kFigureSize{110, 130};
}  // namespace

ThiefWidget* ThiefWidget::Build(Node& content) {
  Node* n = ui::MakeNode(&content, "ThiefObject", {0.5f, 0}, kFigureSize);
  n->Rect()->SetPivot({0.5f, 1});
  Node* group = ui::MakeNode(n, "Group", {0.5f, 1}, kFigureSize);
  auto* skeleton = group->AddComponent<SkeletonAnimation>();
  skeleton->Load(kSkeleton);
  skeleton->SetAnimation(0, "idle", true);
  n->SetActive(false);
  return n->AddComponent<ThiefWidget>();
}

void ThiefWidget::Awake() {
  mGroup = GetNode().FindChild("Group");
  if (mGroup) mThiefObj = mGroup->GetComponent<SkeletonAnimation>();
}

void ThiefWidget::Run(std::vector<Vec2> path, std::function<void()> done) {
  done_ = std::move(done);
  path_ = std::move(path);
  next_ = 0;
  moving_ = false;
  if (path_.empty()) return Finish();
  TurnTowards(path_[0]);
  // Drops a start still pending from an earlier Run, which would otherwise set this one moving too
  // soon.
  start_.Stop();
  start_ = Tasks().Start(this, [](ThiefWidget* self) -> Task {
    co_await Seconds(kStartDelay);
    self->moving_ = true;
    if (self->mThiefObj) self->mThiefObj->SetAnimation(0, "run", true);
  }(this));
}

void ThiefWidget::TurnTowards(Vec2 point) {
  if (!mGroup || !GetNode().Rect()) return;
  const float x = GetNode().Rect()->AnchoredPosition().x;
  // Mirrors the inner group only, because the outer node's scale carries the map's scale. A point
  // straight above or below leaves it unmirrored.
  mGroup->SetLocalScale({point.x < x ? -1.f : 1.f, 1.f});
}

void ThiefWidget::Update(const FrameClock& clock) {
  if (!moving_ || next_ >= path_.size() || !GetNode().Rect()) return;
  RectTransform* r = GetNode().Rect();
  const Vec2 at = r->AnchoredPosition(), to = path_[next_];
  const float dx = to.x - at.x, dy = to.y - at.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // At scale 1 a frame of 0.02 s covers 4 units; scaling the step keeps the pace equal relative to
  // the map.
  const float step = kSpeed * mapScale_ * static_cast<float>(clock.Delta());
  // A step that would reach or pass the point falls through to the snap below, so the figure can't
  // overshoot. The kArrived test also keeps d from being a zero divisor.
  if (d > kArrived && step < d) {
    r->SetAnchoredPosition({at.x + dx / d * step, at.y + dy / d * step});
    return;
  }
  r->SetAnchoredPosition(to);
  if (++next_ < path_.size()) return TurnTowards(path_[next_]);
  moving_ = false;
  if (mThiefObj) mThiefObj->SetAnimation(0, "idle", true);
  Finish();
}

void ThiefWidget::Finish() {
  // Emptied before the call: the callback may start a new Run and store its own, and a second
  // Finish finds nothing to call twice.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done();
}

// A map that goes mid-run ends the run: whoever waits goes on.
void ThiefWidget::OnDisable() {
  start_.Stop();
  moving_ = false;
  Finish();
}

}  // namespace pf
