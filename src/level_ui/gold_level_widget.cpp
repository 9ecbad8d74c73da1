/*
 * Builds and updates the panel that shows progress towards the next bonus level. Make creates the
 * node tree, and Awake finds the parts again by the same node names, so a rename must be made in
 * both places. Refresh works out the numbers from saved player state, and StartDelayToRefresh runs
 * it a second later with a burst if the box is open. The opened flag lasts from one Refresh to the
 * next until OnDisable clears it.
 */
#include "level_ui/gold_level_widget.hpp"

#include <string>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/level_chest_milestones.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
constexpr int kEffectOrder = 21;
}  // namespace

// The span is counted back from the next milestone to find where this stretch began: with next 29
// and span 20, level 15 gives 15 + 20 - 29 = 6 of 20. The result is not clamped to the span.
GoldLevelWidget::Progress GoldLevelWidget::ProgressTo(int currentLevel, int prizeLevel) {
  const int next = LevelChestMilestones::GetNextMilestone(prizeLevel);
  const int span = LevelChestMilestones::GetMilestoneSpan(prizeLevel);
  if (span <= 0) return {0, 0};  // past the last milestone
  return {currentLevel + span - next, span};
}

GoldLevelWidget* GoldLevelWidget::Make(Node& parent) {
  Node* panel = ui::MakeNode(&parent, "GoldLevelWidget", {0.5f, 0.5f}, {420, 120});
  Image* frame = ui::MakeImage(panel, "ProgressFrame", "art/ui/progress_frame.svg", {0.42f, 0.5f}, {320, 44});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {308, 32});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Text* text = ui::MakeText(&frame->GetNode(), "TextProgress", "", 28);
  text->SetRaycastTarget(false);
  Image* closed = ui::MakeImage(panel, "BoxClose", "art/app/special/gift_box.svg", {0.92f, 0.5f}, {100, 100});
  closed->SetRaycastTarget(false);
  Image* open = ui::MakeImage(panel, "BoxOpen", "art/items/gold.svg", {0.92f, 0.5f}, {100, 100});
  open->SetRaycastTarget(false);
  ui::MakeNode(panel, "EffectContent", {0.92f, 0.5f}, {10, 10});
  return panel->AddComponent<GoldLevelWidget>();
}

void GoldLevelWidget::Awake() {
  Node& n = GetNode();
  if (Node* c = n.FindDeep("ImageProgress")) mImageProgress = c->GetComponent<Image>();
  if (Node* c = n.FindDeep("TextProgress")) mTextProgress = c->GetComponent<Text>();
  mBoxClose = n.FindDeep("BoxClose");
  mBoxOpen = n.FindDeep("BoxOpen");
  mEffectContent = n.FindDeep("EffectContent");
}

void GoldLevelWidget::Refresh() {
  const Progress p = ProgressTo(ProgressManager::Instance().CurrentLevel(),
                                PlayerDataManager::Instance().Inventory().progressPrizeLevel);
  if (mTextProgress) mTextProgress->SetText(std::to_string(p.done) + "/" + std::to_string(p.span));
  if (mImageProgress) mImageProgress->SetFillAmount(p.span > 0 ? float(p.done) / float(p.span) : 0.f);
  // Only ever set to true here, so a later Refresh cannot close the box again. A span of 0 also
  // counts as reached, giving an open box beside an empty bar.
  if (p.done >= p.span) opened = true;
  if (mBoxOpen) mBoxOpen->SetActive(opened);
  if (mBoxClose) mBoxClose->SetActive(!opened);
}

void GoldLevelWidget::StartDelayToRefresh() {
  // Run under this component as owner, which lets the KillOwner in OnDisable cancel a refresh
  // still waiting.
  Sequence{}
      .AppendInterval(1)
      .Call([this] {
        Refresh();
        if (!opened || !mEffectContent) return;
        Image* burst = ui::MakeImage(mEffectContent, "CollectEffect", "art/app/rewards/sparkle.svg", {0.5f, 0.5f}, {2.6f, 2.6f});
        burst->SetRaycastTarget(false);
        // The image is 2.6 units wide before scaling, so a scale of 70 shows it at 182.
        burst->GetNode().SetLocalScale(kCollectScale);
        UIHelper::SetSortingOrder(&burst->GetNode(), kEffectOrder);
        burst->GetNode().Destroy(kCollectSeconds);
        AudioManager::Instance().PlaySound("qox_sound_StarArrival");
      })
      .Run(this);
}

void GoldLevelWidget::OnDisable() {
  Tweens().KillOwner(this);
  opened = false;
}

}  // namespace pf
