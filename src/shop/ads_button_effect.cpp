/*
 * Animates an advert button with two endless tasks: a flip-book of pictures laid over it and a
 * periodic shake. Decorate builds the flip-book as a child node, then adds the widget, which
 * switches that child on or off by a remote flag and runs the shake itself. The loops have no exit
 * of their own and hold raw pointers to their components, so each OnDisable must stop the tasks
 * its component owns.
 */
#include "shop/ads_button_effect.hpp"

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

constexpr int kFrames = 4;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 12;

Task FlipBook(AdsButtonEffect* e) {
  for (std::size_t i = 0;; ++i) {
    // The size is read anew each round because Build adds the component before its pictures. With
    // an empty list the inner loop does not run, so i % n never divides by zero.
    const std::size_t n = e->mPicList.size();
    for (std::size_t k = 0; k < n; ++k) e->mPicList[k]->SetActive(k == i % n);
    co_await Seconds(AdsButtonEffect::kFrameSeconds);
  }
}

Task ShakeLoop(AdsButtonEffectWidget* w) {
  while (true) {
    // Waits first, so the button does not shake as soon as it appears.
    co_await Seconds(AdsButtonEffectWidget::kShakeEverySeconds);
    if (w->mAnim) ShakeRotation(*w->mAnim, kShakeDegrees, {kShakeSeconds, 10, 90, true}).Run();
  }
}

}  // namespace

AdsButtonEffect& AdsButtonEffect::Build(Node* button) {
  Node* fx = ui::MakeStretched(button, "AdsButtonEffect");
  auto* e = fx->AddComponent<AdsButtonEffect>();
  for (int i = 1; i <= kFrames; ++i) {
    Image* pic = ui::MakeImage(fx, "Pic_" + std::to_string(i), "art/app/shop/ads_shine_" + std::to_string(i) + ".svg",
                               {0.85f, 0.2f}, {56, 56});
    // Lets taps through to the button underneath.
    pic->SetRaycastTarget(false);
    e->mPicList.push_back(&pic->GetNode());
  }
  return *e;
}

// Started from picture 0 each time it shows (the pictures may be added after the component).
void AdsButtonEffect::OnEnable() { Tasks().Start(this, FlipBook(this)); }

void AdsButtonEffect::OnDisable() { Tasks().StopOwner(this); }

AdsButtonEffectWidget& AdsButtonEffectWidget::Decorate(Node& button) {
  // The effect first: the widget finds it when it is enabled, which is at once.
  AdsButtonEffect::Build(&button);
  return *button.AddComponent<AdsButtonEffectWidget>();
}

void AdsButtonEffectWidget::OnEnable() {
  if (!mEffectObj) mEffectObj = GetNode().FindChild("AdsButtonEffect");
  if (!mAnim) mAnim = &GetNode();
  // Read on each enable, so a changed flag takes effect the next time the button is shown. When it
  // is off, the flip-book node is hidden and no shake task starts.
  const bool on = Platform().Native().GetRemoteBool("Placement_New_Design");
  if (mEffectObj) mEffectObj->SetActive(on);
  if (on) Tasks().Start(this, ShakeLoop(this));
}

void AdsButtonEffectWidget::OnDisable() { Tasks().StopOwner(this); }

}  // namespace pf
