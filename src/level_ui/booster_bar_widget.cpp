/*
 * Runs the row of three in-level boosters, from the tap on a slot to the spent item. SelectBooster
 * starts or cancels an aim by writing aimedBooster in the board's status, and dims everything but
 * the chosen slot; UseBooster then lifts the dimming, blocks taps, takes the cost from the
 * inventory and reports the use. Tick drives the rest each frame: slot refresh, the block's timer
 * and the hammer's flight. The dimming depends on undimmed_, which holds the original colour of
 * each darkened graphic until it is restored.
 */
#include "level_ui/booster_bar_widget.hpp"

#include <algorithm>
#include <string>

#include "board/core/game_play.hpp"
#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/booster_slot.hpp"
#include "level_ui/buy_prop_window.hpp"
#include "level_ui/game_window.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// The bar built last. Code that may outlive a bar, such as the purchase callback, looks it up here
// instead of holding a pointer.
BoosterBarWidget* gInstance = nullptr;
Node* gBoardBackground = nullptr;

constexpr const char* kSlotNames[3] = {"PropHammer", "PropCrossRocket", "PropFerrisWheel"};
// Windows of the first-level guides that hold the board and its controls.
constexpr const char* kHoldingGuides[3] = {"TestBGuide_Cube", "TestBGuide_Prop", "TestBGuide_Combine"};
constexpr float kHammerSize = 150;

// Returns -1 for a booster that is not in the bar, none included; callers test for it before
// indexing by slot.
int SlotOf(AimedBooster b) {
  for (int i = 0; i < 3; ++i)
    if (AimedFor(BoosterBarWidget::kSlotKinds[i]) == b) return i;
  return -1;
}

// Fast at first, slow at the end: t = 0.5 gives 0.75, and 0 and 1 stay as they are.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// The milestone a spent in-level booster sends.
const char* UseMilestone(AimedBooster b) {
  switch (b) {
    case AimedBooster::hammer: return "2_hammer_item_use_act";
    case AimedBooster::crossRocket: return "2_cross_item_use_act";
    case AimedBooster::ferrisWheel: return "2_same_item_use_act";
    default: return nullptr;
  }
}

}  // namespace

BoosterBarWidget& BoosterBarWidget::Build(Node& parent) {
  auto* bar = parent.AddComponent<BoosterBarWidget>();
  for (int i = 0; i < 3; ++i) {
    PropElement* slot = PropElement::Make(parent, kSlotNames[i], *bar);
    // Centred on the parent: slots 0, 1 and 2 sit at -kSlotStep, 0 and +kSlotStep.
    slot->GetNode().Rect()->SetAnchoredPosition({kSlotStep * float(i - 1), 0});
    bar->slots_[size_t(i)] = slot;
  }
  gInstance = bar;
  return *bar;
}

BoosterBarWidget* BoosterBarWidget::Instance() { return gInstance; }

namespace {
// Forgets the background when its node goes, whichever scene goes first.
class BackgroundGuard final : public Component {
 protected:
  void OnDestroy() override {
    // A newer background may already be registered, and the going of an old one must not clear it.
    if (gBoardBackground == &GetNode()) gBoardBackground = nullptr;
  }
};
}  // namespace

Node* BoosterBarWidget::BoardBackground() { return gBoardBackground; }

void BoosterBarWidget::SetBoardBackground(Node* background) {
  gBoardBackground = background;
  if (background) background->GetOrAddComponent<BackgroundGuard>();
}

GamePlay* BoosterBarWidget::Board() const {
  // A board set directly wins over the one of the surrounding GameWindow.
  if (board_) return board_;
  auto* hud = GetNode().GetComponentInParent<GameWindow>();
  return hud ? hud->Board() : nullptr;
}

void BoosterBarWidget::Start() {
  // Build has normally set this already; Start only fills an empty place and does not displace
  // another bar.
  if (!gInstance) gInstance = this;
  BuildOverlays();
}

void BoosterBarWidget::OnDestroy() {
  // No undimming here: the scene may be taking the background down in the same pass.
  if (gInstance == this) gInstance = nullptr;
}

void BoosterBarWidget::Update(const FrameClock& clock) { Tick(float(clock.Delta())); }

Node* BoosterBarWidget::DimRoot() const {
  // The window the bar sits in; the topmost ancestor when it is in none.
  Node* n = &GetNode();
  if (auto* w = n->GetComponentInParent<WindowBase>()) return &w->GetNode();
  while (n->Parent() && n->Parent()->Parent()) n = n->Parent();
  // The loop stops at the node just under the root, or at the bar itself when it has no parent.
  return n;
}

