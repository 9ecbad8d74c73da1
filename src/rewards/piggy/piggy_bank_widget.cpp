/*
 * Shows the saving on the victory screen and counts it up as coins land. OnEnable starts from the
 * saving the manager last marked as shown, AddDisplayedCoins raises the number towards the real
 * saving, and OnDisable marks everything as shown. The manager's saving itself is not changed
 * here.
 */
#include "rewards/piggy/piggy_bank_widget.hpp"

#include <algorithm>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf {
namespace {
constexpr float kShakeDelay = 1.8f;
}  // namespace

PiggyBankWidget* PiggyBankWidget::Build(Node& holder) {
  Image* pig = ui::MakeImage(&holder, "TPig", "art/app/victory/piggy.svg", {0.22f, 0.5f}, {100, 87});
  pig->SetRaycastTarget(false);
  Image* frame = ui::MakeImage(&holder, "PiggyBar", "art/ui/progress_frame.svg", {0.72f, 0.55f}, {200, 40});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(frame, "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {200, 40});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(&frame->GetNode(), "TextGoldNum", {0.5f, 0.5f}, {190, 36}, 26, {1, 1, 1, 1});
  num->SetOutline(true, dialog_kit::kDark, 3);
  num->SetBestFit(true, 14);
  // Added after the nodes, because Awake finds them by name.
  return holder.AddComponent<PiggyBankWidget>();
}

void PiggyBankWidget::Awake() {
  Node& n = GetNode();
  mTPig = n.FindChild("TPig");
  mTextGoldNum = FindText(n, "TextGoldNum");
  if (Node* f = n.FindDeep("ImageProgress")) mImageProgress = f->GetComponent<Image>();
}

void PiggyBankWidget::OnEnable() {
  auto full = LocalizationManager::Instance().GetText("IsFull");
  isFullText_ = full ? full->text : std::string();
  displayed_ = PiggyBankManager::Instance().ShownProgress();
  // OnDisable can kill a shake halfway and leave the pig tilted, so it is set upright again.
  if (mTPig) mTPig->SetRotation(0);
  Redraw();
}

// Syncs even if not every coin has landed, so the next display does not count the same coins
// again.
void PiggyBankWidget::OnDisable() {
  waitShake_.Stop();
  shake_.Kill();
  PiggyBankManager::Instance().SyncShownProgress();
}

// Below the cap the text reads like "7950/8000"; at the cap it is the text cached in OnEnable. A
// cap of 0 gives an empty bar instead of a division by zero.
void PiggyBankWidget::Redraw() {
  const int cap = PiggyBankManager::Instance().GetMilestones()[2];
  if (mTextGoldNum) {
    mTextGoldNum->SetText(displayed_ < cap ? std::to_string(displayed_) + "/" + std::to_string(cap) : isFullText_);
    dialog_kit::ApplyLanguageStyle(mTextGoldNum);
  }
  if (mImageProgress) mImageProgress->SetFillAmount(cap > 0 ? static_cast<float>(displayed_) / static_cast<float>(cap) : 0.f);
}

void PiggyBankWidget::AddDisplayedCoins() {
  // One star is worth 150 coins, so it takes five landings of 30. The limit keeps extra landings
  // or a capped saving from showing more than the bank holds: from 7990 the next landing shows
  // 8000, not 8020.
  displayed_ = std::min(displayed_ + kCoinsPerLanding, PiggyBankManager::Instance().Progress());
  Redraw();
}

// Restarts the wait and the shake, so quick repeated calls end in one shake, 1.8 seconds after the
// last call.
void PiggyBankWidget::Shake() {
  waitShake_.Stop();
  shake_.Kill();
  if (!mTPig) return;
  // The widget is passed as a parameter, not captured: the coroutine keeps its own copy of a
  // parameter, while the lambda object and its captures are gone after this statement.
  waitShake_ = Tasks().Start(this, [](PiggyBankWidget* self) -> Task {
    co_await Seconds(kShakeDelay);
    Node& pig = *self->mTPig;
    AudioManager::Instance().PlaySound("qox_sound_gold_collect");
    // Swings between 10 and -10 degrees and ends upright, 0.7 seconds in all. The last step drops
    // the handle of the finished tween.
    self->shake_ = Sequence{}
                       .Append(RotateTo(pig, 10, 0.05f))
                       .Append(RotateTo(pig, -10, 0.1f))
                       .Append(RotateTo(pig, 10, 0.1f))
                       .Append(RotateTo(pig, -10, 0.1f))
                       .Append(RotateTo(pig, 10, 0.1f))
                       .Append(RotateTo(pig, -10, 0.1f))
                       .Append(RotateTo(pig, 10, 0.1f))
                       .Append(RotateTo(pig, 0, 0.05f))
                       .Call([self] { self->shake_ = {}; })
                       .Run(self);
  }(this));
}

}  // namespace pf
