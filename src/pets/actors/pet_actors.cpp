/*
 * Runs the attack, ready and entrance sequences of the eight pet figures and hands each skill over
 * to the board. An attack is a coroutine that opens with BeginSkill, switches clips and effect
 * nodes between timed waits, calls the pet's own firing step at a set moment and then releases the
 * skill. Firing mostly means choosing a target, placing a node and attaching an effect component
 * that runs on apart from the figure; the pig instead sets shuffle flags in the board's status.
 * When the board or a target is missing, the firing step returns quietly and the sequence still
 * runs on to its release.
 */
#include "pets/actors/pet_actors.hpp"

#include "board/core/game_play.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/pet_links.hpp"
#include "pets/actors/pet_prefabs.hpp"
#include "pets/actors/pet_skill_effects.hpp"
#include "pets/pet_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

PetCat* PetCat::Instance = nullptr;
PetDog* PetDog::Instance = nullptr;
PetPanda* PetPanda::Instance = nullptr;
PetFlamingo* PetFlamingo::Instance = nullptr;
PetTortoise* PetTortoise::Instance = nullptr;
PetPig* PetPig::Instance = nullptr;
PetWoodpecker* PetWoodpecker::Instance = nullptr;
PetLittlePanda* PetLittlePanda::Instance = nullptr;

// Gives the figure now registered for a type. The result is null both for a type with no case here
// and for a pet whose figure does not exist, so callers have to test it.
PetActor* PetActor::Of(PetType type) {
  switch (type) {
    case PetType::dog: return PetDog::Instance;
    case PetType::cat: return PetCat::Instance;
    case PetType::panda: return PetPanda::Instance;
    case PetType::flamingo: return PetFlamingo::Instance;
    case PetType::tortoise: return PetTortoise::Instance;
    case PetType::pig: return PetPig::Instance;
    case PetType::woodpecker: return PetWoodpecker::Instance;
    case PetType::little_panda: return PetLittlePanda::Instance;
    default: return nullptr;
  }
}

namespace {
Node* Content() { return pet_links::BoardContent(); }

Vec2 At(const BoardTarget& t) { return {t.x, t.y}; }

// Idle picks, tap, nervous and ready timings of each pet.
PetActorTiming MakeTiming(float cycleA, float cycleB, float click, float nervousLoop, float nervousEnd, float readyLoop) {
  PetActorTiming t;
  t.idleCycleA = cycleA;
  t.idleCycleB = cycleB;
  t.clickTime = click;
  t.nervousLoopDelay = nervousLoop;
  t.nervousEndTime = nervousEnd;
  t.readyLoopDelay = readyLoop;
  return t;
}

PetActorTiming PigTiming() {
  PetActorTiming t = MakeTiming(2.667f, 2.567f, 2.667f, 0.167f, 0.167f, 0.5f);
  t.victory = "idle2";
  return t;
}

PetActorTiming WoodpeckerTiming() {
  PetActorTiming t = MakeTiming(2.667f, 2.833f, 1.2f, 0.167f, 0.167f, 0.833f);
  t.victory = "idle3";
  return t;
}

// This skeleton names its clips differently, so clip names are replaced as well as delays; its
// attack sequence likewise asks for attack_* clips where the other pets use atk_* ones.
PetActorTiming LittlePandaTiming() {
  PetActorTiming t = MakeTiming(2, 5, 1, 0.333f, 0, 1.5f);
  t.idleA = "idle_1";
  t.idleB = "idle_2";
  t.click = "click_1";
  t.nervousEnd = "";
  t.readyStart = "attack_start";
  t.readyLoop = "attack_idle";
  t.victory = "click_1";
  return t;
}
}  // namespace

// ---- cat ----

PetCat::PetCat() : PetActor(PetType::cat, MakeTiming(2.667f, 2.667f, 2.667f, 0.533f, 0.867f, 0.333f)) {}

bool PetCat::StartsWithEntrance() const { return ProgressManager::Instance().CurrentLevel() == 0; }

