/*
 * Releases turning light rays at a steady pace and reuses them. A ray hides its own node when its
 * tween ends, and that inactive state is all that marks it as free for Emit.
 */
#include "level_ui/box_light_emitter.hpp"

#include "engine/clock.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"

namespace pf {

void BoxLightEffect::OnEnable() {
  Node& self = GetNode();
  // Below 361 gives 0 to 360, so the angle runs from -180 to 180 inclusive.
  if (mImageLight) mImageLight->SetRotation(float(AppRandomBelow(361) - 180));
  self.SetLocalScale(0.f);
  Sequence{}
      .Append(ScaleTo(self, 1.f, kGrow, Ease::OutSine))
      .Append(ScaleTo(self, 0.f, kGrow, Ease::OutSine))
      .Call([&self] { self.SetActive(false); })
      .Run(&self);
}

void BoxLightEffect::Update(const FrameClock& clock) {
  Node& self = GetNode();
  self.SetRotation(self.Rotation() + kTurnPerSecond * float(clock.Delta()));
}

void BoxLightEmitter::Setup(Node* content, std::string raySprite) {
  mContent = content;
  sprite_ = std::move(raySprite);
}

void BoxLightEmitter::OnEnable() { loop_ = Tasks().Start(this, CreateEffect()); }

void BoxLightEmitter::OnDisable() {
  loop_.Stop();
  // Rays may sit under mContent rather than this node, so they are destroyed here by hand.
  for (Node* ray : rays) ray->Destroy();
  rays.clear();
}

Task BoxLightEmitter::CreateEffect() {
  for (;;) {
    Emit();
    co_await Seconds(kEvery);
  }
}

// A ray lives about a second and one is due every 0.2 s, so the pool settles at around five or
// six.
void BoxLightEmitter::Emit() {
  for (auto it = rays.rbegin(); it != rays.rend(); ++it) {
    if ((*it)->ActiveSelf()) continue;
    (*it)->SetAsFirstSibling();  // behind what the box shows
    (*it)->SetActive(true);
    return;
  }
  Node* parent = mContent ? mContent : &GetNode();
  Node* ray = ui::MakeNode(parent, "Ray", {0.5f, 0.5f}, {kRaySize, kRaySize});
  Image* light = ui::MakeImage(ray, "ImageLight", sprite_, {0.5f, 0.5f}, {kRaySize, kRaySize});
  light->SetRaycastTarget(false);
  ray->SetAsFirstSibling();
  // Kept inactive until mImageLight is set: OnEnable reads it, and would otherwise skip the random
  // angle.
  ray->SetActive(false);
  auto* effect = ray->AddComponent<BoxLightEffect>();
  effect->mImageLight = &light->GetNode();
  ray->SetActive(true);
  rays.push_back(ray);
}

}  // namespace pf
