/*
 * Plays the collect animation over the home screen as a chain of tasks and tweens. Play takes the
 * unshown count from the running manager and starts ShowCollectProcess, which fades the panel in,
 * merges the double badge into the count, then starts the countdown and CreateElement side by
 * side. Each copy made there reports back through OnArrived, and the last arrival leads to Finish,
 * which cleans up and runs the caller's callback. OnDisable is the other way out: it stops the
 * tasks and still runs that callback.
 */
#include "events/anniversary/anniversary_collect_widget.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/anniversary/anniversary_2022_manager.hpp"
#include "events/anniversary/anniversary_art.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {

// Set in Awake and cleared by the destructor, so it is null until a panel wakes and must be tested
// before use.
Anniversary2022CollectWidget* Anniversary2022CollectWidget::Instance = nullptr;

namespace {
std::string Times(int n) { return "\u00D7" + UIHelper::FormatGrouped(n); }
}  // namespace

// Shrinks and moves the copy over the same time. The target is a local position, so it only fits
// while the copy's parent and the target icon's parent share one coordinate frame; Make stretches
// ElementContent over the group for this.
void Anniversary2022CollectElement::Fly(Vec2 to) {
  Node& n = GetNode();
  ScaleTo(n, 0.5f, kFlight).Run();
  LocalMoveTo(n, to, kFlight)
      .OnComplete([this] {
        if (mRoot) mRoot->OnArrived();
        GetNode().SetActive(false);
      })
      .Run();
}

Node* Anniversary2022CollectWidget::Make(Node& homeScreen) {
  Node* root = ui::MakeStretched(&homeScreen, "Anniversary2022CollectWidget");
  Node* group = ui::MakeStretched(root, "AnniversaryCollectGroup");
  group->AddComponent<CanvasGroup>();
  Image* black = ui::MakeImage(group, "ImageBlack", "art/ui/background_black.svg", {0.5f, 0.5f}, {720, 1600});
  black->SetRaycastTarget(true);  // the home screen waits under the flight
  Node* target = ui::MakeNode(group, "TargetIcon", {0.9f, 0.62f}, {90, 90});
  ui::MakeImage(target, "Plate", anniversary_art::kPrizePlate, {0.5f, 0.5f}, {90, 90})->SetRaycastTarget(false);
  Node* mid = ui::MakeNode(group, "Mid", {0.5f, 0.45f}, {10, 10});
  Node* left = ui::MakeNode(group, "Left", {0.42f, 0.45f}, {10, 10});
  Node* right = ui::MakeNode(group, "Right", {0.62f, 0.45f}, {10, 10});
  Node* kinds = ui::MakeNode(group, "Kinds", {0.5f, 0.45f}, {160, 160});
  // The component sits on the root while only the group below it is shown and hidden. Finish can
  // therefore hide the panel without disabling the widget itself.
  auto* w = root->AddComponent<Anniversary2022CollectWidget>();
  // Starts at 0 although Play refuses that kind, so that the index into mKindPictures equals the
  // kind number.
  for (int k = 0; k < int(AnniversaryCollectKind::autoMax); ++k) {
    Image* pic = ui::MakeImage(kinds, "Kind_" + std::to_string(k), anniversary_art::KindPicture(k), {0.5f, 0.5f}, {140, 140});
    pic->SetRaycastTarget(false);
    pic->GetNode().SetActive(false);
    w->mKindPictures.push_back(&pic->GetNode());
  }
  // A child of the kinds node, so the number travels with the picture when that node slides.
  w->mTextNum = dialog_kit::Heading(kinds, "TextNum", {0.5f, 1.1f}, {260, 70}, 54);
  w->mDouble = &ui::MakeImage(group, "Double", anniversary_art::kDouble, {0.62f, 0.45f}, {100, 100})->GetNode();
  w->mElementContent = ui::MakeStretched(group, "ElementContent");
  w->mGroup = group;
  w->mCanvasGroup = group->GetComponent<CanvasGroup>();
  w->mImageBlack = black;
  w->mTargetIcon = target;
  w->mLeft = left, w->mMid = mid, w->mRight = right;
  group->SetActive(false);
  return root;
}

Anniversary2022CollectWidget::~Anniversary2022CollectWidget() {
  // A newer panel may already have registered itself; its pointer must survive the end of an older
  // one.
  if (Instance == this) Instance = nullptr;
}

// At least one copy flies and at most kMaxCopies: 1 gives 1, 7 gives 7, 25 gives 10.
int Anniversary2022CollectWidget::CopiesFor(int count) { return std::clamp(count, 1, kMaxCopies); }

// A tenth of a second for each step after the first, held between 0.1 and 1 second: 1 gives 0.1, 5
// gives 0.4, 11 and above give 1.
float Anniversary2022CollectWidget::CountDownSeconds(int count) {
  return std::clamp(float(count - 1) * 0.1f, 0.1f, 1.f);
}

bool Anniversary2022CollectWidget::Play(std::function<void()> done) {
  // The New Year copy while it runs, else the anniversary one.
  Anniversary2022Manager& m = RunningAnniversary();
  bool doubled = false;
  const int count = m.TakeUnshown(doubled);
  const int kind = int(m.GetStage(m.CurStage).Kind);
  // The count belongs to the stage it was committed in; after a completion the next stage's
  // picture would be wrong, so the stage just counted is shown until the claim moves on.
  if (count <= 0 || !mGroup || kind <= 0 || kind >= int(mKindPictures.size())) return false;
  // Taken over only once the play is certain to start, so a false return leaves nothing behind
  // that could run later.
  done_ = std::move(done);
  flying_ = 0;
  for (int k = 0; k < int(mKindPictures.size()); ++k) mKindPictures[std::size_t(k)]->SetActive(k == kind);
  chosen_ = mKindPictures[std::size_t(kind)];
  chosen_->SetLocalScale(1.f);
  mGroup->SetActive(true);
  Tasks().Start(this, ShowCollectProcess(count, doubled));
  return true;
}