void PetCat::MoveTo(Vec2 p, float seconds) {
  if (RectTransform* r = GetNode().Rect()) AnchoredMoveTo(*r, p, seconds).Run();
}

// Jumps 200 to the left of home, slides in over 0.1 s and goes idle at 0.5 s, so mHome has to hold
// the slot position before this runs.
Task PetCat::Entrance() {
  if (RectTransform* r = GetNode().Rect()) r->SetAnchoredPosition({mHome.x - kSlideLeft, mHome.y});
  MoveTo(mHome, 0.1f);
  Play("atk_end2", false);
  co_await Seconds(0.5);
  ToIdle(0);
}

void PetCat::ShowAttackEffect() {
  Node* parent = GetNode().Parent();
  if (!parent) return;
  // The picture is a sibling of the cat, not a child, so it stays at the slot while the cat slides
  // away.
  Image* copy = pet_prefabs::HudPicture(parent, "Effect_Attack", "art/pets/fx/cat_attack.svg", {180, 180});
  copy->GetNode().Rect()->SetAnchoredPosition(mHome);
  copy->GetNode().Destroy(1);
}

// The cat leaves at 0 s, fires at 0.6 s, slides back at 3.6 s and ends the skill at 4.1 s. The
// booster slots and grass hidden here are shown again by OnSkillReleased, not by this sequence.
Task PetCat::PlayAttackProcess() {
  BeginSkill();
  pet_links::SetBoosterSlotsVisible(false);
  pet_links::SetGrassVisible(false);
  Show(mEffect_Ready, false);
  Play("atk_end1", false);
  ShowAttackEffect();
  PlaySound("sound_pet_cat_attack");
  MoveTo({mHome.x - kSlideLeft, mHome.y}, 0.1f);
  co_await Seconds(0.6);
  FireSkill();
  co_await Seconds(3);
  MoveTo(mHome, 0.1f);
  Play("atk_end2", false);
  co_await Seconds(0.5);
  ToIdle(0);
  EndSkill();
}

void PetCat::OnSkillReleased() {
  pet_links::SetBoosterSlotsVisible(true);
  pet_links::SetGrassVisible(true);
}

void PetCat::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  Node* content = Content();
  if (!board || !content) return;
  const auto target = ChooseSkillTarget(*board);
  if (!target) return;
  // The sweeps start three rows above the top row. For a target in column 4 and maxY 8 they begin
  // at row 11 in columns 4, 3 and 5; the middle one carries the cat figure, the other two are bare
  // nodes that just deal hits.
  const int row = board->mBorder().maxY + 3;
  for (int dx : {0, -1, 1}) {
    Node* n = dx == 0 ? pet_prefabs::CatBullet(content) : content->AddChild("CatHitter");
    const BoardTarget start = PetManager::CellToWorld(target->gridX + dx, row, 1);
    n->SetLocalPosition({start.x, start.y});
    n->AddComponent<CatSkillEffect>()->Launch();
  }
}

// ---- dog ----

PetDog::PetDog() : PetActor(PetType::dog, MakeTiming(2.667f, 2.667f, 1.833f, 0.233f, 0.267f, 0.667f)) {}

Task PetDog::ShowReadyEffect() {
  // Same 0.667 as the ready loop delay given to the constructor; change them together.
  co_await Seconds(0.667);
  Show(mEffect_Ready, true);
  Show(mEffect_Tip, true);
  // The third skin holds its head elsewhere.
  if (mEffect_Ready && mEffect_Ready->Rect()) {
    const bool third = wornFashion && wornFashion->mId == 2;
    mEffect_Ready->Rect()->SetAnchoredPosition(third ? Vec2{22, 5} : Vec2{0, 0});
  }
}

void PetDog::PlayShotAnimation(const char* name) {
  Show(mEffect_Ready, false);
  Show(mEffect_Attack, true);
  Play(name, false);
  PlaySound("sound_pet_dog_attack");
}

