/*
 * Plays a slot's delayed drop-in each time it is enabled, and on disabling stops it and leaves the
 * slot transparent at its resting place, ready for the next showing.
 */
#include "map/preview_prop_drop.hpp"

#include "engine/motion/ease.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

void LevelPreviewPropDrop::Awake() {
  mCanvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
  // The resting place is read once, before OnEnable shifts the slot above it.
  if (RectTransform* r = GetNode().Rect()) {
    startX = r->AnchoredPosition().x;
    restY = r->AnchoredPosition().y;
  }
}

void LevelPreviewPropDrop::OnEnable() {
  RectTransform* r = GetNode().Rect();
  if (!mCanvasGroup || !r) return;
  mCanvasGroup->SetAlpha(0);
  fade_ = FadeTo(*mCanvasGroup, 1, kFadeSeconds, Ease::OutSine).SetDelay(mDelayTime).Run();
  r->SetAnchoredPosition({startX, restY + kStartAbove});
  Sequence drop;
  drop.SetDelay(mDelayTime);
  // Resting at y 100, the slot starts at 50 and passes 123, 85 and 105 before settling at 100,
  // about 0.58 s after the delay.
  for (int i = 0; i < 4; ++i) drop.Append(AnchoredMoveTo(*r, {startX, restY + kBounce[i]}, kBounceSeconds[i], Ease::OutSine));
  drop_ = std::move(drop).Run(this);
}

void LevelPreviewPropDrop::OnDisable() {
  Tweens().Kill(fade_);
  Tweens().Kill(drop_);
  if (RectTransform* r = GetNode().Rect()) r->SetAnchoredPosition({startX, restY});
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
}

}  // namespace pf
