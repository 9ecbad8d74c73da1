/*
 * Builds and runs three snow-themed UI effects: endless falling flakes, the cube panel of the
 * victory screen, and a window of flying snowballs. The static builders create the nodes, and
 * components on those nodes then drive them with timed tasks and tweens. In the cube and snowball
 * effects a flying element reports to its root through OnArrived, and the root's count of elements
 * in flight tells it when the last one has landed. Each cube that lands raises a goal, and Update
 * moves the shown value towards it. Progress comes from Snowman2021Manager, which this code reads
 * but does not change.
 */
#include "events/snowman/snow_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/common/staged_event.hpp"
#include "events/snowman/snowman_2021_manager.hpp"
#include "events/snowman/snowman_art.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

CubeCollectWidget* CubeCollectWidget::Instance = nullptr;

namespace {
void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }
}  // namespace

// ---- falling snow ----

Node* DropSnowWidget::Make(Node& window) {
  Node* root = ui::MakeStretched(&window, "DropSnowWidget");
  auto* w = root->AddComponent<DropSnowWidget>();
  w->mTop = ui::MakeNode(root, "Top", {0.5f, -0.05f}, {10, 10});
  w->mBottom = ui::MakeNode(root, "Bottom", {0.5f, 1.05f}, {10, 10});
  for (int i = 0; i < 6; ++i) {
    // Flakes start at 1.5, beyond the bottom marker at 1.05, so all six count as free at first and
    // DropSnow releases them one per pass instead of all together.
    Node* flake = ui::MakeNode(root, "Snow_" + std::to_string(i), {0.5f, 1.5f}, {40, 40});
    Image* pic = ui::MakeImage(flake, "Snow", snowman_art::kFlake, {0.5f, 0.5f}, {40, 40});
    pic->SetRaycastTarget(false);
    auto* e = flake->AddComponent<DropSnowElement>();
    e->mRoot = w;
    e->mSnow = &pic->GetNode();
    w->mSnowElementList.push_back(e);
  }
  return root;
}

void DropSnowWidget::OnEnable() {
  // The widget is passed as a parameter because the lambda is a temporary: a captured pointer
  // would die with it at the end of this statement, while a parameter is copied into the coroutine
  // frame and survives each wait.
  Tasks().Start(this, [](DropSnowWidget* w) -> Task {
    while (true) {
      w->DropSnow();
      co_await Seconds(kEvery);
    }
  }(this));
}

void DropSnowWidget::OnDisable() { Tasks().StopOwner(this); }

bool DropSnowWidget::DropSnow() {
  if (!mTop || !mBottom) return false;
  // The sign tells which way the bottom lies from the top, so the same test works whether y grows
  // up or down. With the bottom at -880 the sign is -1, and a flake at -900 gives (-900 + 880) *
  // -1 = 20, which is past the marker.
  const float down = mBottom->LocalPosition().y >= mTop->LocalPosition().y ? 1.f : -1.f;
  for (DropSnowElement* e : mSnowElementList) {
    Node& n = e->GetNode();
    // A flake can be reused as soon as it passes the marker, even though Update lets it fall a
    // further kRestBelow units before it stops.
    if ((n.LocalPosition().y - mBottom->LocalPosition().y) * down <= 0) continue;
    const Vec2 top = mTop->LocalPosition();
    n.SetLocalPosition({top.x + float(AppRandomBetween(-360, 360)), top.y});
    n.SetLocalScale(float(AppRandomBetween(0.3, 0.6)));
    // One flake per pass keeps the snow spread out; the others past the marker wait for later
    // passes.
    return true;
  }
  return false;
}