Task PetDog::PlayAttackProcess() {
  BeginSkill();
  Show(mEffect_Tip, false);
  // Each pass chooses a fresh target. Its bullet explodes after 0.5 s, as the shot clip and sound
  // start, and the next target is chosen 0.5 s after that, once the blast has done its damage.
  // Three shots launch at 0, 1 and 2 s and the skill ends at 3.333 s; with zero shots the loop is
  // skipped and the skill ends at once.
  const int shots = PetManager::Instance().DogAtkTimes();
  for (int i = 0; i < shots; ++i) {
    FireSkill();
    co_await Seconds(0.5);
    if (i < shots - 1) {
      PlayShotAnimation("atk_loop2");
      co_await Seconds(0.5);
      Show(mEffect_Attack, false);
      Show(mEffect_Ready, true);
    } else {
      PlayShotAnimation("atk_end");
      co_await Seconds(0.833);
      Show(mEffect_Attack, false);
    }
  }
  ToIdle(0);
  EndSkill();
}

void PetDog::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  Node* content = Content();
  if (!board || !content) return;
  const auto target = ChooseSkillTarget(*board);
  if (!target) return;
  Node* n = pet_prefabs::DogBullet(content);
  n->SetLocalPosition(At(*target));
  n->AddComponent<PetDogExplosionEffect>()->Launch(target->gridX, target->gridY);
}

// ---- panda ----

PetPanda::PetPanda() : PetActor(PetType::panda, MakeTiming(2.667f, 2.833f, 1.667f, 0.167f, 0.167f, 1.0f)) {}

Task PetPanda::ShowReadyEffect() {
  co_await Seconds(0.7);
  Show(mEffect_Ready, true);
  co_await Seconds(0.6);
  Show(mEffect_Fire, true);
}

// Fires at 0.9 s and goes idle at 1.233 s. The release has two steps: ReleaseFlag comes with the
// return to idle, while Undim waits another 0.7 s.
Task PetPanda::PlayAttackProcess() {
  BeginSkill();
  Show(mEffect_Fire, false);
  Show(mEffect_Ready, false);
  Play("atk_end", false);
  PlaySound("sound_pet_panda_attack");
  co_await Seconds(0.55);
  Show(mEffect_Attack, true);
  co_await Seconds(0.35);
  FireSkill();
  co_await Seconds(0.333);
  ToIdle(0);
  ReleaseFlag();
  co_await Seconds(0.7);
  Undim();
}

void PetPanda::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  Node* content = Content();
  if (!board || !content) return;
  const auto target = ChooseSkillTarget(*board);
  if (!target) return;
  // With minX 0 the sweeps begin at column -3, in the target's row and the rows on either side of
  // it.
  const int column = board->mBorder().minX - 3;
  for (int dy : {0, 1, -1}) {
    Node* n = dy == 0 ? pet_prefabs::PandaBullet(content) : content->AddChild("PandaHitter");
    const BoardTarget start = PetManager::CellToWorld(column, target->gridY + dy, 1);
    n->SetLocalPosition({start.x, start.y});
    n->AddComponent<PandaSkillEffect>()->Launch();
  }
}

// ---- flamingo ----

PetFlamingo::PetFlamingo() : PetActor(PetType::flamingo, MakeTiming(1.333f, 2.667f, 1.333f, 0.167f, 0.167f, 0.5f)) {}

Task PetFlamingo::ShowReadyEffect() {
  co_await Seconds(0.5);
  Show(mEffect_Ready, true);
}

Task PetFlamingo::PlayAttackProcess() {
  BeginSkill();
  Show(mEffect_Ready, false);
  Play("atk_end", false);
  co_await Seconds(0.4);
  Show(mEffect_Attack, true);
  FireSkill();
  co_await Seconds(0.767);
  ToIdle(0);
  EndSkill();
}

namespace {
// A node's centre in the HUD's canvas points.
std::optional<Vec2> HudPointOf(const Node* node, Node* hud) {
  if (!node || !node->Rect() || !hud) return std::nullopt;
  const RectF r = node->Rect()->ScreenBounds();
  auto* canvas = hud->GetComponent<Canvas>();
  // Dividing by the canvas scale turns screen units into canvas points: a left edge of 100 and a
  // width of 50 at scale 2 give x = 62.5. A missing canvas or a zero scale counts as 1.
  const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  return Vec2{(r.x + r.w / 2) / k, (r.y + r.h / 2) / k};
}
}  // namespace

