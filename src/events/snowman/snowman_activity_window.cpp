/*
 * Builds the snowman window and draws it from the state SnowmanManager holds. Fill makes the nodes
 * by name, Awake finds them by those same names, and Start connects the clicks. OnEnable clears
 * the last opening's callbacks, so Show has to follow it to set new ones. A claim goes through the
 * manager first; the redraw and the growth animation follow from the raised stage. The home
 * screen's figure and snow read the same manager, and the claim reaches the figure through its
 * static Instance.
 */
#include "events/snowman/snowman_activity_window.hpp"

#include <string>
#include <utility>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/common/staged_event_ui.hpp"
#include "events/snowman/snowman_art.hpp"
#include "events/snowman/snowman_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

using staged_ui::Click;
using staged_ui::Key;
using staged_ui::SetShown;

SnowmanFigure* SnowmanFigure::Instance = nullptr;

namespace {

SnowmanManager& M() { return SnowmanManager::Instance(); }

}  // namespace

// ---- prize box ----

void SnowManPrizeDetailElement::Start() {
  HideDetail();
  for (Text* t : mTextNum_List) dialog_kit::ApplyLanguageStyle(t);
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    for (Text* t : mTextNum_List) dialog_kit::ApplyLanguageStyle(t);
  });
  if (mButtonBox) mButtonBox->OnClick([this] { Box_Click(); });
}

void SnowManPrizeDetailElement::Box_Click() { staged_ui::PopDetail(mDetailObj, mRoot); }

void SnowManPrizeDetailElement::HideDetail() { staged_ui::HideDetail(mDetailObj); }

// ---- window ----

std::string SnowmanActivityWindow::StageText(std::string text, int target) {
  // Replaces the first "55" only: with target 20, "Win 55 levels" becomes "Win 20 levels". A text
  // without it comes back unchanged.
  const std::size_t at = text.find("55");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(target));
  return text;
}

float SnowmanActivityWindow::GrowSeconds(int n) {
  constexpr float kDelays[] = {1.0f, 0.867f, 0.7f, 0.7f, 0.933f, 1.233f, 1.0f, 0.9f, 1.233f, 1.233f};
  // Stage n reads entry n - 1, so stage 2 waits 0.867 seconds. Stage 0 has no growth and gets 0,
  // as does a stage above 10.
  return n >= 1 && n <= 10 ? kDelays[n - 1] : 0.f;
}

// The node names are the contract with Awake and with the element set-up there; renaming one here
// means renaming it there too.
void SnowmanActivityWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 1000});
  window.AddComponent<CanvasGroup>();
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {380, 80}, 50);  // clear of the close button
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.94f, 0.03f});
  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.16f}, {580, 80}, 28);
  // The skeleton sits in a holder of its own because SetPose moves the holder and leaves the
  // skeleton's node alone.
  Node* holder = ui::MakeNode(ui, "SnowmanHolder", {0.4f, 0.6f}, {300, 420});
  ui::MakeNode(holder, "Snowman", {0.5f, 1.f}, {300, 420})->AddComponent<SkeletonAnimation>()->Load(snowman_art::kSkeleton2019);
  Node* boxes = ui::MakeNode(ui, "Boxes", {0.85f, 0.45f}, {120, 120});
  // All ten boxes share one spot, and Refresh activates just the one whose index is the current
  // stage.
  for (int i = 0; i < SnowmanManager::kStages; ++i) {
    Node* box = ui::MakeNode(boxes, "Box_" + std::to_string(i), {0.5f, 0.5f}, {120, 120});
    ui::MakeButton(box, "ButtonBox", snowman_art::kPrizeBox, {110, 110}, {0.5f, 0.5f});
    Node* detail = &ui::MakeImage(box, "DetailObj", "art/ui/panel_frame.svg", {-0.9f, 0.5f}, {340, 120})->GetNode();
    // Reads the static prize table, so the bubbles can be built before LoadState has filled the
    // manager's own list.
    snowman_art::PrizeCells(*detail, staged_event::RewardLines(SnowmanManager::StagePrize(i)));
    detail->SetActive(false);
  }
  dialog_kit::Paragraph(ui, "Text_2", {0.5f, 0.74f}, {560, 70}, 30);
  ui::MakeImage(ui, "Frame", "art/ui/progress_frame.svg", {0.5f, 0.8f}, {420, 44})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(ui, "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.8f}, {408, 32});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextProgress", {0.5f, 0.8f}, {300, 40}, 26, {1, 1, 1, 1});
  // The three buttons lie on the same place, so at most one may be visible at a time; Refresh sees
  // to that.
  for (const char* b : {"ButtonClaim", "ButtonPlay", "ButtonContinue"}) dialog_kit::TextButton(ui, b, {0.5f, 0.91f}, {300, 104});
  ui::MakeButton(&window, "Block", "", {720, 1600}, {0.5f, 0.5f})->GetNode().SetActive(false);
  // Added after the nodes, as Awake looks them up by name.
  window.AddComponent<SnowmanActivityWindow>();
}

void SnowmanActivityWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mBlock = FindButton(w, "Block");
  if (Node* sk = w.FindDeep("Snowman")) mSnowman = sk->GetComponent<SkeletonAnimation>();
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mText_2 = FindText(w, "Text_2");
  mProgressFG = FindImage(w, "ProgressFG");
  mTextProgress = FindText(w, "TextProgress");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  for (int i = 0; i < SnowmanManager::kStages; ++i) {
    Node* box = w.FindDeep("Box_" + std::to_string(i));
    // Refresh takes a position in mBoxList as the stage number, so the list matches the stages
    // only while every box node exists.
    if (!box) continue;
    auto* e = box->AddComponent<SnowManPrizeDetailElement>();
    e->mButtonBox = FindButton(*box, "ButtonBox");
    e->mDetailObj = box->FindChild("DetailObj");
    for (int k = 0; k < 4; ++k)
      if (Text* t = FindText(*box, "Prize_" + std::to_string(k))) e->mTextNum_List.push_back(t);
    // Run through the element's PopDetail call: the catcher lets a tap elsewhere close the bubble,
    // and HideDetails also closes the other boxes' bubbles.
    e->mRoot = [this] {
      SetShown(mBlock, true);
      HideDetails();
    };
    mBoxList.push_back(e);
  }
}

void SnowmanActivityWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  staged_ui::BindCatcher(mBlock, [this] { HideDetails(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Refresh hides the close button while a prize waits, so ESC can't skip a claim either.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void SnowmanActivityWindow::RefreshTexts() {
  Key(mTextTitle, "SnowManTitle");
  staged_ui::ActionTexts(mButtonClaim, mButtonPlay, mButtonContinue);
  Key(mText_1, "SnowManDesc_1");
  dialog_kit::ApplyLanguageStyle(mText_2);
  dialog_kit::ApplyLanguageStyle(mTextProgress);
  // Text_2 holds a number set into a translated sentence, so a language change has to build it
  // again.
  Refresh();
}

void SnowmanActivityWindow::HideDetails() {
  for (SnowManPrizeDetailElement* e : mBoxList) e->HideDetail();
}

void SnowmanActivityWindow::OnEnable() {
  WindowBase::OnEnable();
  // Leave sets this flag and nothing else clears it; without the reset a reopened window would
  // ignore its buttons.
  leaving_ = false;
  if (CanvasGroup* g = GetNode().GetComponent<CanvasGroup>()) {
    g->SetAlpha(0);
    FadeTo(*g, 1, 0.2f, Ease::Linear).Run();
  }
  if (Image* bg = mBG ? mBG->GetComponent<Image>() : nullptr) bg->SetColor({0, 0, 0, 0.9f});
  // Drops callbacks left from an earlier opening. Until Show sets new ones the window offers
  // Continue, not Play.
  play_ = close_ = nullptr;
  Refresh();
  SetPose();
}

// Call it once the window is enabled, since OnEnable empties both callbacks. A null `play` turns
// the Play button into Continue.
void SnowmanActivityWindow::Show(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  Refresh();
  SetPose();
}

void SnowmanActivityWindow::Refresh() {
  const SnowmanManager& m = M();
  const int target = m.GetStageTarget();
  // A waiting prize leaves Claim as the one way on; otherwise Close shows together with either
  // Play or Continue.
  if (m.HasPrizeToClaim()) {
    SetShown(mButtonClaim, true);
    SetShown(mButtonPlay, false), SetShown(mButtonContinue, false), SetShown(mButtonClose, false);
  } else {
    SetShown(mButtonClaim, false);
    SetShown(mButtonClose, true);
    SetShown(mButtonPlay, bool(play_));
    SetShown(mButtonContinue, !play_);
  }
  // At stage 10 no index matches, so the finished snowman shows no box.
  for (int i = 0; i < int(mBoxList.size()); ++i) mBoxList[std::size_t(i)]->GetNode().SetActive(i == m.CurStage);
  // Past the last stage GetStageTarget gives the list's last target, so the bar reads full, such
  // as 35/35.
  if (m.CurStage >= SnowmanManager::kStages) {
    Key(mText_2, "Congratulations");
    if (mTextProgress) mTextProgress->SetText(std::to_string(target) + "/" + std::to_string(target));
    if (mProgressFG) mProgressFG->SetFillAmount(1);
    return;
  }
  // The count is not capped at the target.
  if (mTextProgress) mTextProgress->SetText(std::to_string(m.ProgressInCurStage) + "/" + std::to_string(target));
  // 3 wins of 5 fill 0.6 of the bar. The test on target keeps the division away from zero.
  if (mProgressFG) mProgressFG->SetFillAmount(target > 0 ? float(m.ProgressInCurStage) / float(target) : 1.f);
  if (!mText_2) return;
  const auto entry = LocalizationManager::Instance().GetText("SnowManDesc_2");
  if (entry) mText_2->SetText(StageText(entry->text, target));
}

void SnowmanActivityWindow::SetPose() {
  const int n = M().CurStage;
  // Stage 10 is allowed here, unlike in the prize table: the finished snowman has a loop of its
  // own.
  if (!mSnowman || n < 0 || n > SnowmanManager::kStages) return;
  mSnowman->ClearTracks();
  mSnowman->SetAnimation(0, "normal_stage" + std::to_string(n), true);
  // The holder moves with the stage: -200 for stages 0 and 1, -240 for 2, -275 from 3 on.
  const float y = n <= 1 ? -200.f : n == 2 ? -240.f : -275.f;
  if (Node* parent = mSnowman->GetNode().Parent()) parent->SetLocalPosition({0, y});
}

// Runs after the claim has raised CurStage, so claiming the first prize plays "grew_stage1" and
// then loops "normal_stage1".
void SnowmanActivityWindow::PlayGrowth() {
  const int n = M().CurStage;
  if (!mSnowman || n < 0 || n > SnowmanManager::kStages) return;
  mSnowman->ClearTracks();
  if (n == 0) {
    mSnowman->SetAnimation(0, "normal_stage0", true);
    return;
  }
  mSnowman->SetAnimation(0, "grew_stage" + std::to_string(n), false);
  // Queued behind the growth on the same track, with the stage's own delay before the loop takes
  // over.
  mSnowman->AddAnimation(0, "normal_stage" + std::to_string(n), true, GrowSeconds(n));
  AudioManager::Instance().PlaySound(snowman_art::kGrowSound);
}

void SnowmanActivityWindow::Claim_Click() {
  Click();
  // A second tap stops here: the first claim has set the progress back to 0, below any target.
  if (leaving_ || !M().HasPrizeToClaim()) return;
  // The manager grants and saves the prize in this call, before the rewards are shown; the display
  // only reports it.
  const std::vector<RewardItem> items = staged_event::RewardLines(M().ClaimStagePrize());
  // The tenth claim makes the home figure visible, and it doesn't watch the stage by itself.
  if (SnowmanFigure::Instance) SnowmanFigure::Instance->RefreshSnowMan();
  if (items.empty()) {
    Refresh();
    PlayGrowth();
    return;
  }
  // The new stage is drawn when ShowRewards calls back, so the snowman grows after the rewards and
  // not behind them.
  ShowRewards(items, [this] {
    Refresh();
    PlayGrowth();
  });
  // Hides Claim while the rewards are up. The later Refresh keeps it hidden, as the new stage
  // starts at 0 wins.
  SetShown(mButtonClaim, false);
}

void SnowmanActivityWindow::Leave(bool play) {
  Click();
  if (leaving_) return;
  // Set before hiding, so another click during the closing can't run a callback again.
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  // Both members are emptied before a callback runs. A callback may then open this window again
  // without its new callbacks being wiped, and the one not chosen is dropped.
  std::function<void()> p = std::exchange(play_, nullptr), c = std::exchange(close_, nullptr);
  if (play && p) p();
  else if (!play && c) c();
}

void SnowmanActivityWindow::Close_Click() { Leave(false); }
void SnowmanActivityWindow::Play_Click() { Leave(true); }

void SnowmanActivityWindow::OnDisable() {
  Tasks().StopOwner(this);
  staged_ui::ResetActionScales(mButtonClaim, mButtonPlay, mButtonContinue);
  // An open bubble's catcher would otherwise still cover the window at its next opening.
  SetShown(mBlock, false);
}

// ---- figure and snow ----

Node* SnowmanFigure::Make(Node& homeScreen) {
  auto* f = staged_ui::AttachHomeFigure<SnowmanFigure>(homeScreen, "SnowmanFigure", {0.14f, 0.62f},
                                                      snowman_art::kSkeleton2019, "normal_stage10");
  // The figure is made in its finished "normal_stage10" pose, so its visibility has to be set from
  // the saved stage.
  f->RefreshSnowMan();
  return &f->GetNode();
}

SnowmanFigure::~SnowmanFigure() {
  // Awake of a newer figure may already have taken Instance over; destroying the older one must
  // not clear that pointer.
  if (Instance == this) Instance = nullptr;
}

void SnowmanFigure::RefreshSnowMan() {
  // Above 9 means all ten stages are done. Dates and IsValid are not asked, so the figure stays
  // after the event.
  if (mSnowMan) mSnowMan->SetActive(SnowmanManager::Instance().CurStage > 9);
}

Node* SnowmanSnowDecoration::Make(Node& homeScreen) {
  Node* root = ui::MakeStretched(&homeScreen, "SnowmanSnowDecoration");
  Node* snow = ui::MakeStretched(root, "SnowObj");
  for (int i = 0; i < 14; ++i) {
    // The flakes run from x 0.04 to 0.95. Even ones sit at y 0.05 and odd ones at about 0.52, in
    // sizes 24, 32 and 40.
    const float x = 0.04f + 0.07f * float(i), y = 0.05f + 0.067f * float((i * 7) % 14);
    const float size = 24.f + 8.f * float(i % 3);
    ui::MakeImage(snow, "Flake" + std::to_string(i), snowman_art::kFlake, {x, y}, {size, size})->SetRaycastTarget(false);
  }
  ui::MakeImage(snow, "SnowGround", "art/app/snowman/snow_ground.svg", {0.5f, 0.99f}, {720, 120})->SetRaycastTarget(false);
  // The component sits on the root and switches only the child, so hiding the snow doesn't disable
  // the loop that shows it again.
  root->AddComponent<SnowmanSnowDecoration>()->mSnowObj = snow;
  snow->SetActive(false);
  return root;
}

void SnowmanSnowDecoration::RefreshSnow() { SetShown(mSnowObj, SnowmanManager::Instance().IsInEventDates()); }

void SnowmanSnowDecoration::OnEnable() {
  // The pointer is passed as a parameter because a coroutine keeps its parameters in its frame,
  // while captures would die with the temporary lambda. Checking every ten seconds lets the snow
  // start or stop while the home screen stays open.
  Tasks().Start(this, [](SnowmanSnowDecoration* d) -> Task {
    while (true) {
      d->RefreshSnow();
      co_await Seconds(kEvery);
    }
  }(this));
}

// The loop never ends by itself and holds a raw pointer to this component, so it must be stopped
// here.
void SnowmanSnowDecoration::OnDisable() { Tasks().StopOwner(this); }

}  // namespace pf
