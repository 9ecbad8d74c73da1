/*
 * Carries out the pet skills on the board once a figure has fired them. A Launch or Start call
 * stores the target, then a per-frame update or a chain of timed tasks deals the hits, shows the
 * pictures and destroys the node. Most effects go through PetBoardHold, which marks the board as
 * busy, can lock its input, and stops handing out the board once the level generation has changed.
 * What a hold opens it also closes, at the latest when it is destroyed.
 */
#include "pets/actors/pet_skill_effects.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "pets/actors/pet_prefabs.hpp"
#include "pets/actors/pet_skeleton.hpp"
#include "pets/pet_level_hooks.hpp"
#include "pets/pet_manager.hpp"

namespace pf {
namespace {
// Shared by every hold: raised in the constructor and lowered in OnDestroy.
int gLiveHolds = 0;
constexpr float kCell = PetManager::kCell;

// Truncated toward zero, as the hitters read their cell.
int CellOf(float v) { return int(v / kCell); }

Vec2 CellCentre(int column, int row) {
  const BoardTarget t = PetManager::CellToWorld(column, row, 1);
  return {t.x, t.y};
}

void Hit(GamePlay& board, GridPos cell, int damage, bool tortoise = false) {
  board.DamageCell(cell, damage, tortoise);
}
}  // namespace

// ---- holding the board ----

PetBoardHold::PetBoardHold() : generation_(pet_level::Generation()) { ++gLiveHolds; }

int PetBoardHold::LiveCount() { return gLiveHolds; }

// Compares the generation noted at construction with the present one. An effect that outlives its
// level gets null here and cannot touch the next level's board, so callers test the result each
// time, above all after a wait.
GamePlay* PetBoardHold::Board() const {
  return generation_ == pet_level::Generation() ? GamePlay::Instance() : nullptr;
}

void PetBoardHold::BeginEffect() {
  if (GamePlay* board = Board()) {
    board->BeginEffect();
    // Counted just when the board was really told, so that each later EndEffect matches one
    // BeginEffect.
    ++effects_;
  }
}

void PetBoardHold::EndEffect() {
  if (effects_ == 0) return;
  // The count drops even when the board is gone, which lets the loops in OnDestroy finish.
  --effects_;
  if (GamePlay* board = Board()) board->EndEffect();
}

void PetBoardHold::BeginLock() {
  if (GamePlay* board = Board()) {
    board->BeginInputLock();
    ++locks_;
  }
}

void PetBoardHold::EndLock() {
  if (locks_ == 0) return;
  --locks_;
  if (GamePlay* board = Board()) board->EndInputLock();
}

// Closes whatever is still open, so an effect destroyed halfway cannot leave the board busy or
// locked. Subclasses that override this have to call it.
void PetBoardHold::OnDestroy() {
  while (effects_ > 0) EndEffect();
  while (locks_ > 0) EndLock();
  --gLiveHolds;
}

// ---- line sweeps (cat, panda) ----

void LineSweepEffect::Launch(std::function<void()> arrived) {
  arrived_ = std::move(arrived);
  launched_ = true;
  BeginEffect();
}

void LineSweepEffect::Update(const FrameClock& clock) {
  if (!launched_ || !active_) return;
  GamePlay* board = Board();
  // The cap limits how far a long frame can carry the sweep, since just the cell reached at the
  // end of a step is hit. The first frame gets at most half of it.
  float step = std::clamp(speed_ * float(clock.Delta()), 0.f, kMaxStep);
  if (firstFrame_) step = std::min(step, kMaxStep / 2);
  firstFrame_ = false;
  Node& n = GetNode();
  const Vec2 p{n.LocalPosition().x + direction_.x * step, n.LocalPosition().y + direction_.y * step};
  n.SetLocalPosition(p);
  const int column = CellOf(p.x), row = CellOf(p.y);
  // Downward sweeps end below the bottom row, the others beyond the last column, and a missing
  // board ends either at once, so the board is valid further down. As CellOf truncates toward
  // zero, with minY 0 a height of -0.4 cells still reads as row 0; the sweep ends at a full cell
  // below.
  const bool past = board ? (direction_.y < 0 ? row < board->mBorder().minY : column > board->mBorder().maxX) : true;
  if (past) {
    active_ = false;
    if (arrived_) arrived_();
    EndEffect();
    n.Destroy(1);
    return;
  }
  const GridPos cell{column, row};
  // Several frames can fall in the same cell; this keeps it to one hit.
  if (cell == last_) return;
  last_ = cell;
  hits_.push_back(cell);
  Hit(*board, cell, 1);
}

void CatSkillEffect::OnEnable() {
  Node* cat = GetNode().FindChild("cat");
  auto* anim = cat ? cat->GetComponent<SkeletonAnimation>() : nullptr;
  if (!anim) return;
  if (!wornFashion) wornFashion = PetManager::Instance().GetWornFashionOfPet(PetType::cat);
  // The bundle references land in held_ and stay there until OnDisable releases them.
  pet_skeleton::Apply(*anim, wornFashion, held_);
  Tasks().Start(this, PlayIdleAnimation());
}

void CatSkillEffect::OnDisable() {
  Tasks().StopOwner(this);
  pet_skeleton::Release(held_);
}

Task CatSkillEffect::PlayIdleAnimation() {
  co_await NextFrame();
  if (Node* cat = GetNode().FindChild("cat"))
    if (auto* anim = cat->GetComponent<SkeletonAnimation>()) {
      anim->ClearTracks();
      anim->AddAnimation(0, "atk_end", true, 0);
    }
}

// ---- dog ----

void PetDogExplosionEffect::Launch(int column, int row) {
  mColumn = column;
  mRow = row;
  mGroup = GetNode().FindChild("group");
  if (mGroup) {
    mGroup->SetActive(true);
    mGroup->SetLocalScale(2.5f);
    ScaleTo(*mGroup, 0.4f, 0.25f, Ease::OutSine).Run();
  }
  // The aim mark shrinks for 0.25 s and then rests until the blast at 0.5 s, the wait that the
  // dog's attack sequence counts on.
  Tasks().Start(this, ToExplode(0.5f));
}

Task PetDogExplosionEffect::ToExplode(float delay) {
  co_await Seconds(delay);
  if (mGroup) mGroup->SetActive(false);
  if (GamePlay* board = GamePlay::Instance()) Hit(*board, {mColumn, mRow}, kDamage);
  GetNode().Destroy(2);
  if (Node* effect = GetNode().FindChild("effect")) effect->SetActive(true);
}

// ---- flamingo ----

void FlamingoSkillEffect::Launch(int column, int row, Vec2 end) {
  mColumn = column;
  mRow = row;
  // The flight is a quadratic curve whose middle point lies halfway across and kArc above the
  // higher end. From {0, 0} to {100, 200} that point is {50, -kArc}; halfway through, with weights
  // 0.25, 0.5 and 0.25, the note is at {50, 50 - kArc / 2}.
  const Vec2 s = GetNode().Rect() ? GetNode().Rect()->AnchoredPosition() : Vec2{};
  // Canvas y grows downward: "above" is the smaller y.
  mPoints = {s, Vec2{(s.x + end.x) / 2, std::min(s.y, end.y) - kArc}, end};
  mDuration = kFlight;
  if (Node* image = GetNode().FindChild("Image"))
    if (auto* img = image->GetComponent<Image>()) img->SetColor({1, 1, 1, 1});
  mElapsed = 0;
  flying_ = true;
}

void FlamingoSkillEffect::Update(const FrameClock& clock) {
  if (!flying_) return;
  RectTransform* r = GetNode().Rect();
  // Capped at the duration, so u reaches exactly 1 and a long last frame cannot overshoot.
  mElapsed = std::min(mDuration, mElapsed + float(clock.Delta()));
  const float u = mElapsed / mDuration;
  const Vec2 p{(1 - u) * (1 - u) * mPoints[0].x + 2 * u * (1 - u) * mPoints[1].x + u * u * mPoints[2].x,
               (1 - u) * (1 - u) * mPoints[0].y + 2 * u * (1 - u) * mPoints[1].y + u * u * mPoints[2].y};
  if (r) r->SetAnchoredPosition(p);
  if (mElapsed < mDuration) return;
  flying_ = false;
  if (r) r->SetAnchoredPosition(mPoints[2]);
  if (Node* image = GetNode().FindChild("Image")) image->SetActive(false);
  Tasks().Start(this, ToExplode(0));
}

Task FlamingoSkillEffect::ToExplode(float delay) {
  co_await Seconds(delay);
  BeginEffect();
  GamePlay* board = Board();
  if (Node* content = pet_links::BoardContent()) {
    Node* blast = pet_prefabs::FlamingoDestroyEffect(content);
    blast->SetLocalPosition(CellCentre(mColumn, mRow));
    blast->SetLocalScale(3);
    blast->Destroy(2);
  }
  if (Node* effect = GetNode().FindChild("effect")) effect->SetActive(true);
  // Hits a block of five by five, 25 cells around the target, without clipping it to the border
  // here.
  if (board)
    for (int c = mColumn - 2; c <= mColumn + 2; ++c)
      for (int r = mRow - 2; r <= mRow + 2; ++r) Hit(*board, {c, r}, 1);
  co_await Seconds(0.5);
  EndEffect();
  co_await Seconds(2);
  GetNode().Destroy();
}

// ---- tortoise ----

std::vector<GridPos> TortoiseSkillEffect::StrikeCells(GridPos c, int minX, int maxX, int minY, int maxY) {
  // The centre comes first, then four diagonal arms from the inside out. An arm stops at the first
  // cell outside, as further steps only lead further away: with centre {1, 1} and minimums of 0,
  // the arm {-1, -1} adds {0, 0} and ends at {-1, -1}.
  std::vector<GridPos> cells{c};
  const int dirs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& d : dirs)
    for (int k = 1; k <= kMaxReach; ++k) {
      const GridPos p{c.x + d[0] * k, c.y + d[1] * k};
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) break;
      cells.push_back(p);
    }
  return cells;
}

