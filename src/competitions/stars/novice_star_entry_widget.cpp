/*
 * Builds the novice competition's entry in the level preview and keeps its clock and rank current.
 * Build names the nodes and Awake looks the parts up by those same names, so the two must change
 * together. The entry sits on the root and shows or hides the group below it, and the drop
 * component on that group animates it in when it is enabled. A task rewrites the clock every
 * second, while the rank is redrawn on Refresh and on each change signal from the ranking data.
 */
#include "competitions/stars/novice_star_entry_widget.hpp"

#include <utility>

#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/novice_star_competition_window.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {

NoviceStarEntryWidget* NoviceStarEntryWidget::Instance = nullptr;

namespace {
using namespace star_windows;
// Ranks count from 0, so 0 to 99 appear as places 1 to 100.
constexpr int kShownPlaces = 100;
}  // namespace

// ---- the drop ----

void NoviceStarEntryDrop::Awake() { mCanvasGroup = GetNode().GetOrAddComponent<CanvasGroup>(); }

void NoviceStarEntryDrop::OnEnable() { Tasks().Start(this, DropIn()); }

// Waits mDelayTime unseen, then fades in over 0.5 s while falling for about 0.58 s. With y growing
// downwards, the group passes its rest at 95 to reach 118, springs up to 80, dips to 100 and
// settles at 95.
Task NoviceStarEntryDrop::DropIn() {
  Node& n = GetNode();
  // Hidden before the wait, or the group would stand in view during the delay and then jump up to
  // kAbove.
  mCanvasGroup->SetAlpha(0);
  co_await Seconds(mDelayTime);
  FadeTo(*mCanvasGroup, 1, 0.5f, Ease::OutSine).Run();
  RectTransform& r = *n.Rect();
  r.SetAnchoredPosition({0, kAbove});
  Sequence{}
      .Append(AnchoredMoveTo(r, {0, 118}, 0.166f, Ease::OutSine))
      .Append(AnchoredMoveTo(r, {0, 80}, 0.166f, Ease::OutSine))
      .Append(AnchoredMoveTo(r, {0, 100}, 0.166f, Ease::OutSine))
      .Append(AnchoredMoveTo(r, {0, kRest}, 0.083f, Ease::OutSine))
      .Run(&n);
}

void NoviceStarEntryDrop::OnDisable() {
  // The move is owned by the node and the fade is killed through the canvas group, so both owners
  // are cleared. Alpha returns to 0 so that the next showing starts unseen.
  Tweens().KillOwner(&GetNode());
  if (mCanvasGroup) {
    Tweens().KillOwner(mCanvasGroup);
    mCanvasGroup->SetAlpha(0);
  }
}

void NoviceStarEntryDrop::LiftAway() {
  Node& n = GetNode();
  // Stops a DropIn still in its delay, which would otherwise drop the group again after it has
  // lifted. Killing the node's tweens keeps the bounce from fighting the upward move.
  Tasks().StopOwner(this);
  Tweens().KillOwner(&n);
  if (mCanvasGroup) FadeTo(*mCanvasGroup, 0, 0.3f, Ease::OutSine).Run();
  AnchoredMoveTo(*n.Rect(), {0, kAbove}, 0.3f, Ease::InBack).Run();
}

// ---- the entry ----

void NoviceStarEntryWidget::Build(Node& preview) {
  Node* root = ui::MakeNode(&preview, "NoviceStarEntryWidget", {0.14f, 0}, {150, 170});
  root->Rect()->SetAnchoredPosition({0, 215});
  Node* group = ui::MakeNode(root, "Group", {0.5f, 0}, {150, 170});
  group->Rect()->SetPivot({0.5f, 0});
  ui::MakeButton(group, "ButtonNoviceStar", "art/app/event_entries/novice_star.svg", {120, 120}, {0.5f, 0.4f});
  Image* plate = ui::MakeImage(group, "CountDownPlate", "art/app/competitions/count_down_bar.svg", {0.5f, 0.92f}, {150, 40});
  plate->SetSlice({20, 20, 20, 20});
  plate->SetRaycastTarget(false);
  Text* clock = rankings_art::MakeLabel(&plate->GetNode(), "TextCountDown", 24, {1, 1, 1, 1});
  clock->SetOutline(true, rankings_art::kDark, 2);
  Image* badge = ui::MakeImage(group, "RankBadge", rankings_art::Path(rankings_art::kLevelBadge), {0.85f, 0.12f}, {56, 40});
  // The badge lies partly over the button and must not swallow its taps.
  badge->SetRaycastTarget(false);
  Text* rank = rankings_art::MakeLabel(&badge->GetNode(), "TextStarCollect_Ranking", 22, {1, 1, 1, 1});
  rank->SetOutline(true, rankings_art::kDark, 2);
  group->AddComponent<NoviceStarEntryDrop>();
  // Starts hidden until Refresh decides; the entry is added to the root, so it can run while the
  // group is inactive.
  group->SetActive(false);
  root->AddComponent<NoviceStarEntryWidget>();
}

