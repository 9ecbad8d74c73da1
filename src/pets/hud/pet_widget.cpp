/*
 * Runs the pet's place in the HUD and the orbs that carry earned power to it. A refresh removes
 * the old figure, waits a frame, then builds, places and activates the new one from the current
 * pet type's template. Taps go to PetManager, which casts or lets the actor react.
 * FlyPetPowerTrail starts an orb on the HUD root, Update moves it, and its landing adds one power;
 * live orbs are tracked in a static list so they can be removed together.
 */
#include "pets/hud/pet_widget.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/ui/click_listener.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/actors/pet_prefabs.hpp"
#include "pets/hud/pet_resource_manager.hpp"
#include "pets/pet_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {

PetWidget* PetWidget::Instance = nullptr;
// Holds a trail from its Awake to its OnDestroy, without owning it.
std::vector<PetPowerTrail*> PetPowerTrail::sLive;

namespace {
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kArrivalSound = "qox_sound_StarArrival";
constexpr int kFigureOrder = 7;

// Turns the y-up layout values into canvas ones: {0, -48.7} becomes {0, 48.7}.
Vec2 Flip(Vec2 p) { return {p.x, -p.y}; }
}  // namespace

Vec2 PetWidget::GetPetLocalPosition(PetType type) {
  switch (type) {
    case PetType::woodpecker: return {10, -48.7f};
    case PetType::little_panda: return {0, -54.13f};
    default: return {0, -48.7f};
  }
}

// These values are before the slot's own factor: CreatePet multiplies by kSlotScale, so the pig's
// 29 is applied as 26.1.
float PetWidget::GetPetScale(PetType type) {
  switch (type) {
    case PetType::flamingo: return 32.2f;
    case PetType::tortoise: return 30;
    case PetType::pig: return 29;
    case PetType::woodpecker: return 28.88f;
    case PetType::little_panda: return 13.5f;
    default: return 30;
  }
}

PetWidget::~PetWidget() {
  // A later widget may already have taken Instance over in its Awake; its pointer must survive the
  // end of this one.
  if (Instance == this) Instance = nullptr;
}

void PetWidget::Awake() {
  Instance = this;
  // Children already in the slot are used as they are; "pos" and "PetButton" are made only when
  // absent.
  mPos = GetNode().FindChild("pos");
  if (!mPos) {
    mPos = ui::MakeNode(&GetNode(), "pos", {0.5f, 0.5f}, {10, 10});
    mPos->Rect()->SetAnchoredPosition({0, -10});
  }
  Node* button = GetNode().FindChild("PetButton");
  if (!button) {
    button = ui::MakeNode(&GetNode(), "PetButton", {0.5f, 0.5f}, {140, 150});
    button->Rect()->SetAnchoredPosition({0, -5});
    // An unseen picture takes the taps on the pet.
    auto* hit = button->AddComponent<Image>();
    hit->SetColor({0, 0, 0, 0});
    hit->SetRaycastTarget(true);
  }
  ClickListener::Get(button)->onClick = [this](Node*) { OnPetClicked(); };
}

void PetWidget::OnDisable() {
  // Stops a refresh still waiting for its frame first, or it would put a figure into a slot that
  // has been disabled.
  Tasks().StopOwner(this);
  DestroyPet();
}

void PetWidget::RefreshPet() { Tasks().Start(this, ReCreatePetObj()); }

Task PetWidget::ReCreatePetObj() {
  DestroyPet();
  co_await NextFrame();
  CreatePet();
}

void PetWidget::DestroyPet() {
  // With no figure, either never made or handed over by TakePetObject, there is nothing to
  // destroy.
  if (!petObject) return;
  // Leaves the slot at once, so its actor is gone before the next figure starts.
  petObject->SetActive(false);
  petObject->Destroy();
  petObject = nullptr;
}

void PetWidget::CreatePet() {
  const PetType type = PetManager::Instance().CurPetType();
  auto make = PetResourceManager::GetPetTemplate(type);
  // Without a pet there is no template, and the slot stays empty with petObject null.
  if (!make) return;
  petObject = make(GetNode());
  if (!petObject) return;
  Vec2 at = Flip(GetPetLocalPosition(type));
  if (auto* cat = petObject->GetComponent<PetCat>()) {
    // mHome is the resting place and is stored before the shift below, so the cat knows where its
    // slide ends.
    cat->mHome = at;
    // On the very first level the cat slides in from the left.
    if (ProgressManager::Instance().CurrentLevel() == 0) at.x -= PetCat::kSlideLeft;
  }
  if (auto* flamingo = petObject->GetComponent<PetFlamingo>()) flamingo->mNoteStart = mPos;
  petObject->Rect()->SetAnchoredPosition(at);
  if (auto* anim = petObject->GetComponent<SkeletonAnimation>()) {
    anim->SetScale(GetPetScale(type) * kSlotScale);
    anim->SetSortingOrder(kFigureOrder);
  }
  // The tap area stays on top of the figure.
  if (Node* button = GetNode().FindChild("PetButton")) button->SetAsLastSibling();
  // Activated last, once position, scale, sorting order and the pet's own fields are set, since
  // the figure starts from them.
  petObject->SetActive(true);
}

