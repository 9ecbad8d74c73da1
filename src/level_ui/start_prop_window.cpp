/*
 * Plays the opening of a level: it locks the board's input, places the chosen start boosters on
 * cubes, adds pet power and extra moves, and lets the streak box throw its boosters onto the
 * board. OnEnable starts Sequence, which runs these steps in a fixed order; PayAndPick comes first
 * because it fills the lists the later steps use up. The last step leads to Finish, directly or
 * with the last figure's arrival. Finish runs the sequence again when new prizes wait, or else
 * unlocks the board and closes the window. The board is reached through the static sHost.
 */
#include "level_ui/push_lv_item_trail.hpp"
#include "level_ui/start_prop_window.hpp"

#include <algorithm>
#include <cmath>

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "board/effects/continue_prop_placer.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/return_reward_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/reward_item.hpp"

namespace pf {

StartPropWindow* StartPropWindow::sInstance = nullptr;
const StartPropHost* StartPropWindow::sHost = nullptr;

namespace {

constexpr float kRise = 150;              // canvas pixels the "+N" label rises
constexpr float kBoxFigureSize = 110;
constexpr Vec2 kBoxOffset{0, 134.75f};    // below the anchor (canvas y runs down)
constexpr float kBackdropAlpha = 0.8f;
// Only the difference of these two counts below: 1.8 - 1.5 = 0.3 s, the time the box takes to
// shrink away.
constexpr double kBoxOpenSeconds = 1.5;
constexpr double kBoxGoneSeconds = 1.8;
constexpr double kFiguresOutDelay = 0.95;
constexpr double kFlightsDelay = 0.6;
constexpr int kBoxFigures = 3;

// Booster kind on the board of a start booster; none for kinds the sequence does not place.
EItemType BoardKind(int kind) {
  switch (ItemKind(kind)) {
    case ItemKind::prop_RandomPosRocket: return EItemType::rocket;
    case ItemKind::prop_RandomPosBomb: return EItemType::bomb;
    case ItemKind::prop_RandomPosBall: return EItemType::colorBall;
    default: return EItemType::none;
  }
}

const char* FigureSprite(EItemType kind) {
  switch (kind) {
    case EItemType::rocket: return "art/boosters/rocket_v.svg";
    case EItemType::colorBall: return "art/boosters/color_ball.svg";
    default: return "art/boosters/bomb.svg";
  }
}

constexpr const char* kPetPowerUseToken = "1_enter_level_useenergy_lv";
constexpr int kPetPowerStartCharge = 3;

// The default stands for the colour ball, as BoardKind lets only three kinds through.
const char* UseToken(EItemType kind) {
  switch (kind) {
    case EItemType::rocket: return "1_enter_level_userocket_lv";
    case EItemType::bomb: return "1_enter_level_usebomb_lv";
    default: return "1_enter_level_usedisco_lv";
  }
}

// Slots of the streak box's figures around the anchor, by how many come out.
std::vector<Vec2> FigureSlots(int n) {
  // Offsets from the anchor; a negative y lies above it, since y grows downwards.
  if (n <= 1) return {{0, -190}};
  if (n == 2) return {{-80, -190}, {80, -190}};
  return {{-160, -190}, {0, -220}, {160, -190}};
}

constexpr float kTrailRise = 100;  // canvas units above the start (y grows downwards)

// A root-space point in the local space of `node` (the engine's own conversion, undone after).
Vec2 ToLocalSpace(Node& node, Vec2 world) {
  // Puts the node on the point, reads its local position there and puts it back. Nothing is
  // awaited in between, so the detour stays within one step.
  const Vec2 keep = node.LocalPosition();
  node.SetWorldPosition(world);
  const Vec2 local = node.LocalPosition();
  node.SetLocalPosition(keep);
  return local;
}

}  // namespace

// ---- the "+N" label ----

Task AddMoves_3::Launch(Vec2 targetScreen, int count) {
  // Runs for 1.5 s: 0.5 s rising and fading in, 0.5 s at rest, 0.5 s flying to the target. The
  // rise starts from where the label stands, so the caller places and activates it first.
  if (!node) co_return;
  if (mTextNum) mTextNum->SetText("+" + std::to_string(count));
  auto* group = node->GetComponent<CanvasGroup>();
  if (group) group->SetAlpha(0);
  node->SetLocalScale(1.f);
  AudioManager::Instance().PlaySound("qox_sound_StarMove");
  const Vec2 p = node->LocalPosition();
  ScaleTo(*node, 1.1f, 0.5f, Ease::OutBack).Run();
  if (group) FadeTo(*group, 1, 0.5f).Run();
  // Only the move is awaited; scale and fade run beside it for the same 0.5 s.
  co_await WaitTween(LocalMoveTo(*node, {p.x, p.y - kRise}, 0.5f, Ease::OutBack).Run());
  co_await Seconds(0.5);
  ScaleTo(*node, 1.f, 0.5f, Ease::InBack).Run();
  co_await WaitTween(MoveTo(*node, targetScreen, 0.5f, Ease::InBack).Run());
  node->SetActive(false);
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
}

// ---- the window ----

void StartPropWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({0, 0, 0, 0});
  bgImage->SetRaycastTarget(false);  // the board stays visible; the board is held by its lock
  Node* start = ui::MakeNode(&window, "StartPos", {0.5f, 0.62f}, {10, 10});
  Image* box = ui::MakeImage(&window, "StreakBox", "art/level_ui/start_box_gift01.svg", {0.5f, 0.62f}, {240, 220});
  box->SetRaycastTarget(false);
  box->GetNode().Rect()->SetAnchoredPosition(kBoxOffset);
  box->GetNode().SetActive(false);
  for (int i = 0; i < kBoxFigures; ++i) {
    Image* f = ui::MakeImage(&window, "BoxItem" + std::to_string(i), "art/boosters/bomb.svg", {0.5f, 0.62f},
                             {kBoxFigureSize, kBoxFigureSize});
    f->SetRaycastTarget(false);
    f->GetNode().AddComponent<PushLvItemTrail>();
    f->GetNode().SetActive(false);
  }
  Node* moves = ui::MakeNode(&window, "Move_3", {0.5f, 0.62f}, {200, 100});
  moves->AddComponent<CanvasGroup>();
  Text* label = ui::MakeText(moves, "TextNum", "+3", 72);
  label->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 4);
  label->SetRaycastTarget(false);
  moves->SetActive(false);
  (void)start;  // found again by name in Awake
  // Added last, so that the children Awake looks up by name are already there.
  window.AddComponent<StartPropWindow>();
}