void DropSnowElement::Update(const FrameClock& clock) {
  if (!mRoot || !mRoot->mBottom || !mRoot->mTop) return;
  const float down = mRoot->mBottom->LocalPosition().y >= mRoot->mTop->LocalPosition().y ? 1.f : -1.f;
  Node& n = GetNode();
  // Rests once past the lower line (the bottom marker plus 300 units).
  if ((n.LocalPosition().y - mRoot->mBottom->LocalPosition().y) * down > DropSnowWidget::kRestBelow) return;
  const float dt = float(clock.Delta());
  const Vec2 p = n.LocalPosition();
  // kFall.y is negative, so subtracting it times the sign always moves the flake towards the
  // bottom marker. With the sign at -1 and dt 0.1, y drops by 10 and x by 1.
  n.SetLocalPosition({p.x + kFall.x * dt, p.y - kFall.y * down * dt});
  if (mSnow) mSnow->SetRotation(mSnow->Rotation() + kSpin * dt);
}

// ---- victory cube panel ----

Node* CubeCollectWidget::Make(Node& parent) {
  Node* root = ui::MakeNode(&parent, "CubeCollectWidget", {0.5f, 1.22f}, {460, 120});
  Node* group = ui::MakeNode(root, "CubeCollectGroup", {0.5f, 0.5f}, {460, 120});
  group->AddComponent<CanvasGroup>();
  Image* black = ui::MakeImage(group, "ImageBlack", "art/ui/background_black.svg", {0.5f, -3.f}, {720, 1600});
  black->SetRaycastTarget(false);
  ui::MakeImage(group, "Plate", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {460, 110})->SetRaycastTarget(false);
  ui::MakeImage(group, "Frame", "art/ui/progress_frame.svg", {0.45f, 0.5f}, {300, 40})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(group, "ProgressFG", "art/ui/progress_fill.svg", {0.45f, 0.5f}, {288, 28});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Text* text = dialog_kit::Label(group, "TextProgress", {0.45f, 0.5f}, {260, 36}, 24, {1, 1, 1, 1});
  Image* target = ui::MakeImage(group, "TargetIcon", "", {0.12f, 0.5f}, {70, 70});
  target->SetRaycastTarget(false);
  Button* box = ui::MakeButton(group, "ButtonBox", snowman_art::kPrizeBox, {80, 80}, {0.88f, 0.5f});
  Node* content = ui::MakeStretched(group, "ElementContent");
  Image* cube = ui::MakeImage(content, "CubeTemplate", "", {0.5f, 0.5f}, {70, 70});
  cube->SetRaycastTarget(false);
  auto* w = root->AddComponent<CubeCollectWidget>();
  // One hidden bubble per stage, pushed in stage order because Box_Click picks the bubble by its
  // stage index.
  for (int i = 0; i < Snowman2021Manager::kStages; ++i) {
    Node* bubble = &ui::MakeImage(group, "Detail_" + std::to_string(i), "art/ui/panel_frame.svg", {0.75f, -0.6f}, {340, 120})
                        ->GetNode();
    snowman_art::PrizeCells(*bubble, staged_event::RewardLines(Snowman2021Manager::StagePrize(i)));
    bubble->AddComponent<CubeCollectPrizeDetail>();
    bubble->SetActive(false);
    w->mDetailList.push_back(bubble);
  }
  w->mGroup = group;
  w->mCanvasGroup = group->GetComponent<CanvasGroup>();
  w->mImageBlack = black;
  w->mTargetIcon = target;
  w->mProgressFG = fill;
  w->mTextProgress = text;
  w->mCubeTemplate = cube;
  w->mElementContent = content;
  w->mButtonBox = box;
  // Only the group is hidden. The root stays as it is, and ShowNow switches the group on when
  // there is something to count.
  group->SetActive(false);
  return root;
}

CubeCollectWidget::~CubeCollectWidget() {
  // Awake of a newer widget may already have replaced the pointer, so only the widget it still
  // names clears it.
  if (Instance == this) Instance = nullptr;
}

int CubeCollectWidget::CubesFor(int start, int end) {
  // One cube for every five units, rounded up and kept between 5 and 15. A climb of 32 gives 7
  // cubes, a climb of 3 gives 5, and a climb of 200 gives 15.
  return std::clamp(int(std::ceil(float(end - start) / 5.f)), 5, 15);
}

int CubeCollectWidget::StepFor(int start, int end, int cubes) {
  // Rounding up makes the steps together cover the whole climb: 32 units over 7 cubes gives a step
  // of 5, or 35 in all, and OnArrived cuts off the excess at the end value. The step is at least
  // 1, even for an empty climb.
  return std::max(1, int(std::ceil(float(end - start) / float(cubes))));
}