void BoosterBarWidget::BuildOverlays() {
  // Makes repeated calls harmless: Start, ShowBlock and PlayHammerStrike all call this, so the
  // overlays exist whichever runs first.
  if (mBlock) return;
  Node* root = DimRoot();
  // Swallows every tap, the board's included, while shown.
  mBlock = ui::MakeStretched(root, "BoosterBlock");
  auto* block = mBlock->AddComponent<Image>();
  // Fully transparent: the image is there to catch taps, not to be seen.
  block->SetColor({0, 0, 0, 0});
  block->SetRaycastTarget(true);
  mBlock->SetActive(false);
  Image* hammer = ui::MakeImage(root, "HammerObj", "art/level_ui/booster_hammer.svg", {0.5f, 0.5f},
                                {kHammerSize, kHammerSize});
  hammer->SetRaycastTarget(false);
  mHammerObj = &hammer->GetNode();
  mHammerObj->SetActive(false);
}

bool BoosterBarWidget::CanUseControls() const {
  const GamePlay* board = Board();
  if (!board) return false;
  const GameStatus& s = board->Status();
  if (board->Result() != GamePlay::Outcome::playing || s.levelOver || s.levelEndPending || s.petSkillRunning)
    return false;
  // Waits until the board is at rest, with no effects, moving pieces, shuffle or input lock, so
  // that a booster is not aimed at cells about to change.
  if (s.effectCount > 0 || s.inputLock > 0 || s.movingCount > 0 || s.shuffleBusy || !board->IsBoardStable())
    return false;
  for (const char* guide : kHoldingGuides)
    if (PanelHelper::Instance().IsOpen(guide)) return false;
  return true;
}

int BoosterBarWidget::GetBoosterUseCost(AimedBooster booster) const {
  const int slot = SlotOf(booster);
  const GamePlay* board = Board();
  if (slot < 0 || !board) return 1;
  const int level = BoosterUnlock::GetUnlockLevel(kSlotKinds[slot], false);
  // Free only when the player's level and the board's level are both the unlock level and the
  // slot's guide window is open. Replaying that level later costs 1 as usual.
  const bool guided = ProgressManager::Instance().CurrentLevel() == level && board->Level().levelIndex == level &&
                      PanelHelper::Instance().IsOpen(kGuideWindows[slot]);
  return guided ? 0 : 1;
}

bool BoosterBarWidget::Blocked() const { return mBlock && mBlock->ActiveSelf(); }

void BoosterBarWidget::SelectBooster(ItemKind kind) {
  if (!CanUseControls()) return;
  GamePlay* board = Board();
  // Sent before the owned count is checked, so a guide moves on even when the tap leads to the
  // purchase window.
  SendGuideNext(kBoosterGuideWindows);
  const AimedBooster booster = AimedFor(kind);
  if (booster == AimedBooster::none) return;
  if (OwnedCount(kind) < 1) {
    // The bar may be gone when the purchase ends (the shop's close comes later).
    BuyPropWindow::BuyProp(kind, [](ItemKind bought) {
      if (BoosterBarWidget* bar = Instance()) bar->OnBoosterBought(bought);
    });
    return;
  }
  GameStatus& s = board->Status();
  // With nothing aimed, the tap starts an aim; on the booster already aimed, it cancels. A tap on
  // another booster during an aim changes nothing.
  if (s.aimedBooster == AimedBooster::none) {
    s.aimedBooster = booster;
    BeginBoosterAim(SlotOf(booster));
  } else if (s.aimedBooster == booster) {
    s.aimedBooster = AimedBooster::none;
    EndBoosterAim();
  }
}

void BoosterBarWidget::Dim(Node* root) {
  if (!root) return;
  std::vector<Graphic*> graphics;
  root->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) {
    const Color c = g->GetColor();
    // emplace does not replace an entry, so a graphic already recorded keeps its first, undarkened
    // colour.
    undimmed_.emplace(g, c);
    // Multiplies the colour and leaves alpha alone: with a factor of 0.5, a red of 0.8 becomes
    // 0.4.
    g->SetColor({c.r * UsingProp_Black.r, c.g * UsingProp_Black.g, c.b * UsingProp_Black.b, c.a});
  }
}