// The count comes in undoubled. With 7 and the double on, the panel first shows 7 beside the
// badge, then 14 after the two meet in the middle; 14 is then what the countdown and the copies
// work from, giving ten copies and a one-second countdown.
Task Anniversary2022CollectWidget::ShowCollectProcess(int count, bool doubled) {
  Node* kinds = chosen_->Parent();
  if (mTextNum) mTextNum->SetText(Times(count));
  if (mDouble) mDouble->SetActive(doubled);
  kinds->SetLocalPosition((doubled ? mLeft : mMid)->LocalPosition());
  if (doubled && mDouble) mDouble->SetLocalPosition(mRight->LocalPosition());
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
  // The previous play ended by fading this image to transparent, so its colour has to be restored
  // each time.
  if (mImageBlack) mImageBlack->SetColor({0, 0, 0, 0.8f});
  co_await Seconds(2);
  if (mCanvasGroup) FadeTo(*mCanvasGroup, 1, 0.3f).Run();
  co_await Seconds(0.5);
  if (doubled && mDouble) {
    LocalMoveTo(*kinds, mMid->LocalPosition(), 0.3f, Ease::InBack).Run();
    LocalMoveTo(*mDouble, mMid->LocalPosition(), 0.3f, Ease::InBack).Run();
    co_await Seconds(0.3);
    mDouble->SetActive(false);
    count *= 2;
    if (mTextNum) mTextNum->SetText(Times(count));
    anniversary_art::CollectBurst(mMid, 50, 23);
    co_await Seconds(0.5);
  }
  shown_ = float(count);
  // Runs as its own task so that copies leave while the number below counts down, instead of one
  // after the other.
  Tasks().Start(this, CreateElement(count));
  Text* text = mTextNum;
  To(
      this, [this] { return shown_; },
      [this, text](float v) {
        shown_ = v;
        if (text) text->SetText(Times(int(v)));
      },
      0.f, CountDownSeconds(count))
      .OnComplete([text] {
        if (text) text->SetText("");
      })
      .Run();
}

// Launches the copies 0.1 s apart. A flight lasts 0.25 s, longer than that gap, so the next copy
// is in the air before the previous one lands and flying_ reaches zero only with the last. Raising
// the gap above kFlight would let Finish run too early.
Task Anniversary2022CollectWidget::CreateElement(int n) {
  n = CopiesFor(n);
  const float seconds = float(n) * 0.1f;
  // The 0.25 s delay equals one flight, so the entry buttons start to move as the first copy
  // lands, for 0.1 s per copy. The hook is optional and is tested before the call.
  Tasks().Start(this, [](float seconds) -> Task {
    co_await Seconds(0.25);
    if (const auto& tween = AnniversaryEntry().tweenEntryButtons) tween(seconds);
  }(seconds));
  const Vec2 to = mTargetIcon ? mTargetIcon->LocalPosition() : Vec2{};
  for (int i = 0; i < n; ++i) {
    Image* pic = ui::MakeImage(mElementContent, "Copy" + std::to_string(i), anniversary_art::KindPicture(0), {0.5f, 0.5f},
                               {140, 140});
    // The picture was made with the path of kind 0 as a placeholder; the copy takes its real look
    // from the chosen picture.
    if (Image* src = chosen_->GetComponent<Image>()) pic->SetSprite(src->Sprite());
    pic->SetRaycastTarget(false);
    Node* copy = &pic->GetNode();
    copy->SetLocalPosition(mMid->LocalPosition());
    auto* e = copy->AddComponent<Anniversary2022CollectElement>();
    e->mRoot = this;
    copies_.push_back(copy);
    ++flying_;
    e->Fly(to);
    // The source picture goes as the last copy leaves it, and no wait follows that copy.
    if (i + 1 == n) chosen_->SetActive(false);
    else co_await Seconds(0.1);
  }
}

void Anniversary2022CollectWidget::OnArrived() {
  anniversary_art::CollectBurst(mTargetIcon, 50, 23);
  // Every arrival gives a burst, but only the one that brings the counter to zero closes the
  // panel.
  if (--flying_ > 0) return;
  if (mImageBlack) FadeTo(*mImageBlack, 0, 0.3f).OnComplete([this] { Finish(); }).Run();
  else Finish();
}

void Anniversary2022CollectWidget::Finish() {
  if (mGroup) mGroup->SetActive(false);
  for (Node* c : copies_) c->Destroy();
  copies_.clear();
  if (const auto& refresh = AnniversaryEntry().refreshHomePanels) refresh(RunningAnniversary().GetVariant().newYear);
  // The callback is moved out before it runs, so it runs once, and a callback that calls Play
  // again does not have its new done_ overwritten.
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

void Anniversary2022CollectWidget::OnDisable() {
  // Stopping the tasks comes first; a CreateElement still waiting between copies would otherwise
  // go on adding to the list cleared below.
  Tasks().StopOwner(this);
  for (Node* c : copies_) c->Destroy();
  copies_.clear();
  flying_ = 0;
  // Leaving mid-flight: the map goes on without it.
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

}  // namespace pf