void CubeCollectWidget::Start() {
  if (mButtonBox) mButtonBox->OnClick([this] { Box_Click(); });
}

bool CubeCollectWidget::ShowNow() {
  const Snowman2021Manager& m = Snowman2021Manager::Instance();
  const int added = m.LastCommitted;
  if (mGroup) mGroup->SetActive(added > 0);
  if (added <= 0 || !mGroup) return false;
  const std::string sprite =
      IconContainer::Instance().GetIcon(UIHelper::GetTargetSpriteName(EItemType::cube, m.GetStageIconKind()));
  if (mTargetIcon) mTargetIcon->SetOverrideSprite(sprite);
  if (mCubeTemplate) mCubeTemplate->SetSprite(sprite);
  // At least 1, since ShowProgress divides by it.
  target_ = std::max(1, m.GetStageTarget());
  // Progress beyond the target is not shown. With 105 of 100 after adding 20, the bar runs from 85
  // to 100.
  end_ = std::min(m.ProgressInCurStage, target_);
  const int start = m.ProgressInCurStage - added;
  // Shown and goal start equal, so the bar stands still until the first cube lands.
  shown_ = goal_ = float(start);
  toCreate_ = CubesFor(start, end_);
  step_ = StepFor(start, end_, toCreate_);
  speed_ = added;
  flying_ = 0;
  // Ends a run still in progress before the new one starts; otherwise two tasks would share the
  // same counters. CreateElement has the same owner, so it is stopped too.
  Tasks().StopOwner(this);
  Tasks().Start(this, ShowCollectProcess());
  return true;
}

void CubeCollectWidget::ShowProgress() {
  if (mTextProgress) mTextProgress->SetText(std::to_string(int(shown_)) + "/" + std::to_string(target_));
  if (mProgressFG) mProgressFG->SetFillAmount(shown_ / float(target_));
}

Task CubeCollectWidget::ShowCollectProcess() {
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
  if (mImageBlack) mImageBlack->SetColor({0, 0, 0, 0.8f});
  // The template flies as the last cube of a run and ends shrunk, moved and inactive, so it is
  // reset here for the next run.
  if (mCubeTemplate) {
    mCubeTemplate->GetNode().SetActive(true);
    mCubeTemplate->GetNode().SetLocalPosition({0, 100});
    mCubeTemplate->GetNode().SetLocalScale(0.8f);
  }
  co_await Seconds(2);
  if (mCanvasGroup) FadeTo(*mCanvasGroup, 1, 0.3f).Run();
  ShowProgress();
  co_await Seconds(0.3);
  // Started as a task of its own under the same owner, so StopOwner reaches it as well.
  Tasks().Start(this, CreateElement());
}

void CubeCollectWidget::Send(Node& cube) {
  cube.SetActive(true);
  cube.SetLocalPosition({0, 100});
  cube.SetLocalScale(0.8f);
  // The template is sent again in later runs and may already carry the component.
  auto* e = cube.GetOrAddComponent<CubeCollectElement>();
  e->mRoot = this;
  ++flying_;
  e->Fly(mTargetIcon ? mTargetIcon->GetNode().LocalPosition() : Vec2{});
}

Task CubeCollectWidget::CreateElement() {
  // Copies are made for all cubes but the last, which is the template itself. Seven cubes mean six
  // copies, 0.1 s apart, and then the template.
  while (toCreate_ > 1) {
    Image* copy = ui::MakeImage(mElementContent, "Cube" + std::to_string(copies_.size()), mCubeTemplate->Sprite(),
                                {0.5f, 0.5f}, {70, 70});
    copy->SetRaycastTarget(false);
    copies_.push_back(&copy->GetNode());
    --toCreate_;
    Send(copy->GetNode());
    co_await Seconds(0.1);
  }
  if (toCreate_ == 1 && mCubeTemplate) {
    // Counted down before the send, so that toCreate_ is already 0 when this last cube lands and
    // OnArrived can fade the backdrop.
    --toCreate_;
    Send(mCubeTemplate->GetNode());
  }
}