StartPropWindow::StartPropWindow() { sInstance = this; }

StartPropWindow::~StartPropWindow() {
  // A newer window may have taken the place by now, and its pointer must not be cleared by the old
  // one.
  if (sInstance == this) sInstance = nullptr;
}

void StartPropWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mStartPos = w.FindChild("StartPos");
  mBox = w.FindChild("StreakBox");
  for (int i = 0; i < kBoxFigures; ++i)
    if (Node* f = w.FindChild("BoxItem" + std::to_string(i))) {
      mPushLvBoxItems.push_back(f);
      // mRoot is the trail's arrival callback. It places the booster and counts the landing, and
      // without it the sequence would not reach its end after a launch.
      if (auto* trail = f->GetComponent<PushLvItemTrail>())
        trail->mRoot = [this](GridPos cell, EItemType kind, EColorType colour) { OnStreakItemArrived(cell, kind, colour); };
    }
  mMove_3Node = w.FindChild("Move_3");
  mMove_3.node = mMove_3Node;
  if (mMove_3Node)
    if (Node* t = mMove_3Node->FindChild("TextNum")) mMove_3.mTextNum = t->GetComponent<Text>();
}

void StartPropWindow::Start() { mAc_ESC = [](Node*) {}; }

void StartPropWindow::OnEnable() {
  WindowBase::OnEnable();
  // Set before the sequence starts, because Finish does nothing while it is false.
  running_ = true;
  again_ = false;
  Tasks().Start(this, Sequence());
}

// Resets the visuals for the next opening and gives the input back if the window goes while the
// sequence still holds the lock.
void StartPropWindow::OnDisable() {
  // The owner's tasks stop with it.
  ArrivedCount = LaunchedCount = 0;
  if (mBox) mBox->SetActive(false);
  for (Node* f : mPushLvBoxItems) f->SetActive(false);
  if (mMove_3Node) mMove_3Node->SetActive(false);
  if (mBG) mBG->SetColor({0, 0, 0, 0});
  // locked_ pairs each EndInputLock with one BeginInputLock: after a normal end Finish has cleared
  // it, and the board is not unlocked a second time here.
  if (locked_ && sHost && sHost->board) sHost->board->EndInputLock();
  locked_ = false;
  running_ = false;
}

int StartPropWindow::BoxFiguresShown() const {
  return int(std::count_if(mPushLvBoxItems.begin(), mPushLvBoxItems.end(), [](Node* n) { return n->ActiveSelf(); }));
}