void PetWidget::OnPetClicked() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The click sound has already played, so a tap is heard even while the HUD may not be used.
  if (!pet_links::CanUseHud()) return;
  if (GamePlay* board = GamePlay::Instance()) board->ClearCubeHints();
  PetManager& pets = PetManager::Instance();
  if (pets.IsPowerFull()) pets.CastPetSkill();
  else pets.NotifyPetActorTap();
}

// ---- power trail ----

void FlyPetPowerTrail(Vec2 board) {
  if (Platform().Native().GetRemoteInt("ENERGY_ENABLE") != 1) return;
  if (!IsPlayablePetType(int(PetManager::Instance().CurPetType()))) return;
  Node* hud = pet_links::HudRoot();
  const PetLinks& links = PetLinksOf();
  // The board and the HUD supply these conversions as links; without them, or if either yields no
  // point, no trail flies and its unit of power is not added.
  if (!hud || !links.boardToHud || !links.powerBarHudPoint) return;
  const auto start = links.boardToHud(board);
  const auto end = links.powerBarHudPoint();
  if (!start || !end) return;
  Node* trail = pet_prefabs::PowerTrail(hud);
  trail->Rect()->SetAnchoredPosition(*start);
  trail->AddComponent<PetPowerTrail>()->FlyTo(*end);
}

// Registers the trail for DestroyAll and InFlight; OnDestroy takes it out again.
void PetPowerTrail::Awake() { sLive.push_back(this); }

void PetPowerTrail::OnDestroy() { sLive.erase(std::remove(sLive.begin(), sLive.end(), this), sLive.end()); }

void PetPowerTrail::DestroyAll() {
  for (PetPowerTrail* t : sLive) {
    // With the flag cleared, Update returns at once, so a removed trail cannot land and add power.
    t->flying_ = false;
    t->GetNode().Destroy();
  }
}

// Starts from where the node stands now, so the caller must position it first, as FlyPetPowerTrail
// does.
void PetPowerTrail::FlyTo(Vec2 end) {
  const Vec2 s = GetNode().Rect() ? GetNode().Rect()->AnchoredPosition() : Vec2{};
  mPoints[0] = s;
  // The control point is the exact midpoint, which makes the curve a straight line at even speed.
  // From x 0 to 100 at u = 0.25: 2 * 0.25 * 0.75 * 50 + 0.0625 * 100 = 25.
  mPoints[1] = {(s.x + end.x) / 2, (s.y + end.y) / 2};
  mPoints[2] = end;
  mDuration = kFlight;
  mElapsed = 0;
  flying_ = true;
}

void PetPowerTrail::Update(const FrameClock& clock) {
  if (!flying_) return;
  // Capped at the duration so that u never passes 1: 0.98 plus a 0.05 frame gives 1, not 1.03.
  mElapsed = std::min(mDuration, mElapsed + float(clock.Delta()));
  const float u = mElapsed / mDuration;
  const Vec2 p{(1 - u) * (1 - u) * mPoints[0].x + 2 * u * (1 - u) * mPoints[1].x + u * u * mPoints[2].x,
               (1 - u) * (1 - u) * mPoints[0].y + 2 * u * (1 - u) * mPoints[1].y + u * u * mPoints[2].y};
  if (RectTransform* r = GetNode().Rect()) r->SetAnchoredPosition(p);
  if (mElapsed < mDuration) return;
  // Cleared before OnArrive so that the landing, and its unit of power, happens once.
  flying_ = false;
  if (RectTransform* r = GetNode().Rect()) r->SetAnchoredPosition(mPoints[2]);
  OnArrive();
}

void PetPowerTrail::OnArrive() {
  PetManager::Instance().PetPowerAdd(1);
  if (PetLinksOf().showPowerArrival) PetLinksOf().showPowerArrival();
  AudioManager::Instance().PlaySound(kArrivalSound);
  GetNode().Destroy();
}

}  // namespace pf