void CubeCollectElement::Fly(Vec2 to) {
  Node& n = GetNode();
  ScaleTo(n, 0.5f, 0.25f).Run();
  LocalMoveTo(n, to, 0.25f)
      .OnComplete([this] {
        if (mRoot) mRoot->OnArrived();
        GetNode().SetActive(false);
      })
      .Run();
}

void CubeCollectWidget::OnArrived() {
  // The goal moves in whole steps and stops at the end value; Update makes the climb smooth.
  goal_ = std::min(goal_ + float(step_), float(end_));
  if (mTargetIcon) {
    Image* burst = ui::MakeImage(&mTargetIcon->GetNode(), "effect_collect", snowman_art::kStarBurst, {0.5f, 0.5f}, {128, 128});
    burst->SetRaycastTarget(false);
    Node* b = &burst->GetNode();
    b->SetLocalPosition({0, 0});
    b->SetLocalScale(0.5f);
    UIHelper::SetSortingOrder(b, 23);
    // Kept with the cube copies so that OnDisable destroys the bursts too.
    copies_.push_back(b);
  }
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
  if (flying_ > 0) --flying_;
  // Both counts must be 0: with slow frames the cubes in the air may all have landed while others
  // are still to be created.
  if (flying_ == 0 && toCreate_ == 0 && mImageBlack) FadeTo(*mImageBlack, 0, 0.3f).Run();
}

void CubeCollectWidget::Update(const FrameClock& clock) {
  if (!mGroup || !mGroup->ActiveSelf() || shown_ == goal_) return;
  // The bar climbs as many units a second as the level added.
  const float max = float(clock.Delta()) * float(std::max(1, speed_));
  // Clamping to the goal makes the two floats exactly equal on arrival, which the equality test
  // above relies on to stop. After a win of 32, a frame of 0.1 s moves the bar by at most 3.2
  // units.
  shown_ = goal_ > shown_ ? std::min(goal_, shown_ + max) : std::max(goal_, shown_ - max);
  ShowProgress();
}

void CubeCollectWidget::Box_Click() {
  Click();
  const int stage = Snowman2021Manager::Instance().CurStage;
  // Shows the bubble of the current stage and hides the rest; a stage index beyond the list shows
  // none.
  for (int i = 0; i < int(mDetailList.size()); ++i) mDetailList[std::size_t(i)]->SetActive(i == stage);
}

void CubeCollectWidget::HideDetails() {
  for (Node* d : mDetailList) d->SetActive(false);
}

void CubeCollectWidget::OnDisable() {
  // Tasks stop first, so that CreateElement adds no more cubes once the copies are destroyed. The
  // template is not among the copies and remains for the next run.
  Tasks().StopOwner(this);
  for (Node* c : copies_) c->Destroy();
  copies_.clear();
  HideDetails();
}

void CubeCollectPrizeDetail::OnEnable() {
  GetNode().SetLocalScale(0.2f);
  ScaleTo(GetNode(), 1.f, 0.2f, Ease::OutBack).Run();
}

// Stops a pop still under way; the next OnEnable starts again from 0.2.
void CubeCollectPrizeDetail::OnDisable() { Tweens().KillOwner(&GetNode()); }

// ---- snowballs ----