void TortoiseSkillEffect::Launch(int column, int row) {
  centerColumn = column;
  centerRow = row;
  groupChild = GetNode().FindChild("group");
  if (groupChild) groupChild->SetActive(false);
  Tasks().Start(this, ToExplode(0));
}

Task TortoiseSkillEffect::ToExplode(float delay) {
  co_await Seconds(delay);
  BeginEffect();
  if (groupChild) groupChild->SetActive(false);
  if (Node* effect = GetNode().FindChild("effect")) effect->SetActive(true);
  AudioManager::Instance().PlaySound("sound_pet_tortoise_attack");
  if (GamePlay* board = Board()) {
    const BoardBounds& b = board->mBorder();
    for (GridPos p : StrikeCells({centerColumn, centerRow}, b.minX, b.maxX, b.minY, b.maxY)) Hit(*board, p, 1, true);
  }
  co_await Seconds(1);
  EndEffect();
  co_await Seconds(2);
  GetNode().Destroy();
}

// ---- little panda ----

void PetLittlePandaHelper::Launch(int row) {
  laserRow = row;
  Tasks().Start(this, ToExplode());
}

Task PetLittlePandaHelper::ToExplode() {
  co_await Seconds(0.2);
  // The board is held from the moment of the hits until 0.5 s later; the node lives 2 s more for
  // its picture.
  BeginEffect();
  if (GamePlay* board = Board()) {
    const BoardBounds& b = board->mBorder();
    for (int c = b.minX; c <= b.maxX; ++c)
      for (int r = laserRow - 1; r <= laserRow + 1; ++r) Hit(*board, {c, r}, 1);
  }
  co_await Seconds(0.5);
  EndEffect();
  co_await Seconds(2);
  GetNode().Destroy();
}