void BoosterBarWidget::Undim(Node* root) {
  if (!root) return;
  // Only graphics still there are looked up: one made during the aim keeps its own colour.
  std::vector<Graphic*> graphics;
  root->GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) {
    auto it = undimmed_.find(g);
    if (it == undimmed_.end()) continue;
    const Color was = it->second;
    // Alpha comes from the present colour, so a fade that ran during the aim is not undone.
    g->SetColor({was.r, was.g, was.b, g->GetColor().a});
    // Removing the entry lets a later Undim of a wider root pass over this graphic.
    undimmed_.erase(it);
  }
}

void BoosterBarWidget::BeginBoosterAim(int slot) {
  // A second pass would darken the graphics again, so an aim begun while the scene is already dim
  // only lights its slot.
  if (!dimmed_) {
    Dim(DimRoot());
    Dim(gBoardBackground);
    dimmed_ = true;
  }
  if (slot >= 0 && slots_[size_t(slot)]) Undim(&slots_[size_t(slot)]->GetNode());
  // The settings button cannot be used during an aim; EndBoosterAim makes it interactable again.
  if (Node* config = DimRoot()->FindDeep("ButtonConfig"))
    if (auto* b = config->GetComponent<Button>()) b->SetInteractable(false);
}

void BoosterBarWidget::DimAroundSlots() {
  // Tells RefreshSlots to leave this dimming in place, since no booster is aimed and it would
  // otherwise end it on the next Tick.
  dimmedAroundSlots_ = true;
  if (!dimmed_) {
    Dim(DimRoot());
    Dim(gBoardBackground);
    dimmed_ = true;
  }
  for (PropElement* slot : slots_)
    if (slot) Undim(&slot->GetNode());
}

void BoosterBarWidget::UndimAroundSlots() {
  // Cleared along with the dimming, so that RefreshSlots again ends a dimming that has no aim
  // behind it.
  dimmedAroundSlots_ = false;
  EndBoosterAim();
}

void BoosterBarWidget::EndBoosterAim() {
  if (dimmed_) {
    Undim(DimRoot());
    Undim(gBoardBackground);
    // Entries left over belong to graphics no longer found under either root. Kept, such a pointer
    // could later match a new graphic at the same address and give it a wrong colour.
    undimmed_.clear();
    dimmed_ = false;
  }
  if (Node* config = DimRoot()->FindDeep("ButtonConfig"))
    if (auto* b = config->GetComponent<Button>()) b->SetInteractable(true);
}

void BoosterBarWidget::ShowBlock(bool shown) {
  BuildOverlays();
  mBlock->SetActive(shown);
  // Moved to the end of its siblings so that it lies over them and gets the taps first.
  if (shown) mBlock->SetAsLastSibling();
  if (auto* image = mBlock->GetComponent<Image>()) image->SetColor({0, 0, 0, 0});
}