// Passes on the cells already picked in this run along with the count. Callers allow for fewer
// cubes than asked for; without a board, or with a count of 0, the list is empty.
std::vector<GridPos> StartPropWindow::PickCubes(int count) {
  if (!sHost || !sHost->board || count <= 0) return {};
  return damage::PickSpreadCubes(*sHost->board, count, ChosenCells_);
}

// Uses the colour of a rolled drop and, when that is no cube colour, the colour of the element on
// the cell, so it has to be asked before the cell is hit. It needs a host with a board.
EColorType StartPropWindow::RolledColour(GridPos cell) {
  GamePlay& board = *sHost->board;
  const EColorType rolled = board.RollDrop().colour;
  if (IsCubeColour(rolled)) return rolled;
  const ElementData* e = board.ElementOnCell(cell);
  return e ? e->colour : EColorType::none;
}

Task StartPropWindow::Sequence() {
  co_await Seconds(kStartDelay);
  // Tested after the wait; without a board the sequence ends here with nothing paid or placed.
  if (!sHost || !sHost->board) {
    Finish();
    co_return;
  }
  // Finish can start the sequence again with the lock still held, and a second BeginInputLock
  // would have no EndInputLock to match it.
  if (!locked_) {
    sHost->board->BeginInputLock();
    locked_ = true;
  }
  PayAndPick();
  co_await PlaceProp();
  co_await TryToAddPetPower();
  co_await TryToAddMove_3();
  co_await TryToOpenPushLvBox();
}

// Sorts the chosen boosters into pet power, streak box and direct ones, picks cubes for the direct
// ones and charges only for those that got a cube. The kinds and cubes it leaves in StartKinds and
// ChosenCubes belong together by index.
void StartPropWindow::PayAndPick() {
  GameStatus& s = sHost->board->Status();
  StartKinds.clear();
  BoxKinds.clear();
  ChosenCells_.clear();
  ChosenCubes.clear();
  HasPetPower = false;
  struct Chosen {
    EItemType kind;
    int itemKind;
    bool paid;
    bool freeTime;
  };
  auto& player = PlayerDataManager::Instance();
  // A local copy takes the changes and is written back once at the end, and only when something
  // was spent.
  PlayerInventory inv = player.Inventory();
  std::vector<Chosen> direct;
  // Indexed by the distance of a kind from prop_RandomPosRocket, so the order here must follow the
  // enum: rocket, bomb, ball.
  std::vector<int> left = {inv.randomPosRocket, inv.randomPosBomb, inv.randomPosBall};
  bool spent = false;
  for (const SelectedBooster& b : s.chosenBoosters) {
    if (ItemKind(b.kind) == ItemKind::pet_power) {
      // Pet power fills the pet's bar once the boosters are placed.
      if (!b.isFree) {
        const std::string& token = Platform().Analytics().TokenFor(kPetPowerUseToken);
        if (!token.empty()) Platform().Native().TrackMilestone(token);
        inv.SetPetPower(std::max(0, inv.petPower - 1));
        spent = true;
      }
      // Set for free and paid pet power alike; only the paid one lowers the stock.
      HasPetPower = true;
      continue;
    }
    const EItemType kind = BoardKind(b.kind);
    if (kind == EItemType::none) continue;  // not a start booster
    // Boosters from the streak box take nothing from stock and wait in BoxKinds for the last step.
    if (b.fromStreakBox) {
      BoxKinds.push_back(kind);
      continue;
    }
    const bool freeTime = !b.isFree && IsBoosterFreeNow(ItemKind(b.kind));
    if (!b.isFree && !freeTime) {
      // Chosen while its free time ran, which ended before the start: with none in stock it
      // is not placed for nothing.
      int& n = left[size_t(b.kind - int(ItemKind::prop_RandomPosRocket))];
      // With 1 rocket in stock and two paid ones chosen, the first lowers the count to 0 and the
      // second is left out.
      if (n < 1) continue;
      --n;
    }
    // A booster in its free time still counts as paid here, so its use is tracked below although
    // the stock stays the same.
    direct.push_back({kind, b.kind, !b.isFree, freeTime});
  }
  // Emptied once read, so that anything Finish finds in the list arrived later and is not paid for
  // twice.
  s.chosenBoosters.clear();
  for (const Chosen& c : direct) StartKinds.push_back(c.kind);
  ChosenCubes = PickCubes(int(StartKinds.size()));
  // A second record of the cells, because PlaceProp empties ChosenCubes while the box step still
  // has to know which cells were picked.
  ChosenCells_ = ChosenCubes;
  // Only the boosters that found a cube are taken from stock; the rest stay with the player.
  for (size_t i = 0; i < direct.size() && i < ChosenCubes.size(); ++i) {
    const Chosen& c = direct[i];
    if (!c.paid) continue;
    const std::string& token = Platform().Analytics().TokenFor(UseToken(c.kind));
    if (!token.empty()) Platform().Native().TrackMilestone(token);
    // A booster whose free time runs is not taken from stock.
    if (c.freeTime) continue;
    spent = true;
    switch (ItemKind(c.itemKind)) {
      case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(std::max(0, inv.randomPosRocket - 1)); break;
      case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(std::max(0, inv.randomPosBomb - 1)); break;
      default: inv.SetRandomPosBall(std::max(0, inv.randomPosBall - 1)); break;
    }
  }
  if (spent) player.SetInventory(inv);
  // Drops the kinds that found no cube, so both lists are equally long for PlaceProp: 3 boosters
  // with 2 cubes leave 2 of each.
  StartKinds.resize(ChosenCubes.size());
}

