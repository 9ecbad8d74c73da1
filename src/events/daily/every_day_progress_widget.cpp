/*
 * Builds the victory screen's day-task panel and keeps its mark, text and bar in step with
 * EveryDayActivityManager. Make creates the nodes and Bind finds them again by name, so the names
 * in the two must match. RefreshUI then either writes the values at once or counts up from shown_,
 * the amount last displayed.
 */
#include "events/daily/every_day_progress_widget.hpp"

#include <memory>
#include <string>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/daily/every_day_activity_manager.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {

EveryDayProgressWidget* EveryDayProgressWidget::Current = nullptr;

namespace {

// Puts a comma wherever the digits still to come are a multiple of three. For 1234567 that is
// before index 1 (6 left) and index 4 (3 left), giving 1,234,567.
std::string Grouped(int n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

}  // namespace

// The panel comes back switched off; the caller activates it when it should be seen.
Node* EveryDayProgressWidget::Make(Node& parent) {
  // Just under the victory panel, clear of its coins and the bonus level's way.
  Image* plate = ui::MakeImage(&parent, "EveryDayProgressWidget", "art/ui/panel_frame.svg", {0.5f, 1.09f}, {400, 96});
  plate->SetRaycastTarget(false);
  Node* p = &plate->GetNode();
  Node* marks = ui::MakeNode(p, "TargetList", {0.14f, 0.5f}, {80, 80});
  // The number in the name is the kind's value. Bind collects the marks in this order, and
  // RefreshUI compares the index with the task's kind.
  for (int k = 0; k < kEveryDayTaskKinds; ++k) {
    Image* mark = ui::MakeImage(marks, "Mark" + std::to_string(k), EveryDayKindIcon(k), {0.5f, 0.5f}, {80, 80});
    mark->SetRaycastTarget(false);
    mark->GetNode().SetActive(false);
  }
  Image* frame = ui::MakeImage(p, "Progress", "art/ui/progress_frame.svg", {0.6f, 0.5f}, {260, 44});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {260, 44});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(&frame->GetNode(), "TextProgress", {0.5f, 0.5f}, {240, 40}, 28, {1, 1, 1, 1})
      ->SetOutline(true, dialog_kit::kDark, 3);
  p->AddComponent<EveryDayProgressWidget>()->Bind();
  p->SetActive(false);
  return p;
}

// Another panel may have become Current since, and its pointer must stay.
EveryDayProgressWidget::~EveryDayProgressWidget() {
  if (Current == this) Current = nullptr;
}

void EveryDayProgressWidget::Awake() { Bind(); }

// Current is taken on each call, but the lookups run once, or mTargetList would get its marks
// twice.
void EveryDayProgressWidget::Bind() {
  Current = this;
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  if (Node* marks = n.FindChild("TargetList"))
    for (int k = 0; k < kEveryDayTaskKinds; ++k) mTargetList.push_back(marks->FindChild("Mark" + std::to_string(k)));
  mTextProgress = FindText(n, "TextProgress");
  if (Node* img = n.FindDeep("ImageProgress")) mImageProgress = img->GetComponent<Image>();
}

// The text count runs under the panel's node, so hiding the panel stops it. shown_ already holds
// the final amount by then.
void EveryDayProgressWidget::OnDisable() { Tweens().KillOwner(&GetNode()); }

void EveryDayProgressWidget::RefreshAfterDelay() {
  // The widget is passed as a parameter because a coroutine keeps its parameters, while the
  // captures of this temporary lambda would be gone after the wait.
  Tasks().Start(this, [](EveryDayProgressWidget* w) -> Task {
    co_await Seconds(kDelay);
    w->RefreshUI(true);
  }(this));
}

void EveryDayProgressWidget::RefreshUI(bool animate) {
  Bind();
  const EveryDayActivityManager& m = EveryDayActivityManager::Instance();
  const EveryDayTask* task = m.GetCurrentTask();
  // Without a task the last display and shown_ stay as they are.
  if (!task) return;
  const int target = task->GetFinalTarget();
  const int progress = m.CurrentProgress;
  // 3 of 12 fills 0.25; a target of 0 leaves the bar empty instead of dividing by zero.
  const float fill = target > 0 ? float(progress) / float(target) : 0.f;
  for (std::size_t k = 0; k < mTargetList.size(); ++k)
    if (mTargetList[k]) mTargetList[k]->SetActive(int(k) == int(task->Kind));
  const std::string of = "/" + std::to_string(target);
  if (!animate) {
    if (mTextProgress) mTextProgress->SetText(std::to_string(progress) + of);
    if (mImageProgress) mImageProgress->SetFillAmount(fill);
    shown_ = progress;
    return;
  }
  // Getter and setter share this one value. With 5 shown and 9 reached, the text counts from 5 to
  // 9, cutting fractions off on the way.
  auto value = std::make_shared<float>(float(shown_));
  Text* text = mTextProgress;
  To(&GetNode(), [value] { return *value; },
     [value, text, of](float v) {
       *value = v;
       if (text) text->SetText(Grouped(int(v)) + of);
     },
     float(progress), kCountSeconds)
      .Run();
  if (mImageProgress) FillTo(*mImageProgress, fill, kCountSeconds).Run();
  // Set at once, not when the count ends, so the next animated refresh starts from this amount.
  shown_ = progress;
}

}  // namespace pf
