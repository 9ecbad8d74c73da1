/*
 * Builds the node trees that the skills use, as sprites on the board or pictures on the HUD
 * canvas. The effect components look up children by name, such as "group", "effect", "cat" and
 * "Image", so those names are a contract with them. Children called "effect" start inactive and
 * are switched on by the component at the moment of impact.
 */
#include "pets/actors/pet_prefabs.hpp"

#include "engine/fx/skeleton_animation.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf::pet_prefabs {
namespace {
constexpr const char* kArt = "art/pets/fx/";
// Art("dog_aim") gives "art/pets/fx/dog_aim.svg".
std::string Art(const char* name) { return std::string(kArt) + name + ".svg"; }
}  // namespace

Node* BoardSprite(Node* parent, const std::string& name, const std::string& picture, Vec2 size, int order) {
  Node* n = parent->AddChild(name);
  auto* s = n->AddComponent<SpriteRenderer>();
  s->SetSprite(picture);
  s->SetSize(size);
  s->SetSortingOrder(order);
  return n;
}

Image* HudPicture(Node* parent, const std::string& name, const std::string& picture, Vec2 size) {
  Image* image = ui::MakeImage(parent, name, picture, {0.5f, 0.5f}, size);
  // The pictures are decoration over the HUD, so they must not catch taps meant for what lies
  // below.
  image->SetRaycastTarget(false);
  return image;
}

Node* CatBullet(Node* parent) {
  Node* n = parent->AddChild("PetCatBullet");
  Node* cat = n->AddChild("cat");
  cat->SetLocalScale(0.3f);
  // Draws at 501, one step over the other board sprites at the default order of 500.
  cat->AddComponent<SkeletonAnimation>()->SetSortingOrder(kBoardOrder + 1);
  return n;
}

Node* DogBullet(Node* parent) {
  Node* n = parent->AddChild("PetDogBullet");
  BoardSprite(n, "group", Art("dog_aim"), {0.76f, 0.76f});
  // Stays hidden during the aim; PetDogExplosionEffect turns it on when the damage is dealt.
  BoardSprite(n, "effect", Art("dog_blast"), {1.6f, 1.6f})->SetActive(false);
  return n;
}

Node* PandaBullet(Node* parent) { return BoardSprite(parent, "PetPandaBullet", Art("panda_bamboo"), {0.9f, 0.9f}); }

Node* FlamingoDestroyEffect(Node* parent) {
  return BoardSprite(parent, "PetFlamingoDestroyEffect", Art("flamingo_blast"), {1.3f, 1.3f});
}

Node* TortoiseBullet(Node* parent) {
  Node* n = parent->AddChild("PetTortoiseBullet");
  BoardSprite(n, "group", Art("tortoise_mark"), {0.76f, 0.76f});
  BoardSprite(n, "effect", Art("tortoise_strike"), {3.2f, 3.2f})->SetActive(false);
  return n;
}

Node* LittlePandaBullet(Node* parent, float width) {
  // Three times 0.76 high, to match the three rows that PetLittlePandaHelper hits; the caller
  // gives the width of the board.
  return BoardSprite(parent, "PetLittlePandaBullet", Art("laser"), {width, 3 * 0.76f});
}

Node* WoodpeckerEffect(Node* parent) {
  return BoardSprite(parent, "PetWoodpeckerEffect", Art("peck_mark"), {0.7f, 0.7f}, kBoardOrder + 2);
}

Node* MusicSign(Node* hud) {
  // The root carries no picture of its own, so the note can be hidden while its burst, a second
  // child, is shown at the same point.
  Node* n = ui::MakeNode(hud, "MusicSign", {0, 0}, {64, 64});
  HudPicture(n, "Image", Art("note"), {64, 64});
  HudPicture(n, "effect", Art("note_burst"), {140, 140})->GetNode().SetActive(false);
  return n;
}

Node* PowerTrail(Node* hud) {
  Node* n = ui::MakeNode(hud, "PetPowerTrail", {0, 0}, {48, 48});
  HudPicture(n, "Effect_Trail", Art("power_orb"), {48, 48});
  return n;
}

}  // namespace pf::pet_prefabs