void PetFlamingo::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  Node* hud = pet_links::HudRoot();
  if (!board || !hud) return;
  const auto target = ChooseSkillTarget(*board);
  if (!target) return;
  const auto start = HudPointOf(mNoteStart ? mNoteStart : &GetNode(), hud);
  const auto end = PetLinksOf().boardToHud ? PetLinksOf().boardToHud(At(PetManager::CellToWorld(target->gridX, target->gridY, 1)))
                                           : std::nullopt;
  Node* note = pet_prefabs::MusicSign(hud);
  // The position has to be set before Launch, which reads it as the start of the flight curve.
  // With no converted end point the note ends where it starts.
  note->Rect()->SetAnchoredPosition(start.value_or(Vec2{}));
  note->AddComponent<FlamingoSkillEffect>()->Launch(target->gridX, target->gridY, end.value_or(start.value_or(Vec2{})));
}

// ---- tortoise ----

PetTortoise::PetTortoise() : PetActor(PetType::tortoise, MakeTiming(2.667f, 2.667f, 2, 0.833f, 0.2f, 0.233f)) {}

Task PetTortoise::ShowReadyEffect() {
  co_await Seconds(0.1);
  Show(mEffect_BaDao, true);
  co_await Seconds(0.1);
  Show(mEffect_Ready, true);
}

// The strike is launched at 0.4 s, mEffect_ShouDao appears at 0.9 s and the skill ends at 1.333 s.
Task PetTortoise::PlayAttackProcess() {
  BeginSkill();
  Play("atk_end", false);
  Show(mEffect_BaDao, false);
  Show(mEffect_Ready, false);
  co_await Seconds(0.1);
  Show(mEffect_Attack, true);
  co_await Seconds(0.3);
  FireSkill();
  co_await Seconds(0.5);
  Show(mEffect_ShouDao, true);
  co_await Seconds(0.433);
  ToIdle(0);
  EndSkill();
}

void PetTortoise::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  if (!board) return;
  const auto target = ChooseSkillTarget(*board);
  // Every strike arms three refunds, replacing what the last one left.
  chargesLeft = kCharges;
  // The charges are armed before the target and content are checked, so a strike that finds
  // nothing to hit still leaves three.
  Node* content = Content();
  if (!target || !content) return;
  Node* n = pet_prefabs::TortoiseBullet(content);
  n->SetLocalPosition(At(PetManager::CellToWorld(target->gridX, target->gridY, 1)));
  n->AddComponent<TortoiseSkillEffect>()->Launch(target->gridX, target->gridY);
}

// ---- pig ----

PetPig::PetPig() : PetActor(PetType::pig, PigTiming()) {}

void PetPig::OnClicked() { Tasks().Start(this, DelayShowClickEffect()); }

Task PetPig::DelayShowClickEffect() {
  co_await Seconds(0.1);
  Show(mEffect_Click, true);
}

void PetPig::OnNervous() { Show(mEffect_Dizzy, true); }

// The windmill starts at 0.3 s, the shuffle is requested at 0.4 s, the windmill is hidden at 1.1 s
// and the pig is idle at 1.5 s. ToAttack has released the flag by then, which leaves Undim for the
// end.
Task PetPig::PlayAttackProcess() {
  BeginSkill();
  Play("atk_end", false);
  PlaySound("sound_pet_pig_attack");
  PlaySound("sound_pet_pig_windmill");
  Show(mEffect_Ready, false);
  co_await Seconds(0.3);
  StartWindmill();
  co_await Seconds(0.1);
  ToAttack();
  co_await Seconds(0.7);
  Show(mEffect_Attack, false);
  co_await Seconds(0.4);
  ToIdle(0);
  Undim();
}

