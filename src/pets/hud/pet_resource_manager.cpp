/*
 * Turns a pet type into a callable that builds that pet's figure. GetPetTemplate only chooses; the
 * building happens when the returned template is run, through the shared Build step. Build makes
 * the node, skeleton, the ready and attack effects and the actor, then hands over to an optional
 * callback that adds what a single pet has on top. Effects go through one helper, so they share an
 * art folder and start hidden.
 */
#include "pets/hud/pet_resource_manager.hpp"

#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/actors/pet_prefabs.hpp"

namespace pf {
namespace {
constexpr float kFigureSize = 160;

// An effect object of the figure, hidden in the template.
Node* Effect(Node* figure, const char* name, const char* picture, float size, Vec2 at = {0, 0}) {
  // The picture is a bare file name: "ready_glow" loads "art/pets/fx/ready_glow.svg".
  Image* image = pet_prefabs::HudPicture(figure, name, std::string("art/pets/fx/") + picture + ".svg", {size, size});
  image->GetNode().Rect()->SetAnchoredPosition(at);
  image->GetNode().SetActive(false);
  return &image->GetNode();
}

// Actor must be a component type with mAnim, mEffect_Ready and mEffect_Attack. The extras callback
// may be empty.
template <class Actor>
Node* Build(Node& parent, const char* name, const std::function<void(Actor&, Node*)>& extras) {
  Node* figure = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {kFigureSize, kFigureSize});
  // Switched off before any component goes on, so the actor's fields are all filled by the time
  // the caller activates the figure.
  figure->SetActive(false);
  auto* anim = figure->AddComponent<SkeletonAnimation>();
  Node* ready = Effect(figure, "Effect_Ready", "ready_glow", 170, {0, -60});
  Node* attack = Effect(figure, "Effect_Attack", "attack_flash", 150, {0, -60});
  auto* actor = figure->AddComponent<Actor>();
  actor->mAnim = anim;
  actor->mEffect_Ready = ready;
  actor->mEffect_Attack = attack;
  // Runs last because the callback may use what was set above: the pig hangs a picture on
  // mEffect_Attack. A nullptr argument arrives as an empty function and is skipped.
  if (extras) extras(*actor, figure);
  return figure;
}
}  // namespace

// The lambdas capture nothing, so a template can be kept and run repeatedly, and each run builds a
// new figure.
PetResourceManager::Template PetResourceManager::GetPetTemplate(PetType type) {
  switch (type) {
    case PetType::dog:
      return [](Node& p) {
        return Build<PetDog>(p, "PetDog", [](PetDog& a, Node* f) {
          a.mEffect_Tip = Effect(f, "Effect_Tip", "dog_tip", 60, {50, -110});
          // mExtraEffects lists the effects a pet has beyond ready and attack, so an effect added
          // here belongs in it as well.
          a.mExtraEffects = {a.mEffect_Tip};
        });
      };
    case PetType::cat: return [](Node& p) { return Build<PetCat>(p, "PetCat", nullptr); };
    case PetType::panda:
      return [](Node& p) {
        return Build<PetPanda>(p, "PetPanda", [](PetPanda& a, Node* f) {
          a.mEffect_Fire = Effect(f, "Effect_Fire", "panda_fire", 120, {0, -40});
          a.mExtraEffects = {a.mEffect_Fire};
        });
      };
    case PetType::flamingo: return [](Node& p) { return Build<PetFlamingo>(p, "PetFlamingo", nullptr); };
    case PetType::tortoise:
      return [](Node& p) {
        return Build<PetTortoise>(p, "PetTortoise", [](PetTortoise& a, Node* f) {
          a.mEffect_BaDao = Effect(f, "Effect_BaDao", "blade_drawn", 110, {40, -60});
          a.mEffect_ShouDao = Effect(f, "Effect_ShouDao", "blade_sheathed", 110, {40, -40});
          a.mExtraEffects = {a.mEffect_BaDao, a.mEffect_ShouDao};
        });
      };
    case PetType::pig:
      return [](Node& p) {
        return Build<PetPig>(p, "PetPig", [](PetPig& a, Node* f) {
          a.mEffect_Click = Effect(f, "Effect_Click", "click_stars", 120, {0, -90});
          a.mEffect_Dizzy = Effect(f, "Effect_Dizzy", "dizzy", 100, {0, -120});
          // The windmill rides on the attack effect.
          Image* mill = pet_prefabs::HudPicture(a.mEffect_Attack, "effect_pig_fengche", "art/pets/fx/windmill.svg", {90, 90});
          // The offset is relative to the attack effect, not to the figure. The picture needs no
          // hiding of its own, as its parent starts inactive.
          mill->GetNode().Rect()->SetAnchoredPosition({-20, -30});
          a.mExtraEffects = {a.mEffect_Click, a.mEffect_Dizzy};
        });
      };
    case PetType::woodpecker: return [](Node& p) { return Build<PetWoodpecker>(p, "PetWoodpecker", nullptr); };
    case PetType::little_panda: return [](Node& p) { return Build<PetLittlePanda>(p, "PetLittlePanda", nullptr); };
    // This gives an empty function; calling one throws, so callers test it first, as
    // PetWidget::CreatePet does.
    default: return nullptr;
  }
}

}  // namespace pf