void SnowBallCollectElement::Fly(std::vector<Vec2> path) {
  Node& n = GetNode();
  CanvasGroup* group = n.GetComponent<CanvasGroup>();
  if (group) group->SetAlpha(0);
  n.SetLocalScale(1.f);
  AudioManager::Instance().PlaySound("qox_sound_StarMove");
  const Vec2 at = n.LocalPosition();
  std::vector<Vec2> points{at};
  // The first entry of the path is skipped because the node's own position takes its place, and at
  // most two further points are used.
  for (std::size_t i = 1; i < path.size() && i < 3; ++i) points.push_back(path[i]);
  Sequence s;
  // The whole flight takes 1.5 s: 0.5 s of pop, fade and small dip together, a 0.25 s pause, then
  // 0.75 s along the path while shrinking.
  s.Append(ScaleTo(n, 0.9f, 0.5f, Ease::OutBack)).Join(LocalMoveTo(n, {at.x, at.y - 10}, 0.5f, Ease::OutBack));
  if (group) s.Join(FadeTo(*group, 1, 0.5f));
  s.AppendInterval(0.25f);
  s.Append(PathTo(n, points, 0.75f, Ease::InBack)).Join(ScaleTo(n, 0.8f, 0.75f, Ease::InBack));
  s.OnComplete([this] {
    if (mRoot) mRoot->OnArrived();
    AudioManager::Instance().PlaySound("qox_sound_StarArrival");
    GetNode().Destroy();
  });
  std::move(s).Run(&n);
}

void SnowBallCollectWindow::Fill(Node& window) {
  Node* ui = ui::MakeStretched(&window, "UI");
  ui::MakeImage(ui, "Block", "", {0.5f, 0.5f}, {720, 1600});
  Node* ball = &ui::MakeImage(ui, "SnowBallTemplate", snowman_art::kSnowball, {0.5f, 0.55f}, {64, 64})->GetNode();
  ball->AddComponent<CanvasGroup>();
  ball->SetActive(false);
  // Added after the children, which OnEnable looks up by the names given here; renaming one of
  // them means changing both places.
  window.AddComponent<SnowBallCollectWindow>()->SetSortingOrder(kSortingOrder);
}

void SnowBallCollectWindow::Start() {
  if (!mBlock) mBlock = GetNode().FindDeep("Block");
  mAc_ESC = [](Node*) {};  // the snowballs fly to their end
}

void SnowBallCollectWindow::OnEnable() {
  WindowBase::OnEnable();
  mBlock = GetNode().FindDeep("Block");
  mSnowBallTemplate = GetNode().FindDeep("SnowBallTemplate");
  if (mBlock) mBlock->SetActive(false);
  // Opened by name: one snowball per stage still to build, at least one.
  const Snowman2021Manager& m = Snowman2021Manager::Instance();
  Play(std::max(1, Snowman2021Manager::kStages - m.CurStage), nullptr);
}

void SnowBallCollectWindow::Play(int count, std::function<void()> closed) {
  closed_ = std::move(closed);
  if (!mSnowBallTemplate || count <= 0) return;
  if (mBlock) mBlock->SetActive(true);
  for (int i = 0; i < count; ++i) {
    Node* ball = &ui::MakeImage(mSnowBallTemplate->Parent(), "SnowBall_" + std::to_string(i), snowman_art::kSnowball,
                                {0.5f, 0.55f}, {64, 64})
                      ->GetNode();
    ball->AddComponent<CanvasGroup>();
    const Vec2 from = mSnowBallTemplate->LocalPosition();
    // Spaces the balls 60 units apart, centred on the template: three balls stand at -60, 0 and
    // 60, four at -90, -30, 30 and 90.
    ball->SetLocalPosition({from.x + 60.f * (float(i) - float(count - 1) / 2.f), from.y});
    // Out to one side, then up to the top of the screen.
    const float side = i % 2 == 0 ? -1.f : 1.f;
    auto* e = ball->AddComponent<SnowBallCollectElement>();
    e->mRoot = this;
    // Counted before the flight starts. A second Play during a flight adds to the same count, so
    // the window waits for both batches.
    ++inFlight_;
    e->Fly({ball->LocalPosition(), {from.x + side * 220.f, from.y - 300.f}, {from.x, from.y - 700.f}});
  }
}

void SnowBallCollectWindow::OnArrived() {
  inFlight_ = std::max(0, inFlight_ - 1);
  if (inFlight_ > 0) return;
  if (mBlock) mBlock->SetActive(false);
  PanelHelper::Instance().HideWindow(kType);
  // The callback is taken out of the member before it runs, so it runs once, and a Play called
  // from inside it can store a new one without losing it.
  std::function<void()> run = std::exchange(closed_, nullptr);
  if (run) run();
}

}  // namespace pf