void NoviceStarEntryWidget::Awake() {
  Instance = this;
  Node& w = GetNode();
  mGroup = w.FindChild("Group");
  mButtonNoviceStar = FindButton(w, "ButtonNoviceStar");
  mTextCountDown = FindText(w, "TextCountDown");
  mTextStarCollect_Ranking = FindText(w, "TextStarCollect_Ranking");
  if (mButtonNoviceStar) mButtonNoviceStar->OnClick([this] { OnClick(); });
  // Rows from the server move the player's place.
  Keep(StarRankingDataManager::Instance().Changed.Connect([this] { RefreshRank(); }));
}

void NoviceStarEntryWidget::OnEnable() {
  Refresh();
  // The widget is passed as a parameter because a coroutine keeps its parameters in its frame,
  // whereas captures would die with the temporary lambda. The clock is written at once, then after
  // each second, until OnDisable stops the task.
  Tasks().Start(this, [](NoviceStarEntryWidget* w) -> Task {
    for (;;) {
      ShowCountDown(w->mTextCountDown, NoviceStarCompetitionManager::Instance().GetSecondsLeft());
      co_await Seconds(1);
    }
  }(this));
}

void NoviceStarEntryWidget::OnDisable() { Tasks().StopOwner(this); }

void NoviceStarEntryWidget::OnDestroy() {
  // The comparison keeps a dying entry from clearing a newer one's registration.
  if (Instance == this) Instance = nullptr;
}

NoviceStarEntryWidget::~NoviceStarEntryWidget() {
  if (Instance == this) Instance = nullptr;
}

void NoviceStarEntryWidget::Refresh() {
  Show(mGroup, NoviceStarCompetitionManager::Instance().IsValid == 1);
  // Must follow Show, because RefreshRank returns early while the group is inactive.
  RefreshRank();
}

void NoviceStarEntryWidget::RefreshRank() {
  if (!mGroup || !mGroup->ActiveSelf() || !mTextStarCollect_Ranking) return;
  const int rank = StarRankingDataManager::Instance().GetMyRank();
  // A negative rank or one of 100 and above counts as unplaced; rank 99 still shows as "100".
  const bool placed = rank >= 0 && rank < kShownPlaces;
  mTextStarCollect_Ranking->SetText(placed ? std::to_string(rank + 1) : std::string());
  // Without a place the badge behind the number goes too, rather than showing empty.
  if (Node* badge = mTextStarCollect_Ranking->GetNode().Parent()) badge->SetActive(placed);
}

void NoviceStarEntryWidget::LiftAway() {
  if (!mGroup || !mGroup->ActiveSelf()) return;
  if (auto* drop = mGroup->GetComponent<NoviceStarEntryDrop>()) drop->LiftAway();
}

void NoviceStarEntryWidget::OnClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  const NoviceStarCompetitionManager& m = NoviceStarCompetitionManager::Instance();
  // Visibility dates from the last Refresh, so the state is checked again at the tap.
  if (m.IsValid != 1) return;
  if (m.Progress < 1) {
    // No follow-up is wanted from here, so closeCallback is emptied; the node passed in may be
    // null.
    PanelHelper::Instance().OpenWindow(StarCollectNoticeWindow::kType, [](Node* w) {
      if (auto* n = w ? w->GetComponent<StarCollectNoticeWindow>() : nullptr) n->closeCallback = nullptr;
    });
    return;
  }
  PanelHelper::Instance().OpenWindow(NoviceStarCompetitionWindow::kType, [](Node* w) {
    if (auto* c = w ? w->GetComponent<NoviceStarCompetitionWindow>() : nullptr) c->OpenWithCallbacks(nullptr, nullptr);
  });
}

}  // namespace pf