void BoosterBarWidget::UseBooster(int kind, GridPos /*cell*/, std::optional<Vec2> screen) {
  const AimedBooster booster = static_cast<AimedBooster>(kind);
  const int slot = SlotOf(booster);
  if (slot < 0) return;
  const int cost = GetBoosterUseCost(booster);
  // Lifts the dimming only; aimedBooster in the board's status is not changed here.
  EndBoosterAim();
  ShowBlock(true);
  if (booster == AimedBooster::hammer && screen) {
    // The strike lifts the block itself when the hammer is back. The other branch has no animation
    // to wait for and uses the timer.
    PlayHammerStrike(*screen);
  } else {
    blockLeft_ = kBlockAfterUse;
  }
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  switch (booster) {
    // Stops at 0: 3 hammers at cost 1 leave 2, and 0 stay 0. In the guided case cost is 0 and the
    // count does not change.
    case AimedBooster::hammer: inv.SetHammer(std::max(0, inv.hammer - cost)); break;
    case AimedBooster::crossRocket: inv.SetCrossRocket(std::max(0, inv.crossRocket - cost)); break;
    case AimedBooster::ferrisWheel: inv.SetFerrisWheel(std::max(0, inv.ferrisWheel - cost)); break;
    default: break;
  }
  // The changes above were made to a copy, so they count only once it is handed back.
  data.SetInventory(inv);
  if (const char* name = UseMilestone(booster)) {
    const std::string& token = Platform().Analytics().TokenFor(name);
    // An empty token means that no milestone is sent for this name.
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
}

void BoosterBarWidget::PlayHammerStrike(Vec2 targetScreen) {
  BuildOverlays();
  RectTransform* root = DimRoot()->Rect();
  PropElement* hammerSlot = slots_[0];
  if (!root || !hammerSlot) {
    // No flight will end the block in this case, so the timer has to, or taps would stay
    // swallowed.
    blockLeft_ = kBlockAfterUse;
    return;
  }
  const RectF from = hammerSlot->GetNode().Rect()->ScreenBounds();
  // The centre of the hammer's slot, brought from screen coordinates into the root's own, the same
  // space as the target.
  hammerStart_ = root->ScreenToLocal({from.x + from.w / 2, from.y + from.h / 2});
  hammerTarget_ = root->ScreenToLocal(targetScreen);
  auto* r = mHammerObj->Rect();
  // Local points are measured from the root's pivot; anchoring there lets them serve as anchored
  // positions unchanged.
  r->SetAnchor(root->Pivot());
  r->SetPivot({0.5f, 0.5f});
  r->SetAnchoredPosition(hammerStart_);
  mHammerObj->SetActive(true);
  // Has to come after UseBooster has shown the block, which also moves itself to the end; the
  // hammer then draws over it.
  mHammerObj->SetAsLastSibling();
  hammerPhase_ = HammerPhase::out;
  hammerTime_ = 0;
  hitIn_ = -1;
}

void BoosterBarWidget::Tick(float dt) {
  RefreshSlots();
  // A negative value means the timer is off; the same holds for hitIn_ below.
  if (blockLeft_ >= 0) {
    blockLeft_ -= dt;
    if (blockLeft_ <= 0) {
      blockLeft_ = -1;
      ShowBlock(false);
    }
  }
  if (hitIn_ >= 0) {
    hitIn_ -= dt;
    if (hitIn_ <= 0) {
      hitIn_ = -1;
      AudioManager::Instance().PlaySound(kHammerSound);
    }
  }
  if (hammerPhase_ == HammerPhase::none) return;
  hammerTime_ += dt;
  auto* r = mHammerObj->Rect();
  switch (hammerPhase_) {
    case HammerPhase::out: {
      const float t = std::min(1.f, hammerTime_ / kHammerFlight);
      r->SetAnchoredPosition(hammerStart_ + (hammerTarget_ - hammerStart_) * OutQuad(t));
      if (t >= 1) {
        hammerPhase_ = HammerPhase::hold;
        hammerTime_ = 0;
        // Counted down by the check above the switch, so it first runs on the next Tick.
        hitIn_ = kHammerHitDelay;
        mHammerObj->SetRotation(-30);  // the swing
      }
      break;
    }
    case HammerPhase::hold:
      // Raised at -30 degrees for the first 0.15 seconds of the hold, then swung to 15 until the
      // hold ends.
      mHammerObj->SetRotation(hammerTime_ < 0.15f ? -30.f : 15.f);
      if (hammerTime_ >= kHammerHold) {
        hammerPhase_ = HammerPhase::back;
        hammerTime_ = 0;
        mHammerObj->SetRotation(0);
      }
      break;
    case HammerPhase::back: {
      const float t = std::min(1.f, hammerTime_ / kHammerFlight);
      // The same flight with its ends exchanged, at the same easing and duration.
      r->SetAnchoredPosition(hammerTarget_ + (hammerStart_ - hammerTarget_) * OutQuad(t));
      if (t >= 1) {
        hammerPhase_ = HammerPhase::none;
        mHammerObj->SetActive(false);
        // Taps pass again only now, after flight out, hold and flight back.
        ShowBlock(false);
      }
      break;
    }
    case HammerPhase::none: break;
  }
}

void BoosterBarWidget::RefreshSlots() {
  const GamePlay* board = Board();
  const int level = ProgressManager::Instance().CurrentLevel();
  const bool gold = board && board->Level().kind == LevelKind::gold_level;
  const AimedBooster aimed = board ? board->Status().aimedBooster : AimedBooster::none;
  // An aim the board ended on its own (a level end) lifts the dimming too.
  if (dimmed_ && aimed == AimedBooster::none && !dimmedAroundSlots_) EndBoosterAim();
  // Runs without a board too; the slots then get gold as false and no aimed booster.
  for (int i = 0; i < 3; ++i)
    if (slots_[size_t(i)]) slots_[size_t(i)]->Refresh(kSlotKinds[i], level, gold, aimed);
}

}  // namespace pf