Task StartPropWindow::PlaceProp() {
  // The host is tested again on each turn, since a wait lies between two boosters.
  while (!ChosenCubes.empty() && sHost && sHost->board) {
    const GridPos cell = ChosenCubes.front();
    const EItemType kind = StartKinds.front();
    sHost->board->Damage().HitCell(cell, kind, RolledColour(cell), true, false);
    AudioManager::Instance().PlaySound("qox_sound_create");
    // Cube and kind leave their lists together, which keeps the two fronts a matching pair.
    ChosenCubes.erase(ChosenCubes.begin());
    StartKinds.erase(StartKinds.begin());
    co_await Seconds(kPlaceInterval);
  }
}

Task StartPropWindow::TryToAddPetPower() {
  if (!HasPetPower) co_return;
  pet_links::AddPower(kPetPowerStartCharge);
  pet_links::ShowPowerArrival();
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
  co_await Seconds(0.5);
}

Task StartPropWindow::TryToAddMove_3() {
  GameStatus& s = sHost->board->Status();
  if (s.startExtraMoves < 1) co_return;
  const int n = s.startExtraMoves;
  std::optional<Vec2> target = sHost->movesScreenPoint ? sHost->movesScreenPoint() : std::nullopt;
  // The flight is only for show: with no target, label or start position the moves are still added
  // below.
  if (mMove_3Node && mStartPos && target) {
    mMove_3Node->SetActive(true);
    mMove_3Node->SetWorldPosition(mStartPos->WorldPosition());
    co_await mMove_3.Launch(*target, n);
  }
  // ApplyStartMoves
  s.movesAllowed += s.startExtraMoves;
  // Worked out anew from allowed and used moves: 25 allowed, 0 used and 3 extra give 28 left.
  s.movesLeft = s.movesAllowed - s.movesUsed;
  // Back to 0, or Finish would take the moves for a new prize and run the sequence again without
  // end.
  s.startExtraMoves = 0;
  if (sHost->movesAdded) sHost->movesAdded();
  co_await Seconds(0.5);
}