void PetPig::StartWindmill() {
  Show(mEffect_Attack, true);
  Node* mill = mEffect_Attack ? mEffect_Attack->FindChild("effect_pig_fengche") : nullptr;
  if (!mill || !mill->Rect()) return;
  // A drift still running from an earlier attack would fight the position reset below, so it is
  // stopped first.
  Tweens().KillOwner(mill);
  // The windmill drifts a little up and to the right (canvas y grows downward).
  mill->Rect()->SetAnchoredPosition({-20, -30});
  AnchoredMoveTo(*mill->Rect(), {8, -51}, 0.3f).SetDelay(0.2f).Run();
}

void PetPig::ToAttack() {
  // The board shuffles in its forced mode at its next check, whatever moves it has.
  if (GamePlay* board = GamePlay::Instance()) {
    GameStatus& s = board->Status();
    s.lastShuffleMove = -1;
    s.forcedShuffle = true;
  }
  ReleaseFlag();
}

// ---- woodpecker ----

PetWoodpecker::PetWoodpecker() : PetActor(PetType::woodpecker, WoodpeckerTiming()) {}

Task PetWoodpecker::ShowReadyEffect() {
  co_await NextFrame();
  Show(mEffect_Ready, true);
}

// The effect starts first and works on its own. The figure ends its skill at 1.5 s, while the
// pecking effect needs at least 2 s before its first rocket goes off.
Task PetWoodpecker::PlayAttackProcess() {
  BeginSkill();
  FireSkill();
  PlaySound("sound_pet_woodpecker_attack");
  co_await Seconds(0.5);
  Show(mEffect_Ready, false);
  Play("atk_end", false);
  co_await Seconds(1);
  ToIdle(0);
  EndSkill();
}

void PetWoodpecker::FireSkill() {
  if (Node* content = Content()) content->AddChild("WoodpeckerSkill")->AddComponent<WoodpeckerSkillEffect>();
}

// ---- little panda ----

PetLittlePanda::PetLittlePanda() : PetActor(PetType::little_panda, LittlePandaTiming()) {}

Task PetLittlePanda::ShowReadyEffect() {
  // The gate runs as a second task, opening casts at 1.5 s while the effect appears at 0.7 s. The
  // lambda takes self as a parameter because a coroutine keeps its parameters in its frame,
  // whereas a capture would die with the temporary lambda.
  Tasks().Start(this, [](PetLittlePanda* self) -> Task {
    co_await Seconds(kReadyGate);
    self->mAttackIsReady = true;
  }(this));
  co_await Seconds(0.7);
  Show(mEffect_Ready, true);
}

void PetLittlePanda::CastSkill() {
  PetActor::CastSkill();
  // Closes the gate again, so CanCast stays false until another ShowReadyEffect has waited it out.
  mAttackIsReady = false;
}

Task PetLittlePanda::PlayAttackProcess() {
  BeginSkill();
  Show(mEffect_Ready, false);
  Play("attack_idle", false);
  Queue("attack_shooting", false, 0.2f);
  Queue("attack_end", false, 1.033f);
  PlaySound("sound_laser_attack");
  Show(mEffect_Attack, true);
  co_await Seconds(0.1);
  FireSkill();
  co_await Seconds(1.9);
  ToIdle(0);
  EndSkill();
}

void PetLittlePanda::FireSkill() {
  GamePlay* board = GamePlay::Instance();
  Node* content = Content();
  if (!board || !content) return;
  const auto target = ChooseSkillTarget(*board);
  if (!target) return;
  const BoardBounds& b = board->mBorder();
  // The strip is centred on the border: minX 0 and maxX 8 give column 4. The helper receives just
  // the row, since it reads the columns from the board itself.
  const int column = (b.minX + b.maxX) / 2;
  Node* n = pet_prefabs::LittlePandaBullet(content, float(b.Width()) * PetManager::kCell);
  n->SetLocalPosition(At(PetManager::CellToWorld(column, target->gridY, 1)));
  n->AddComponent<PetLittlePandaHelper>()->Launch(target->gridY);
}

}  // namespace pf