// ---- woodpecker ----

std::vector<ElementData*> WoodpeckerSkillEffect::PickRandom(std::vector<ElementData*>& list) {
  std::vector<ElementData*> out;
  const std::size_t n = list.size();
  // Draws without repeats, since each pick is erased from the caller's list. A list shorter than
  // kPicks is used up whole, and an empty one gives no picks.
  while (!list.empty() && out.size() < std::size_t(kPicks) && out.size() < n) {
    const int at = AppRandomBelow(int(list.size()));
    out.push_back(list[std::size_t(at)]);
    list.erase(list.begin() + at);
  }
  return out;
}

std::vector<int> WoodpeckerSkillEffect::FiringOrder(GamePlay& board, const std::vector<int>& rockets) {
  struct EffectRecord {
    int index, column, row;
  };
  std::vector<EffectRecord> records;
  for (int i : rockets)
    if (const ElementData* e = board.ElementAt(i)) records.push_back({i, e->gridX, e->gridY});
  // Higher rows fire first, and within a row the lower column does. Rockets at {3, 5}, {1, 5} and
  // {0, 7} go off as {0, 7}, {1, 5}, {3, 5}. Indices with no element left were dropped above.
  std::stable_sort(records.begin(), records.end(), [](const EffectRecord& a, const EffectRecord& b) {
    return a.row != b.row ? a.row > b.row : a.column < b.column;
  });
  std::vector<int> out;
  for (const auto& r : records) out.push_back(r.index);
  return out;
}