Task StartPropWindow::TryToOpenPushLvBox() {
  const int n = int(BoxKinds.size());
  ChosenCubes = PickCubes(n);
  // Reached with no box boosters as well as with no cube left for them; either way no figure will
  // fly, so the sequence ends here.
  if (ChosenCubes.empty()) {
    Finish();
    co_return;
  }
  ChosenCells_.insert(ChosenCells_.end(), ChosenCubes.begin(), ChosenCubes.end());
  // The smallest of boosters, figure nodes and cubes: 3 boosters with 2 cubes send out 2 figures.
  const int figures = std::min<int>({n, kBoxFigures, int(ChosenCubes.size())});
  if (mBox) {
    // The box picture follows the number of boosters, up to the third: 1 gives gift01, 5 gives
    // gift03.
    const std::string skin = "gift0" + std::to_string(std::min(n, 3));
    mBox->GetComponent<Image>()->SetSprite("art/level_ui/start_box_" + skin + ".svg");
    mBox->SetActive(true);
    mBox->SetLocalScale(0.2f);
    ScaleTo(*mBox, 1.f, 0.3f, Ease::OutBack).Run();
  }
  if (mBG) {
    mBG->SetColor({0, 0, 0, 0});
    FadeTo(*mBG, kBackdropAlpha, 0.3f).Run();
  }
  co_await Seconds(kFiguresOutDelay);
  // Laid out for n, not for the figures shown. As figures is at most n and at most 3, there is a
  // slot for each of them.
  const std::vector<Vec2> slots = FigureSlots(n);
  const Vec2 anchor = mStartPos ? mStartPos->LocalPosition() : Vec2{};
  for (int k = 0; k < figures; ++k) {
    Node* f = mPushLvBoxItems[size_t(k)];
    f->GetComponent<Image>()->SetSprite(FigureSprite(BoxKinds[size_t(k)]));
    f->SetActive(true);
    f->SetLocalPosition(anchor);
    f->SetLocalScale(0.2f);
    LocalMoveTo(*f, {anchor.x + slots[size_t(k)].x, anchor.y + slots[size_t(k)].y}, 0.2f, Ease::OutSine).Run();
    ScaleTo(*f, 1.f, 0.2f, Ease::OutBack).Run();
    AudioManager::Instance().PlaySound("qox_sound_button_clicked");
    // Shorter than the 0.2 s of a figure's move, so the figures come out overlapping.
    co_await Seconds(0.1);
  }
  co_await Seconds(kFlightsDelay);
  if (mBox) ScaleTo(*mBox, 0.f, float(kBoxGoneSeconds - kBoxOpenSeconds)).Run();
  // Both counts start at 0 for each box, since Finish waits until the arrivals reach the launches.
  ArrivedCount = LaunchedCount = 0;
  if (mBG) FadeTo(*mBG, 0, 0.3f).Run();
  for (int i = 0; i < kBoxFigures; ++i) {
    Node* f = mPushLvBoxItems[size_t(i)];
    if (i >= figures) {
      f->SetActive(false);
      continue;
    }
    const GridPos cell = ChosenCubes[size_t(i)];
    std::optional<Vec2> target = sHost && sHost->cellScreenPoint ? sHost->cellScreenPoint(cell) : std::nullopt;
    auto* trail = f->GetComponent<PushLvItemTrail>();
    if (!trail) continue;
    // The cell centre in the item's own space; the curve rises above the start a quarter of the way across.
    const Vec2 start = f->LocalPosition();
    // With no screen point for the cell the flight ends where it began; the arrival still places
    // the booster on its cell.
    const Vec2 end = target ? ToLocalSpace(*f, *target) : start;
    // From (0, 0) to (200, 400) the control point is (50, -100).
    const Vec2 control{start.x + (end.x - start.x) * 0.25f, start.y - kTrailRise};
    ++LaunchedCount;
    // The colour is settled at launch and comes back with the cell and kind through
    // OnStreakItemArrived.
    trail->Setup(cell, control, end, BoxKinds[size_t(i)], RolledColour(cell), TrailSeconds(i));
  }
  // With nothing in flight no arrival will call Finish, so it is called here.
  if (LaunchedCount == 0) Finish();
}

// The booster goes onto the board only when its figure lands. An arrival without a board is still
// counted, so the window can finish: with 3 launched, the third one ends the sequence.
void StartPropWindow::OnStreakItemArrived(GridPos cell, EItemType kind, EColorType colour) {
  if (sHost && sHost->board) {
    sHost->board->Damage().HitCell(cell, kind, colour, true, false);
    AudioManager::Instance().PlaySound("qox_sound_create");
  }
  if (++ArrivedCount >= LaunchedCount) Finish();
}

void StartPropWindow::Finish() {
  // Lets one end through for each opening; later calls find running_ false.
  if (!running_) return;
  if (sHost && sHost->board) {
    GameStatus& s = sHost->board->Status();
    // A prize paid while the sequence ran is played before the level goes on.
    if (!s.chosenBoosters.empty() || s.startExtraMoves > 0) {
      // running_ and the lock stay as they are, so the input remains held between the two rounds,
      // and OnFinished waits for the last one.
      Tasks().Start(this, Sequence());
      return;
    }
    if (locked_) sHost->board->EndInputLock();
    locked_ = false;
    // The level's start time is taken now, after the opening, not when the window appeared.
    if (sHost->playTime) s.startTime = float(sHost->playTime());
  }
  running_ = false;
  // Taken out and cleared before the call, so it runs once and may itself set a new OnFinished.
  auto finished = OnFinished;
  OnFinished = nullptr;
  Tasks().Start(this, DelayToClose());
  if (finished) finished();
}

Task StartPropWindow::DelayToClose() {
  co_await Seconds(0.1);
  // Opened again in the meantime (a late prize): that sequence closes it.
  if (!running_) PanelHelper::Instance().HideWindow(kType);
}

// The prize must already be in the status, as chosen boosters or extra moves, because the sequence
// reads it from there. Nothing opens once the level is decided.
void StartPropWindow::PlayLatePrize() {
  if (!sHost || !sHost->board || sHost->board->Result() != GamePlay::Outcome::playing) return;
  if (sInstance && sInstance->running_) return;  // the running sequence picks it up before it ends
  PanelHelper::Instance().OpenWindow(kType);
}

}  // namespace pf