// Opens both holds, then starts a chain in which each step launches the next: choose cubes, mark
// them, turn them into rockets, fire. With no board or no cubes the chain still runs to its end,
// where the lock is lifted and the node destroyed.
void WoodpeckerSkillEffect::Start() {
  BeginEffect();
  BeginLock();
  Tasks().Start(this, ShowGroup(0));
}

Task WoodpeckerSkillEffect::ShowGroup(float delay) {
  co_await Seconds(delay);
  GamePlay* board = Board();
  std::vector<ElementData*> cubes;
  if (board) cubes = board->FindElementsOfKind(EItemType::cube, true, false, true);
  pickedCubes = PickRandom(cubes);
  peckTargets.clear();
  // Cells and centres are copied now, so the later steps do not depend on the element pointers
  // after their waits.
  for (const ElementData* e : pickedCubes)
    peckTargets.push_back({e->gridX * kCell + kCell / 2, e->gridY * kCell + kCell / 2, -1, e->gridX, e->gridY});
  CreateEffect();
}

void WoodpeckerSkillEffect::CreateEffect() {
  if (Node* content = pet_links::BoardContent())
    for (const EffectTarget& t : peckTargets) {
      Node* mark = pet_prefabs::WoodpeckerEffect(content);
      mark->SetLocalPosition({t.x, t.y});
      mark->SetZ(t.z);
      peckMarks.push_back(mark);
    }
  Tasks().Start(this, ToExplode());
}

Task WoodpeckerSkillEffect::ToExplode() {
  co_await Seconds(1);
  for (Node* mark : peckMarks) mark->Destroy();
  peckMarks.clear();
  if (GamePlay* board = Board())
    for (const EffectTarget& t : peckTargets) {
      const int index = board->HitCell({t.column, t.row}, EItemType::rocket, EColorType::none, false, true);
      // A cell that yields no rocket returns -1 and is left out of the firing list.
      if (index != -1) rocketIndices.push_back(index);
    }
  co_await Seconds(0.3);
  // The effect ends here, but the input lock stays until the last rocket has been triggered.
  EndEffect();
  co_await Seconds(0.7);
  FireRockets();
}

void WoodpeckerSkillEffect::FireRockets() {
  if (GamePlay* board = Board()) rocketIndices = FiringOrder(*board, rocketIndices);
  else rocketIndices.clear();
  Tasks().Start(this, TryToTriggerProp(kInterval));
}

Task WoodpeckerSkillEffect::TryToTriggerProp(float interval) {
  while (true) {
    GamePlay* board = Board();
    // The first rocket goes without a wait and one more follows per interval. A false result or a
    // lost board ends the loop, so the lock is lifted one interval after the last trigger.
    if (!board || !board->TriggerFirstProp(rocketIndices)) break;
    co_await Seconds(interval);
  }
  EndLock();
  GetNode().Destroy();
}

void WoodpeckerSkillEffect::OnDestroy() {
  // The marks are children of the board content, not of this node, so they would stay behind if
  // the effect were destroyed before ToExplode removed them.
  for (Node* mark : peckMarks) mark->Destroy();
  peckMarks.clear();
  PetBoardHold::OnDestroy();
}

}  // namespace pf
